/*
 * Checks the tray icon from end to end: the state worked out from its flags, the painting, the
 * menu, the clicks and the pulse. The expected texts are French because initTestCase sets that
 * language before the first test runs. Painting is judged by reading single pixels of an opaque
 * square, or by comparing a whole image with a reference drawing. The pulse is stepped by
 * advancing the test platform's clock, so no test waits for real time to pass.
 */
#include "bubbleglyph.h"
#include "settings.h"
#include "statusappearance.h"
#include "statusitem.h"
#include "testplatform.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// Fully opaque and blue, so an alpha below 255 in a painted result comes from dimming or fading,
// and an orange pixel from a badge.
QIcon opaqueSquare()
{
    QPixmap pm(64, 64);
    pm.fill(QColor(40, 90, 200));
    return QIcon(pm);
}

// A range and not one exact colour, so a small change of shade still passes. The square's own (40,
// 90, 200) fails on red, green and blue alike, and a pixel that is partly transparent does not
// count.
bool isOrange(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 110 && qGreen(c) < 190 && qBlue(c) < 60 && qAlpha(c) == 255;
}

} // namespace

// One platform serves all the tests, so the clock keeps its time from one test to the next. The
// pulse test therefore counts only in steps from the moment it calls pulse().
class StatusItemTest : public QObject
{
    Q_OBJECT
    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        m_platform.install();
        Settings::shared().uiLang.set(QStringLiteral("fr"));
    }

    // The badge travels as an int, and the test casts the result the same way before comparing.
    void appearance_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("badge");
        QTest::addColumn<QString>("toolTip");
        // The end of the tooltip names what the shortcut will do next, not the present state:
        // "allumer" while off, "éteindre" while on.
        QTest::addRow("off, nothing waiting, trusted")
            << false << false << true << "X" << int(StatusAppearance::Badge::None)
            << QStringLiteral("Orlyn : désactivée (clic : Réglages · clic droit : menu · Ctrl+Alt+X : allumer)");
        QTest::addRow("on, key R")
            << true << false << true << "R" << int(StatusAppearance::Badge::None)
            << QStringLiteral("Orlyn : activée (clic : Réglages · clic droit : menu · Ctrl+Alt+R : éteindre)");
        // There is room for one badge only, so the update hides the untrusted mark, but the
        // tooltip keeps a line for both, the update first. Lines are joined by a newline, with
        // none after the last.
        QTest::addRow("update and untrusted: the arrow wins, both lines")
            << true << true << false << "X" << int(StatusAppearance::Badge::Update)
            << QStringLiteral("Orlyn : activée (clic : Réglages · clic droit : menu · Ctrl+Alt+X : éteindre)\n"
                              "⬆︎ Nouvelle version disponible : menu Orlyn → Mettre à jour\n"
                              "• Autorise Orlyn à lire l'écran (clic → Autoriser)");
        QTest::addRow("untrusted only")
            << true << false << false << "X" << int(StatusAppearance::Badge::Untrusted)
            << QStringLiteral("Orlyn : activée (clic : Réglages · clic droit : menu · Ctrl+Alt+X : éteindre)\n"
                              "• Autorise Orlyn à lire l'écran (clic → Autoriser)");
    }

    // The tooltip is compared whole, so the order of its lines and its punctuation are fixed here.
    // Dimming follows `on` alone: the two rows with a badge are on and must not be dimmed.
    void appearance()
    {
        QFETCH(bool, on);
        QFETCH(bool, update);
        QFETCH(bool, trusted);
        QFETCH(QString, letter);
        QFETCH(int, badge);
        QFETCH(QString, toolTip);
        const StatusAppearance a = StatusAppearance::make(on, update, trusted, letter);
        QCOMPARE(a.dimmed, !on);
        QCOMPARE(int(a.badge), badge);
        QCOMPARE(a.toolTip, toolTip);
    }

    // Two points are sampled on the 64 px icon: (49, 15) falls inside the badge, and (10, 50), at
    // the lower left, stays clear of it.
    void iconIsDimmedAndBadged()
    {
        StatusAppearance plain;
        const QImage normal = StatusItem::paint(opaqueSquare(), plain).pixmap(64, 64).toImage();
        StatusAppearance off;
        off.dimmed = true;
        const QImage dim = StatusItem::paint(opaqueSquare(), off).pixmap(64, 64).toImage();
        QCOMPARE(qAlpha(normal.pixel(10, 50)), 255);
        // The square starts at 255, so less than 128 means that under half of it is left. The
        // exact strength of the dimming stays free to change.
        QVERIFY(qAlpha(dim.pixel(10, 50)) < 128);

        // Both badges must pass the same colour test, so this shows that a badge is drawn and
        // where, not which of the two it is.
        for (auto badge : {StatusAppearance::Badge::Update, StatusAppearance::Badge::Untrusted}) {
            StatusAppearance a;
            a.badge = badge;
            const QImage img = StatusItem::paint(opaqueSquare(), a).pixmap(64, 64).toImage();
            QVERIFY(isOrange(img.pixel(64 - 15, 15))); // top right corner
            QVERIFY(!isOrange(img.pixel(10, 50)));
        }
        // Without a badge the same corner is not orange, which proves that the loop above saw the
        // badge and not the square.
        QVERIFY(!isOrange(normal.pixel(64 - 15, 15)));
    }

    void menuIsBuiltFromEntries()
    {
        MenuEntry quit;
        quit.title = QStringLiteral("Quitter Orlyn");
        quit.action = MenuAction::Quit;
        quit.shortcut = QStringLiteral("Ctrl+Q");
        MenuEntry header;
        header.kind = MenuEntry::Kind::Header;
        header.title = QStringLiteral("LIRE");
        MenuEntry band;
        band.title = QStringLiteral("Bande sous-titres");
        band.action = MenuAction::ToggleSubtitleBand;
        // A QAction that is not checkable never reports itself checked, so this flag must reach
        // the action too for isChecked() to hold below. The entry is also disabled, to show that
        // the two states do not affect each other.
        band.checkable = true;
        band.checked = true;
        band.enabled = false;
        MenuEntry sep;
        sep.kind = MenuEntry::Kind::Separator;
        MenuEntry help;
        help.kind = MenuEntry::Kind::Submenu;
        help.title = QStringLiteral("Aide");
        MenuEntry relaunch;
        relaunch.title = QStringLiteral("Relancer Orlyn");
        relaunch.action = MenuAction::Relaunch;
        help.children << relaunch;

        QList<MenuAction> chosen;
        StatusItem item;
        // The source holds the entries by reference. They are declared before `item`, so they are
        // destroyed after it.
        item.setMenuSource([&] { return QList<MenuEntry>{header, band, sep, help, quit}; });
        connect(&item, &StatusItem::menuChosen, this, [&](MenuAction a) { chosen << a; });
        // The menu must be filled by the time the emit returns, as its actions are read straight
        // after.
        emit item.menu()->aboutToShow(); // as when the tray opens it
        const QList<QAction *> actions = item.menu()->actions();
        // Each entry gives one action, a header included, so the indices below are the positions
        // in {header, band, sep, help, quit}.
        QCOMPARE(actions.size(), 5);
        QVERIFY(actions.at(0)->isSeparator()); // a section
        QCOMPARE(actions.at(0)->text(), QStringLiteral("LIRE"));
        QVERIFY(!actions.at(1)->isEnabled());
        QVERIFY(actions.at(1)->isChecked());
        QVERIFY(actions.at(2)->isSeparator());
        QCOMPARE(actions.at(3)->menu()->actions().constFirst()->text(), QStringLiteral("Relancer Orlyn"));
        QCOMPARE(actions.at(4)->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

        // An entry inside the submenu must report through the same menuChosen signal as one at the
        // top level.
        actions.at(3)->menu()->actions().constFirst()->trigger();
        actions.at(4)->trigger();
        QCOMPARE(chosen, (QList<MenuAction>{MenuAction::Relaunch, MenuAction::Quit}));

        // Built anew at each opening, not appended to: one submenu however
        // often the menu opens, and it holds the entry once.
        for (int i = 0; i < 10; ++i) {
            // popup() emits aboutToShow, so each round fills the menu again. With the emit above
            // that makes 11 fills: appending would leave 55 actions instead of 5.
            item.menu()->popup(QPoint(10, 10));
            item.menu()->hide();
        }
        QCOMPARE(item.menu()->actions().size(), 5);
        // The search takes in every submenu still parented to the menu, so one left over from an
        // earlier fill would be counted, even if it were only waiting for a deferred deletion.
        const QList<QMenu *> submenus = item.menu()->findChildren<QMenu *>();
        QCOMPARE(submenus.size(), 1);
        QCOMPARE(submenus.constFirst()->actions().size(), 1);
        // The one submenu left must be the one its entry opens, not an orphan.
        QCOMPARE(item.menu()->actions().at(3)->menu(), submenus.constFirst());
    }

    // Control with the left button opens the menu, as the right button does;
    // the plain left click and the middle click go to their own actions.
    void clicks_data()
    {
        // The last two columns are the number of times each signal is expected, so a click that
        // opens the menu must also leave both at 0.
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("middle");
        QTest::addRow("left") << int(QSystemTrayIcon::Trigger) << int(Qt::NoModifier) << false << 1 << 0;
        QTest::addRow("Control and left") << int(QSystemTrayIcon::Trigger) << int(Qt::ControlModifier) << true << 0 << 0;
        // Control counts when it is held with another key too, so the modifiers must be tested for
        // that flag, not for equality. Shift alone, in the next row, changes nothing.
        QTest::addRow("Control, Shift and left")
            << int(QSystemTrayIcon::Trigger) << int(Qt::ControlModifier | Qt::ShiftModifier) << true << 0 << 0;
        QTest::addRow("Shift and left") << int(QSystemTrayIcon::Trigger) << int(Qt::ShiftModifier) << false << 1 << 0;
        QTest::addRow("middle") << int(QSystemTrayIcon::MiddleClick) << int(Qt::NoModifier) << false << 0 << 1;
    }
    void clicks()
    {
        QFETCH(int, reason);
        QFETCH(int, modifiers);
        StatusItem item;
        MenuEntry quit;
        quit.title = QStringLiteral("Quitter Orlyn");
        item.setMenuSource([&] { return QList<MenuEntry>{quit}; });
        QSignalSpy left(&item, &StatusItem::clicked);
        QSignalSpy middle(&item, &StatusItem::middleClicked);
        item.activate(QSystemTrayIcon::ActivationReason(reason), Qt::KeyboardModifiers(modifiers));
        // QTEST compares with the named column of the current row, which is why these three
        // columns are not fetched above.
        QTEST(item.menu()->isVisible(), "menu");
        QTEST(int(left.count()), "left");
        QTEST(int(middle.count()), "middle");
        if (item.menu()->isVisible())
            QCOMPARE(item.menu()->actions().constFirst()->text(), QStringLiteral("Quitter Orlyn"));
        item.menu()->hide();
    }

    // The pulse: a moment later the icon turns faint and back three times,
    // each half a blink long, and ends fully shown; an appearance change
    // during a faint half stays faint until the half ends; a second pulse
    // starts the count again.
    void pulseBlinksThreeTimes()
    {
        StatusItem item;
        StatusAppearance plain;
        item.setAppearance(plain, opaqueSquare());
        // Reads the centre of a 32 px rendering, where the opaque square gives 255 when fully
        // shown.
        const auto alpha = [&item] { return qAlpha(item.icon().pixmap(32, 32).toImage().pixel(16, 16)); };
        QCOMPARE(alpha(), 255);
        item.pulse();
        QVERIFY(item.pulsing());
        // Stops one millisecond short of the delay. The advance by 1 below then crosses it, so the
        // two together fix the moment of the first faint half.
        m_platform.clock->advance(StatusItem::kPulseDelayMs - 1);
        QCOMPARE(alpha(), 255);
        QList<bool> faint;
        m_platform.clock->advance(1);
        // Each round looks at the start of a half and then moves to the next one. The last advance
        // ends the pulse.
        for (int half = 0; half < 2 * StatusItem::kPulseBlinks; ++half) {
            faint << item.showsFaint();
            const int a = alpha();
            // The flag and the drawn icon must agree in each half, not the flag alone.
            QVERIFY2(item.showsFaint() ? a < 60 : a == 255, qPrintable(QString::number(a)));
            if (half == 0) {
                item.setAppearance(plain, opaqueSquare());
                QVERIFY(alpha() < 60);
            }
            m_platform.clock->advance(StatusItem::kPulseHalfMs);
        }
        // Three blinks of two halves give six values, so a change of kPulseBlinks needs a change
        // here too.
        QCOMPARE(faint, (QList<bool>{true, false, true, false, true, false}));
        QVERIFY(!item.pulsing());
        QVERIFY(!item.showsFaint());
        QCOMPARE(alpha(), 255);

        // A new pulse while faint shows the full icon at once and starts again.
        item.pulse();
        m_platform.clock->advance(StatusItem::kPulseDelayMs);
        QVERIFY(item.showsFaint());
        item.pulse();
        QVERIFY(!item.showsFaint());
        QCOMPARE(alpha(), 255);
        // The length of one whole pulse, counted from the second call: the delay and then six
        // halves. This single advance must run all the steps that fall due within it.
        m_platform.clock->advance(StatusItem::kPulseDelayMs + 2 * StatusItem::kPulseBlinks * StatusItem::kPulseHalfMs);
        QVERIFY(!item.pulsing());
        QCOMPARE(alpha(), 255);
    }

    // The emoji of the menu's fixed texts have a font on this desktop (the
    // run command installs one), so they never show as empty boxes.
    void menuEmojiHaveAFont_data()
    {
        QTest::addColumn<uint>("codePoint");
        QTest::addRow("bubbles") << 0x1FAE7u;
        QTest::addRow("upwards arrow") << 0x2B06u;
        QTest::addRow("star") << 0x2606u;
    }
    // fc-list prints the families whose character set holds the code point, given in hexadecimal
    // as in ":charset=2b06", so an empty output means that no font has it.
    void menuEmojiHaveAFont()
    {
        QFETCH(uint, codePoint);
        QProcess fcList;
        fcList.start(QStringLiteral("fc-list"),
                     {QStringLiteral(":charset=") + QString::number(codePoint, 16), QStringLiteral("family")});
        // waitForFinished() also gives false when the program could not be started, hence the
        // package named in the message.
        QVERIFY2(fcList.waitForFinished(60000), "fc-list is needed (package fontconfig)");
        QVERIFY2(!fcList.readAllStandardOutput().trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no font for U+%1").arg(codePoint, 0, 16).toUpper()));
    }

    // The tray shows the program's bubble mark in the colour asked for.
    void glyphIsTheBubbleMark_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addRow("dark panel text") << QColor(Qt::black);
        QTest::addRow("light panel text") << QColor(Qt::white);
    }
    void glyphIsTheBubbleMark()
    {
        QFETCH(QColor, color);
        for (int size : {22, 64}) {
            QImage mark(size, size, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds uninitialised pixels, so it must be cleared before the mark is
            // drawn and compared.
            mark.fill(Qt::transparent);
            QPainter p(&mark);
            BubbleGlyph::draw(p, QRectF(0, 0, size, size), color);
            p.end();
            // Two images of different formats never compare equal, so the glyph is brought to the
            // format of the reference.
            const QImage glyph =
                StatusItem::glyph(color).pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(glyph, mark);
        }
    }
};

// Menus and pixmaps need a full QApplication, which this macro creates.
QTEST_MAIN(StatusItemTest)
#include "tst_statusitem.moc"
