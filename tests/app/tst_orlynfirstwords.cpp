#include "builtdata.h"
#include "orlynsession.h"
#include "sessionshard.h"
#include "x11mapwatch.h"
#include "x11testclient.h"

#include <QElapsedTimer>
#include <QTest>
#include <optional>

// The first word a learner reads in each language gets its bubble and its
// reading, as the later ones do: the real program on the data the build
// makes, started anew for each language with every language on, its
// start-up's preparations over (as a user who starts reading a little
// later). The pointer rests on a Chinese word first, then on a word of that
// language and on later words of the same line; each rest shows a bubble
// and is read as a word of the line's language. How long the first takes
// against the later ones is measured by bench_firstrest.
namespace {

// The pointer moved through XTest, and the windows mapped on the screen
// watched on a connection of their own.
class Rests
{
public:
    explicit Rests(const QString &display)
        : m_mover(display.toLocal8Bit()), m_watch(display.toLocal8Bit())
    {
    }

    bool ok() const { return m_mover.ok() && m_watch.ok(); }

    // Whether a window was mapped after the move onto `p`, within 10 s.
    bool restOn(QPointF p)
    {
        m_watch.drain();
        QElapsedTimer t;
        m_mover.moveTo(p.toPoint());
        t.start();
        while (t.elapsed() < 10000)
            if (const std::optional<xcb_window_t> w = m_watch.next(XCB_MAP_NOTIFY, 20)) {
                m_shown = *w;
                return true;
            }
        return false;
    }

    // The pointer over nothing, and the bubble gone.
    bool away()
    {
        m_mover.moveTo(QPoint(900, 600));
        QElapsedTimer t;
        t.start();
        while (m_shown && t.elapsed() < 10000)
            if (m_watch.next(XCB_UNMAP_NOTIFY, 20) == m_shown)
                m_shown.reset();
        return !m_shown;
    }

private:
    X11TestClient m_mover;
    X11MapWatch m_watch;
    std::optional<xcb_window_t> m_shown;
};

} // namespace

class OrlynFirstWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void theFirstWordsOfALanguageAreReadIntoTheirBubbles_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("later");
        std::function<bool()> taken = shardRows();
        const auto add = [&](const char *name, const QString &line, const char *lang, const QString &first,
                             const QStringList &later) {
            if (taken())
                QTest::newRow(name) << line << QString::fromLatin1(lang) << first << later;
        };
        // Words other than those the program may read as samples of its own.
        add("French", QStringLiteral("Les enfants mangent des pommes."), "fr", QStringLiteral("mangent"),
            QStringList{QStringLiteral("enfants"), QStringLiteral("pommes")});
        add("English", QStringLiteral("The children were reading books."), "en", QStringLiteral("reading"),
            QStringList{QStringLiteral("children"), QStringLiteral("books")});
        add("Japanese", QStringLiteral("駅の前で友達を待っています。"), "ja", QStringLiteral("友達"),
            QStringList{QStringLiteral("駅"), QStringLiteral("待って")});
        add("Russian", QStringLiteral("Дети читают новые книги."), "ru", QStringLiteral("читают"),
            QStringList{QStringLiteral("новые"), QStringLiteral("книги")});
        add("Polish", QStringLiteral("Dzieci czytają książkę, a kot śpi."), "pl", QStringLiteral("czytają"),
            QStringList{QStringLiteral("książkę"), QStringLiteral("kot")});
    }

    void theFirstWordsOfALanguageAreReadIntoTheirBubbles()
    {
        QFETCH(QString, line);
        QFETCH(QString, lang);
        QFETCH(QString, first);
        QFETCH(QStringList, later);
        const QString built = BuiltData::folder();
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"));
        OrlynSession s;
        QVariantMap preferences = OrlynSession::everyLanguageRead();
        preferences.insert(QStringLiteral("welcome181"), true);
        // A Chinese line above: the session's first rest, the window's
        // first read, is on a Chinese word, as for most learners.
        const QStringList lines{QStringLiteral("我在图书馆看书。"), line};
        const QString missing = s.startDesktop({40, 40}, lines, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        Rests rests(s.desktop.display());
        QVERIFY(rests.ok());
        QVERIFY(rests.away());
        const QString output = s.startProgram({}, built);
        QVERIFY2(output.isEmpty(), qPrintable(output));
        QVERIFY2(QTest::qWaitFor([&] { return s.log().contains("lecture préparée"); }, 120000), s.log().constData());

        // The middle character of a word, a pixel or two aside on each
        // attempt: the very point read before is not read again.
        const auto pointOf = [&](const QString &word, int attempt) {
            const qsizetype at = lines.join(u'\n').lastIndexOf(word) + word.size() / 2;
            return s.text.centreOf(int(at)) + QPointF((attempt % 3 - 1) * 2.0, 0);
        };
        // Each rest shows its bubble, and its read, told in the log, is a
        // word of `language`.
        const auto restReads = [&](QPointF at, const QString &language) {
            const qsizetype before = s.log().size();
            if (!rests.restOn(at))
                return false;
            const QByteArray read = " → " + language.toUtf8() + ':';
            return QTest::qWaitFor([&] { return s.log().mid(before).contains(read); }, 10000) && rests.away();
        };
        QVERIFY2(restReads(pointOf(QStringLiteral("图书馆"), 0), QStringLiteral("zh")), s.log().constData());
        QVERIFY2(restReads(pointOf(first, 0), lang), s.log().constData());
        for (int i = 0; i < 4; ++i)
            QVERIFY2(restReads(pointOf(later.at(i % later.size()), i / later.size()), lang), s.log().constData());
        QVERIFY(s.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynFirstWordsTest)
#include "tst_orlynfirstwords.moc"
