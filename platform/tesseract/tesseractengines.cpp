#include "tesseractengines.h"

#include "heaptrim.h"
#include "tesseractlibrary.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <omp.h>
#include <utility>

namespace {

// Where the library reports its guesses (nobody reads them) is one of its
// global parameters, which setting up an engine or ending one reads: it is
// written once, before the first engine is set up, and only read after.
// Nothing else an engine's set-up touches is shared, so the models of a
// first read's passes load side by side, each on its pass's thread, rather
// than one after another.
void quietLibrary(const TesseractLibrary &library, tesseract::TessBaseAPI *api)
{
    static std::once_flag once;
    std::call_once(once, [&library, api] { library.setVariable(api, "debug_file", "/dev/null"); });
}

} // namespace

void TesseractEngines::Deleter::operator()(tesseract::TessBaseAPI *api) const
{
    // An engine exists only once the library is open.
    const TesseractLibrary *library = api ? TesseractLibrary::get() : nullptr;
    if (!library)
        return;
    library->end(api);
    library->destroy(api);
}

TesseractEngines::Lease::Lease(TesseractEngines *engines, QString model, Owner owner, Api api, int letGo)
    : m_engines(engines), m_model(std::move(model)), m_owner(owner), m_api(std::move(api)), m_letGo(letGo)
{
}

TesseractEngines::Lease::~Lease()
{
    if (m_api && m_engines) {
        TesseractLibrary::get()->clear(m_api.get());
        m_engines->giveBack(m_model, m_owner, m_letGo, std::move(m_api));
    }
}

TesseractEngines::TesseractEngines(QString modelDir, std::chrono::milliseconds keptIdle,
                                   std::chrono::milliseconds keptAfterNothing, int budgetMiB)
    : m_modelDir(std::move(modelDir)), m_keptIdle(keptIdle), m_keptAfterNothing(std::min(keptAfterNothing, keptIdle)),
      m_budgetMiB(budgetMiB)
{
    // Started here, once, rather than by a read: it sleeps until an engine
    // is idle, and a read starts no thread.
    if (m_keptIdle.count() > 0)
        m_releaser = std::thread([this] { releaseWhenIdle(); });
}

TesseractEngines::~TesseractEngines()
{
    std::vector<Preparer> preparers;
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
        preparers = std::move(m_preparers);
    }
    // A preparer waiting for its turn (another reader's hold, which may
    // outlive the engines) would never load: it gives up, as when the
    // program ends. A load cannot be stopped half-way: the preparers past
    // their turn end with theirs.
    stop();
    for (Preparer &p : preparers)
        p.thread.join();
    m_releaseWake.notify_all();
    if (m_releaser.joinable())
        m_releaser.join();
}

void TesseractEngines::stop()
{
    m_stopped.store(true);
    // The releaser ends no engine any more: what they use goes with the program.
    m_releaseWake.notify_all();
    // Nor does a load waiting for its turn start, nor a read wait for one
    // being prepared.
    m_firstLoads->wake();
    {
        // Taken once, so that a read about to wait sees the flag or the wake.
        const std::lock_guard lock(m_mutex);
    }
    m_prepared.notify_all();
}

TesseractEngines::Owner TesseractEngines::newOwner(Keep keep)
{
    const Owner owner = ++m_owners;
    const std::lock_guard lock(m_mutex);
    m_keepers[owner].keep = keep;
    return owner;
}

bool TesseractEngines::hasModel(const QString &model) const
{
    return QFileInfo::exists(m_modelDir + QLatin1Char('/') + model + QStringLiteral(".traineddata"));
}

int TesseractEngines::costMiB(const QString &model)
{
    // Measured on Debian's models, alone in a process: the heap an engine
    // holds once it has read a line. A model not measured counts as the
    // largest.
    static const QHash<QString, int> measured{
        {QStringLiteral("chi_sim"), 47}, {QStringLiteral("chi_tra"), 52}, {QStringLiteral("jpn"), 36},
        {QStringLiteral("tha"), 8},      {QStringLiteral("rus"), 8},      {QStringLiteral("eng"), 16},
        {QStringLiteral("fra"), 13},     {QStringLiteral("pol"), 16},
    };
    return measured.value(model, 52);
}

int TesseractEngines::loadedMiB()
{
    const std::lock_guard lock(m_mutex);
    return m_loadedMiB;
}

TesseractEngines::Api TesseractEngines::load(const QString &model) const
{
    const TesseractLibrary *library = TesseractLibrary::get();
    if (!library || !hasModel(model))
        return {};
    m_firstLoads->awaitTurn(model, m_stopped);
    if (stopped())
        return {};
    Api api(library->create());
    if (!api)
        return {};
    quietLibrary(*library, api.get());
    // Stopped while this load waited for the library's set-up.
    if (stopped())
        return {};
    ++m_loadingCount;
    if (m_loadObserver)
        m_loadObserver(model);
    const bool loaded = library->init(api.get(), m_modelDir.toLocal8Bit().constData(), model.toLatin1().constData(),
                                      tesseract::OEM_LSTM_ONLY)
                        == 0;
    --m_loadingCount;
    if (!loaded)
        return {};
    ++m_loadedCount;
    return api;
}

