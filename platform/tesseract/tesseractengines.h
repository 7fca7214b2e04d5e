#pragma once

#include "firstloads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <QString>
#include <QStringList>
#include <set>
#include <memory>
#include <thread>
#include <vector>

namespace tesseract {
class TessBaseAPI;
}

// Recognition engines, one per model and per thread that reads at the same
// time. An engine is loaded once (tens of milliseconds, and 10 to 50 MiB:
// a Chinese model about 49, Japanese 35, English 14, French 11), read once
// to warm it, and then lent out again and again; none is loaded for one
// read and thrown away. Their memory is given back when it is not used:
// - one idle engine of a model is kept: another, loaded because two reads
//   of the model overlapped (a pixel rest during a region read), is ended
//   when its read gives it back;
// - once no read has used any engine for `keptIdle` (a pause in reading
//   pixels), every idle engine is ended; the next read loads its model
//   again;
// - once the owner tells that reads found nothing (`noteOutcome`: a rest on
//   an icon or a picture) and none found a word in the `keptIdle` before,
//   the idle engines are ended `keptAfterNothing` after the last read
//   rather than `keptIdle`: nobody is reading pixels, and a rest each minute
//   on what holds no word would otherwise keep them for good. An owner that
//   never tells keeps them `keptIdle`;
// - `endIdle` ends the idle engines at once, when their owner knows that
//   no read will follow soon (a region capture read, the band put away).
class TesseractEngines
{
public:
    static constexpr std::chrono::milliseconds kKeptIdle{60000};
    static constexpr std::chrono::milliseconds kKeptAfterNothing{10000};

    explicit TesseractEngines(QString modelDir, std::chrono::milliseconds keptIdle = kKeptIdle,
                              std::chrono::milliseconds keptAfterNothing = kKeptAfterNothing);
    ~TesseractEngines();

    struct Deleter
    {
        void operator()(tesseract::TessBaseAPI *api) const;
    };
    using Api = std::unique_ptr<tesseract::TessBaseAPI, Deleter>;

    // An engine of the model lent for one read; returned by the lease's end.
    class Lease
    {
    public:
        Lease(TesseractEngines *owner, QString model, Api api);
        Lease(Lease &&) = default;
        ~Lease();
        tesseract::TessBaseAPI *get() const { return m_api.get(); }
        explicit operator bool() const { return bool(m_api); }

    private:
        TesseractEngines *m_owner;
        QString m_model;
        Api m_api;
    };

    // An idle engine of `model` ("fra", "chi_sim"…), loaded when none is idle;
    // an empty lease when the model cannot be loaded.
    Lease lend(const QString &model);
    // The engines loaded now, lent or idle.
    int loadedCount() const { return m_loadedCount.load(); }
    // The engines being set up now: several models load side by side.
    int loadingCount() const { return m_loadingCount.load(); }
    // While the hold lives, a model outside every living hold waits to load
    // (FirstLoads); an engine already loaded is lent at once. Any thread.
    FirstLoads::Hold loadFirst(const QStringList &models) { return FirstLoads::hold(m_firstLoads, models); }
    // The loads waiting for a hold's end now.
    int waitingCount() const { return m_firstLoads->waitingCount(); }
    // Ends every idle engine now rather than after the pause; engines lent
    // out are kept to the rules above once given back. Any thread.
    void endIdle();
    // Whether the reads just made found the word they were for. Any thread.
    void noteOutcome(bool foundWord);
    // Loads and warms one engine of each model, so that reads pay for none.
    void warmUp(const QStringList &models);
    // The same without waiting: the models that have no engine loaded or
    // loading load side by side, each on a thread of its own, and a read
    // that needs one of them meanwhile waits for that load instead of
    // loading the model a second time. Any thread.
    void prepare(const QStringList &models);
    // Whether each model has an engine idle, lent or being prepared.
    bool prepared(const QStringList &models);
    // The models being prepared now.
    int preparingCount();
    // Waits up to `within` for the preparations under way to end (a load
    // cannot be stopped half-way); whether they all did. Any thread.
    bool endPreparations(std::chrono::milliseconds within);
    bool hasModel(const QString &model) const;

    // No engine is lent or loaded any more, and reads on lent engines give
    // up at their next word: the program is ending, and what the engines
    // use (the library, its parameters) goes with it. Any thread.
    void stop();
    bool stopped() const { return m_stopped.load(); }
    // What a read's monitor asks between words.
    const std::atomic<bool> *stopFlag() const { return &m_stopped; }
    QString modelDir() const { return m_modelDir; }

private:
    Api load(const QString &model) const;
    // The first read of an engine sets up what later reads reuse.
    static void warm(tesseract::TessBaseAPI *api);
    // A thread of prepare and whether it is over, to be joined.
    struct Preparer
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> over;
    };
    // Joins the preparers that are over; under m_mutex.
    void joinPreparersOver();
    // Whether an engine of the model is idle, lent or being prepared; under
    // m_mutex.
    bool engineFor(const QString &model) const;
    void giveBack(const QString &model, Api api);
    // `api` idle, or in `surplus` to be ended when one of its model is idle
    // already; under m_mutex.
    void keepIdle(const QString &model, Api api, std::vector<Api> &surplus);
    // Every idle engine, taken out of the pool; under m_mutex.
    std::vector<Api> takeIdle();
    // Ends `engines` and gives their memory back to the system.
    void end(std::vector<Api> engines);
    // The thread that ends idle engines after the pause; it sleeps while
    // none is idle.
    void releaseWhenIdle();
    // When the idle engines are due to end; under m_mutex.
    std::chrono::steady_clock::time_point idleDue() const;

    QString m_modelDir;
    const std::chrono::milliseconds m_keptIdle;
    const std::chrono::milliseconds m_keptAfterNothing;
    std::mutex m_mutex; // the idle engines, the times of the last give-back and outcomes, the releaser's state
    std::map<QString, std::vector<Api>> m_idle;
    std::atomic<bool> m_stopped{false};
    const std::shared_ptr<FirstLoads> m_firstLoads = std::make_shared<FirstLoads>();
    mutable std::atomic<int> m_loadedCount{0};
    mutable std::atomic<int> m_loadingCount{0};
    std::condition_variable m_releaseWake;
    std::chrono::steady_clock::time_point m_lastGiveBack;
    std::optional<std::chrono::steady_clock::time_point> m_lastFound;
    std::optional<std::chrono::steady_clock::time_point> m_lastNothing;
    bool m_ending = false;
    std::thread m_releaser;
    std::map<QString, int> m_lent; // engines lent out or loading for a read, by model; under m_mutex
    std::set<QString> m_preparing; // the models prepare loads now; under m_mutex
    std::condition_variable m_prepared;
    std::vector<Preparer> m_preparers; // under m_mutex
};
