/*
 * Builds the menu in seven interface languages to check its titles, order and shortcuts, then
 * triggers its entries with an ordinary window active. The language lives in the shared settings,
 * so it is set before each menu is built and stays set for the test that follows.
 */
#include "loc.h"
#include "mainmenu.h"
#include "settings.h"
#include "testplatform.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

class MainMenuTest : public QObject
{
    Q_OBJECT
    TestPlatform m_platform;

private slots:
    void initTestCase() { m_platform.install(); }

    void titlesAndKeys_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("quit");
        QTest::addColumn<QString>("undo");
        // The edit menu's first entry is Undo in every language, never the
        // Cancel of a dialog's button, though French says "Annuler" for both.
        QTest::addRow("fr") << "fr" << QStringLiteral("Quitter Orlyn") << QStringLiteral("Annuler");
        QTest::addRow("en") << "en" << QStringLiteral("Quit Orlyn") << QStringLiteral("Undo");
        QTest::addRow("zh") << "zh" << QStringLiteral("退出 Orlyn") << QStringLiteral("撤销");
        QTest::addRow("zh-Hant") << "zh-Hant" << QStringLiteral("結束 Orlyn") << QStringLiteral("復原");
        // An empty quit title means that it is not checked for this language; the undo title and
        // the shortcuts still are.
        QTest::addRow("th") << "th" << QString() << QStringLiteral("เลิกทำ");
        QTest::addRow("ru") << "ru" << QString() << QStringLiteral("Отменить");
        QTest::addRow("pl") << "pl" << QString() << QStringLiteral("Cofnij");
    }

    void titlesAndKeys()
    {
        QFETCH(QString, lang);
        QFETCH(QString, quit);
        QFETCH(QString, undo);
        Settings::shared().uiLang.set(lang);
        MainMenu menu({});
        QCOMPARE(menu.editMenu()->title(), QStringLiteral("Édition")); // in every language
        if (!quit.isEmpty())
            QCOMPARE(menu.applicationMenu()->actions().constFirst()->text(), quit);
        QStringList keys;
        for (QAction *a : menu.commands())
            keys << a->shortcut().toString();
        // Portable key names, the same in every language. The list also fixes the order, Quit
        // first and then the edit commands, with no separator among them.
        QCOMPARE(keys, (QStringList{"Ctrl+Q", "Ctrl+Z", "Ctrl+X", "Ctrl+C", "Ctrl+V", "Ctrl+A"}));
        QCOMPARE(menu.editMenu()->actions().constFirst()->text(), undo);
        QVERIFY(menu.editMenu()->actions().at(1)->isSeparator());
    }

    void everyWindowAnswersTheCommands()
    {
        int quits = 0;
        MainMenu menu([&] { ++quits; });
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *field = new QLineEdit(QStringLiteral("bonjour"));
        layout->addWidget(field);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The test never adds this action itself: the window, created after the menu, must have
        // received it.
        QVERIFY(window.actions().contains(menu.applicationMenu()->actions().constFirst()));

        field->setFocus();
        // Clears any selection first, so that the text selected below can only come from the
        // triggered entry.
        field->deselect();
        // The entry is looked up by its translated title, because the rows before may have left
        // another language set. If none matched, nothing would be triggered and the comparison
        // below would fail.
        for (QAction *a : menu.editMenu()->actions())
            if (a->text() == Loc::t(QStringLiteral("Tout sélectionner")))
                a->trigger();
        QCOMPARE(field->selectedText(), QStringLiteral("bonjour"));

        menu.applicationMenu()->actions().constFirst()->trigger();
        QCOMPARE(quits, 1);
    }
};

QTEST_MAIN(MainMenuTest)
#include "tst_mainmenu.moc"
