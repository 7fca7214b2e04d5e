/*
 * Journals the words looked up, once per word, language and local day, and computes counts, daily
 * figures and a streak from them. load() fills m_rows and m_seen from the file; record() adds to
 * both and to m_unwritten, which writePending() puts on disk. After a failed write the lines stay
 * in memory for a timed retry, a later record() or the last attempt at quit. m_lock guards this
 * state, while the kept words of the optional WordStore are read after it is released.
 */
#include "wordlog.h"

#include "datasafety.h"
#include "daykey.h"
#include "debuglog.h"
#include "durablefile.h"
#include "graphemes.h"
#include "loc.h"
#include "platform.h"
#include "refdate.h"
#include "storedtext.h"
#include "wordstore.h"

#include <QCoreApplication>
#include <cmath>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// The order in which languagesInUse() lists the languages; a code absent from here is not listed.
const QString kLanguages[] = {QStringLiteral("zh"), QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("th"),
                              QStringLiteral("ja"), QStringLiteral("ru"), QStringLiteral("pl")};

// Identifies a word within one day, such as "fr|maison": the same spelling in two languages counts
// as two words.
QString key(const QString &lang, const QString &word)
{
    return lang + u'|' + word;
}

// A line break or TAB inside a field would split the journal's line.
QString oneLine(QString s)
{
    for (QChar &c : s)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == u'\v' || c == u'\f' || c == QChar(0x85)
            || c == QChar(0x2028) || c == QChar(0x2029))
            c = u' ';
    return s;
}

QDate today()
{
    return DayKey::localDay(Platform::get().clock->now());
}

// No wanted language means every language matches.
bool langMatches(const std::optional<QString> &wanted, const QString &lang)
{
    return !wanted || *wanted == lang;
}

} // namespace

// The store is not owned and must outlive the log. It may be null: the figures then count no kept
// words.
WordLog::WordLog(QString path, const WordStore *store) : m_path(std::move(path)), m_store(store)
{
    DurableFile::removeLeftovers(m_path);
    load();
    // Lines waiting after a failed write get a last try when the program quits.
    if (QCoreApplication::instance())
        m_quitConnection = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                            QCoreApplication::instance(), [this] { flushPending(); });
}

WordLog::~WordLog()
{
    *m_alive = false;
    // The quit handler holds this object's address and would otherwise run on a destroyed log.
    QObject::disconnect(m_quitConnection);
    // The platform may be gone already at this point, and its clock with it.
    if (m_retryTimer && Platform::isInstalled())
        Platform::get().clock->cancel(m_retryTimer);
}

void WordLog::flushPending()
{
    QMutexLocker lock(&m_lock);
    writePending();
}

bool WordLog::hasUnwrittenLines() const
{
    QMutexLocker lock(&m_lock);
    return !m_unwritten.isEmpty();
}

// Expects m_lock to be held, as record(), flushPending() and the retry do. On failure m_unwritten
// stays whole, so the next attempt carries the old lines along with the new ones.
void WordLog::writePending()
{
    if (m_unwritten.isEmpty())
        return;
    QString error;
    bool ok;
    if (QFileInfo::exists(m_path))
        ok = DurableFile::append(m_path, m_unwritten, &error); // never replaces a journal it cannot open
    else
        ok = DurableFile::write(m_path, m_unwritten, &error);
    if (ok) {
        m_unwritten.clear();
        m_toldUnwritable = false;
        return;
    }
    DebugLog::log(QStringLiteral("journal des mots : écriture impossible : ") + error);
    // The user is told once per series of failures; a successful write resets the flag.
    if (!m_toldUnwritable) {
        m_toldUnwritable = true;
        DataSafety::reportUnwritable(QStringLiteral("Le journal des mots ne peut pas être enregistré ; il reste en "
                                                    "mémoire et sera enregistré dès que possible :"),
                                     error);
    }
    scheduleRetry();
}

void WordLog::scheduleRetry()
{
    // One timer at a time: a non-zero m_retryTimer means a retry is already waiting.
    if (m_retryTimer || !Platform::isInstalled())
        return;
    // The callback can fire after the log is destroyed, so it looks at this shared flag before
    // touching any member.
    std::weak_ptr<bool> alive = m_alive;
    m_retryTimer = Platform::get().clock->after(kRetryDelayMs, [this, alive] {
        const auto a = alive.lock();
        if (!a || !*a)
            return;
        QMutexLocker lock(&m_lock);
        // Reset before writing, or a new failure could not schedule the next retry.
        m_retryTimer = 0;
        writePending();
    });
}

