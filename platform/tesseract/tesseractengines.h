#pragma once

#include <atomic>
#include <map>
#include <QMutex>
#include <QString>
#include <memory>
#include <vector>

namespace tesseract {
class TessBaseAPI;
}

// Recognition engines, one per model and per thread that reads at the same
// time. An engine is loaded once (tens of milliseconds and megabytes), read
// once to warm it, and then lent out again and again; none is ever loaded for
// one read and thrown away.
class TesseractEngines
{
public:
    explicit TesseractEngines(QString modelDir);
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
    // Loads and warms one engine of each model, so that reads pay for none.
    void warmUp(const QStringList &models);
    bool hasModel(const QString &model) const;

    // No engine is lent or loaded any more, and reads on lent engines give
    // up at their next word: the program is ending, and what the engines
    // use (the library, its parameters) goes with it. Any thread.
    void stop() { m_stopped.store(true); }
    bool stopped() const { return m_stopped.load(); }
    // What a read's monitor asks between words.
    const std::atomic<bool> *stopFlag() const { return &m_stopped; }
    QString modelDir() const { return m_modelDir; }

private:
    Api load(const QString &model) const;
    void giveBack(const QString &model, Api api);

    QString m_modelDir;
    QMutex m_mutex;
    std::map<QString, std::vector<Api>> m_idle;
    std::atomic<bool> m_stopped{false};
};
