#include "orlynsession.h"

#include <QTest>
#include <functional>

namespace {

const QString kFrench = QStringLiteral("Il pleut. Viens vite !");
const QString kChinese = QStringLiteral("我在图书馆看书。");
const QByteArray kClipboard = "presse-papiers d'origine";

bool isChip(const OrlynSession::Shown &w)
{
    return w.frame.width() <= 32 && w.frame.height() <= 32;
}

} // namespace

// Selections in another application on a real desktop: the chip beside a
// dragged selection, the bubble it opens, a double-clicked word looked up at
// once, and the user's clipboard left alone throughout.
class OrlynSelectionTest : public QObject
{
    Q_OBJECT

    OrlynSession s;

    // A visible chip near `p`, or none.
    std::optional<OrlynSession::Shown> chipNear(QPointF p) const
    {
        for (const OrlynSession::Shown &w : s.windows())
            if (isChip(w) && w.frame.adjusted(-40, -40, 40, 40).contains(p.toPoint()))
                return w;
        return std::nullopt;
    }
    bool anyChip() const
    {
        const QList<OrlynSession::Shown> shown = s.windows();
        return std::any_of(shown.cbegin(), shown.cend(), isChip);
    }
    // A bubble (any window of the program but the chip) within 200 px of `p`.
    std::optional<OrlynSession::Shown> bubbleNear(QPointF p) const
    {
        for (const OrlynSession::Shown &w : s.windows())
            if (!isChip(w) && w.frame.adjusted(-200, -200, 200, 200).contains(p.toPoint()))
                return w;
        return std::nullopt;
    }
    // The first window `find` sees within 30 s, kept once seen: the window
    // listing can come back empty for a moment while the program makes or
    // drops another window, so it is not asked twice.
    static std::optional<OrlynSession::Shown> sighted(const std::function<std::optional<OrlynSession::Shown>()> &find)
    {
        std::optional<OrlynSession::Shown> found;
        (void)QTest::qWaitFor([&] { return (found = find()).has_value(); }, 30000);
        return found;
    }
    std::optional<QByteArray> clipboard() const
    {
        return s.run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                               QStringLiteral("-o")});
    }
    // Presses at `from`, moves in steps to `to` and lets go.
    bool drag(QPointF from, QPointF to) const
    {
        if (!s.moveTo(from) || !s.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}))
            return false;
        for (int i = 1; i <= 8; ++i)
            if (!s.moveTo(from + (to - from) * (i / 8.0)))
                return false;
        return s.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    }
    // A click away from the text and from the program's windows. Two such
    // clicks in a row land 100 px apart: at one point they would make a
    // double click, which is a gesture of its own.
    void clickElsewhere()
    {
        m_elsewhereLow = !m_elsewhereLow;
        QVERIFY(s.moveTo(QPointF(1100, m_elsewhereLow ? 700 : 600)));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    }
    bool m_elsewhereLow = false;