QString WordLog::defaultPath()
{
    return Platform::get().dataDir + QStringLiteral("/journal-mots.tsv");
}

WordLog &WordLog::shared()
{
    // Never deleted, so its destructor does not run at exit; waiting lines rely on the quit
    // handler instead. The first call needs the platform installed, since the path comes from it.
    static WordLog *log = new WordLog(defaultPath(), &WordStore::shared());
    return *log;
}

std::shared_ptr<const JournalFigures> WordLog::sharedFigures()
{
    // Calls shared() only when a figure is asked for, so handing out this object does not load the
    // journal.
    class Lazy : public JournalFigures
    {
    public:
        QStringList languagesInUse() const override { return shared().languagesInUse(); }
        Stats stats(Period period, const QString &lang) const override { return shared().stats(period, lang); }
        qint64 streak() const override { return shared().streak(); }
    };
    return std::make_shared<const Lazy>();
}

// Starts from empty state, and a file that cannot be opened leaves it so. Clearing m_todayKey
// makes the next record() rebuild the set of today's words.
void WordLog::load()
{
    QMutexLocker lock(&m_lock);
    m_rows.clear();
    m_seen.clear();
    m_today.clear();
    m_todayKey.clear();
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    // Journals are sorted by day and hold few languages: consecutive lines
    // share one text for their day and language.
    QByteArray lastDay, lastLang;
    QString day, lang;
    QSet<QString> *seen = nullptr;
    // One row per line break, plus one for a last line without it.
    m_rows.reserve(bytes.count('\n') + 1);
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', pos);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line(bytes.constData() + pos, end - pos);
        pos = end + 1;
        if (line.isEmpty())
            continue;
        // Positions of the tabs between day, language, word and new mark. For
        // "d<TAB>fr<TAB>maison<TAB>1" they are t1 = 1, t2 = 4, t3 = 11 and t4 = -1, so the mark
        // runs to the end of the line. Anything after a fourth tab is ignored.
        qsizetype t1 = line.indexOf('\t');
        qsizetype t2 = t1 < 0 ? -1 : line.indexOf('\t', t1 + 1);
        qsizetype t3 = t2 < 0 ? -1 : line.indexOf('\t', t2 + 1);
        if (t3 < 0)
            continue; // fewer than four fields
        qsizetype t4 = line.indexOf('\t', t3 + 1);
        const QByteArrayView d = line.first(t1);
        const QByteArrayView l = line.sliced(t1 + 1, t2 - t1 - 1);
        const QByteArrayView w = line.sliced(t2 + 1, t3 - t2 - 1);
        const QByteArrayView n = t4 < 0 ? line.sliced(t3 + 1) : line.sliced(t3 + 1, t4 - t3 - 1);
        if (d != lastDay) {
            lastDay = d.toByteArray();
            day = StoredText::fromUtf8(d);
        }
        // The test on seen covers a first line with an empty language, which would equal the still
        // empty lastLang and leave the pointer null.
        if (l != lastLang || !seen) {
            lastLang = l.toByteArray();
            lang = StoredText::fromUtf8(l);
            seen = &m_seen[lang];
        }
        Row row{day, lang, StoredText::fromUtf8(w), n == "1"};
        seen->insert(row.word);
        m_rows.append(std::move(row));
    }
}

void WordLog::record(const QString &wordIn, const QString &langIn)
{
    const QString w = oneLine(wordIn.toLower()).trimmed();
    const QString lang = oneLine(langIn);
    // Empty and overlong words are dropped silently; the length is counted in graphemes, after
    // trimming.
    if (w.isEmpty() || Graphemes::count(w) > kMaxWordChars)
        return;
    QMutexLocker lock(&m_lock);
    const QString d = DayKey::today();
    // On the first word of a day, or after a load, today's set is rebuilt from the rows. A word
    // already logged today is thus not logged again after a restart.
    if (d != m_todayKey) {
        m_todayKey = d;
        m_today.clear();
        for (const Row &r : std::as_const(m_rows))
            if (r.day == d)
                m_today.insert(key(r.lang, r.word));
    }
    const QString k = key(lang, w);
    if (m_today.contains(k))
        return;
    m_today.insert(k);
    QSet<QString> &seen = m_seen[lang];
    // Read before the insertion, which would make every word look seen. A first sighting in a
    // language is written with 1, a return on a later day with 0.
    const bool wasSeen = seen.contains(w);
    seen.insert(w);
    m_rows.append({d, lang, w, !wasSeen});

    m_unwritten += (d + u'\t' + lang + u'\t' + w + u'\t' + (wasSeen ? u'0' : u'1') + u'\n').toUtf8();
    writePending();
}

