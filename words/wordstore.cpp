/*
 * Holds the kept words as one list in memory, newest or last starred first, and mirrors it to a
 * single file. An operation looks its record up by text, language and, for Chinese, reading, or by
 * id, changes it, emits the change signal and then rewrites the file. Two paths differ: a seen
 * count is written after a delay, and a mended loan source is not written at all. A failed write
 * leaves the list as it is and schedules another try. The work, window, place and theme services
 * come from outside and fill in where a new word was read.
 */
#include "wordstore.h"

#include "datasafety.h"
#include "debuglog.h"
#include "durablefile.h"
#include "keptentrymend.h"
#include "loansourcemend.h"
#include "platform.h"
#include "refdate.h"
#include "usage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Built at the first call, so the services can be set whatever the order in which static objects
// start.
WordStore::Neighbours &sharedNeighbours()
{
    static WordStore::Neighbours n;
    return n;
}

bool isAscii(const QString &s)
{
    // Tests UTF-16 units: a character beyond the basic plane is two surrogates, both far above
    // 0x80. An empty string passes.
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// White space at both ends; line breaks stay.
QString trimBlanks(const QString &s)
{
    auto blank = [](QChar c) { return c != u'\n' && c != u'\r' && (c.isSpace() || c == u'\t'); };
    qsizetype b = 0;
    qsizetype e = s.size();
    // On a text of blanks alone the two ends meet and the result is empty. In "  a \n " the second
    // loop drops the last space and stops at the line break, leaving "a \n".
    while (b < e && blank(s.at(b)))
        ++b;
    while (e > b && blank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

} // namespace

WordStore::WordStore(QString path, Neighbours neighbours, QObject *parent)
    : QObject(parent), m_path(std::move(path)), m_neighbours(std::move(neighbours))
{
    // The three services get a default, so they are called below without a null test. The front
    // window and the read point get none and are tested in readSourceApp().
    if (!m_neighbours.work)
        m_neighbours.work = std::make_shared<NoWorkContext>();
    if (!m_neighbours.places)
        m_neighbours.places = std::make_shared<NoPlaceRules>();
    if (!m_neighbours.themes)
        m_neighbours.themes = std::make_shared<NoThemes>();
    load();
    // Seen counts wait a few seconds before they are written; quitting must
    // not lose them.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &WordStore::flushPendingSave);
}

// A clock callback holds a weak pointer to this flag; false or expired, it returns before touching
// the store.
WordStore::~WordStore()
{
    *m_alive = false;
    cancelPersistTimer();
}

void WordStore::setSharedNeighbours(Neighbours neighbours)
{
    // shared() takes a copy when it creates the store, so a later call no longer reaches it.
    sharedNeighbours() = std::move(neighbours);
}

QString WordStore::defaultPath()
{
    return Platform::get().dataDir + QStringLiteral("/mots.json");
}

WordStore &WordStore::shared()
{
    // Created once and not deleted: references to it stay valid until the process ends.
    static WordStore *store = new WordStore(defaultPath(), sharedNeighbours());
    return *store;
}

void WordStore::load()
{
    m_words.clear();
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    DurableFile::removeLeftovers(m_path);
    // exists() follows links, so a link whose target is gone looks like a missing file. The second
    // test sends it on to the failed read instead of taking it for a first run.
    if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink())
        return; // first run
    QFile f(m_path);
    QByteArray bytes;
    bool readable = f.open(QIODevice::ReadOnly);
    if (readable) {
        bytes = f.readAll();
        // readAll() returns what it got before an error, so the error is checked to keep a
        // half-read list from being decoded.
        readable = f.error() == QFile::NoError;
    }
    if (!readable)
        DebugLog::log(QStringLiteral("mots : lecture impossible : ") + f.errorString());
    auto decoded = readable ? SavedWordFile::decode(bytes) : std::nullopt;
    if (!decoded) {
        // A file we cannot read or decode is never written over: it is set
        // aside, or, when even that fails, the store keeps its changes in memory.
        m_blocked = !DataSafety::keepBrokenCopy(m_path);
        return;
    }
    m_words = std::move(*decoded);
}

bool WordStore::save()
{
    // No retry is scheduled here: the flag is set only while loading, so another try would end the
    // same way.
    if (m_blocked) {
        m_lastSaveOk = false;
        return false;
    }
    QString error;
    SavedWordFile::encodeInto(m_encoded, m_words);
    m_lastSaveOk = DurableFile::write(m_path, m_encoded, &error);
    // The file now holds the whole list, so a waiting retry has nothing left to write, and a later
    // failure is told to the user again.
    if (m_lastSaveOk) {
        m_toldUnwritable = false;
        m_retry.cancel();
        return true;
    }
    DebugLog::log(QStringLiteral("mots : écriture impossible : ") + error);
    if (!m_toldUnwritable) {
        m_toldUnwritable = true;
        DataSafety::reportUnwritable(
            QStringLiteral("Les mots gardés ne peuvent pas être enregistrés ; ils restent en mémoire et seront "
                           "enregistrés dès que possible :"),
            error);
    }
    // A retry that fails passes through here again and schedules the next one.
    m_retry.schedule([this] {
        if (!m_lastSaveOk)
            save();
    });
    return false;
}

void WordStore::cancelPersistTimer()
{
    // The clock is reached only while a platform is installed; the id is cleared either way,
    // because zero is what marks "nothing waiting".
    if (m_persistTimer && Platform::isInstalled())
        Platform::get().clock->cancel(m_persistTimer);
    m_persistTimer = 0;
}

void WordStore::flushPendingSave()
{
    // Nothing is owed when no seen count waits and the last write succeeded.
    if (!m_persistTimer && m_lastSaveOk)
        return;
    cancelPersistTimer();
    save();
}

bool WordStore::sameText(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    // Normalization leaves ASCII unchanged, so two different ASCII texts are settled here without
    // its cost. Otherwise "é" as one character equals "e" followed by a combining accent.
    if (isAscii(a) && isAscii(b))
        return false;
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool WordStore::sameTextIgnoringCase(const QString &a, const QString &b)
{
    return sameText(a.toLower(), b.toLower());
}

bool WordStore::keptReading(const QString &lang, const QString &kept, const QString &reading)
{
    if (lang != QLatin1String("zh") || kept.isEmpty() || reading.isEmpty())
        return true;
    // Syllables are written apart or together ("hái shi", "háishi").
    const auto bare = [](const QString &p) {
        // Composed first, so that a tone mark typed as a combining accent equals the ready-made
        // letter; "huán" and "hái" still differ.
        QString out = p.normalized(QString::NormalizationForm_C).toLower();
        out.remove(QLatin1Char(' '));
        return out;
    };
    return bare(kept) == bare(reading);
}

qsizetype WordStore::indexOf(const QString &word, const QString &lang, const QString &reading) const
{
    // The first match wins. With 还 kept under two readings, an empty reading finds whichever
    // stands nearer the front.
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        const SavedWord &w = m_words.at(i);
        if (sameText(w.lang, lang) && sameText(w.word, word) && keptReading(lang, w.pinyin, reading))
            return i;
    }
    return -1;
}

qsizetype WordStore::indexOfIgnoringCase(const QString &word, const QString &lang, const QString &reading) const
{
    const QString lower = word.toLower();
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        const SavedWord &w = m_words.at(i);
        if (sameText(w.lang, lang) && sameText(w.word.toLower(), lower) && keptReading(lang, w.pinyin, reading))
            return i;
    }
    return -1;
}

