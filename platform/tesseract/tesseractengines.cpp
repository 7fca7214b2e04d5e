#include "tesseractengines.h"

#include "tesseractlibrary.h"

#include <QFileInfo>
#include <algorithm>
#include <omp.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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

TesseractEngines::Lease::Lease(TesseractEngines *owner, QString model, Api api)
    : m_owner(owner), m_model(std::move(model)), m_api(std::move(api))
{
}

TesseractEngines::Lease::~Lease()
{
    if (m_api && m_owner) {
        TesseractLibrary::get()->clear(m_api.get());
        m_owner->giveBack(m_model, std::move(m_api));
    }
}

TesseractEngines::TesseractEngines(QString modelDir, std::chrono::milliseconds keptIdle,
                                   std::chrono::milliseconds keptAfterNothing)
    : m_modelDir(std::move(modelDir)), m_keptIdle(keptIdle), m_keptAfterNothing(std::min(keptAfterNothing, keptIdle))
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
    // A load cannot be stopped half-way: the preparers end with theirs.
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

bool TesseractEngines::hasModel(const QString &model) const
{
    return QFileInfo::exists(m_modelDir + QLatin1Char('/') + model + QStringLiteral(".traineddata"));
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
    const bool loaded = library->init(api.get(), m_modelDir.toLocal8Bit().constData(), model.toLatin1().constData(),
                                      tesseract::OEM_LSTM_ONLY)
                        == 0;
    --m_loadingCount;
    if (!loaded)
        return {};
    ++m_loadedCount;
    return api;
}

TesseractEngines::Lease TesseractEngines::lend(const QString &model)
{
    if (stopped())
        return Lease(this, model, {});
    {
        std::unique_lock lock(m_mutex);
        auto idleOne = [this, &model] {
            const auto it = m_idle.find(model);
            return it != m_idle.end() && !it->second.empty();
        };
        // A load started ahead of this read is waited for, not repeated.
        m_prepared.wait(lock, [&] { return stopped() || idleOne() || !m_preparing.count(model); });
        if (stopped())
            return Lease(this, model, {});
        ++m_lent[model];
        if (idleOne()) {
            std::vector<Api> &idle = m_idle[model];
            Api api = std::move(idle.back());
            idle.pop_back();
            return Lease(this, model, std::move(api));
        }
    }
    // Loading takes long: never under the lock.
    Api api = load(model);
    if (!api) {
        const std::lock_guard lock(m_mutex);
        --m_lent[model];
    }
    return Lease(this, model, std::move(api));
}

void TesseractEngines::giveBack(const QString &model, Api api)
{
    std::vector<Api> surplus;
    {
        const std::lock_guard lock(m_mutex);
        --m_lent[model];
        keepIdle(model, std::move(api), surplus);
    }
    m_releaseWake.notify_all();
    if (!surplus.empty())
        end(std::move(surplus));
}

void TesseractEngines::keepIdle(const QString &model, Api api, std::vector<Api> &surplus)
{
    std::vector<Api> &idle = m_idle[model];
    // Once the program ends, nothing is ended any more.
    if (!idle.empty() && !stopped())
        surplus.push_back(std::move(api));
    else
        idle.push_back(std::move(api));
    m_lastGiveBack = std::chrono::steady_clock::now();
}

void TesseractEngines::end(std::vector<Api> engines)
{
    const int count = int(engines.size());
    engines.clear();
    m_loadedCount -= count;
#if defined(__GLIBC__)
    // The engines' memory was spread over the reading threads' arenas:
    // given back to the system, not only to the allocator.
    malloc_trim(0);
#endif
}

void TesseractEngines::endIdle()
{
    std::vector<Api> idle;
    {
        const std::lock_guard lock(m_mutex);
        // Once the program ends, nothing is ended any more.
        if (stopped())
            return;
        idle = takeIdle();
    }
    if (!idle.empty())
        end(std::move(idle));
}

std::vector<TesseractEngines::Api> TesseractEngines::takeIdle()
{
    std::vector<Api> idle;
    for (auto &[model, engines] : m_idle)
        for (Api &api : engines)
            idle.push_back(std::move(api));
    m_idle.clear();
    return idle;
}

void TesseractEngines::noteOutcome(bool foundWord)
{
    {
        const std::lock_guard lock(m_mutex);
        (foundWord ? m_lastFound : m_lastNothing) = std::chrono::steady_clock::now();
    }
    m_releaseWake.notify_all();
}

std::chrono::steady_clock::time_point TesseractEngines::idleDue() const
{
    // A word found within the pause before the last read that found
    // nothing: the user reads pixels, and the next rest reads with these.
    const bool readingNothing = m_lastNothing && (!m_lastFound || *m_lastFound + m_keptIdle <= *m_lastNothing);
    if (readingNothing)
        return std::max(m_lastGiveBack, *m_lastNothing) + m_keptAfterNothing;
    return m_lastGiveBack + m_keptIdle;
}

void TesseractEngines::releaseWhenIdle()
{
    std::unique_lock lock(m_mutex);
    while (!m_ending) {
        const bool anyIdle =
            std::any_of(m_idle.cbegin(), m_idle.cend(), [](const auto &entry) { return !entry.second.empty(); });
        if (!anyIdle || stopped()) {
            m_releaseWake.wait(lock);
            continue;
        }
        const auto due = idleDue();
        if (std::chrono::steady_clock::now() < due) {
            m_releaseWake.wait_until(lock, due);
            continue;
        }
        std::vector<Api> idle = takeIdle();
        lock.unlock();
        end(std::move(idle));
        lock.lock();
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

void TesseractEngines::warmUp(const QStringList &models)
{
    for (const QString &model : models)
        if (Lease lease = lend(model))
            warm(lease.get());
}

void TesseractEngines::prepare(const QStringList &models)
{
    const std::lock_guard lock(m_mutex);
    joinPreparersOver();
    if (stopped() || m_ending)
        return;
    for (const QString &model : models) {
        if (engineFor(model) || !hasModel(model))
            continue;
        m_preparing.insert(model);
        // Until a read finds a word with it, a model loaded ahead is kept as
        // after reads that found nothing: the pointer may only have crossed
        // the window.
        m_lastNothing = std::chrono::steady_clock::now();
        auto over = std::make_shared<std::atomic<bool>>(false);
        m_preparers.push_back(Preparer{std::thread([this, model, over] {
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
                                               if (api)
                                                   keepIdle(model, std::move(api), surplus);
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