bool TesseractEngines::mayLend(const QString &model) const
{
    const auto idle = m_idle.find(model);
    if (idle != m_idle.end() && !idle->second.empty())
        return true;
    // A load started ahead of this read is waited for, not repeated.
    if (m_preparing.count(model))
        return false;
    const auto lent = m_lent.find(model);
    const bool first = lent == m_lent.end() || lent->second == 0;
    // A second engine only within the budget: past it, the one lent comes
    // back sooner than another loads (a read takes tens of milliseconds, a
    // load as long and tens of megabytes).
    return first || m_loadedMiB + costMiB(model) <= m_budgetMiB;
}

TesseractEngines::Lease TesseractEngines::lend(const QString &model, Owner owner)
{
    if (stopped())
        return Lease(this, model, owner, {});
    std::vector<Api> evicted;
    int letGo = 0;
    {
        std::unique_lock lock(m_mutex);
        m_prepared.wait(lock, [&] { return stopped() || mayLend(model); });
        if (stopped())
            return Lease(this, model, owner, {});
        ++m_lent[model];
        Keeper &keeper = m_keepers[owner];
        keeper.read.insert(model);
        letGo = keeper.letGo;
        if (std::vector<Api> &idle = m_idle[model]; !idle.empty()) {
            Api api = std::move(idle.back());
            idle.pop_back();
            return Lease(this, model, owner, std::move(api), letGo);
        }
        evicted = takeToFit(model);
        m_loadedMiB += costMiB(model);
    }
    if (!evicted.empty())
        end(std::move(evicted));
    // Loading takes long: never under the lock.
    Api api = load(model);
    if (!api) {
        {
            const std::lock_guard lock(m_mutex);
            --m_lent[model];
            m_loadedMiB -= costMiB(model);
        }
        m_prepared.notify_all();
    }
    return Lease(this, model, owner, std::move(api), letGo);
}

void TesseractEngines::giveBack(const QString &model, Owner owner, int letGo, Api api)
{
    std::vector<Api> surplus;
    bool noneLent;
    {
        const std::lock_guard lock(m_mutex);
        --m_lent[model];
        if (m_keepers[owner].letGo != letGo && !stopped())
            endLetGo(model, std::move(api), surplus);
        else
            keepIdle(model, owner, std::move(api), surplus);
        noneLent = std::all_of(m_lent.cbegin(), m_lent.cend(), [](const auto &lent) { return lent.second == 0; });
    }
    // A read waiting for this engine takes it.
    m_prepared.notify_all();
    m_releaseWake.notify_all();
    if (!surplus.empty())
        end(std::move(surplus));
    // The reads are over: what they worked in (the images, the network's
    // outputs, megabytes a line on each reading thread's heap) goes back to
    // the system, not only to the allocator, even when every engine is kept.
    else if (noneLent && !stopped())
        HeapTrim::shared().request();
}

void TesseractEngines::keepIdle(const QString &model, Owner owner, Api api, std::vector<Api> &surplus)
{
    std::vector<Api> &idle = m_idle[model];
    // Once the program ends, nothing is ended any more.
    if (!idle.empty() && !stopped()) {
        surplus.push_back(std::move(api));
        m_loadedMiB -= costMiB(model);
    } else {
        idle.push_back(std::move(api));
    }
    const auto now = std::chrono::steady_clock::now();
    m_lastUse[model] = now;
    Keeper &keeper = m_keepers[owner];
    keeper.models.insert(model);
    keeper.lastGiveBack = now;
}

void TesseractEngines::endLetGo(const QString &model, Api api, std::vector<Api> &surplus)
{
    std::vector<Api> &idle = m_idle[model];
    if (!idle.empty()) {
        surplus.push_back(std::move(api));
        m_loadedMiB -= costMiB(model);
        return;
    }
    // Idle, but kept for no reader on its account: ended now unless another
    // reader keeps its model.
    idle.push_back(std::move(api));
    m_lastUse[model] = std::chrono::steady_clock::now();
    for (Api &unkept : takeUnkept())
        surplus.push_back(std::move(unkept));
}