qsizetype WordStore::indexOfStarred(const QString &word, const QString &lang, const QString &reading) const
{
    // The exact text wins even when it stands later: with "polish" at 0 and "Polish" at 1, asking
    // for "Polish" gives 1.
    const qsizetype exact = indexOf(word, lang, reading);
    return exact >= 0 ? exact : indexOfIgnoringCase(word, lang, reading);
}

qsizetype WordStore::indexOf(const QUuid &id) const
{
    for (qsizetype i = 0; i < m_words.size(); ++i)
        if (m_words.at(i).id == id)
            return i;
    return -1;
}

std::optional<QString> WordStore::currentSourceTitle() const
{
    const QString t = trimBlanks(m_neighbours.work->current());
    if (t.isEmpty() || t == QStringLiteral("🌐"))
        return std::nullopt;
    return t;
}

std::optional<WordStore::SourceApp> WordStore::readSourceApp() const
{
    if (!m_neighbours.frontWindow)
        return std::nullopt;
    std::optional<FrontWindow> front;
    if (const std::optional<QPoint> at = m_neighbours.readPoint ? m_neighbours.readPoint() : std::nullopt)
        front = m_neighbours.frontWindow->at(*at);
    // A word read in one of our own windows (a bubble, the words window)
    // has no other program as its source; the one in front is the best guess.
    if (!front || front->ownProgram)
        front = m_neighbours.frontWindow->front();
    // Tested again because the window in front may be ours too; the word then gets no source
    // program.
    if (!front || front->ownProgram)
        return std::nullopt;
    const QString title = front->title.left(kMaxTitleChars).toLower();
    return SourceApp{m_neighbours.places->from(front->appName, front->appId.toLower(), title), front->appName};
}

bool WordStore::add(SavedWord w)
{
    // The reading takes part in the search, so keeping 还 hái does not remove a kept 还 huán.
    const qsizetype i = indexOf(w.word, w.lang, w.pinyin);
    if (i >= 0) {
        m_words.removeAt(i);
        changed();
        save();
        return false;
    }
    Usage::bump(QStringLiteral("☆ gardés"));
    if (!w.source)
        w.source = currentSourceTitle();
    // Place and app are filled together, and only when the caller gave no place.
    if (!w.place) {
        if (const auto front = readSourceApp()) {
            w.place = front->place;
            w.app = front->app;
        }
    }
    m_words.prepend(std::move(w));
    changed();
    save();
    m_neighbours.themes->scheduleClassification();
    return true;
}

