/*
 * Drives PopupPanelHost with real widgets and checks what the user would see, from a bubble's
 * first showing to its closing. The show calls return an id that the later calls take, and the
 * tests go back from a widget or a point to that id with idOf and idAt. Since the host hands out
 * ids and not windows, the tests look through the application's top-level widgets for the one
 * whose id matches. Weak pointers to the translation model show when a closed bubble has let go of
 * its content. The last two tests open no panel: one splits an AI answer into senses, the other
 * follows a task from a worker thread back to the main one.
 */
#include "aisensetranslator.h"
#include "bubblewindow.h"
#include "bubblewindows.h"
#include "draghandle.h"
#include "loc.h"
#include "pinnedborder.h"
#include "popuppanelhost.h"
#include "qttaskrunner.h"
#include "showntext.h"
#include "testplatform.h"
#include "translationmodel.h"

#include <QApplication>
#include <QBackingStore>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QTest>
#include <QThread>

// Lets a HoverResult travel in a QVariant, which addColumn and QFETCH need for the "result"
// column.
Q_DECLARE_METATYPE(HoverResult)

// The desktop side of the lookup: bubbles as panels, work coming back to
// the main thread.
class PopupPanelHostTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

private slots:
    void initTestCase() { platform.install(); }

    void plainText_data()
    {
        QTest::addColumn<HoverResult>("result");
        QTest::addColumn<QStringList>("lines");
        // The numbered syllables tu2 shu1 guan3 are expected with tone marks, and the entry's two
        // senses share one line, joined by a semicolon. The sentence the word came from is not
        // part of the text.
        QTest::addRow("Chinese: marked pinyin and senses")
            << HoverResult::chinese(QStringLiteral("图书馆"),
                                    {Entry{QStringLiteral("圖書館"), QStringLiteral("图书馆"), QStringLiteral("tu2 shu1 guan3"),
                                           {QStringLiteral("library"), QStringLiteral("CL:家[jia1]")}}},
                                    QStringLiteral("我在图书馆看书。"))
            << QStringList{"图书馆", "tú shū guǎn", "library; CL:家[jia1]"};
        // The definition's header gets a line to itself under the word, before the senses.
        QTest::addRow("word: header and senses")
            << HoverResult::word(QStringLiteral("viens"), QStringLiteral("fr"),
                                 ParsedDef{QStringLiteral("venir v."), {QStringLiteral("1. se déplacer")}},
                                 std::nullopt, std::nullopt, QStringLiteral("Viens vite !"))
            << QStringList{"viens", "venir v.", "1. se déplacer"};
        // With no definition the text is the bare word: one line, with no newline after it.
        QTest::addRow("word without definition")
            << HoverResult::word(QStringLiteral("vite"), QStringLiteral("fr"), std::nullopt, std::nullopt,
                                 std::nullopt, QString())
            << QStringList{"vite"};
    }
    void plainText()
    {
        QFETCH(HoverResult, result);
        QFETCH(QStringList, lines);
        // The split keeps empty parts, so a stray blank line or a trailing newline would add an
        // element and fail the comparison.
        QCOMPARE(PopupPanelHost::plainText(result).split(QLatin1Char('\n')), lines);
    }

    // Follows one bubble from showing to closing, with a weak pointer watching whether its model
    // is still held.
    void panelLifecycle()
    {
        PopupPanelHost host;
        auto model = TranslationModel::create();
        std::weak_ptr<TranslationModel> weak = model;
        const auto id = host.showWord(model, HoverResult::word(QStringLiteral("viens"), QStringLiteral("fr"),
                                                               std::nullopt, std::nullopt, std::nullopt, QString()),
                                      QPointF(200, 200), 12);
        // The test gives up its own reference here, so that whatever keeps the model alive from
        // now on belongs to the panel.
        model.reset();
        QVERIFY(id != 0);
        QVERIFY(host.isVisible(id));
        QVERIFY(!weak.expired()); // the panel's content holds the model
        const std::optional<QRectF> frame = host.frame(id);
        QVERIFY(frame && frame->width() > 0);
        host.moveTopLeft(id, QPointF(50, 60));
        QCOMPARE(host.frame(id)->topLeft(), QPointF(50, 60));
        host.close(id);
        QVERIFY(!host.isVisible(id));
        // The content may be destroyed only once the event loop runs again, so the test waits for
        // it instead of checking at once.
        QTRY_VERIFY_WITH_TIMEOUT(weak.expired(), 10000); // the model goes with the closed panel
        QVERIFY(!host.frame(id));
    }

    // The first bubble's work done before any rest: the word view built and
    // painted inside a bubble panel whose window exists, nothing shown and
    // nothing left once done.
    void warmUpPaintsAPanelUnseen()
    {
        // What the paint events saw. It lives outside the probe because the values are read after
        // the probe is gone.
        struct Painted
        {
            int paints = 0;
            bool inPanel = false;
            bool windowMade = false;
            bool shown = false;
            // Turns null if the window is destroyed, so finding it set later proves that the
            // painted window was kept.
            QPointer<QWidget> window;
        };
        // Plays the word view and notes the state of its window at the moment it is painted, which
        // can't be observed from outside once warmUp has returned.
        class Probe : public QLabel
        {
        public:
            Probe(Painted &seen, std::weak_ptr<TranslationModel> model)
                : QLabel(QStringLiteral("library")), m_seen(seen), m_model(std::move(model)) {}

        protected:
            void paintEvent(QPaintEvent *e) override
            {
                ++m_seen.paints;
                m_seen.inPanel = window()->inherits("BubbleWindow");
                // internalWinId reports the native window only if there is one. winId would create
                // it, and the check would then prove nothing.
                m_seen.windowMade = window()->internalWinId() != 0;
                // Sticky: one paint in a visible window is enough to leave it true, whatever later
                // paints see.
                m_seen.shown = m_seen.shown || window()->isVisible();
                m_seen.window = window();
                QLabel::paintEvent(e);
            }

        private:
            Painted &m_seen;
            std::weak_ptr<TranslationModel> m_model;
        };
        Painted seen;
        // Declared before the host, like the record above, because the view callback captures both
        // by reference and the host keeps that callback until it is destroyed.
        std::weak_ptr<TranslationModel> model;
        PopupPanelHost host;
        host.setWordView([&](const std::shared_ptr<TranslationModel> &m, const HoverResult &) {
            model = m;
            return new Probe(seen, m);
        });
        // The view is built on the model it is given: the one the bubble would show.
        auto given = TranslationModel::create();
        given->nature = QStringLiteral("verbe");
        // Windows, but for the one panel kept for the next bubble.
        const auto windows = [] {
            // Counts top-level widgets hidden or not, so a panel left behind unseen would show up
            // as a difference from the first count.
            const QList<QWidget *> all = QApplication::topLevelWidgets();
            return std::count_if(all.begin(), all.end(), [](QWidget *w) {
                return !BubbleWindows::shared().isKept(qobject_cast<BubbleWindow *>(w));
            });
        };
        const auto before = windows();
        // No event loop runs between this call and the paint checks: the view has to be built and
        // painted by the time warmUp returns.
        host.warmUp(given, HoverResult::word(QStringLiteral("pleut"), QStringLiteral("fr"), std::nullopt,
                                             std::nullopt, std::nullopt, QStringLiteral("Il pleut.")));
        QCOMPARE(model.lock(), given);
        // Without this the test's own reference would keep the model alive and the expiry check
        // below could not pass.
        given.reset();
        QVERIFY(seen.paints > 0);
        QVERIFY(seen.inPanel);
        QVERIFY(seen.windowMade);
        QVERIFY(!seen.shown);
        // Objects given to deleteLater go only when their DeferredDelete event is delivered.
        // Sending those events now makes the window count and the model's expiry final.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(windows(), before);
        QVERIFY(model.expired());

        // The first bubble shows in the panel painted unseen: its window
        // is not made on the rest's path, nor the memory its pixels are
        // painted into, which is the panel's size.
        QVERIFY(seen.window);
        QVERIFY(!seen.window->isVisible());
        QVERIFY(seen.window->backingStore());
        QVERIFY(!seen.window->size().isEmpty());
        QCOMPARE(seen.window->backingStore()->size(), seen.window->size());
        const auto id = host.showWord(TranslationModel::create(),
                                      HoverResult::word(QStringLiteral("vite"), QStringLiteral("fr"), std::nullopt,
                                                        std::nullopt, std::nullopt, QString()),
                                      QPointF(200, 200), 12);
        // The new bubble's id must lead to the very window painted during the warm-up, not to a
        // fresh one.
        QCOMPARE(host.idOf(seen.window.data()), std::optional(id));
        QVERIFY(seen.window->isVisible());
        host.close(id);
    }

    // Without a sentence or list view, the screen text itself fills the
    // bubble, as written.
    void plainContentShownAsWritten_data()
    {
        QTest::addColumn<bool>("sentence");
        QTest::addColumn<QString>("text");
        // Both texts hold angle brackets. Taken as rich text, the second would be an image tag and
        // leave no letters to read, so finding it whole in a label proves it was shown as plain
        // text.
        for (const char *text : {"a < b > c", "<img src=x>"}) {
            QTest::addRow("sentence: %s", text) << true << QString::fromLatin1(text);
            QTest::addRow("word list: %s", text) << false << QString::fromLatin1(text);
        }
    }
    void plainContentShownAsWritten()
    {
        QFETCH(bool, sentence);
        QFETCH(QString, text);
        PopupPanelHost host;
        const auto id = sentence ? host.showSentence(text, QStringLiteral("fr"), text, text, {}, QString(),
                                                     QPointF(200, 200), 12)
                                 : host.showWordList(text, {}, text, QPointF(200, 200), 12);
        QWidget *window = nullptr;
        // The id is the only link between the bubble and its widget, so each top-level window is
        // asked for its own.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (host.idOf(w) == id)
                window = w;
        QVERIFY(window);
        QVERIFY2(ShownText::anyLabelShows(window, text), qPrintable(ShownText::labels(window).join(u'|')));
        host.close(id);
    }

    // A bubble starts without a border, gets one when pinned, and keeps a single one when
    // detached, with only its width changing from kPinnedWidth to kDetachedWidth.
    void pinnedLook()
    {
        PopupPanelHost host;
        const auto id = host.showWord(TranslationModel::create(),
                                      HoverResult::word(QStringLiteral("viens"), QStringLiteral("fr"), std::nullopt,
                                                        std::nullopt, std::nullopt, QString()),
                                      QPointF(200, 200), 12);
        // Searches visible windows only, as a hidden panel kept for the next bubble is not on
        // screen. It is run again after each change, so the result reflects the present state.
        const auto border = [] {
            QList<PinnedBorder *> found;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    found << w->findChildren<PinnedBorder *>(QStringLiteral("orlyn.pinned"));
            return found;
        };
        QVERIFY(border().isEmpty());
        host.markPinned(id);
        QCOMPARE(border().size(), 1);
        PinnedBorder *b = border().first();
        QCOMPARE(b->width(), PinnedBorder::kPinnedWidth);
        // The border covers its whole parent, which is why it has to let mouse events through.
        QCOMPARE(b->geometry(), b->parentWidget()->rect());
        QVERIFY(b->testAttribute(Qt::WA_TransparentForMouseEvents)); // clicks reach the bubble
        host.markDetached(id);
        QCOMPARE(border().size(), 1);
        QCOMPARE(border().first()->width(), PinnedBorder::kDetachedWidth);
        // The bubble's window is found again by the lookup's mouse handling.
        QCOMPARE(host.idOf(b->window()), std::optional(id));
        QCOMPARE(host.idAt(host.frame(id)->center()), std::optional(id));
        QVERIFY(!host.idAt(QPointF(5000, 5000)));
        // Closing may destroy the window or keep it hidden. The pointer is null in the first case
        // and still valid in the second, and idOf must find no bubble in either.
        const QPointer<QWidget> window = b->window();
        host.close(id);
        QVERIFY(!host.idOf(window.data()));
    }

    // Adds the strip of buttons to a bubble, then checks that there is one of each control, where
    // they sit and which callback a click reaches.
    void stripControls()
    {
        PopupPanelHost host;
        QList<PanelHost::PanelId> closed;
        int settings = 0;
        // In order: close, which receives the bubble's id, settings, an empty action that the
        // words button is left with, and the shortcut text that ends up in the close button's
        // tooltip.
        host.setControlActions({[&](PanelHost::PanelId id) { closed << id; }, [&] { ++settings; }, {},
                                [] { return QStringLiteral("Alt+Q"); }});
        const auto id = host.showWord(TranslationModel::create(),
                                      HoverResult::word(QStringLiteral("viens"), QStringLiteral("fr"), std::nullopt,
                                                        std::nullopt, std::nullopt, QString()),
                                      QPointF(200, 200), 12);
        host.addControls(id, QString());
        host.addControls(id, QStringLiteral("Titre")); // once each; the title joins the handle
        QWidget *panel = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && host.idOf(w) == id)
                panel = w;
        QVERIFY(panel);
        for (const char *name : {"orlyn.drag", "orlyn.close", "orlyn.settings", "orlyn.words"})
            QCOMPARE(panel->findChildren<QWidget *>(QString::fromLatin1(name)).size(), 1);
        auto *drag = panel->findChild<DragHandle *>(QStringLiteral("orlyn.drag"));
        QVERIFY(drag);
        QCOMPARE(drag->title(), QStringLiteral("Titre"));
        QCOMPARE(drag->width(), panel->width());
        auto *close = panel->findChild<QToolButton *>(QStringLiteral("orlyn.close"));
        auto *words = panel->findChild<QToolButton *>(QStringLiteral("orlyn.words"));
        QVERIFY(close->geometry().right() < panel->width());
        // From left to right the words button comes before the close button, without overlap, and
        // the close button ends inside the panel.
        QVERIFY(words->geometry().right() < close->geometry().left());
        QCOMPARE(close->toolTip(), Loc::t(QStringLiteral("Fermer")) + QStringLiteral(" (Alt+Q)"));
        close->click();
        panel->findChild<QToolButton *>(QStringLiteral("orlyn.settings"))->click();
        words->click(); // nothing set: nothing happens
        // Exactly one id, the bubble's own: neither the settings nor the words button may report a
        // close.
        QCOMPARE(closed, QList<PanelHost::PanelId>{id});
        QCOMPARE(settings, 1);
        host.close(id);
    }

    // Two bubbles in a row, the first closed before the second: the second
    // may show in the first one's window, and then holds the second word
    // only, unpinned, untitled, and its strip acts on the second bubble.
    void aBubbleAfterAClosedOneHoldsOnlyItsOwnWord()
    {
        PopupPanelHost host;
        QList<PanelHost::PanelId> closed;
        host.setControlActions({[&](PanelHost::PanelId id) { closed << id; }, {}, {}, {}});
        const auto word = [](const char *text) {
            return HoverResult::word(QString::fromUtf8(text), QStringLiteral("fr"), std::nullopt, std::nullopt,
                                     std::nullopt, QString());
        };
        // Accepts a visible window only, and gives null when the id has none on screen.
        const auto panelOf = [&](PanelHost::PanelId id) -> QWidget * {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && host.idOf(w) == id)
                    return w;
            return nullptr;
        };
        auto firstModel = TranslationModel::create();
        const std::weak_ptr<TranslationModel> firstWeak = firstModel;
        // A long word, so that the panel is clearly wider than the one "vite" needs. The width
        // check further down relies on that difference.
        const auto first = host.showWord(firstModel, word("anticonstitutionnellement"), QPointF(200, 200), 12);
        firstModel.reset();
        host.addControls(first, QStringLiteral("Titre"));
        host.markPinned(first);
        const QPointer<QWidget> firstPanel = panelOf(first);
        QVERIFY(firstPanel);
        // Read before closing: the same widget is expected to serve the second bubble and will
        // have another width by then.
        const int firstWidth = firstPanel->width();
        host.close(first);
        QTRY_VERIFY(firstWeak.expired());

        const auto second = host.showWord(TranslationModel::create(), word("vite"), QPointF(400, 300), 12);
        host.addControls(second, QString());
        // The first id stays dead even though its window is in use again, so an id stands for a
        // bubble and not for a window.
        QVERIFY(!host.isVisible(first));
        QVERIFY(!host.frame(first));
        QWidget *panel = panelOf(second);
        QVERIFY(panel);
        QCOMPARE(panel, firstPanel.data()); // the window was not made again
        QVERIFY(ShownText::anyLabelShows(panel, QStringLiteral("vite")));
        QVERIFY2(!ShownText::labels(panel).join(u'|').contains(QStringLiteral("anticonstitutionnellement")),
                 qPrintable(ShownText::labels(panel).join(u'|')));
        QVERIFY(panel->width() < firstWidth);
        QVERIFY(panel->findChildren<PinnedBorder *>(QStringLiteral("orlyn.pinned")).isEmpty());
        // A property that was never set reads as false too, so this holds whether the mark was
        // cleared or removed.
        QVERIFY(!panel->property("orlynPinned").toBool());
        QCOMPARE(panel->findChild<DragHandle *>(QStringLiteral("orlyn.drag"))->title(), QString());
        QCOMPARE(panel->findChildren<QToolButton *>(QStringLiteral("orlyn.close")).size(), 1);
        panel->findChild<QToolButton *>(QStringLiteral("orlyn.close"))->click();
        // Holds the second id alone: closing the first bubble through the host did not go through
        // the strip's callback, and the button no longer carries the first id.
        QCOMPARE(closed, QList<PanelHost::PanelId>{second});
        host.close(second);
        QVERIFY(!host.isVisible(second));
    }

    // An answer counts only if it has as many lines as there were senses, since lines are matched
    // to senses by position. "pleuvoir" alone for 2 senses gives nothing, while a blank line
    // between two is dropped and the spaces around "verser" are trimmed.
    void senseLines_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("one line a sense") << "pleuvoir\nverser\n" << 2 << QStringList{"pleuvoir", "verser"};
        QTest::addRow("blank lines ignored") << "pleuvoir\n\n  verser " << 2 << QStringList{"pleuvoir", "verser"};
        QTest::addRow("a line missing: nothing") << "pleuvoir" << 2 << QStringList{};
        QTest::addRow("a line too many: nothing") << "a\nb\nc" << 2 << QStringList{};
    }
    void senseLines()
    {
        QFETCH(QString, answer);
        QFETCH(int, count);
        QFETCH(QStringList, lines);
        const std::optional<QStringList> got = AiSenseTranslator::lines(answer, count);
        // An empty list in a row stands for no result, as value_or turns a missing one into it.
        QCOMPARE(got.value_or(QStringList{}), lines);
        QVERIFY(!AiSenseTranslator::lines(std::nullopt, count));
    }

    void workComesBackToTheMainThread()
    {
        QtTaskRunner runner;
        QThread *worker = nullptr;
        QThread *after = nullptr;
        // The outer function runs on the worker and returns the one to run on the main thread.
        // Both write to locals by reference, so the test has to wait for the second before it
        // returns.
        runner.run([&]() -> std::function<void()> {
            worker = QThread::currentThread();
            return [&] { after = QThread::currentThread(); };
        });
        // The wait runs the event loop, which the returned function needs to be delivered. Once
        // "after" is set, "worker" has been written as well.
        QTRY_VERIFY_WITH_TIMEOUT(after != nullptr, 20000);
        QCOMPARE(after, QThread::currentThread());
        QVERIFY(worker != QThread::currentThread());
    }
};

// Starts a QApplication, which the widgets in these tests need.
QTEST_MAIN(PopupPanelHostTest)
#include "tst_popuppanelhost.moc"