void TesseractEngines::end(std::vector<Api> engines)
{
    const int count = int(engines.size());
    engines.clear();
    const int loaded = m_loadedCount -= count;
    if (count > 0 && m_endObserver)
        m_endObserver(count, loaded);
    // The library keeps the word lists of an ended engine's model for the
    // next engine of it (up to 4 MiB a model): they go with the engine, as
    // the rest of its model does. Those of engines still loaded stay.
    if (const TesseractLibrary *library = count > 0 ? TesseractLibrary::get() : nullptr)
        library->clearPersistentCache(nullptr);
    // Their budget was freed as they were taken: a read waiting to load may.
    m_prepared.notify_all();
    // The engines' memory was spread over the reading threads' heaps: given
    // back to the system, not only to the allocator.
    HeapTrim::shared().request();
}

void TesseractEngines::endIdle(Owner owner)
{
    std::vector<Api> idle;
    {
        const std::lock_guard lock(m_mutex);
        // Once the program ends, nothing is ended any more.
        if (stopped())
            return;
        Keeper &keeper = m_keepers[owner];
        keeper.models.clear();
        ++keeper.letGo;
        // What the engines it read with grew to for its reads (a band's
        // whole width, a region) stays with them while they live: they end
        // too, but one of a model another reader keeps, which that reader's
        // next read would otherwise load again (a region read just after a
        // rest of the pointer on the same script).
        for (const QString &model : std::exchange(keeper.read, {})) {
            std::vector<Api> &engines = m_idle[model];
            const bool keptByAnother =
                std::any_of(m_keepers.cbegin(), m_keepers.cend(), [&](const auto &other) {
                    return other.first != owner && other.second.models.count(model) > 0;
                });
            const size_t staying = keptByAnother ? std::min<size_t>(engines.size(), 1) : 0;
            m_loadedMiB -= costMiB(model) * int(engines.size() - staying);
            for (size_t i = staying; i < engines.size(); ++i)
                idle.push_back(std::move(engines[i]));
            engines.resize(staying);
            if (staying == 0)
                m_lastUse.erase(model);
        }
        for (Api &api : takeUnkept())
            idle.push_back(std::move(api));
    }
    if (!idle.empty())
        end(std::move(idle));
}

std::vector<TesseractEngines::Api> TesseractEngines::takeUnkept()
{
    std::vector<Api> taken;
    for (auto &[model, engines] : m_idle) {
        const bool kept = std::any_of(m_keepers.cbegin(), m_keepers.cend(),
                                      [&model = model](const auto &k) { return k.second.models.count(model) > 0; });
        if (kept || engines.empty())
            continue;
        m_loadedMiB -= costMiB(model) * int(engines.size());
        for (Api &api : engines)
            taken.push_back(std::move(api));
        engines.clear();
        m_lastUse.erase(model);
    }
    return taken;
}

std::vector<TesseractEngines::Api> TesseractEngines::takeToFit(const QString &model)
{
    std::vector<Api> taken;
    while (m_loadedMiB + costMiB(model) > m_budgetMiB) {
        const QString *oldest = nullptr;
        for (const auto &[other, engines] : m_idle)
            if (other != model && !engines.empty()
                && (!oldest || m_lastUse[other] < m_lastUse[*oldest]))
                oldest = &other;
        if (!oldest)
            break;
        std::vector<Api> &engines = m_idle[*oldest];
        m_loadedMiB -= costMiB(*oldest) * int(engines.size());
        for (Api &api : engines)
            taken.push_back(std::move(api));
        engines.clear();
        m_lastUse.erase(*oldest);
    }
    return taken;
}

void TesseractEngines::noteOutcome(bool foundWord, Owner owner)
{
    {
        const std::lock_guard lock(m_mutex);
        Keeper &keeper = m_keepers[owner];
        (foundWord ? keeper.lastFound : keeper.lastNothing) = std::chrono::steady_clock::now();
    }
    m_releaseWake.notify_all();
}

std::chrono::steady_clock::time_point TesseractEngines::keptUntil(const Keeper &keeper) const
{
    // A word found within the pause before the last read that found
    // nothing: the user reads pixels, and the next rest reads with these.
    const bool readingNothing =
        keeper.lastNothing && (!keeper.lastFound || *keeper.lastFound + m_keptIdle <= *keeper.lastNothing);
    if (readingNothing)
        return std::max(keeper.lastGiveBack, *keeper.lastNothing) + m_keptAfterNothing;
    return keeper.lastGiveBack + m_keptIdle;
}

std::optional<std::chrono::steady_clock::time_point> TesseractEngines::endKeepsOver()
{
    const auto now = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> next;
    for (auto &[owner, keeper] : m_keepers) {
        if (keeper.models.empty())
            continue;
        const auto until = keptUntil(keeper);
        if (until <= now)
            keeper.models.clear();
        else if (!next || until < *next)
            next = until;
    }
    return next;
}

