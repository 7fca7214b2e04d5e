#include "tesseractengines.h"

#include "tesseractlibrary.h"

#include <QFileInfo>
#include <algorithm>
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
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_releaseWake.notify_all();
    if (m_releaser.joinable())
        m_releaser.join();
}

void TesseractEngines::stop()
{
    m_stopped.store(true);
    // The releaser ends no engine any more: what they use goes with the program.
    m_releaseWake.notify_all();
    // Nor does a load waiting for its turn start.
    m_firstLoads->wake();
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
        const std::lock_guard lock(m_mutex);
        auto it = m_idle.find(model);
        if (it != m_idle.end() && !it->second.empty()) {
            Api api = std::move(it->second.back());
            it->second.pop_back();
            return Lease(this, model, std::move(api));
        }
    }
    // Loading takes long: never under the lock.
    return Lease(this, model, load(model));
}

void TesseractEngines::giveBack(const QString &model, Api api)
{
    std::vector<Api> surplus;
    {
        const std::lock_guard lock(m_mutex);
        std::vector<Api> &idle = m_idle[model];
        // Once the program ends, nothing is ended any more.
        if (!idle.empty() && !stopped())
            surplus.push_back(std::move(api));
        else
            idle.push_back(std::move(api));
        m_lastGiveBack = std::chrono::steady_clock::now();
    }
    m_releaseWake.notify_all();
    if (!surplus.empty())
        end(std::move(surplus));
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

void TesseractEngines::warmUp(const QStringList &models)
{
    for (const QString &model : models) {
        Lease lease = lend(model);
        if (!lease)
            continue;
        // One small read: the first read of an engine sets up what later
        // reads reuse.
        constexpr int w = 48, h = 24;
        std::vector<unsigned char> pixels(w * h, 255);
        for (int y = 8; y < 16; ++y)
            for (int x = 8; x < 40; x += 6)
                pixels[y * w + x] = pixels[y * w + x + 1] = 0;
        const TesseractLibrary *library = TesseractLibrary::get();
        library->setPageSegMode(lease.get(), tesseract::PSM_SINGLE_LINE);
        library->setImage(lease.get(), pixels.data(), w, h, 1, w);
        library->setSourceResolution(lease.get(), 96);
        library->recognize(lease.get(), nullptr);
    }
}
