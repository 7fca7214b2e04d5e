#include "orlynsession.h"
#include "pixelsonly.h"

#include <QTest>

// Words a learner meets every day, read by the real program on the data the
// build makes, by accessible text and by pixels: an inflected word shows its
// dictionary form's entry, and a Han word of a line that mixes French,
// English, Chinese and Japanese sentences is read in its own sentence's
// language.
namespace {

using PixelsOnly::inkAt;
using PixelsOnly::withoutAccessibility;

// A line of four languages: each Han word is of its sentence's language.
const QString kMixedLine = QStringLiteral("Il fait froid. The shop is closed. 他们在学校学习。駅まで歩きます。");

} // namespace

class OrlynLineWordsTest : public QObject
{
    Q_OBJECT


    // Rests once on the `at`-th character of `line` in a GTK window (by its
    // accessible text, or only its pixels when `pixels`), with `langs` read:
    // the log tells its read as `read`, and a bubble of the program stands
    // beside the word, showing `shows` where it is given, and a definition
    // unless `defined` is false (a word no dictionary defines).
    static void restOn(const QString &line, int at, const QStringList &langs, bool pixels, const QByteArray &read,
                       const QString &shows = {}, bool defined = true)
    {
        OrlynSession s;
        QVariantMap preferences{{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}};
        for (const char *lang : {"zh", "en", "fr", "pl", "ja", "ru", "th"})
            preferences.insert(QLatin1String(lang) + QStringLiteral("Mode"),
                               qint64(langs.contains(QLatin1String(lang)) ? 0 : 2));
        // The session's own text window out of the way.
        const QString missing = s.startDesktop(QPoint(1100, 740), {QStringLiteral("Bonjour")}, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        qputenv("DISPLAY", s.desktop.display().toLocal8Bit());
        const AtspiSession::Window window = s.atspi.openWindow(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py"), line, QStringLiteral("26"),
             QStringLiteral("40"), QStringLiteral("300"), QStringLiteral("1200")},
            pixels ? withoutAccessibility(s) : s.desktop.environment());
        QVERIFY2(window.process && window.chars.size() == line.size(), "the GTK window did not show");
        const QPointF word = window.centreOf(at);
        QVERIFY(QTest::qWaitFor([&] { return inkAt(word); }, 30000));
        const QString started = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(started.isEmpty(), qPrintable(started));

        const auto bubbleBeside = [&] {
            const QList<OrlynSession::Shown> shown = s.windows();
            return std::any_of(shown.cbegin(), shown.cend(), [&](const OrlynSession::Shown &w) {
                return w.frame.adjusted(-150, -150, 150, 150).contains(word.toPoint())
                       && !w.frame.contains(word.toPoint());
            });
        };
        // One rest: on a loaded machine a read can outlast the rest delay
        // many times (the first loads the models), and still comes.
        const bool wasRead = s.restOnce(word, read, 180000);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(s.ended().isEmpty(), qPrintable(s.ended()));
        QVERIFY2(wasRead, (s.log().right(3000) + s.err.right(1000)).constData());
        QVERIFY2(QTest::qWaitFor(bubbleBeside, 30000),
                 qPrintable(s.describeWindows() + QString::fromUtf8(s.log().right(2000))));
        // The bubble shows a definition.
        QVERIFY(QTest::qWaitFor([&] { return !s.shownTexts().isEmpty(); }, 10000));
        if (defined)
            QVERIFY2(!s.shownTexts().contains(QStringLiteral("Pas de définition")), qPrintable(s.shownTexts()));
        if (!shows.isEmpty())
            QVERIFY2(QTest::qWaitFor([&] { return s.shownTexts().contains(shows); }, 10000), qPrintable(s.shownTexts()));
        QVERIFY(s.stopProgram());
        s.stop();
    }

private Q_SLOTS:
    // A form whose entry the dictionaries lack, or hold only as a pointer
    // to its dictionary form, shows that form's entry, on both roads.
    void anInflectedWordShowsItsDictionaryFormsEntry_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("langs");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<bool>("pixels");
        QTest::addColumn<QString>("shows");
        for (const bool pixels : {false, true}) {
            const char *road = pixels ? "pixels" : "accessible text";
            QTest::addRow("English past, %s", road) << QStringLiteral("She explained the rules.")
                                                    << QStringLiteral("explained") << QStringList{"en", "fr"}
                                                    << QByteArray("→ en:") << pixels << QString();
            QTest::addRow("Polish past, %s", road) << QStringLiteral("Wczoraj czytaliśmy gazety.")
                                                   << QStringLiteral("czytaliśmy") << QStringList{"pl"}
                                                   << QByteArray("→ pl:") << pixels << QString();
            // Words whose dictionary forms the small Russian-English and
            // Polish-English lists used to lack.
            QTest::addRow("Russian noun's case, %s", road)
                << QStringLiteral("Ключи лежат в сумке.") << QStringLiteral("сумке") << QStringList{"ru"}
                << QByteArray("→ ru:") << pixels << QStringLiteral("bag");
            // A form of two words (szyją: szyć's, and szyja's instrumental)
            // is the verb's after its subject.
            QTest::addRow("Polish third person plural, %s", road)
                << QStringLiteral("Krawcowe szyją nowe płaszcze.") << QStringLiteral("szyją") << QStringList{"pl"}
                << QByteArray("→ pl:szyć") << pixels << QStringLiteral("sew");
            // A verb after "Il", whose blank a recogniser may miss.
            QTest::addRow("French imperfect after il, %s", road)
                << QStringLiteral("Il écoutait la radio avec ses parents.") << QStringLiteral("écoutait")
                << QStringList{"fr", "en"} << QByteArray("→ fr:écouter") << pixels << QStringLiteral("écouter");
            QTest::addRow("Polish perfective past, %s", road)
                << QStringLiteral("Wczoraj kupiłam chleb.") << QStringLiteral("kupiłam") << QStringList{"pl"}
                << QByteArray("→ pl:") << pixels << QStringLiteral("buy");
        }
    }
    void anInflectedWordShowsItsDictionaryFormsEntry()
    {
        QFETCH(QString, line);
        QFETCH(QString, word);
        QFETCH(QStringList, langs);
        QFETCH(QByteArray, read);
        QFETCH(bool, pixels);
        QFETCH(QString, shows);
        restOn(line, int(line.indexOf(word)) + 1, langs, pixels, read, shows);
    }

    // An English word that no dictionary defines (a pronoun) has its
    // bubble with its class, on both roads, as a defined word has.
    void aWordWithoutEntryHasItsBubble_data()
    {
        QTest::addColumn<bool>("pixels");
        QTest::addRow("accessible text") << false;
        QTest::addRow("pixels") << true;
    }
    void aWordWithoutEntryHasItsBubble()
    {
        QFETCH(bool, pixels);
        const QString line = QStringLiteral("Nobody answered the phone.");
        restOn(line, 2, {"en", "fr"}, pixels, QByteArray("→ en:nobody"), QStringLiteral("pronom"), false);
    }

    // In a line of French, English, Chinese and Japanese sentences, a Han
    // word is of its own sentence's language, on both roads.
    void aHanWordIsReadInItsSentencesLanguage_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<bool>("pixels");
        for (const bool pixels : {false, true}) {
            const char *road = pixels ? "pixels" : "accessible text";
            QTest::addRow("Chinese word, %s", road) << QStringLiteral("学") << QByteArray("→ zh:学校") << pixels;
            QTest::addRow("Japanese word, %s", road) << QStringLiteral("駅") << QByteArray("→ ja:駅") << pixels;
        }
    }
    void aHanWordIsReadInItsSentencesLanguage()
    {
        QFETCH(QString, character);
        QFETCH(QByteArray, read);
        QFETCH(bool, pixels);
        restOn(kMixedLine, int(kMixedLine.indexOf(character)), {"zh", "ja", "fr", "en"}, pixels, read);
    }
};

QTEST_MAIN(OrlynLineWordsTest)
#include "tst_orlynlinewords.moc"