void TesseractEngines::releaseWhenIdle()
{
    std::unique_lock lock(m_mutex);
    while (!m_ending) {
        if (stopped()) {
            m_releaseWake.wait(lock);
            continue;
        }
        const auto next = endKeepsOver();
        if (std::vector<Api> idle = takeUnkept(); !idle.empty()) {
            lock.unlock();
            end(std::move(idle));
            lock.lock();
            continue;
        }
        if (next)
            m_releaseWake.wait_until(lock, *next);
        else
            m_releaseWake.wait(lock);
    }
}

void TesseractEngines::warm(tesseract::TessBaseAPI *api)
{
    // One small read of a few strokes.
    constexpr int w = 48, h = 24;
    std::vector<unsigned char> pixels(w * h, 255);
    for (int y = 8; y < 16; ++y)
        for (int x = 8; x < 40; x += 6)
            pixels[y * w + x] = pixels[y * w + x + 1] = 0;
    const TesseractLibrary *library = TesseractLibrary::get();
    library->setPageSegMode(api, tesseract::PSM_SINGLE_LINE);
    library->setImage(api, pixels.data(), w, h, 1, w);
    library->setSourceResolution(api, 96);
    library->recognize(api, nullptr);
    library->clear(api);
}

void TesseractEngines::warmUp(const QStringList &models, Owner owner)
{
    for (const QString &model : models)
        if (Lease lease = lend(model, owner))
            warm(lease.get());
}

void TesseractEngines::prepare(const QStringList &models, Owner owner)
{
    std::vector<Api> evicted;
    {
        const std::lock_guard lock(m_mutex);
        joinPreparersOver();
        if (stopped() || m_ending)
            return;
        for (const QString &model : models) {
            if (engineFor(model) || !hasModel(model))
                continue;
            m_preparing.insert(model);
            // Until a read finds a word with it, a model loaded ahead is kept
            // as after reads that found nothing: the pointer may only have
            // crossed the window. A reader that tells no outcome (the band)
            // would keep it so after its reads too: it keeps it the pause.
            if (m_keepers[owner].keep == Keep::byOutcome)
                m_keepers[owner].lastNothing = std::chrono::steady_clock::now();
            for (Api &api : takeToFit(model))
                evicted.push_back(std::move(api));
            m_loadedMiB += costMiB(model);
            auto over = std::make_shared<std::atomic<bool>>(false);
            const int letGo = m_keepers[owner].letGo;
            m_preparers.push_back(Preparer{std::thread([this, model, owner, letGo, over] {
                                               // Its warming read starts no maths thread pool.
                                               omp_set_max_active_levels(0);
                                               Api api = load(model);
                                               if (api && !stopped())
                                                   warm(api.get());
                                               std::vector<Api> surplus;
                                               {
                                                   // Idle and no longer being prepared at once: a
                                                   // read waiting for it finds it.
                                                   const std::lock_guard lock(m_mutex);
                                                   m_preparing.erase(model);
                                                   if (api && m_keepers[owner].letGo != letGo && !stopped())
                                                       endLetGo(model, std::move(api), surplus);
                                                   else if (api)
                                                       keepIdle(model, owner, std::move(api), surplus);
                                                   else
                                                       m_loadedMiB -= costMiB(model);
                                               }
                                               m_prepared.notify_all();
                                               m_releaseWake.notify_all();
                                               if (!surplus.empty())
                                                   end(std::move(surplus));
                                               over->store(true);
                                           }),
                                           over});
        }
    }
    if (!evicted.empty())
        end(std::move(evicted));
}

bool TesseractEngines::prepared(const QStringList &models)
{
    const std::lock_guard lock(m_mutex);
    return std::all_of(models.cbegin(), models.cend(), [this](const QString &model) { return engineFor(model); });
}

bool TesseractEngines::endPreparations(std::chrono::milliseconds within)
{
    std::vector<Preparer> ending;
    {
        std::unique_lock lock(m_mutex);
        if (!m_prepared.wait_for(lock, within, [this] { return m_preparing.empty(); }))
            return false;
        ending = std::move(m_preparers);
        m_preparers.clear();
    }
    // Past their loads: each ends at once.
    for (Preparer &p : ending)
        p.thread.join();
    return true;
}

int TesseractEngines::preparingCount()
{
    const std::lock_guard lock(m_mutex);
    return int(m_preparing.size());
}

bool TesseractEngines::engineFor(const QString &model) const
{
    const auto idle = m_idle.find(model);
    const auto lent = m_lent.find(model);
    return m_preparing.count(model) || (idle != m_idle.end() && !idle->second.empty()) ||
           (lent != m_lent.end() && lent->second > 0);
}

void TesseractEngines::joinPreparersOver()
{
    for (auto it = m_preparers.begin(); it != m_preparers.end();) {
        if (it->over->load()) {
            it->thread.join();
            it = m_preparers.erase(it);
        } else {
            ++it;
        }
    }
}
