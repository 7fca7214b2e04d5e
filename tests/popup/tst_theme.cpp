/*
 * Checks the table of bubble themes and the look drawn from it. The stored setting gives an index
 * into the table, and PanelLook::forTheme joins the theme with the blur and the desktop's darkness
 * into a background, an opacity and a dark flag. A look can then be made opaque for desktops that
 * cannot show anything through a window. The settings are shared by all the tests here, so a
 * changed language is put back.
 */
#include "loc.h"
#include "panellook.h"
#include "settings.h"
#include "testplatform.h"
#include "theme.h"

#include <QTest>

class ThemeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void storedIndexIsClamped_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("name");
        // The table has seven entries, so 9 is brought down to 6; in the same way -1 is brought up
        // to 0.
        QTest::addRow("9: the last, glass") << qint64(9) << "Verre (translucide, clair ou sombre comme le bureau)";
        QTest::addRow("-1: the first, system") << qint64(-1) << "Système";
        QTest::addRow("3: dark") << qint64(3) << "Sombre";
    }

    void storedIndexIsClamped()
    {
        QFETCH(qint64, stored);
        QFETCH(QString, name);
        Settings::shared().popupTheme.set(stored);
        QCOMPARE(Theme::current().name, name);
    }

    // The glass theme is named for what it shows on this desktop, in every
    // interface language: see-through, light or dark as the desktop is.
    void glassNamedForThisDesktop_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("seeThrough");
        QTest::addRow("French") << "fr" << "translucide";
        QTest::addRow("English") << "en" << "see-through";
        QTest::addRow("Polish") << "pl" << u"półprzezroczyste"_qs;
        QTest::addRow("Russian") << "ru" << u"полупрозрачное"_qs;
        QTest::addRow("Thai") << "th" << u"โปร่งแสง"_qs;
        QTest::addRow("simplified Chinese") << "zh" << u"半透明"_qs;
        QTest::addRow("traditional Chinese") << "zh-Hant" << u"半透明"_qs;
    }
    void glassNamedForThisDesktop()
    {
        QFETCH(QString, ui);
        QFETCH(QString, seeThrough);
        Settings::shared().uiLang.set(ui);
        for (const Theme &theme : Theme::all())
            QVERIFY2(!Loc::t(theme.name).contains(QStringLiteral("Mac")), qPrintable(Loc::t(theme.name)));
        // Translated while the language under test is still set, since Loc::t follows that
        // setting. The language goes back to French before the last check, because a failing
        // QVERIFY2 leaves the function at once.
        const QString glass = Loc::t(Theme::all().at(6).name);
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        QVERIFY2(glass.contains(seeThrough), qPrintable(glass));
    }

    void table()
    {
        const QList<Theme> &all = Theme::all();
        QCOMPARE(all.size(), 7);
        // Index 6 is stored in the settings and used by the rows below, so adding or moving themes
        // in the table changes what a saved number means.
        QCOMPARE(Theme::defaultIndex, 6);
        // Glass has neither a background nor a light or dark side of its own; both come from the
        // desktop when the look is made.
        QVERIFY(all[6].glass && !all[6].bg && !all[6].appearance);
        // Compared as rgb(), in 8 bits a channel, which leaves out QColor's finer inner values.
        QCOMPARE(all[1].bg->rgb(), QColor::fromRgbF(1.0, 1.0, 0.8).rgb());
        QCOMPARE(*all[4].appearance, Theme::Appearance::Dark);
        QCOMPARE(*all[5].appearance, Theme::Appearance::Light);
    }

    void look_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<double>("blur");
        QTest::addColumn<bool>("desktopDark");
        QTest::addColumn<bool>("translucent");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("dark");
        // Blur this small counts as none. By the rule of the next rows the opacity would be 0.9955
        // and the panel needlessly translucent.
        QTest::addRow("blur 0.005: opaque") << 0 << 0.005 << false << false << 1.0 << false;
        // Opacity falls by 0.9 times the blur: 1 - 0.9 × 0.5 = 0.55. At full blur 0.1 is left, so
        // the panel never vanishes.
        QTest::addRow("blur 0.5") << 0 << 0.5 << false << true << 0.55 << false;
        QTest::addRow("blur 1.0") << 0 << 1.0 << false << true << 0.1 << false;
        QTest::addRow("blur above 1 counts as 1") << 0 << 3.0 << false << true << 0.1 << false;
        QTest::addRow("negative blur: opaque") << 0 << -1.0 << false << false << 1.0 << false;
        // Glass is translucent without any blur: its opacity stays 1.0 and the alpha of its
        // background lets the desktop through.
        QTest::addRow("glass, light desktop") << 6 << 0.0 << false << true << 1.0 << false;
        QTest::addRow("glass, dark desktop") << 6 << 0.0 << true << true << 1.0 << true;
        QTest::addRow("dark theme on a light desktop") << 3 << 0.0 << false << false << 1.0 << true;
        // A theme with a side of its own keeps it against the desktop; themes 0 and 6 are the ones
        // tried here that follow it.
        QTest::addRow("paper theme on a dark desktop") << 5 << 0.0 << true << false << 1.0 << false;
    }

    void look()
    {
        QFETCH(int, theme);
        QFETCH(double, blur);
        QFETCH(bool, desktopDark);
        QFETCH(bool, translucent);
        QFETCH(double, opacity);
        QFETCH(bool, dark);
        const PanelLook l = PanelLook::forTheme(Theme::all()[theme], blur, desktopDark);
        QCOMPARE(l.translucent(), translucent);
        QVERIFY2(qFuzzyCompare(l.opacity, opacity), qPrintable(QString::number(l.opacity)));
        QCOMPARE(l.dark, dark);
        if (theme == 6)
            QCOMPARE(l.background, dark ? QColor::fromRgbF(32 / 255.0, 32 / 255.0, 40 / 255.0, 0.8)
                                        : QColor::fromRgbF(1, 1, 1, 0.62));
        else
            QCOMPARE(l.background.isValid(), Theme::all()[theme].bg.has_value());
    }

    void withoutCompositingEveryLookIsOpaque_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<double>("blur");
        QTest::addRow("glass") << 6 << 0.0;
        QTest::addRow("blurred system theme") << 0 << 0.5;
        QTest::addRow("blurred night blue") << 4 << 1.0;
    }

    void withoutCompositingEveryLookIsOpaque()
    {
        QFETCH(int, theme);
        QFETCH(double, blur);
        const PanelLook translucent = PanelLook::forTheme(Theme::all()[theme], blur, true);
        // Makes sure that there is something to take away; on a look already opaque the checks
        // after it would prove nothing.
        QVERIFY(translucent.translucent());
        const PanelLook l = translucent.opaque();
        QVERIFY(!l.translucent());
        QCOMPARE(l.opacity, 1.0);
        // Only the transparency goes. Text colours chosen for a dark panel must still fit it, so
        // the dark flag stays.
        QCOMPARE(l.dark, translucent.dark);
        // An invalid background means that the theme names none, and it has no alpha worth
        // checking.
        QVERIFY(!l.background.isValid() || l.background.alphaF() == 1.0);
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(ThemeTest)
#include "tst_theme.moc"
