/*
 * Checks the usage counters kept in the user defaults and the text summary made from them. A bump
 * adds one to a named counter inside a single stored dictionary and, the first time, records the
 * date. The summary puts four fixed header lines first, then the start date, one line per journal
 * language, the streak and the counters. Each test gets a new platform with an empty store and a
 * fixed clock, while the journal is set through a static call and so must be cleared around each
 * test.
 */
#include "journalfigures.h"
#include "loc.h"
#include "testplatform.h"
#include "usage.h"

#include <QTest>
#include <QThread>
#include <memory>

namespace {

// Journal figures from a table; the day figures are never what the summary shows.
class FakeJournal : public JournalFigures
{
public:
    // One language with its figures for thirty and for seven days. The three numbers are, in
    // order, words looked up, new words and starred words, as the expected summary lines show.
    struct Figures
    {
        QString lang;
        Stats month;
        Stats week;
    };
    FakeJournal(QList<Figures> figures, qint64 streak) : m_figures(std::move(figures)), m_streak(streak) {}

    // Keeps the order of the table, which the summary is expected to follow: zh, en, fr, not
    // alphabetical.
    QStringList languagesInUse() const override
    {
        QStringList out;
        for (const Figures &f : m_figures)
            out << f.lang;
        return out;
    }
    // Any period other than month or week gives 999 three times, so a summary that asked for the
    // wrong one would show it at once. An unknown language gives the default Stats.
    Stats stats(Period period, const QString &lang) const override
    {
        for (const Figures &f : m_figures)
            if (f.lang == lang)
                return period == Period::Month ? f.month : period == Period::Week ? f.week : Stats{999, 999, 999};
        return {};
    }
    qint64 streak() const override { return m_streak; }

private:
    QList<Figures> m_figures;
    qint64 m_streak;
};

const QString kUsage = QStringLiteral("usage");
const QString kSince = QStringLiteral("usageSince");

} // namespace

class UsageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> m_platform;

    // Reads the raw dictionary past Usage, so that a test can compare what is stored with what
    // count() reports. If the key is absent or is not a dictionary, the map is empty.
    QVariantMap stored() const { return m_platform->defaults->object(kUsage).toMap(); }

    // The lines every summary starts with.
    QStringList header() const
    {
        // The version and language are asked for at each call, so the header fits the platform and
        // language of the running test.
        return {QStringLiteral("Orlyn — statistiques anonymes"), Loc::versionLine(),
                QStringLiteral("Debian GNU/Linux 12 (bookworm)"), QStringLiteral("Interface : ") + Loc::lang()};
    }

