#pragma once

#include "glossaryfiles.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

class ActiveWindow;
class HttpClient;
class JournalFile;
class UserDefaults;

// What the work context needs of the rest of the program; tests give fakes.
struct SourceContextServices
{
    std::shared_ptr<UserDefaults> defaults;
    std::function<QDateTime()> now;
    // The program in front, for the work recognised in it.
    std::shared_ptr<ActiveWindow> frontWindow;
    std::function<void(const QString &text, double seconds)> toast;
    std::function<void(const QString &name)> bumpUsage;
    // Whether an AI can answer now, and one request (`done` on the main
    // thread; none when nothing answered).
    std::function<bool()> canUseAI;
    std::function<void(const QString &prompt, const QString &system, std::function<void(std::optional<QString>)> done)>
        ask;
    std::shared_ptr<HttpClient> http;
    // The interface language code ("fr", "en" …) and the French text of the
    // "Termes" label in it.
    std::function<QString()> lang;
    std::function<QString()> termsTitle;
    QString glossaryPath;
    QString versionsPath;

    // The program's: platform defaults, clock, toasts, HTTP, the AI, the data folder.
    static SourceContextServices program();
};

// The work (film, series, book, game) the text on screen comes from, chosen
// by the user or recognised, the works chosen lately, an emoji per work, and
// per work the glossary of official term translations with their versions.
// Changed on the main thread only; other threads read `snapshot()` or the
// term index, both swapped whole under a lock.
class SourceContext : public QObject
{
    Q_OBJECT

public:
    using Glossary = GlossaryFiles::Glossary;
    using Extra = GlossaryFiles::Versions;

    static constexpr qint64 kAutoWindowSeconds = 1800;
    static constexpr int kMaxRecent = 10;
    static constexpr int kMaxTitle = 119;
    static constexpr int kSummaryLength = 700;
    static constexpr int kPromptTerms = 20;
    // The encyclopedia's summaries: the address of the edition, "%1" the
    // language code; the preference "workSummaryServer" replaces it (https,
    // or http to 127.0.0.1).
    static inline const QString kSummaryServerKey = QStringLiteral("workSummaryServer");
    static inline const QString kDefaultSummaryServer = QStringLiteral("https://%1.wikipedia.org");
    // The summaries' address for `lang`: the preference `chosen`, else the
    // default edition's, with the language put in and no trailing "/".
    static QString summaryServer(const QString &chosen, const QString &lang);

    // What readers on other threads see: the chosen work and its terms.
    struct Snapshot
    {
        QString current;
        QMap<QString, QString> terms;                  // of the chosen work
        QMap<QString, QStringList> banned;             // of the chosen work
    };

    explicit SourceContext(SourceContextServices services, QObject *parent = nullptr);
    ~SourceContext() override;

    // Set before the first use of `shared()`.
    static void setSharedServices(SourceContextServices services);
    static SourceContext &shared();
    static bool sharedExists();

    // --- State (Part of the stored fields) ---
    const QString &current() const { return m_current; }
    std::optional<QString> autoWork() const { return m_autoWork; }
    const QStringList &recent() const { return m_recent; }
    bool busy() const { return m_busy; }
    const QMap<QString, QString> &emojis() const { return m_emojis; }
    const Glossary &glossary() const { return m_glossary; }
    const Extra &extra() const { return m_extra; }
    std::shared_ptr<const Snapshot> snapshot() const;

    // Writes "ctxSource", rebuilds the term index, drops a different auto work.
    void setCurrent(const QString &work);
    void addRecent(const QString &work);

    // --- Typed and recognised work ---
    void setWork(const QString &text);
    void applyOfficialTitle(const std::optional<QString> &answer, const QString &name);
    void recognizeWork(const QString &title);
    void endAutoWork();
    static QString shortTitle(const QString &title);

    // --- Emoji ---
    QString emojiFor(const QString &title);
    void requestEmoji(const QString &title);
    void setEmoji(const QString &text, const QString &title);

    // --- Terms ---
    std::optional<QString> officialTerm(const QString &term) const;
    QList<std::pair<QString, QString>> termsIn(const QString &text) const;
    QStringList variants(const QString &term, const QString &work) const;
    bool isBanned(const QString &term, const QString &translation, const QString &work) const;
    void addVariant(const QString &term, const QString &translation, const QString &work);
    void setTermTranslation(const QString &term, const QString &translation, const QString &work);
    void refuseVariant(const QString &term, const QString &translation, const QString &work);
    void forgetTerm(const QString &term, const QString &work);
    void learnTerms(const QString &answer, const QString &source);
    void learnTermLines(const QString &answer);
    bool isChosen(const QString &term, const QString &work) const;

    // --- Files ---
    void loadGlossary();
    void saveGlossary();
    // Writes the two files; once both are on disk the pair file goes.
    void writeGlossaryFiles(const QByteArray &glossary, const QByteArray &versions);

    // --- Prompts ---
    QString meaningPrompt() const;
    QString explanationContext(const QString &text) const;
    QString translationContext() const;
    // The work is read once, when it is called; `done` on the main thread,
    // once. With `waitMs` at 0 or more, a summary that has not come by then
    // is left out rather than waited for.
    void sentenceContextPrompt(const QString &text, std::function<void(QString)> done, int waitMs = -1);
    // The same at once, with the summary only when it is already known.
    QString sentenceContextPromptNow(const QString &text);
    QList<std::pair<QString, QString>> promptTerms(const QString &text) const;
    QStringList promptRefusals(const QString &text) const;
    // `done` on the main thread with the summary, or none.
    void fetchSummary(const QString &title, std::function<void(std::optional<QString>)> done);
    // The request's address for a title, or none when it cannot be formed.
    std::optional<QString> summaryUrl(const QString &title) const;

signals:
    // Any published field changed.
    void changed();

private:
    void setGlossary(Glossary glossary);
    void setRecent(QStringList recent);
    void setEmojis(QMap<QString, QString> emojis);
    void publishSnapshot();
    QString frontAppId() const;
    QDateTime now() const;
    static QString sentencePrompt(const QString &work, const QList<std::pair<QString, QString>> &terms,
                                  const QStringList &refusals, const std::optional<QString> &summary,
                                  const QString &termsTitle, const QString &meaning);
    QList<std::pair<QString, QString>> promptTermsOf(const QString &work, const QString &text) const;
    QStringList promptRefusalsOf(const QString &work, const QString &text) const;
    QString meaningPromptOf(const QString &work) const;
    QString caution() const;

    SourceContextServices m_services;
    QString m_current;
    std::optional<QString> m_autoWork;
    QString m_autoApp;
    QDateTime m_autoUntil;
    QStringList m_recent;
    bool m_busy = false;
    QMap<QString, QString> m_emojis;
    QSet<QString> m_asking;
    Glossary m_glossary;
    Extra m_extra;
    QHash<QString, QString> m_summaries;
    QHash<QString, QList<std::function<void(std::optional<QString>)>>> m_summaryWaiting;
    std::unique_ptr<JournalFile> m_glossaryFile;
    std::unique_ptr<JournalFile> m_versionsFile;
    std::unique_ptr<JournalFile> m_pairFile; // both files' bytes while they are written
    // What each file holds as far as this program knows: read at start, or
    // last written.
    QByteArray m_glossaryOnDisk;
    QByteArray m_versionsOnDisk;
    mutable std::mutex m_snapshotLock;
    std::shared_ptr<const Snapshot> m_snapshot;
};
