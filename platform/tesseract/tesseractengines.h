#pragma once

#include "firstloads.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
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
// time, shared by every reader of the program (the pointer's passes, the
// region capture, the subtitle band): a model is loaded once, whoever reads
// with it. An engine is loaded once (tens of milliseconds, and 7 to 52 MiB:
// a Chinese model about 47 or 52, Japanese 36, English 16, French 13), read
// once to warm it, and then lent out again and again; none is loaded for one
// read and thrown away. Their memory is given back when it is not used:
// - one idle engine of a model is kept: another, loaded because two reads
//   of the model overlapped (a pixel rest during a region read), is ended
//   when its read gives it back;
// - a second engine of a model is loaded only while the models loaded stay
//   within the budget; past it, the read waits for the engine lent to come
//   back. A first engine of a model always loads, the idle engines of other
//   models least lately used ended first to make room;
// - each reader (an `Owner`) keeps the models it read with for its own
//   pause: once none of its reads has given an engine back for `keptIdle`,
//   it keeps none. An idle engine that no reader keeps is ended; the next
//   read loads its model again;
// - once a reader tells that its reads found nothing (`noteOutcome`: a rest
//   on an icon or a picture) and none found a word in the `keptIdle` before,
//   it keeps its models `keptAfterNothing` after its last read rather than
//   `keptIdle`: nobody is reading pixels, and a rest each minute on what
//   holds no word would otherwise keep them for good. A reader that keeps
//   by what its reads found (`Keep::byOutcome`: the pointer's rests) keeps
//   what it prepared ahead of any read so, until a read finds a word; one
//   that keeps by the pause (the band, a region) keeps it `keptIdle`, as
//   it does whatever it read with unless it tells otherwise itself;
// - `endIdle` makes a reader keep nothing at once, when it knows that no
//   read of its own will follow soon (a region capture read, the band put
//   away): the idle engines it read with end, but one of a model another
//   reader keeps, whose next read would otherwise load it again; and so do
//   those no reader keeps. A model it had prepared and that still loads
//   then, or an engine lent to one of its reads then, ends as its load or
//   its read does, unless another reader keeps that model.
class TesseractEngines
{
public:
    static constexpr std::chrono::milliseconds kKeptIdle{60000};
    static constexpr std::chrono::milliseconds kKeptAfterNothing{10000};
    // What the engines may hold at once, in MiB: one engine of each of the
    // eight models read (195), a second of a model only when fewer are.
    static constexpr int kBudgetMiB = 200;

    // A reader of the engines, which keeps, releases and tells of its reads
    // apart from the others (`newOwner`). Owner 0 is a reader too.
    using Owner = int;

    explicit TesseractEngines(QString modelDir, std::chrono::milliseconds keptIdle = kKeptIdle,
                              std::chrono::milliseconds keptAfterNothing = kKeptAfterNothing,
                              int budgetMiB = kBudgetMiB);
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
        // `letGo`: how many times the owner had let its models go when it
        // was lent.
        Lease(TesseractEngines *engines, QString model, Owner owner, Api api, int letGo = 0);
        Lease(Lease &&) = default;
        ~Lease();
        tesseract::TessBaseAPI *get() const { return m_api.get(); }
        explicit operator bool() const { return bool(m_api); }

