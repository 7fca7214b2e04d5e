#include "accessibletree.h"

#include "orlynsession.h"
#include "savedword.h"

#include <QTest>

namespace {

// A narrow GTK label without accessibility (its application is not on the
// accessibility bus): text that is only pixels, wrapped over two lines.
const QString kLabelScript = QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py");
const QString kSentence = QStringLiteral("我在图书馆看书，回家的路上很安静。");
const QPoint kLabelAt(300, 300);
const int kLabelWidth = 300; // ten characters of 28 px a line
const QString kStar = QStringLiteral("Garder ce mot (export CSV / Anki dans les Réglages)");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A word kept from a sentence that wraps: the sentence stored with it is the
// whole sentence, both lines, in the script it was read in.
class OrlynWrappedLineTest : public QObject
{
    Q_OBJECT

    // The bubble's star, as a screen reader finds it.
    static std::optional<QRect> star(const OrlynSession &s)
    {
        const auto found = AccessibleTree::findDescribed(s.orlyn.processId(), ATSPI_ROLE_PUSH_BUTTON, kStar, 20);
        return found ? std::optional<QRect>(found->extents) : std::nullopt;
    }

private Q_SLOTS:
    void aWordKeptFromAWrappedSentenceKeepsItWhole_data()
    {
        QTest::addColumn<QVariantMap>("preferences"); // beside the welcome seen
        QTest::addColumn<QString>("word");             // the word rested on, kept
        // 看 on the first line; the sentence goes on in the second.
        QTest::addRow("a reader of simplified characters, on 看")
            << QVariantMap{{QStringLiteral("zhScript"), 1}} << QStringLiteral("看书");
        // A new user's settings: no script chosen, and a voice of Taiwan
        // whose script is only a guess; the screen shows simplified ones.
        QTest::addRow("a new reader, on 图") << QVariantMap{} << QStringLiteral("图书馆");
    }

    void aWordKeptFromAWrappedSentenceKeepsItWhole()
    {
        QFETCH(QVariantMap, preferences);
        QFETCH(QString, word);
        OrlynSession s;
        // The session's own text window, out of the way; the welcome seen.
        preferences.insert(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
        preferences.insert(QStringLiteral("welcome181"), true);
        const QString missing = s.startDesktop(QPoint(40, 650), {QStringLiteral("我")}, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QProcessEnvironment env = s.desktop.environment();
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        const AtspiSession::Window label =
            s.atspi.openWindow(QStringLiteral("/usr/bin/python3"),
                               {kLabelScript, kSentence, QStringLiteral("28"), QString::number(kLabelAt.x()),
                                QString::number(kLabelAt.y()), QString::number(kLabelWidth)},
                               env);
        QVERIFY2(label.process && label.chars.size() == kSentence.size(), "python3-gi is needed");
        // The word on the first line; the sentence goes on in the second.
        const int onRead = int(kSentence.indexOf(word));
        const int secondLine = int(kSentence.indexOf(u'的'));
        QVERIFY2(label.chars.at(onRead).top() == label.chars.first().top()
                     && label.chars.at(secondLine).top() > label.chars.first().bottom() - 1,
                 "the label did not wrap where the test expects");
        s.atspi.enter(s.desktop);
        const QString started = s.startProgram();
        QVERIFY2(started.isEmpty(), qPrintable(started));

        // Rest on the word until the program has read it from the pixels
        // and shows its bubble; a pixel aside each time, since the very point
        // read before is not read again.
        const QPointF onWord = label.centreOf(onRead);
        const QByteArray read = QStringLiteral("→ zh:%1").arg(word).toUtf8();
        const auto answered = [&] { return s.log().contains(read) && star(s).has_value(); };
        const QDeadlineTimer readLimit(120000);
        for (int attempt = 0; !answered() && !readLimit.hasExpired(); ++attempt) {
            QVERIFY(s.moveTo(onWord + QPointF(attempt % 3 - 1, attempt % 2)));
            QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                               QStringLiteral("0")}));
            (void)QTest::qWaitFor(answered, 15000);
        }
        QVERIFY2(answered(), (s.log() + s.err + s.orlyn.readAllStandardError()
                              + AccessibleTree::describe(s.orlyn.processId(), 12).toUtf8())
                                 .constData());
        QVERIFY2(s.log().contains("OCR-zh"), s.log().constData());

        // The bubble's star.
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        const std::optional<QRect> shown = star(s);
        QVERIFY(shown);
        QVERIFY(s.moveTo(shown->center()));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY_WITH_TIMEOUT(readAll(words).contains(word.toUtf8()), 30000);
        QVERIFY2(s.stopProgram(), "the program did not end");

        const auto kept = SavedWordFile::decode(readAll(words));
        QVERIFY2(kept && kept->size() == 1, readAll(words).constData());
        const SavedWord &w = kept->first();
        // In the script it was read in, with its whole sentence.
        QCOMPARE(w.word, word);
        QCOMPARE(w.simp, word);
        QCOMPARE(w.context, kSentence);
    }
};

QTEST_GUILESS_MAIN(OrlynWrappedLineTest)
#include "tst_orlynwrappedline.moc"
