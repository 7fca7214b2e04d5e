/*
 * Checks the small widgets that a translation bubble shows for kept things: the idiom badge, the
 * passage badge and the user's own definition. The tests build a widget on a model or a definition
 * store, press its buttons, then check the texts, the stored value and the toasts. Resizes and the
 * swaps between forms happen later in the event loop, so the tests wait for them with the QTRY
 * macros. One platform is shared by all tests, so its toasts pile up and its data folder is
 * reused.
 */
#include "bubbleslots.h"
#include "chengyubadge.h"
#include "knowledgestore.h"
#include "mydefs.h"
#include "mydefview.h"
#include "passagebadge.h"
#include "passageshortcut.h"
#include "smalldisk.h"
#include "testplatform.h"
#include "translationmodel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The kept words' views in the bubble's places: the idiom badge, the
// passage badge and the own definition.
class BubbleSeamsTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

    // Asks for the folder at each call, because it is known only once initTestCase has installed
    // the platform.
    QString defsPath() const { return Platform::get().dataDir + QStringLiteral("/mes-definitions.json"); }

private slots:
    void initTestCase() { platform.install(); }

    void idiomTooltip_data()
    {
        QTest::addColumn<int>("seen");
        QTest::addColumn<QString>("tooltip");
        const QString sentence = QStringLiteral("Chengyu : origine et sens de chaque caractère");
        QTest::addRow("never") << 0 << sentence;
        // The count appears from 2 on: seen once, the tooltip is the same as for never.
        QTest::addRow("once") << 1 << sentence;
        QTest::addRow("twice") << 2 << sentence + QStringLiteral(" · ×2");
        QTest::addRow("twelve") << 12 << sentence + QStringLiteral(" · ×12");
    }
    void idiomTooltip()
    {
        QFETCH(int, seen);
        QFETCH(QString, tooltip);
        auto model = TranslationModel::create();
        model->setChengyuSeen(seen);
        ChengyuBadge badge(model);
        QCOMPARE(badge.toolTip(), tooltip);
        // The badge must follow the model after it is built. From 1 to 2, for instance, the
        // tooltip gains " · ×2" without a new badge.
        model->setChengyuSeen(seen + 1);
        QCOMPARE(badge.toolTip(), ChengyuBadge::tooltipFor(seen + 1));
    }

    void clickingTheIdiomBadge_data()
    {
        QTest::addColumn<bool>("aiCanAnswer");
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<int>("asked");
        QTest::addRow("asks once") << true << false << false << 1;
        QTest::addRow("an explanation is shown") << true << true << false << 0;
        QTest::addRow("one is loading") << true << false << true << 0;
        QTest::addRow("no AI") << false << false << false << 0;
    }
    // A question goes out only if the AI can answer, no text is there and none is loading. The tab
    // is switched in all rows, even when nothing is asked.
    void clickingTheIdiomBadge()
    {
        QFETCH(bool, aiCanAnswer);
        QFETCH(bool, hasText);
        QFETCH(bool, loading);
        QFETCH(int, asked);
        auto model = TranslationModel::create();
        int asks = 0, resizes = 0;
        model->askAI = [&] { ++asks; };
        model->onResize = [&] { ++resizes; };
        if (hasText)
            model->setAiText(QStringLiteral("explication"));
        model->setAiLoading(loading);
        ChengyuBadge::open(model, aiCanAnswer);
        QCOMPARE(model->tab(), 2);
        QCOMPARE(asks, asked);
        // No event loop has run since open(), so a count above 0 here would mean that the resize
        // was called directly. QTRY_COMPARE then runs the loop until it arrives.
        QCOMPARE(resizes, 0); // after the click is handled, not during it
        QTRY_COMPARE(resizes, 1);
    }

    void passageBadgeLabel_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("label");
        QTest::addRow("no category") << QString() << QStringLiteral("📌 Déjà gardé");
        QTest::addRow("a category") << QStringLiteral("sport") << QStringLiteral("📌 #sport");
    }
    void passageBadgeLabel()
    {
        QFETCH(QString, category);
        QFETCH(QString, label);
        Passage p{QUuid::createUuid(), QStringLiteral("un texte"), category, {}, {}, 0};
        int opened = 0;
        PassageShortcut::setLabel([] { return QStringLiteral("Ctrl+Alt+D"); });
        PassageBadge badge(p, 11, [&] { ++opened; });
        // The label is shared by the whole program, so it is cleared before any check can end the
        // test early. The tooltip still holds the shortcut below, which shows that the badge read
        // it while being built.
        PassageShortcut::setLabel({});
        QCOMPARE(badge.text(), label);
        QCOMPARE(badge.font().pointSizeF(), 11.0);
        QVERIFY(badge.toolTip().contains(QStringLiteral("Ctrl+Alt+D")));
        badge.click();
        QCOMPARE(opened, 1);
    }

    void slotsMadeWithTheirContext()
    {
        auto model = TranslationModel::create();
        model->context = QStringLiteral("ctx");
        QString seen;
        // The factory takes no arguments and finds the model and the word through context(), which
        // is filled while make() runs. It returns no widget, and deleting a null pointer does
        // nothing.
        BubbleSlots::setFactory(BubbleSlots::Slot::PassageBadge, [&seen]() -> QWidget * {
            seen = BubbleSlots::context().model->context + u'/' + BubbleSlots::context().word;
            return nullptr;
        });
        delete BubbleSlots::make(BubbleSlots::Slot::PassageBadge, {model, QStringLiteral("mot"), QStringLiteral("fr")});
        // The factory holds a reference to a local string, so it must be gone before this function
        // ends.
        BubbleSlots::setFactory(BubbleSlots::Slot::PassageBadge, {});
        QCOMPARE(seen, QStringLiteral("ctx/mot"));
        // The context is emptied once make() is over, so it does not keep the model for later
        // callers.
        QVERIFY(!BubbleSlots::context().model);
    }

    void ownDefinitionForms()
    {
        // Another test here uses the same file. A definition left in it would open the view
        // showing it, not inviting one.
        QFile::remove(defsPath());
        MyDefs defs(defsPath());
        int resized = 0;
        MyDefView view(QStringLiteral("chat"), QStringLiteral("fr"), true, defs, [&] { ++resized; });
        QCOMPARE(view.form(), MyDefView::Form::Inviting);
        auto *add = view.findChild<QToolButton *>(QStringLiteral("add"));
        QVERIFY(add);
        QVERIFY(!add->autoRaise()); // prominent: bordered
        add->click();
        // The form is rebuilt after the click has been handled, so its fields have to be waited
        // for. Look them up again after each change of form, as the old ones may be gone.
        QTRY_VERIFY(view.findChild<QLineEdit *>(QStringLiteral("draft")));
        QCOMPARE(view.form(), MyDefView::Form::Editing);
        QVERIFY(!view.findChild<QPushButton *>(QStringLiteral("erase"))); // nothing to erase yet
        auto *field = view.findChild<QLineEdit *>(QStringLiteral("draft"));
        field->setText(QStringLiteral("  un félin  "));
        // Toasts of earlier tests are still in the list, so the number before the action is kept
        // and one more is expected.
        const qsizetype toasts = platform.toasts->shown().size();
        emit field->returnPressed();
        QTRY_COMPARE(view.form(), MyDefView::Form::Showing);
        QCOMPARE(defs.definition(QStringLiteral("chat"), QStringLiteral("fr")), QStringLiteral("un félin"));
        QCOMPARE(platform.toasts->shown().size(), toasts + 1);
        QCOMPARE(platform.toasts->shown().last().text, QStringLiteral("✏️ Ma définition gardée"));
        QTRY_VERIFY(view.findChild<QWidget *>(QStringLiteral("showing")));
        QVERIFY(resized > 0);

        // Changing it, then cancelling, keeps it; erasing removes it.
        view.findChild<QPushButton *>(QStringLiteral("change"))->click();
        QTRY_VERIFY(view.findChild<QLineEdit *>(QStringLiteral("draft")));
        QCOMPARE(view.findChild<QLineEdit *>(QStringLiteral("draft"))->text(), QStringLiteral("un félin"));
        view.findChild<QLineEdit *>(QStringLiteral("draft"))->setText(QStringLiteral("autre"));
        // The draft "autre" is dropped: cancelling goes back to the form that shows the stored
        // text without writing.
        view.findChild<QPushButton *>(QStringLiteral("cancel"))->click();
        QTRY_VERIFY(view.findChild<QPushButton *>(QStringLiteral("change")));
        QCOMPARE(view.form(), MyDefView::Form::Showing);
        QCOMPARE(defs.definition(QStringLiteral("chat"), QStringLiteral("fr")), QStringLiteral("un félin"));
        view.findChild<QPushButton *>(QStringLiteral("change"))->click();
        QTRY_VERIFY(view.findChild<QPushButton *>(QStringLiteral("erase")));
        view.findChild<QPushButton *>(QStringLiteral("erase"))->click();
        QTRY_VERIFY(view.findChild<QToolButton *>(QStringLiteral("add")));
        QCOMPARE(view.form(), MyDefView::Form::Inviting);
        QCOMPARE(defs.definition(QStringLiteral("chat"), QStringLiteral("fr")), QString());
    }

    // On a full disk the definition waits in memory: it is not said to be
    // kept, but kept until the program quits.
    void anOwnDefinitionNotWrittenIsNotCalledKept()
    {
        SmallDisk disk(128);
        if (!disk.mounted())
            QSKIP(qPrintable(disk.skipReason()));
        MyDefs defs(disk.filePath(QStringLiteral("mes-definitions.json")));
        // Filled after the store is made and before the first definition, so the write that
        // follows finds no room.
        disk.fill();
        MyDefView view(QStringLiteral("chat"), QStringLiteral("fr"), true, defs);
        view.findChild<QToolButton *>(QStringLiteral("add"))->click();
        QTRY_VERIFY(view.findChild<QLineEdit *>(QStringLiteral("draft")));
        auto *field = view.findChild<QLineEdit *>(QStringLiteral("draft"));
        field->setText(QStringLiteral("un félin"));
        const qsizetype toasts = platform.toasts->shown().size();
        emit field->returnPressed();
        // The view shows the definition although nothing reached the disk, because the store still
        // answers from memory. The toast is what tells the two cases apart.
        QTRY_COMPARE(view.form(), MyDefView::Form::Showing);
        QCOMPARE(defs.definition(QStringLiteral("chat"), QStringLiteral("fr")), QStringLiteral("un félin"));
        QCOMPARE(platform.toasts->shown().size(), toasts + 1);
        QCOMPARE(platform.toasts->shown().last().text,
                 QStringLiteral("⚠️ Définition non enregistrée : gardée jusqu'à la fermeture seulement"));
    }

    void aBlankDefinitionRemovesItWithoutAToast()
    {
        QFile::remove(defsPath());
        MyDefs defs(defsPath());
        defs.set(QStringLiteral("chat"), QStringLiteral("fr"), QStringLiteral("x"));
        MyDefView view(QStringLiteral("chat"), QStringLiteral("fr"), false, defs);
        view.findChild<QPushButton *>(QStringLiteral("change"))->click();
        QTRY_VERIFY(view.findChild<QLineEdit *>(QStringLiteral("draft")));
        // Trimming leaves nothing of this text, and storing an empty definition amounts to erasing
        // it. No toast may then claim that something was kept.
        view.findChild<QLineEdit *>(QStringLiteral("draft"))->setText(QStringLiteral(" \t "));
        const qsizetype toasts = platform.toasts->shown().size();
        view.findChild<QPushButton *>(QStringLiteral("ok"))->click();
        QTRY_VERIFY(view.findChild<QToolButton *>(QStringLiteral("add")));
        QCOMPARE(view.form(), MyDefView::Form::Inviting);
        QCOMPARE(platform.toasts->shown().size(), toasts);
        QVERIFY(view.findChild<QToolButton *>(QStringLiteral("add"))->autoRaise()); // not prominent: borderless
    }
};

// Widgets need a full QApplication, unlike the word store's tests, which run without a GUI.
QTEST_MAIN(BubbleSeamsTest)
#include "tst_bubbleseams.moc"