private slots:
    // Runs before each test and each data row, so counters and dates never carry over.
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        Usage::setJournal(nullptr);
    }

    void cleanup()
    {
        // The journal is held statically and would outlive the platform, so it is dropped first.
        Usage::setJournal(nullptr);
        m_platform.reset();
    }

    // ---- counting ----

    void firstBumpStartsTheCount()
    {
        QVERIFY(!m_platform->defaults->contains(kUsage));
        QVERIFY(!m_platform->defaults->contains(kSince));
        // Reading a counter that does not exist gives 0.
        QCOMPARE(Usage::count(QStringLiteral("fiches")), qint64(0));

        Usage::bump(QStringLiteral("fiches"));

        QCOMPARE(UserDefaults::kindOf(m_platform->defaults->object(kUsage)), UserDefaults::Kind::Dictionary);
        QCOMPARE(stored(), (QVariantMap{{QStringLiteral("fiches"), qint64(1)}}));
        // The counter must be stored as an integer and not merely compare equal to 1.
        QCOMPARE(UserDefaults::kindOf(stored().value(QStringLiteral("fiches"))), UserDefaults::Kind::Integer);
        QCOMPARE(Usage::count(QStringLiteral("fiches")), qint64(1));
        const QVariant since = m_platform->defaults->object(kSince);
        QCOMPARE(UserDefaults::kindOf(since), UserDefaults::Kind::Date);
        // The time comes from the test platform's clock, which stands at 14:05 on 31 January 2026,
        // so it can be compared exactly.
        QCOMPARE(since.toDateTime(), QDateTime(QDate(2026, 1, 31), QTime(14, 5, 0)));
    }

    void sinceIsSetOnlyOnce()
    {
        Usage::bump(QStringLiteral("fiches"));
        // Three days on, a date written again would read 3 February. The third bump uses a new
        // counter, which must not restart the date either.
        m_platform->clock->advance(3LL * 24 * 3600 * 1000);
        Usage::bump(QStringLiteral("fiches"));
        Usage::bump(QStringLiteral("œuvre"));
        QCOMPARE(m_platform->defaults->object(kSince).toDateTime(), QDateTime(QDate(2026, 1, 31), QTime(14, 5, 0)));
        QCOMPARE(stored(), (QVariantMap{{QStringLiteral("fiches"), qint64(2)}, {QStringLiteral("œuvre"), qint64(1)}}));
    }

    void sinceAlreadyStoredIsKept()
    {
        // An existing date is kept even when no counter has been stored yet.
        const QDateTime earlier(QDate(2025, 6, 1), QTime(8, 0));
        m_platform->defaults->setObject(kSince, earlier);
        Usage::bump(QStringLiteral("fiches"));
        QCOMPARE(m_platform->defaults->object(kSince).toDateTime(), earlier);
    }

    void storedCounters_data()
    {
        QTest::addColumn<QVariant>("usage");
        QTest::addColumn<QString>("bumped");
        QTest::addColumn<QVariantMap>("expectedCounts"); // counters that must read as given after the bump
        const QString fiches = QStringLiteral("fiches");
        const QString quoi = QStringLiteral("c'est quoi");
        const QString oeuvre = QStringLiteral("œuvre");
        // Builds a dictionary in which one counter has an odd value and the two others are sound,
        // 3 and 7.
        auto with = [&](const QVariant &odd) {
            return QVariant(QVariantMap{{fiches, odd}, {quoi, qint64(3)}, {oeuvre, qint64(7)}});
        };
        // What the rows below expect when the second counter is bumped: 3 becomes 4 and 7 stays.
        // They make no claim about the odd counter itself.
        const QVariantMap othersKept{{quoi, qint64(4)}, {oeuvre, qint64(7)}};
        QTest::addRow("string counter") << with(QStringLiteral("5")) << quoi << othersKept;
        QTest::addRow("bool counter") << with(true) << quoi << othersKept;
        QTest::addRow("list counter") << with(QVariantList{1, 2}) << quoi << othersKept;
        QTest::addRow("dictionary counter") << with(QVariantMap{{QStringLiteral("a"), 1}}) << quoi << othersKept;
        QTest::addRow("date counter") << with(QDateTime(QDate(2026, 1, 1), QTime(0, 0))) << quoi << othersKept;
        QTest::addRow("fractional counter") << with(2.5) << quoi << othersKept;
        // Text cannot be added to, so the count starts again and the bump gives 1; the two others
        // keep their values.
        QTest::addRow("bumping the odd counter itself")
            << with(QStringLiteral("beaucoup")) << fiches
            << QVariantMap{{fiches, qint64(1)}, {quoi, qint64(3)}, {oeuvre, qint64(7)}};
        // A real without a fraction counts as a number: 4.0 becomes 5.
        QTest::addRow("whole-number real counter")
            << with(4.0) << fiches << QVariantMap{{fiches, qint64(5)}, {quoi, qint64(3)}, {oeuvre, qint64(7)}};
        // A 32-bit int in the variant is accepted like a 64-bit one, so 9 becomes 10.
        QTest::addRow("plain int counter")
            << with(int(9)) << fiches << QVariantMap{{fiches, qint64(10)}, {quoi, qint64(3)}, {oeuvre, qint64(7)}};
        // The broken value is replaced by a new dictionary that holds only the bumped counter.
        QTest::addRow("usage not a dictionary") << QVariant(QStringLiteral("cassé")) << fiches
                                                << QVariantMap{{fiches, qint64(1)}};
    }

    void storedCounters()
    {
        QFETCH(QVariant, usage);
        QFETCH(QString, bumped);
        QFETCH(QVariantMap, expectedCounts);
        m_platform->defaults->setObject(kUsage, usage);
        Usage::bump(bumped);
        for (auto it = expectedCounts.begin(); it != expectedCounts.end(); ++it) {
            // Checked twice, through Usage and in the store, so that a value right in only one of
            // them fails.
            QCOMPARE(Usage::count(it.key()), it.value().toLongLong());
            QCOMPARE(stored().value(it.key()).toLongLong(), it.value().toLongLong());
        }
    }

    // All counters share one stored dictionary, so a bump reads, changes and writes the whole of
    // it. Two threads doing so unguarded would lose each other's updates, even when they bump
    // different counters.
    void concurrentBumpsAreAllCounted()
    {
        const int threads = 8, each = 200;
        QList<QThread *> workers;
        // The thread number is captured by value because the loop variable has moved on by the
        // time the thread runs.
        for (int t = 0; t < threads; ++t)
            workers << QThread::create([t] {
                for (int i = 0; i < each; ++i) {
                    Usage::bump(QStringLiteral("fiches"));
                    Usage::bump(QStringLiteral("fil %1").arg(t));
                }
            });
        // Started only once all are created, so that their runs overlap as much as possible.
        for (QThread *w : workers)
            w->start();
        for (QThread *w : workers) {
            QVERIFY(w->wait());
            delete w;
        }
        // 8 threads with 200 bumps each make 1600 on the shared counter, and 200 on each thread's
        // own.
        QCOMPARE(Usage::count(QStringLiteral("fiches")), qint64(threads * each));
        for (int t = 0; t < threads; ++t)
            QCOMPARE(Usage::count(QStringLiteral("fil %1").arg(t)), qint64(each));
        // Nine entries: the shared counter and one for each of the eight threads.
        QCOMPARE(stored().size(), threads + 1);
    }

    // ---- the summary ----

    void summaryHeader_data()
    {
        QTest::addColumn<QString>("uiLang"); // empty: not stored
        QTest::addRow("interface from the system") << QString();
        QTest::addRow("English interface") << QStringLiteral("en");
        QTest::addRow("Russian interface") << QStringLiteral("ru");
    }

    void summaryHeader()
    {
        QFETCH(QString, uiLang);
        // Left out of the store for the first row, where the language then comes from the platform
        // and is expected to be French.
        if (!uiLang.isEmpty())
            m_platform->defaults->setString(QStringLiteral("uiLang"), uiLang);
        const QStringList lines = Usage::summaryText().split(u'\n');
        QVERIFY(lines.size() >= 4);
        QCOMPARE(lines.at(0), QStringLiteral("Orlyn — statistiques anonymes"));
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("Orlyn ")), qPrintable(lines.at(1)));
        // The line must be the same one that Loc gives elsewhere, not a second wording of it.
        QCOMPARE(lines.at(1), Loc::versionLine());
        QCOMPARE(lines.at(2), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
        QCOMPARE(lines.at(3), QStringLiteral("Interface : ") + (uiLang.isEmpty() ? QStringLiteral("fr") : uiLang));
    }

    void summaryText_data()
    {
        QTest::addColumn<QVariant>("since");
        QTest::addColumn<QVariant>("usage");
        QTest::addColumn<bool>("withJournal");
        QTest::addColumn<QStringList>("tail"); // the lines after the header

        // An invalid QVariant, for the rows where nothing has been counted.
        const QVariant noUsage;
        QTest::addRow("nothing counted yet")
            << QVariant() << noUsage << false
            << QStringList{QStringLiteral("Depuis le ?"), QStringLiteral("Jours d'affilée : 0")};
        // A date stored as text is not parsed; the summary shows a question mark, as if there were
        // none.
        QTest::addRow("since of the wrong kind")
            << QVariant(QStringLiteral("2026-01-01")) << noUsage << false
            << QStringList{QStringLiteral("Depuis le ?"), QStringLiteral("Jours d'affilée : 0")};
        // One second before midnight, local time: a conversion to UTC would give 4 December in
        // time zones west of Greenwich.
        QTest::addRow("since late in the day")
            << QVariant(QDateTime(QDate(2025, 12, 3), QTime(23, 59, 59))) << noUsage << false
            << QStringList{QStringLiteral("Depuis le 2025-12-03"), QStringLiteral("Jours d'affilée : 0")};

        // Ten counters but nine expected lines: the last one holds text that is not a number and
        // is left out. "Zut" must come before "c'est quoi", as capitals have lower code points,
        // and "fiches" before "fiches!", which it begins.
        const QVariantMap counters{
            {QStringLiteral("☆ gardés"), qint64(2)},   {QStringLiteral("œuvre"), qint64(1)},
            {QStringLiteral("zone d'écran"), qint64(4)}, {QStringLiteral("fiches"), qint64(15)},
            {QStringLiteral("c'est quoi"), qint64(3)},   {QStringLiteral("Zut"), qint64(6)},
            {QStringLiteral("𝄞 clé"), qint64(8)},        {QStringLiteral("ｆｉｃｈｅ"), qint64(9)},
            {QStringLiteral("fiches!"), qint64(10)},     {QStringLiteral("bizarre"), QStringLiteral("x")},
        };
        // Code-point order: ASCII, then Latin, symbols, full-width forms (U+FF..),
        // then the musical symbol (U+1D11E), which UTF-16 order would put first.
        const QStringList counterLines{
            QStringLiteral("Zut : 6"),          QStringLiteral("c'est quoi : 3"), QStringLiteral("fiches : 15"),
            QStringLiteral("fiches! : 10"),     QStringLiteral("zone d'écran : 4"), QStringLiteral("œuvre : 1"),
            QStringLiteral("☆ gardés : 2"),     QStringLiteral("ｆｉｃｈｅ : 9"),   QStringLiteral("𝄞 clé : 8"),
        };
        const QVariant since(QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
        // In UTF-16 the musical symbol starts with the unit 0xD834, below the 0xFF46 of the
        // full-width f, so a plain QString comparison would swap the last two lines.
        QTest::addRow("counters in code-point order")
            << since << QVariant(counters) << false
            << QStringList{QStringLiteral("Depuis le 2026-01-02"), QStringLiteral("Jours d'affilée : 0")}
                   + counterLines;
        // The zh line takes 12, 3 and 2 from the month and only the first figure, 5, from the
        // week. A language whose figures are all 0 still gets its line.
        QTest::addRow("journal and counters")
            << since << QVariant(counters) << true
            << QStringList{QStringLiteral("Depuis le 2026-01-02"),
                           QStringLiteral("zh : 30 j = 12 consultés / 3 nouveaux / ☆ 2 · 7 j = 5"),
                           QStringLiteral("en : 30 j = 0 consultés / 0 nouveaux / ☆ 0 · 7 j = 0"),
                           QStringLiteral("fr : 30 j = 140 consultés / 61 nouveaux / ☆ 17 · 7 j = 33"),
                           QStringLiteral("Jours d'affilée : 6")}
                   + counterLines;
        // The journal lines do not depend on the counters: they appear even when there is no start
        // date and nothing was counted.
        QTest::addRow("journal, nothing counted")
            << QVariant() << noUsage << true
            << QStringList{QStringLiteral("Depuis le ?"),
                           QStringLiteral("zh : 30 j = 12 consultés / 3 nouveaux / ☆ 2 · 7 j = 5"),
                           QStringLiteral("en : 30 j = 0 consultés / 0 nouveaux / ☆ 0 · 7 j = 0"),
                           QStringLiteral("fr : 30 j = 140 consultés / 61 nouveaux / ☆ 17 · 7 j = 33"),
                           QStringLiteral("Jours d'affilée : 6")};
    }

    void summaryText()
    {
        QFETCH(QVariant, since);
        QFETCH(QVariant, usage);
        QFETCH(bool, withJournal);
        QFETCH(QStringList, tail);
        m_platform->defaults->setObject(kSince, since);
        m_platform->defaults->setObject(kUsage, usage);
        // Without this call the journal stays null, as init() left it, and the rows expect a
        // streak of 0 and no language lines.
        if (withJournal)
            Usage::setJournal(std::make_shared<FakeJournal>(
                QList<FakeJournal::Figures>{{QStringLiteral("zh"), {12, 3, 2}, {5, 1, 1}},
                                            {QStringLiteral("en"), {}, {}},
                                            {QStringLiteral("fr"), {140, 61, 17}, {33, 9, 4}}},
                6));
        // The whole text is compared, so an extra line, a missing one or a trailing line break
        // fails.
        QCOMPARE(Usage::summaryText(), (header() + tail).join(u'\n'));
    }

    void journalWithoutLanguages()
    {
        // A journal without languages adds no language lines, but its streak still counts.
        Usage::setJournal(std::make_shared<FakeJournal>(QList<FakeJournal::Figures>{}, 2));
        QCOMPARE(Usage::summaryText(),
                 (header() + QStringList{QStringLiteral("Depuis le ?"), QStringLiteral("Jours d'affilée : 2")})
                     .join(u'\n'));
        // With the journal taken away the streak falls back to 0, so the summary must ask for it
        // anew each time.
        Usage::setJournal(nullptr);
        QVERIFY(Usage::summaryText().endsWith(QStringLiteral("\nJours d'affilée : 0")));
    }

    void summaryFollowsBumps()
    {
        // Goes through bump() instead of writing the store by hand, so both halves have to agree
        // on the keys and on the format. The counters come out sorted, not in the order of their
        // first bump.
        Usage::bump(QStringLiteral("fiches"));
        Usage::bump(QStringLiteral("c'est quoi"));
        Usage::bump(QStringLiteral("fiches"));
        QCOMPARE(Usage::summaryText(),
                 (header()
                  + QStringList{QStringLiteral("Depuis le 2026-01-31"), QStringLiteral("Jours d'affilée : 0"),
                                QStringLiteral("c'est quoi : 1"), QStringLiteral("fiches : 2")})
                     .join(u'\n'));
    }
};

QTEST_GUILESS_MAIN(UsageTest)
#include "tst_usage.moc"