QList<WordLog::Row> WordLog::rows() const
{
    QMutexLocker lock(&m_lock);
    return m_rows;
}

QDateTime WordLog::periodStart(Span span)
{
    // Days to go back, today included in the span: 6 makes a week of 7 days, 29 a month of 30.
    const int back = span == Span::Day ? 0 : span == Span::Week ? 6 : 29;
    return today().addDays(-back).startOfDay();
}

// A word is logged once a day, so one seen on three days of the week adds 3 to consulted, and at
// most 1 to fresh.
WordLog::Counts WordLog::counts(Span span, const std::optional<QString> &lang) const
{
    const QDateTime start = periodStart(span);
    // Days are compared as text, which needs keys that sort in calendar order.
    const QString startKey = DayKey::of(start.date());
    Counts c;
    {
        QMutexLocker lock(&m_lock);
        for (const Row &r : m_rows)
            if (r.day >= startKey && langMatches(lang, r.lang)) {
                ++c.consulted;
                if (r.isNew)
                    ++c.fresh;
            }
    }
    if (m_store) {
        const double from = RefDate::fromDateTime(start);
        for (const SavedWord &w : m_store->words())
            if (w.date >= from && langMatches(lang, w.lang))
                ++c.fav;
    }
    return c;
}

// One entry per day, oldest first, with zeros for days without activity. For 14 days the offsets
// run from -13 to 0; zero or fewer days give an empty list.
QList<WordLog::DayStat> WordLog::dayStats(int days, const std::optional<QString> &lang) const
{
    QList<DayStat> out;
    if (days <= 0)
        return out;
    const QDate day0 = today();
    const QString firstKey = DayKey::of(day0.addDays(-(days - 1)));
    QHash<QString, qint64> freshByDay, favByDay;
    {
        QMutexLocker lock(&m_lock);
        for (const Row &r : m_rows)
            if (r.isNew && r.day >= firstKey && langMatches(lang, r.lang))
                ++freshByDay[r.day];
    }
    // Kept words of every age are counted, but only the days asked for are read below.
    if (m_store)
        for (const SavedWord &w : m_store->words())
            if (langMatches(lang, w.lang))
                ++favByDay[DayKey::of(RefDate::toDateTime(w.date))];
    // Calendar days, not 24-hour steps: a day of 23 or 25 hours is still one day.
    for (int offset = -(days - 1); offset <= 0; ++offset) {
        const QDate d = day0.addDays(offset);
        const QString k = DayKey::of(d);
        out.append({k, d.startOfDay(), freshByDay.value(k), favByDay.value(k)});
    }
    return out;
}

WordLog::Recent WordLog::recentCount() const
{
    // Six days back plus today: seven calendar days.
    const QString cutoff = DayKey::of(Platform::get().clock->now().toLocalTime().addDays(-6));
    Recent r;
    QSet<QString> days;
    QMutexLocker lock(&m_lock);
    for (const Row &row : m_rows)
        if (row.day >= cutoff) {
            days.insert(row.day);
            ++r.entries;
        }
    r.days = days.size();
    return r;
}

