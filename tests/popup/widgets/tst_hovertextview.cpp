/*
 * Drives a HoverTextView with real mouse events on its viewport, or with direct calls to
 * followLink(), and checks what reaches the outside. A fake host records the words sent and kept,
 * and the TestPlatform records toasts and opened addresses and supplies a clock moved by hand.
 * init() installs both afresh, and cleanup() closes the popover and removes the host, since these
 * are reached through global access points. The mini card opener is static too, so a test that
 * sets one takes it away again itself.
 */
#include "bubblepopover.h"
#include "popup/fakehovertexthost.h"
#include "hovertexthost.h"
#include "hovertextview.h"
#include "linkpolicy.h"
#include "markdownish.h"
#include "testplatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTextCursor>

namespace {
using FakeHost = FakeHoverTextHost;

// Counts only visible popovers, so one that is closed but not yet deleted does not disturb the
// result.
int openPopovers()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("bubblePopover") && w->isVisible())
            ++n;
    return n;
}

// The middle of the character at `index`, in viewport coordinates.
QPoint middleOf(const HoverTextView &view, int index)
{
    // Takes the cursor's left edge before and after the character and goes halfway between.
    // `index` must be below the text's length and both positions on one line, which is why the
    // tests use short texts in a view 400 wide.
    QTextCursor c(view.document());
    c.setPosition(index);
    const QRect a = view.cursorRect(c);
    c.setPosition(index + 1);
    const QRect b = view.cursorRect(c);
    return QPoint((a.left() + b.left()) / 2, a.center().y());
}

// Shows "Il dit : maison, puis rien." in `view` and selects from its third
// character to `to` with the mouse; false when the view did not show.
bool selectInSentence(HoverTextView &view, int to)
{
    // The indices used with this sentence: 2 is the blank before "dit", 15 the comma after
    // "maison", 26 the final full stop.
    view.setPlain(QStringLiteral("Il dit : maison, puis rien."), 15, Qt::black);
    view.resize(400, view.heightForWidth(400));
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return false;
    // Both ends lie in the middle of a blank or a punctuation mark, so the cursor may snap to
    // either side of it: the trimmed selection is the same. The move between press and release
    // makes the drag that selects.
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, middleOf(view, 2));
    QTest::mouseMove(view.viewport(), middleOf(view, to));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, middleOf(view, to));
    return true;
}
}

class HoverTextViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        // Shared with the global access point, so the test can still read what the host recorded.
        m_host = std::make_shared<FakeHost>();
        HoverTextHost::install(m_host);
    }
    void cleanup()
    {
        // The popover is global; left open, it would be counted by the next run's openPopovers().
        BubblePopover::close();
        HoverTextHost::install(nullptr);
    }

    void hoverOpensOnePopover_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("popovers");
        QTest::addColumn<QString>("word");
        // In this text, index 13 is the "o" of "on", 16 is the lone "a" and 9 is the blank after
        // "house".
        QTest::addRow("two-letter word") << "the house is on a hill" << 13 << 1 << "on";
        QTest::addRow("one-letter word") << "the house is on a hill" << 16 << 0 << "";
        QTest::addRow("blank between words") << "the house is on a hill" << 9 << 0 << "";
    }
    void hoverOpensOnePopover()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(int, popovers);
        QFETCH(QString, word);
        HoverTextView::Flags flags;
        // Turns hovering on for this view whatever the user's setting says;
        // hoverIsOffWithoutTheSetting() covers the view without it.
        flags.hoverAlways = true;
        HoverTextView view(flags);
        view.setPlain(text, 15, Qt::black);
        view.resize(400, view.heightForWidth(400));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::mouseMove(view.viewport(), middleOf(view, index));
        // The wait starts for a blank or a one-letter word too; whether there is a word to show is
        // settled only when it ends.
        QVERIFY(view.hoverPending());
        // Waits out the real delay before counting. Counting at once would let the rows that
        // expect no popover pass without proving anything.
        QTRY_VERIFY_WITH_TIMEOUT(!view.hoverPending(), 10000);
        QCOMPARE(openPopovers(), popovers);
        if (popovers > 0)
            QCOMPARE(BubblePopover::current()->findChild<QLabel *>(QStringLiteral("word"))->text(), word);
    }

    // The same selection released twice within a second goes to the bubble
    // once; later it goes again. Blanks and punctuation around it are dropped.
    void selectionGoesToTheBubble()
    {
        HoverTextView::Flags flags;
        flags.tapWords = false;
        HoverTextView view(flags);
        view.setPlain(QStringLiteral("Il dit : maison, puis rien."), 15, Qt::black);
        view.resize(400, view.heightForWidth(400));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Drags from the colon (7) to the comma (15), so what is selected around "maison" has to
        // be trimmed before it is sent.
        const auto select = [&] {
            QTest::mousePress(view.viewport(), Qt::LeftButton, {}, middleOf(view, 7));
            QTest::mouseMove(view.viewport(), middleOf(view, 15));
            QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, middleOf(view, 15));
        };
        select();
        QCOMPARE(m_host->sent, QStringList{"maison"});
        // 500 is still within the second, so the repeat is dropped. The 1500 added below goes past
        // it, whether counted from the first release or the second.
        m_platform->clock->advance(500);
        select();
        QCOMPARE(m_host->sent, QStringList{"maison"});
        m_platform->clock->advance(1500);
        select();
        QCOMPARE(m_host->sent, (QStringList{"maison", "maison"}));
    }

    // A click on a word opens the word's mini card, with the view's whole
    // text as its context; a word the program has no card for gets the small
    // card of a rest.
    void aClickedWordOpensItsMiniCard_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("popovers");
        QTest::addRow("mini card") << true << 0;
        QTest::addRow("no mini card") << false << 1;
    }
    void aClickedWordOpensItsMiniCard()
    {
        QFETCH(bool, opens);
        const QString text = QStringLiteral("the house is on a hill");
        QStringList asked;
        QString context;
        QRect rect;
        // The opener captures local variables by reference, so it must be gone before this
        // function returns.
        HoverTextView::setMiniCardOpener([&](const QString &t, const QString &c, QWidget *, const QRect &r) {
            asked << t;
            context = c;
            rect = r;
            return opens;
        });
        HoverTextView view;
        view.setPlain(text, 15, Qt::black);
        view.resize(400, view.heightForWidth(400));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, middleOf(view, 6));
        // Removed before the first comparison, because a failing QCOMPARE returns from the
        // function at once and would leave the opener pointing at dead variables.
        HoverTextView::setMiniCardOpener({});
        QCOMPARE(asked, QStringList{"house"});
        QCOMPARE(context, text);
        // The rectangle handed to the opener is in viewport coordinates and covers the clicked
        // word, so a card can be placed next to it.
        QVERIFY(rect.contains(middleOf(view, 6)));
        QVERIFY(m_host->sent.isEmpty());
        // QTEST compares with the data column of that name directly, which is why "popovers" has
        // no QFETCH. With a card opened the view must add no popover of its own.
        QTEST(openPopovers(), "popovers");
    }

    // In a sentence's views a selection is for keeping; a short one opens its
    // mini card first, a text the card refuses gets the keeping chip.
    void aShortSelectionToKeepOpensItsMiniCard_data()
    {
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("popovers");
        // Dragging to the comma gives "dit : maison", 12 characters; dragging to the full stop
        // gives 23. The opener below accepts fewer than 20, so only the second falls back to the
        // chip.
        QTest::addRow("short: its card") << 15 << "dit : maison" << 0;
        QTest::addRow("long: the keeping chip") << 26 << "dit : maison, puis rien" << 1;
    }
    void aShortSelectionToKeepOpensItsMiniCard()
    {
        QFETCH(int, to);
        QStringList asked;
        HoverTextView::setMiniCardOpener([&](const QString &t, const QString &, QWidget *, const QRect &) {
            asked << t;
            return t.size() < 20;
        });
        HoverTextView::Flags flags;
        flags.quietSelect = true;
        flags.tapWords = false;
        HoverTextView view(flags);
        QVERIFY(selectInSentence(view, to));
        HoverTextView::setMiniCardOpener({});
        // The opener is asked once in both rows: the chip comes only after a refusal, not instead
        // of the question.
        QCOMPARE(asked.size(), 1);
        QTEST(asked.first(), "selected");
        QTEST(openPopovers(), "popovers");
        QVERIFY(m_host->sent.isEmpty());
    }

    // The keeping chip's star keeps the selection: as the open sentence's
    // translation in a sentence's own views, as a structure in an answer's
    // text; each with its toast, and nothing without an open sentence.
    void theKeepingChipsStarKeeps_data()
    {
        QTest::addColumn<bool>("structure");
        QTest::addColumn<bool>("sentenceOpen");
        QTest::addColumn<QStringList>("translations");
        QTest::addColumn<QStringList>("structures");
        QTest::addColumn<QStringList>("toasts");
        const QString t = QStringLiteral("dit : maison, puis rien");
        QTest::addRow("translation") << false << true << QStringList{t} << QStringList{}
                                     << QStringList{QStringLiteral("☆  « Il dit » = ") + t};
        QTest::addRow("structure") << true << true << QStringList{} << QStringList{t}
                                   << QStringList{QStringLiteral("☆  Structure enregistrée : ") + t};
        // With no sentence open the chip still appears and closes on the click, but nothing is
        // kept and no toast is shown.
        QTest::addRow("structure, nothing open") << true << false << QStringList{} << QStringList{} << QStringList{};
    }
    void theKeepingChipsStarKeeps()
    {
        QFETCH(bool, structure);
        QFETCH(bool, sentenceOpen);
        if (sentenceOpen)
            m_host->sentence = QStringLiteral("Il dit");
        HoverTextView::Flags flags;
        // Exactly one of the two selection flags is set, so each row shows which list of the host
        // the star writes to.
        flags.quietSelect = !structure;
        flags.structureSelect = structure;
        flags.tapWords = false;
        HoverTextView view(flags);
        QVERIFY(selectInSentence(view, 26));
        QCOMPARE(openPopovers(), 1);
        auto *star = BubblePopover::current()->findChild<QAbstractButton *>(QStringLiteral("keep"));
        QVERIFY(star);
        star->click();
        // No waiting macro here: the click has to close the chip before it returns.
        QCOMPARE(openPopovers(), 0);
        QTEST(m_host->kept, "translations");
        QTEST(m_host->structures, "structures");
        QStringList toasts;
        for (const RecordingToastSink::Toast &toast : m_platform->toasts->shown())
            toasts << toast.text;
        QTEST(toasts, "toasts");
    }

    // The same text and the same spot over "on" that open a popover elsewhere, but with default
    // flags. No wait may even begin, so the check can follow the move at once.
    void hoverIsOffWithoutTheSetting()
    {
        HoverTextView view;
        view.setPlain(QStringLiteral("the house is on a hill"), 15, Qt::black);
        view.resize(400, view.heightForWidth(400));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::mouseMove(view.viewport(), middleOf(view, 13));
        QVERIFY(!view.hoverPending());
    }

    void links_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<bool>("followed");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<int>("opened");
        QTest::addRow("web address") << "https://example.org/a" << true << QStringList{} << 1;
        QTest::addRow("other scheme refused") << "ftp://example.org/a" << false << QStringList{} << 0;
        QTest::addRow("file refused") << "file:///etc/passwd" << false << QStringList{} << 0;
        // "%2520" decoded once gives "%20", which must stay as it is; a second decoding would turn
        // the kept word into "chat noir".
        QTest::addRow("keeping link decoded once") << "vedidivid:chat%2520noir" << true << QStringList{"chat%20noir"}
                                                   << 0;
        QTest::addRow("empty keeping link keeps nothing") << "vedidivid:" << false << QStringList{} << 0;
        // One character over the limit, built from the constant so that the row follows a change
        // of it.
        QTest::addRow("over-long keeping link keeps nothing")
            << QStringLiteral("vedidivid:") + QString(LinkPolicy::kMaxWordLength + 1, QLatin1Char('a')) << false
            << QStringList{} << 0;
    }
    void links()
    {
        QFETCH(QString, href);
        QFETCH(bool, followed);
        QFETCH(QStringList, kept);
        QFETCH(int, opened);
        m_host->sentence = QStringLiteral("Le chat noir dort.");
        // The list of link words is shared by the whole program, so entries from an earlier run
        // are cleared before links are followed.
        Markdownish::linkWords().clear();
        HoverTextView view;
        QCOMPARE(view.followLink(QUrl(href)), followed);
        QCOMPARE(m_host->kept, kept);
        // Addresses go to the platform's recorder, so no browser starts. A refused link must leave
        // it empty.
        QCOMPARE(m_platform->urls->opened().size(), opened);
        // One toast for each kept word, and none for a web address or a refused link.
        QCOMPARE(m_platform->toasts->shown().size(), kept.size());
    }

    void keepingLinkTurnsItsStarAndKeepsOnce()
    {
        m_host->sentence = QStringLiteral("Le chat dort.");
        Markdownish::linkWords().clear();
        HoverTextView view;
        view.setHtml(QStringLiteral("<a href=\"vedidivid:chat\">chat</a> ☆ dort"));
        // Keeping the word also rewrites the view's own text: the empty star after the link
        // becomes a filled one.
        QVERIFY(view.followLink(QUrl(QStringLiteral("vedidivid:chat"))));
        QCOMPARE(view.toPlainText(), QStringLiteral("chat ★ dort"));
        QCOMPARE(m_platform->toasts->shown().last().text,
                 QStringLiteral("★  Gardé dans Mes mots : Le chat dort. = chat"));
        // Following the link again still counts as handled, but the host's list stays at one entry
        // and the toast says the word was already there.
        QVERIFY(view.followLink(QUrl(QStringLiteral("vedidivid:chat"))));
        QCOMPARE(m_host->kept, QStringList{"chat"});
        QCOMPARE(m_platform->toasts->shown().last().text, QStringLiteral("★  Déjà gardé : Le chat dort. = chat"));
    }

    // A user's click on the link, not a call: press and release on its word.
    void clickingAKeepingLinkKeepsItsWord()
    {
        m_host->sentence = QStringLiteral("Le chat dort.");
        Markdownish::linkWords().clear();
        HoverTextView view;
        view.setRich(*Markdownish::attributed(QStringLiteral("Le **chat** dort."), 14, false, true));
        view.resize(300, 60);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTextCursor c(view.document());
        c.setPosition(4); // inside "chat"
        // Position 4 lies between the "c" and the "h"; 3 pixels to the right puts the click on a
        // letter instead of on the border between two.
        const QPoint at = view.cursorRect(c).center() + QPoint(3, 0);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(m_host->kept, QStringList{QStringLiteral("chat")});
    }

    void keepingLinkWithoutSentenceWarns()
    {
        HoverTextView view;
        // No sentence is set on the host, so there is nothing to keep the word for. The link still
        // counts as followed, unlike a refused one, and the toast tells the user why nothing was
        // kept.
        QVERIFY(view.followLink(QUrl(QStringLiteral("vedidivid:chat"))));
        QCOMPARE(m_host->kept, QStringList{});
        QCOMPARE(m_platform->toasts->shown().last().text,
                 QStringLiteral("⚠︎ Rouvre la phrase pour garder ce mot"));
    }

    void highlightMarksEveryOccurrence()
    {
        HoverTextView view;
        // The lower-case "le" must match "Le" and also the end of "table": the search ignores case
        // and does not stop at word borders.
        view.setPlain(QStringLiteral("Le table"), 13, Qt::black, QFont::Normal, QStringLiteral("le"));
        QTextCursor c(view.document());
        QList<bool> bold;
        // Positions 1, 7 and 8 read the "L", the "l" and the last "e", all marked; 3 reads the
        // blank, which must stay unmarked.
        for (int i : {1, 3, 7, 8}) { // the format of the character before i
            c.setPosition(i);
            bold << (c.charFormat().fontWeight() == QFont::Bold);
        }
        QCOMPARE(bold, (QList<bool>{true, false, true, true}));
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
    std::shared_ptr<FakeHost> m_host;
};

QTEST_MAIN(HoverTextViewTest)
#include "tst_hovertextview.moc"