private slots:
    void initTestCase()
    {
        // A rest delay of an hour: only selections open bubbles here.
        const QString missing = s.startDesktop(QPoint(40, 40), {kFrench, kChinese},
                                               {{QStringLiteral("delay"), 3600.0}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(s.text.chars.size() == kFrench.size() + 1 + kChinese.size());
        // The user's clipboard, held by xclip until another owner takes it.
        QFile held(s.desktop.home() + QStringLiteral("/clip.txt"));
        QVERIFY(held.open(QIODevice::WriteOnly) && held.write(kClipboard) == kClipboard.size());
        held.close();
        QVERIFY(s.desktop.startProcess(QStringLiteral("xclip"),
                                       {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                        QStringLiteral("-quiet"), QStringLiteral("-i"), held.fileName()},
                                       s.desktop.environment()));
        QTRY_COMPARE_WITH_TIMEOUT(clipboard().value_or(QByteArray()), kClipboard, 30000);
        const QString failed = s.startProgram();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void cleanup()
    {
        // Whatever a test did, the clipboard is the user's still.
        QCOMPARE(clipboard().value_or(QByteArray()), kClipboard);
        clickElsewhere();
        QTRY_VERIFY_WITH_TIMEOUT(s.windows().isEmpty(), 30000);
    }

    // Starts the program again as a desktop shortcut would; true when it
    // handed the request to the running one.
    bool shortcut() const
    {
        QProcess later;
        later.setProcessEnvironment(s.orlyn.processEnvironment());
        later.start(QStringLiteral(ORLYN_PROGRAM), {QStringLiteral("--lookup-selection")});
        return later.waitForFinished(60000) && later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0
               && later.readAllStandardError().contains("look up the selection");
    }
    void cleanupTestCase()
    {
        QVERIFY(s.stopProgram());
        // No bubble came from resting the pointer, and no selected text was
        // written to the log, only lengths.
        const QByteArray log = s.log();
        QVERIFY2(log.contains("sélection"), log.constData());
        QVERIFY2(!log.contains(" AX "), log.constData());
        QVERIFY2(!log.contains(kFrench.toUtf8()) && !log.contains("图书馆"), log.constData());
        s.stop();
    }

    void draggedSelectionOffersTheChipThatOpensTheSentence()
    {
        // From the first letter to past the end of the line: the whole sentence.
        const QRectF first = s.text.chars.first();
        const QRectF last = s.text.chars.at(kFrench.size() - 1);
        const QPointF end(last.right() + 30, last.center().y());
        QVERIFY(drag(QPointF(first.left() + 1, first.center().y()), end));
        std::optional<OrlynSession::Shown> chip;
        QVERIFY((chip = sighted([&] { return chipNear(end); })).has_value());
        QVERIFY2(!bubbleNear(end) || isChip(*bubbleNear(end)), "a bubble opened before the chip was clicked");

        QVERIFY(s.moveTo(chip->frame.center()));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        std::optional<OrlynSession::Shown> bubble;
        QVERIFY((bubble = sighted([&] { return bubbleNear(end); })).has_value());
        QCOMPARE(bubble->title, QStringLiteral("Phrase surlignée"));
        QTRY_VERIFY_WITH_TIMEOUT(!anyChip(), 30000);
    }

    void clickElsewhereHidesTheChip()
    {
        // 图书馆 of the Chinese line (a press inside the French selection
        // left by the test before would drag that text instead).
        const QRectF from = s.text.chars.at(kFrench.size() + 1 + 2);
        const QRectF to = s.text.chars.at(kFrench.size() + 1 + 4);
        const QPointF end(to.right() - 1, to.center().y());
        QVERIFY(drag(QPointF(from.left() + 1, from.center().y()), end));
        QVERIFY(sighted([&] { return chipNear(end); }).has_value());
        clickElsewhere();
        QTRY_VERIFY_WITH_TIMEOUT(!anyChip(), 30000);
        QVERIFY(!bubbleNear(end));
    }

    void doubleClickedWordIsLookedUpAtOnce()
    {
        // 图 of the Chinese line.
        const QPointF word = s.text.centreOf(kFrench.size() + 1 + 2);
        QVERIFY(s.moveTo(word));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                           QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")}));
        QVERIFY(sighted([&] { return bubbleNear(word); }).has_value());
        QVERIFY(!anyChip());
    }

    // The desktop shortcut's entry: Chinese text gives the word list, other
    // text the sentence bubble, beside the pointer.
    void desktopShortcutLooksUpTheSelection()
    {
        const QPointF pointer(300, 450);
        // The double click before left 我在图书馆看书 selected.
        QVERIFY(s.moveTo(pointer));
        QVERIFY(shortcut());
        std::optional<OrlynSession::Shown> list;
        QVERIFY((list = sighted([&] { return bubbleNear(pointer); })).has_value());
        QVERIFY(list->title != QStringLiteral("Phrase surlignée"));
        clickElsewhere();
        QTRY_VERIFY_WITH_TIMEOUT(s.windows().isEmpty(), 30000);

        const QRectF first = s.text.chars.first();
        const QRectF last = s.text.chars.at(kFrench.size() - 1);
        QVERIFY(drag(QPointF(first.left() + 1, first.center().y()), QPointF(last.right() + 30, last.center().y())));
        QVERIFY(s.moveTo(pointer));
        QVERIFY(shortcut());
        QVERIFY(sighted([&]() -> std::optional<OrlynSession::Shown> {
                    const std::optional<OrlynSession::Shown> b = bubbleNear(pointer);
                    if (b && b->title == QStringLiteral("Phrase surlignée"))
                        return b;
                    return std::nullopt;
                }).has_value());
    }
};

QTEST_GUILESS_MAIN(OrlynSelectionTest)
#include "tst_orlynselection.moc"
