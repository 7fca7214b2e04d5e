#include "orlynsession.h"
#include "pixelsonly.h"

#include <QRegularExpression>
#include <QTest>

namespace {

using PixelsOnly::inkAt;
using PixelsOnly::withoutAccessibility;

// Where the line's window stands, by text and then by pixels: the same
// place, so that each rest is at the same point on the same drawing.
const QPoint kLineAt(40, 200);

// The word of the read that ended in `logPart` ("zh:北京大学", "rien"), or
// none while no read has ended there.
std::optional<QString> readWord(const QByteArray &logPart)
{
    static const QRegularExpression trace(QStringLiteral(" → (\\S+) · \\d+ ms$"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = trace.match(QString::fromUtf8(logPart));
    return m.hasMatch() ? std::optional<QString>(m.captured(1)) : std::nullopt;
}

// A line of the label and its characters' size.
struct Line
{
    QString text;
    int pixels;
};

} // namespace

Q_DECLARE_METATYPE(QList<Line>)

// Chinese lines shown by a GTK label, read by their accessible text and,
// the same label off the accessibility bus, by their pixels, with the real
// program on the dictionaries the build makes, Chinese and English read: a
// rest on each Chinese character gives by its pixels the word its text
// gives at the same point; a word inside a longer one (大学 in 北京大学)
// gives what the text gives, never nothing, and Latin words after the
// Chinese ones change nothing.
class OrlynPixelWordsAsTextTest : public QObject
{
    Q_OBJECT

    // Shows `line` at kLineAt, on the accessibility bus or off it; the
    // label's window, its process null when it did not show.
    static AtspiSession::Window show(OrlynSession &s, const Line &line, bool accessible)
    {
        const QProcessEnvironment env = accessible ? s.atspi.environment() : withoutAccessibility(s);
        AtspiSession::Window w = s.atspi.openWindow(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py"), line.text,
             QString::number(line.pixels), QString::number(kLineAt.x()), QString::number(kLineAt.y()),
             QStringLiteral("1180")},
            env);
        if (w.process && (w.chars.size() != line.text.size() || w.chars.first().top() != w.chars.last().top()))
            w.process = nullptr;
        if (w.process && !QTest::qWaitFor([&] { return inkAt(w.centreOf(0)); }, 30000))
            w.process = nullptr;
        return w;
    }

    static void close(AtspiSession::Window &w)
    {
        w.process->terminate();
        w.process->waitForFinished(15000);
    }

    // One rest on `at`, from a pixel to its left, and the word the program
    // read there; "none" when no read ended within the limit.
    static QString restAt(OrlynSession &s, QPointF at)
    {
        const qsizetype before = s.log().size();
        const QPoint from = (at - QPointF(1, 0)).toPoint();
        if (!s.xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                        QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                        QStringLiteral("0")}))
            return QStringLiteral("none");
        std::optional<QString> word;
        (void)QTest::qWaitFor([&] { return (word = readWord(s.log().mid(before))).has_value(); }, 120000);
        return word.value_or(QStringLiteral("none"));
    }

    // The Chinese characters of the line, by their index.
    static QList<int> hanIndexes(const QString &text)
    {
        QList<int> out;
        for (int i = 0; i < text.size(); ++i)
            if (text.at(i).script() == QChar::Script_Han)
                out << i;
        return out;
    }

private Q_SLOTS:
    void everyRestByPixelsGivesTheWordOfItsText_data()
    {
        QTest::addColumn<QList<Line>>("lines");
        QTest::addRow("everyday lines, with and without Latin words, at two sizes")
            << QList<Line>{{QStringLiteral("我妈妈每天早上在公园里跑步。"), 22},
                           {QStringLiteral("明天我们一起去超市买水果吧。 See you soon."), 22},
                           {QStringLiteral("明天我们一起去超市买水果吧。"), 30},
                           {QStringLiteral("我妈妈每天早上在公园里跑步。 We walk home."), 30}};
        QTest::addRow("the line of 北京大学 and French after it")
            << QList<Line>{{QStringLiteral("他见多识广，我们今天去北京大学图书馆看书。 Il pleut. Viens vite !"), 30}};
    }
    void everyRestByPixelsGivesTheWordOfItsText()
    {
        QFETCH(QList<Line>, lines);
        OrlynSession s;
        // Chinese and English read; the session's own text window out of the way.
        const QString missing = s.startDesktop(
            QPoint(1100, 740), {QStringLiteral("Bonjour")},
            {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
             {QStringLiteral("zhMode"), qint64(0)},
             {QStringLiteral("enMode"), qint64(0)},
             // The simplified script chosen, as the lines are written.
             {QStringLiteral("zhScript"), qint64(1)}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        qputenv("DISPLAY", s.desktop.display().toLocal8Bit());
        const QString started = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(started.isEmpty(), qPrintable(started));

        QStringList wrong;
        for (const Line &line : lines) {
            // By its text first: the word of each character's middle.
            AtspiSession::Window byText = show(s, line, true);
            QVERIFY2(byText.process, "the GTK window did not show (python3-gi and Noto CJK fonts are needed)");
            QHash<int, QString> words;
            for (const int i : hanIndexes(line.text))
                words.insert(i, restAt(s, byText.centreOf(i)));
            close(byText);
            // Each read by text gave a Chinese word: the text path reads it.
            for (auto it = words.cbegin(); it != words.cend(); ++it)
                QVERIFY2(it.value().startsWith(u"zh:"),
                         qPrintable(QStringLiteral("%1 by its text: %2").arg(line.text.at(it.key()), it.value())));

            // Then by its pixels, the same label at the same place.
            AtspiSession::Window byPixels = show(s, line, false);
            QVERIFY2(byPixels.process, "the GTK window off the accessibility bus did not show");
            for (const int i : hanIndexes(line.text)) {
                const QString read = restAt(s, byPixels.centreOf(i));
                if (read != words.value(i))
                    wrong << QStringLiteral("%1 of «%2» at %3 px: %4 by its pixels, %5 by its text")
                                 .arg(line.text.at(i))
                                 .arg(line.text)
                                 .arg(line.pixels)
                                 .arg(read, words.value(i));
            }
            close(byPixels);
        }
        if (!wrong.isEmpty())
            s.warnLogEnd();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
        QVERIFY(s.stopProgram());
        s.stop();
    }
};

QTEST_GUILESS_MAIN(OrlynPixelWordsAsTextTest)

#include "tst_orlynpixelwordsastext.moc"