std::optional<qint64> WordStore::bump(const QString &word, const QString &lang, const QString &reading)
{
    const qsizetype i = indexOfStarred(word, lang, reading);
    if (i < 0)
        return std::nullopt;
    SavedWord w = m_words.takeAt(i);
    w.hits = w.hitCount() + 1;
    w.lastSeen = RefDate::now();
    // Copied out before the record is moved into the list.
    const qint64 hits = *w.hits;
    m_words.prepend(std::move(w));
    changed();
    save();
    return hits;
}

qint64 WordStore::unstar(const QString &word, const QString &lang, const QString &reading)
{
    const qsizetype i = indexOfStarred(word, lang, reading);
    if (i < 0)
        return 0;
    SavedWord &w = m_words[i];
    // A record without a count, or with a count of 1, goes away on this click; a count of 3
    // becomes 2 and the record keeps its position. Zero is also the answer when nothing matched.
    if (!w.hits || *w.hits < 2) {
        m_words.removeAt(i);
        changed();
        save();
        return 0;
    }
    w.hits = *w.hits - 1;
    // Read before the signal: a listener that changes the list could leave the reference dangling.
    const qint64 hits = *w.hits;
    changed();
    save();
    return hits;
}

bool WordStore::isSaved(const QString &word, const QString &lang, const QString &reading) const
{
    return indexOf(word, lang, reading) >= 0;
}

std::optional<qint64> WordStore::noteSeen(const QString &word, const QString &lang)
{
    const qsizetype i = indexOfIgnoringCase(word, lang);
    if (i < 0)
        return std::nullopt;
    SavedWord &w = m_words[i];
    w.seen = w.seen.value_or(0) + 1;
    w.lastSeen = RefDate::now();
    const qint64 hits = w.hitCount();
    changed();
    // Each sighting restarts the delay: words seen at 0 s and 3 s are written together at 8 s,
    // unless another save comes first.
    cancelPersistTimer();
    std::weak_ptr<bool> alive = m_alive;
    m_persistTimer = Platform::get().clock->after(kSeenSaveDelayMs, [this, alive] {
        const auto a = alive.lock();
        if (!a || !*a)
            return;
        // Cleared before saving, as this timer has fired and must no longer count as pending.
        m_persistTimer = 0;
        save();
    });
    return hits;
}

void WordStore::setPinyin(const QString &word, const QString &lang, const QString &reading)
{
    if (reading.isEmpty())
        return;
    const qsizetype i = indexOf(word, lang);
    // Only a missing reading is filled in; one already kept is not replaced.
    if (i < 0 || !m_words.at(i).pinyin.isEmpty())
        return;
    m_words[i].pinyin = reading;
    changed();
    save();
}

void WordStore::setTranslation(const QString &word, const QString &lang, const QString &target, const QString &text)
{
    const qsizetype i = indexOf(word, lang);
    if (i < 0)
        return;
    m_words[i].translations.insert(target, text);
    // The English text is held twice, as translation and as definition, so both are set together.
    if (target == QLatin1String("en"))
        m_words[i].definition = text;
    changed();
    save();
}

int WordStore::mendKeptEntries(const std::function<EntryList(const QString &word)> &entries)
{
    int mended = 0;
    // The dictionary is asked only for Chinese records, and the file is written once after the
    // loop, however many changed.
    for (SavedWord &w : m_words)
        if (w.lang == QLatin1String("zh") && KeptEntryMend::mend(w, entries(w.word)))
            ++mended;
    if (mended) {
        DebugLog::log(QStringLiteral("mots : %1 entrée(s) chinoise(s) remise(s) à celle que la bulle montre").arg(mended));
        changed();
        save();
    }
    return mended;
}

int WordStore::mendLoanSources(const std::function<QStringList(const SavedWord &)> &glosses)
{
    int mended = 0;
    for (SavedWord &w : m_words)
        if (w.lang == QLatin1String("ja") && LoanSourceMend::mend(w, glosses(w))) {
            ++mended;
            DebugLog::log(QStringLiteral("mots : %1 lu sans la source de son emprunt : %2").arg(w.word, w.definition));
        }
    if (mended)
        changed();
    return mended;
}

void WordStore::countMeaningOK(const QUuid &id)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    m_words[i].meaningOK = m_words.at(i).meaningOK.value_or(0) + 1;
    changed();
    save();
}

void WordStore::applyThemes(const QHash<QUuid, QString> &themes)
{
    // Records whose id is not in the map keep their theme. The signal and the write follow even
    // for an empty map.
    if (!themes.isEmpty())
        for (SavedWord &w : m_words) {
            const auto it = themes.constFind(w.id);
            if (it != themes.constEnd())
                w.theme = it.value();
        }
    changed();
    save();
}
