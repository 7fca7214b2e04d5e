#pragma once

#include "activewindow.h"
#include "entry.h"
#include "retrytimer.h"
#include "savedword.h"
#include "storeneighbours.h"

#include <QObject>
#include <QPoint>
#include <QSet>
#include <functional>
#include <memory>

class ExportDesktop;

// The one store of kept words. Holds the list in memory, publishes each
// change, and rewrites the whole file after each change (the seen counts wait
// five seconds, and are written at the latest when the program quits). Main
// thread only.
class WordStore : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kSeenSaveDelayMs = 5000;
    // A save that failed is tried again after this long, at the next change
    // and when the program quits; the changes wait in memory meanwhile.
    static constexpr qint64 kRetryDelayMs = 30000;

    struct Neighbours
    {
        std::shared_ptr<ActiveWindow> frontWindow;
        std::shared_ptr<WorkContext> work;
        std::shared_ptr<PlaceRules> places;
        std::shared_ptr<ThemeScheduler> themes;
        // Where the word being kept was read (device pixels): the window
        // there is its source, not the one that has the keyboard focus.
        // None: the window in front tells.
        std::function<std::optional<QPoint>()> readPoint;
    };

    // Loads the file at `path`; empty services answer nothing.
    explicit WordStore(QString path, Neighbours neighbours = {}, QObject *parent = nullptr);
    ~WordStore() override;

    // Set before the first use of `shared()`.
    static void setSharedNeighbours(Neighbours neighbours);
    // The store over "mots.json" in the data folder, created on first use.
    static WordStore &shared();
    static QString defaultPath();

    const QList<SavedWord> &words() const { return m_words; }
    QString path() const { return m_path; }

    // Writes the whole list. False when nothing was written: a write error,
    // or a file found unreadable at start that could not be set aside and
    // must not be overwritten.
    bool save();
    bool lastSaveSucceeded() const { return m_lastSaveOk; }
    bool writesBlocked() const { return m_blocked; }
    // Writes seen counts that are waiting, and changes a failed save left
    // in memory, now.
    void flushPendingSave();
    bool hasPendingSave() const { return m_persistTimer != 0 || m_retry.waiting(); }

    // --- Everyday operations ---
    // Keeps `w`; when an entry with the same text and language is kept,
    // removes it instead and returns false. A Chinese word is a word and its
    // reading: 还 huán is another record than 还 hái (see `keptReading`).
    bool add(SavedWord w);
    // A star more, or one less, on the entry of exactly this text when one
    // is kept, else on the first one equal ignoring letter case: the entry
    // a star shows as kept is the one its clicks change.
    // `reading`: a Chinese word's reading shown, as `isSaved`.
    std::optional<qint64> bump(const QString &word, const QString &lang, const QString &reading = {});
    qint64 unstar(const QString &word, const QString &lang, const QString &reading = {});
    // `reading`: the pinyin (tone marks) of the Chinese reading shown; empty
    // for any reading.
    bool isSaved(const QString &word, const QString &lang, const QString &reading = {}) const;
    std::optional<qint64> noteSeen(const QString &word, const QString &lang);
    void setPinyin(const QString &word, const QString &lang, const QString &reading);
    void setTranslation(const QString &word, const QString &lang, const QString &target, const QString &text);
    // Chinese records kept before the shown entry was kept get it (see
    // KeptEntryMend), `entries` giving the dictionary's entries of a word;
    // written when one changed. The number of records mended.
    int mendKeptEntries(const std::function<EntryList(const QString &word)> &entries);
    // Japanese records holding a loan source run into their translations
    // ("coffeekoffiecoffee") read back with the translation alone (see
    // LoanSourceMend), `glosses` giving a record's word's glosses today in
    // the languages it is kept in. Mended in memory only: the file keeps what
    // it holds until the next change the user makes is written. The number
    // of records mended.
    int mendLoanSources(const std::function<QStringList(const SavedWord &)> &glosses);
    void countMeaningOK(const QUuid &id);
    void applyThemes(const QHash<QUuid, QString> &themes);
    std::optional<QString> currentSourceTitle() const;
    struct SourceApp
    {
        QString place;
        QString app;
    };
    std::optional<SourceApp> readSourceApp() const;
    static constexpr int kMaxTitleChars = 120;

    // --- Review scheduling ---
    QList<SavedWord> dueWords() const;
    struct QueueCount
    {
        qint64 today = 0;
        qint64 waiting = 0;
    };
    static QueueCount todayQueueCount(const QList<SavedWord> &due);
    qint64 todayCount() const;
    void grade(const QUuid &id, int grade);
    void markReread(const QUuid &id);
    std::optional<SavedWord> archive(const QUuid &id, bool known);
    void markTriaged(const QUuid &id);
    void restore(const SavedWord &previous, const std::optional<QUuid> &addedId);

    // --- Senses, sentences and structures ---
    struct SenseAdded
    {
        int count = 0;
        bool newMeaning = false;
    };
    std::optional<SenseAdded> addSense(const QString &word, const QString &lang, const QString &target,
                                       const QString &meaning, const QString &sentence);
    void setSentenceMeaning(const QUuid &id, int k, const std::optional<QString> &meaning,
                            const std::optional<QString> &translation, bool automatic);
    // Sets the meaning and the verified sentence translation of sense `k`; an
    // absent translation leaves the sense without one.
    void setMeaning(const QUuid &id, int k, const QString &meaning, const std::optional<QString> &translation);
    struct Cut
    {
        SavedWord previous;
        std::optional<QUuid> addedId;
    };
    std::optional<Cut> splitSentence(const QUuid &id, int k, const QString &text, int position);
    std::optional<SavedWord> entryWithSentence(const QString &text) const;
    bool saveChosenTranslation(const QString &word, const QString &lang, const QString &chosen,
                               const std::optional<QString> &context = std::nullopt);
    bool addStructure(const QString &structure, const QString &explanation, const QString &lang,
                      const QString &context);
    // A removed record and where it stood, so that an undo puts it back.
    struct Removed
    {
        qsizetype index = 0;
        SavedWord word;
    };
    // Removes the records with those ids at once (unknown ids are ignored)
    // and writes the file; returns what was removed, in list order.
    QList<Removed> removeWords(const QSet<QUuid> &ids);
    // Undoes a removal: each record back at its place, unless a record with
    // its id is kept again meanwhile. Writes the file when something came back.
    void putBack(const QList<Removed> &removed);

    // --- Export ---
    struct Column
    {
        QString key;
        QString label; // French; shown through Loc::t
    };
    static const QList<Column> &exportColumns();
    static const QList<std::pair<QString, QString>> &langNames(); // code, French name, in export order
    static QString langName(const QString &code);
    static QString exportCell(const SavedWord &w, const QString &key);
    static QString exportText(const QList<SavedWord> &words, const QStringList &columns, bool anki);
    // The columns of `columns` that hold something for one of the words (all
    // of them when there is no word): a file has no empty column.
    static QStringList filledColumns(const QList<SavedWord> &words, const QStringList &columns);
    struct ExportResult
    {
        QStringList written;
        QStringList failed;
        bool cancelled = false;
    };
    // Asks where, writes the file or one file per language, each with the
    // chosen columns that hold something, and says so when a write failed;
    // on success, tells the files' paths and offers to open their folder.
    static ExportResult exportWords(const QList<SavedWord> &words, const QStringList &columns, bool anki,
                                    bool perLanguage, ExportDesktop &desktop);

    // Text comparison of the store: canonical equivalence, and the same after
    // the full lower-case mapping.
    static bool sameText(const QString &a, const QString &b);
    static bool sameTextIgnoringCase(const QString &a, const QString &b);
    // Whether a record kept with the reading `kept` stands for `reading`: a
    // Chinese record's reading is part of what is kept, but a record kept
    // without one (stores older than the reading) stands for every reading,
    // as does an empty `reading`. Other languages' readings never tell words apart.
    static bool keptReading(const QString &lang, const QString &kept, const QString &reading);

signals:
    void wordsChanged();

private:
    void load();
    qsizetype indexOf(const QString &word, const QString &lang, const QString &reading = {}) const;
    qsizetype indexOfIgnoringCase(const QString &word, const QString &lang, const QString &reading = {}) const;
    qsizetype indexOfStarred(const QString &word, const QString &lang, const QString &reading) const;
    qsizetype indexOf(const QUuid &id) const;
    void changed() { emit wordsChanged(); }
    void cancelPersistTimer();
    // A new entry made by the store: the current work as source, first in the list.
    void putInFront(SavedWord w);

    QString m_path;
    Neighbours m_neighbours;
    QList<SavedWord> m_words;
    QByteArray m_encoded; // reused by every save

    quint64 m_persistTimer = 0;
    RetryTimer m_retry{kRetryDelayMs};
    bool m_blocked = false;
    bool m_lastSaveOk = true;
    bool m_toldUnwritable = false; // the user hears of a failing save once, until one succeeds
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