    private:
        TesseractEngines *m_engines;
        QString m_model;
        Owner m_owner;
        Api m_api;
        int m_letGo;
    };

    // How a reader's keep is decided: by what its reads found, which it
    // tells (`noteOutcome`), a model prepared ahead of any read kept as
    // after reads that found nothing; or by the pause since its last read
    // alone, until it tells of an outcome itself. Owner 0 keeps by outcome.
    enum class Keep { byOutcome, byPause };

    // A reader of its own.
    Owner newOwner(Keep keep = Keep::byPause);
    // An idle engine of `model` ("fra", "chi_sim"…) for `owner`'s read,
    // loaded when none is idle (or waited for, past the budget); an empty
    // lease when the model cannot be loaded.
    Lease lend(const QString &model, Owner owner = 0);
    // The engines loaded now, lent or idle.
    int loadedCount() const { return m_loadedCount.load(); }
    // What they hold, in MiB (as measured for each model: `costMiB`).
    int loadedMiB();
    // What an engine of the model holds once it has read, in MiB.
    static int costMiB(const QString &model);
    // Called with the model as each load starts, on the loading thread;
    // set before any load (tests watch loads side by side with it).
    void setLoadObserver(std::function<void(const QString &model)> observer) { m_loadObserver = std::move(observer); }
    // Called with how many engines just ended and how many stay loaded, on
    // the thread that ended them; set before any read (the program's log
    // tells it, so that what waits for models to go waits on that).
    void setEndObserver(std::function<void(int ended, int loaded)> observer) { m_endObserver = std::move(observer); }
    // The engines being set up now: several models load side by side.
    int loadingCount() const { return m_loadingCount.load(); }
    // While the hold lives, a model outside every living hold waits to load
    // (FirstLoads); an engine already loaded is lent at once. Any thread.
    FirstLoads::Hold loadFirst(const QStringList &models) { return FirstLoads::hold(m_firstLoads, models); }
    // The loads waiting for a hold's end now.
    int waitingCount() const { return m_firstLoads->waitingCount(); }
    // `owner` keeps no model from now: the idle engines no other reader
    // keeps end now rather than after the pause; engines lent out to its
    // reads, and models it prepared that still load, end once given back or
    // loaded, unless another reader keeps their model. Any thread.
    void endIdle(Owner owner = 0);
    // Whether `owner`'s reads just made found the word they were for. Any
    // thread.
    void noteOutcome(bool foundWord, Owner owner = 0);
    // Loads and warms one engine of each model for `owner`, so that its
    // reads pay for none.
    void warmUp(const QStringList &models, Owner owner = 0);
    // The same without waiting: the models that have no engine loaded or
    // loading load side by side, each on a thread of its own, and a read
    // that needs one of them meanwhile waits for that load instead of
    // loading the model a second time. Any thread.
    void prepare(const QStringList &models, Owner owner = 0);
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
    // An engine lent before its reader let its models go is kept for it no
    // more once given back.
    void giveBack(const QString &model, Owner owner, int letGo, Api api);
    // `api` idle and kept by `owner`, or in `surplus` to be ended when one of
    // its model is idle already; under m_mutex.
    void keepIdle(const QString &model, Owner owner, Api api, std::vector<Api> &surplus);
    // `api`, prepared or lent for a reader that let its models go while it
    // loaded or read: in `surplus` unless another reader keeps its model;
    // under m_mutex.
    void endLetGo(const QString &model, Api api, std::vector<Api> &surplus);
    // The idle engines that no reader keeps, taken out of the pool; under
    // m_mutex.
    std::vector<Api> takeUnkept();
    // Idle engines of models other than `model`, least lately used first,
    // taken out of the pool until an engine of `model` fits the budget;
    // under m_mutex.
    std::vector<Api> takeToFit(const QString &model);
    // Whether a read of `model` may have an engine now: one is idle, or one
    // may load (none being prepared, and the first of its model or a
    // second within the budget); under m_mutex.
    bool mayLend(const QString &model) const;
    // Ends `engines` and gives their memory back to the system, their
    // models' word lists included, unless an engine still loaded uses them.
    void end(std::vector<Api> engines);
    // The thread that ends idle engines after the pause; it sleeps while
    // none is idle.
    void releaseWhenIdle();
    // What each reader keeps, and since when.
    struct Keeper
    {
        std::set<QString> models; // read with since the reader last kept nothing
        std::set<QString> read;   // lent to it since it last released them
        std::chrono::steady_clock::time_point lastGiveBack;
        std::optional<std::chrono::steady_clock::time_point> lastFound;
        std::optional<std::chrono::steady_clock::time_point> lastNothing;
        // How many times it let its models go (`endIdle`): a model it had
        // prepared before, still loading then, is not kept for it either.
        int letGo = 0;
        Keep keep = Keep::byOutcome;
    };
    // When the reader's keep ends; under m_mutex.
    std::chrono::steady_clock::time_point keptUntil(const Keeper &keeper) const;
    // Empties the keeps that are over, and tells when the next one is; under
    // m_mutex.
    std::optional<std::chrono::steady_clock::time_point> endKeepsOver();

    QString m_modelDir;
    const std::chrono::milliseconds m_keptIdle;
    const std::chrono::milliseconds m_keptAfterNothing;
    const int m_budgetMiB;
    std::function<void(const QString &)> m_loadObserver;
    std::function<void(int, int)> m_endObserver;
    std::atomic<Owner> m_owners{0};
    std::mutex m_mutex; // the idle engines, the keepers, the releaser's state
    std::map<QString, std::vector<Api>> m_idle;
    std::map<Owner, Keeper> m_keepers;
    std::map<QString, std::chrono::steady_clock::time_point> m_lastUse; // each idle model's last give-back
    std::atomic<bool> m_stopped{false};
    const std::shared_ptr<FirstLoads> m_firstLoads = std::make_shared<FirstLoads>();
    mutable std::atomic<int> m_loadedCount{0};
    mutable std::atomic<int> m_loadingCount{0};
    int m_loadedMiB = 0; // of the engines loaded, lent, idle or loading; under m_mutex
    std::condition_variable m_releaseWake;
    bool m_ending = false;
    std::thread m_releaser;
    std::map<QString, int> m_lent; // engines lent out or loading for a read, by model; under m_mutex
    std::set<QString> m_preparing; // the models prepare loads now; under m_mutex
    std::condition_variable m_prepared; // an engine prepared, given back or ended
    std::vector<Preparer> m_preparers; // under m_mutex
};