qint64 WordLog::streak() const
{
    QSet<QString> active;
    {
        QMutexLocker lock(&m_lock);
        // A day's lines follow each other: one insertion per run of them.
        const QString *previous = nullptr;
        for (const Row &r : m_rows) {
            // Only words new that day make it active in the journal; returning words do not.
            if (!r.isNew || (previous && *previous == r.day))
                continue;
            active.insert(r.day);
            previous = &r.day;
        }
    }
    if (m_store) {
        // A local day costs a time-zone lookup per date; every zone's offset
        // is a whole number of quarter hours, so words kept in the same
        // quarter hour share their day.
        QHash<qint64, QString> dayOfQuarter;
        for (const SavedWord &w : m_store->words()) {
            // floor() and not a plain cast, which would round dates before the reference towards
            // zero and merge two quarters: -1 s belongs to quarter -1, 0 to 899 s to quarter 0.
            const qint64 quarter = qint64(std::floor(w.date / 900.0));
            auto it = dayOfQuarter.constFind(quarter);
            if (it == dayOfQuarter.cend())
                it = dayOfQuarter.insert(quarter, DayKey::of(RefDate::toDateTime(w.date)));
            active.insert(*it);
        }
    }
    QDate d = today();
    if (!active.contains(DayKey::of(d)))
        d = d.addDays(-1); // a day without activity yet does not break the streak
    qint64 count = 0;
    // Counts back to the first gap: with nothing today and activity on the two days before, it
    // starts yesterday and gives 2.
    while (active.contains(DayKey::of(d))) {
        ++count;
        d = d.addDays(-1);
    }
    return count;
}

QStringList WordLog::languagesInUse() const
{
    QSet<QString> present;
    {
        // Every logged line's language has its set of words seen.
        QMutexLocker lock(&m_lock);
        for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
            present.insert(it.key());
    }
    if (m_store)
        for (const SavedWord &w : m_store->words())
            present.insert(w.lang);
    QStringList out;
    for (const QString &code : kLanguages)
        if (present.contains(code))
            out << code;
    return out;
}

// An empty language stands for all languages, which counts() expects as no value.
JournalFigures::Stats WordLog::stats(Period period, const QString &lang) const
{
    const Span span = period == Period::Day ? Span::Day : period == Period::Week ? Span::Week : Span::Month;
    const Counts c = counts(span, lang.isEmpty() ? std::nullopt : std::optional<QString>(lang));
    return {c.consulted, c.fresh, c.fav};
}

QString WordLog::dateText(const QDateTime &date)
{
    return QLocale(Loc::localeId()).toString(date.toLocalTime().date(), QLocale::ShortFormat);
}

qint64 WordLog::dailyGoal()
{
    const QVariant v = Platform::get().defaults->object(QStringLiteral("dailyGoal"));
    // A missing value or one of another kind gives the default. Zero and negative goals pass
    // through, and the texts below then leave the goal out.
    if (UserDefaults::kindOf(v) == UserDefaults::Kind::Integer)
        return v.toLongLong();
    return kDefaultGoal;
}

QString WordLog::goalMessage() const
{
    const qint64 goal = dailyGoal();
    if (goal <= 0)
        return {};
    const qint64 fav = counts(Span::Day).fav;
    const QString lead = QStringLiteral("   ·   🎯 ");
    // Exactly on the goal gives the congratulation. With a goal of 5, three kept words give "3/5"
    // and seven give "7/5 ✓".
    if (fav == goal)
        return lead + Loc::t(QStringLiteral("objectif du jour atteint !")) + QStringLiteral(" 🎉");
    return lead + Loc::t(QStringLiteral("objectif du jour")) + QStringLiteral(" : ") + QString::number(fav) + u'/'
           + QString::number(goal) + (fav > goal ? QStringLiteral(" ✓") : QString());
}

QString WordLog::todaySummary() const
{
    const Counts s = counts(Span::Day);
    const qint64 goal = dailyGoal();
    QStringList parts;
    parts << QStringLiteral("☆ ") + QString::number(s.fav)
                 + (goal > 0 ? QStringLiteral(" (🎯 ") + QString::number(goal) + u')' : QString());
    parts << QString::number(s.fresh) + u' ' + Loc::t(QStringLiteral("nouveaux"));
    parts << QString::number(s.consulted) + u' ' + Loc::t(QStringLiteral("consultés"));
    const qint64 st = streak();
    // A streak of one day is not worth a mention; from 2 on it ends the line, as in "☆ 3 (🎯 5) · 2
    // nouveaux · 8 consultés · 🔥 4".
    if (st >= 2)
        parts << QStringLiteral("🔥 ") + QString::number(st);
    return Loc::t(QStringLiteral("Aujourd'hui")) + QStringLiteral(" : ") + parts.join(QStringLiteral(" · "));
}
