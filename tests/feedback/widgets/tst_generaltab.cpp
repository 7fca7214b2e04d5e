/*
 * Opens a General tab over fake services and the process-wide Settings, then works in both
 * directions: a control is moved and the stored value read, or a value is stored and the label or
 * switch read. Widgets are found by object name, so renaming one in the tab breaks its test.
 * Settings go back to their defaults before each test function, but the fakes, the hot keys and
 * the environment are shared, so tests that change those put them back themselves.
 */
#include "accessibilityfakes.h"
#include "appicon.h"
#include "formparts.h"
#include "foundation/settingsfixture.h"
#include "generaltab.h"
#include "hotkeyprefs.h"
#include "interfacelanguagepicker.h"
#include "loc.h"
#include "money.h"
#include "xdgautostartloginitem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

// The General tab over the shared settings: each control writes its
// setting, each label follows it, and values stored by hand never break it.
class GeneralTabTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;
    // Kept as a member so that a test can change the answer after the tab has been given the
    // probe.
    std::shared_ptr<FakeScreenCaptureProbe> probe = std::make_shared<FakeScreenCaptureProbe>();

    GeneralTabServices services()
    {
        GeneralTabServices s;
        s.accessibility = platform.accessibility;
        s.screenProbe = probe;
        s.loginItem = platform.loginItem;
        // Does nothing, so a click on a relaunch button cannot restart the test program.
        s.relaunch = [] {};
        return s;
    }

    static QSlider *slider(GeneralTab &tab, const char *name)
    {
        return tab.findChild<QSlider *>(QString::fromLatin1(name) + QStringLiteral("Slider"));
    }
    // A missing label gives an empty text, so the comparison fails with a readable message instead
    // of crashing on a null pointer.
    static QString label(GeneralTab &tab, const char *name)
    {
        QLabel *l = tab.findChild<QLabel *>(QString::fromLatin1(name) + QStringLiteral("Label"));
        return l ? l->text() : QString();
    }

private slots:
    void initTestCase() { platform.install(); }
    void init() { applySettings(platform, {}); }

    void sectionsInOrder()
    {
        GeneralTab tab(services());
        // These French texts are keys as well as titles: section() takes the same strings to find
        // a section.
        QCOMPARE(tab.sectionKeys(),
                 (QStringList{"Ma langue", "Autorisations", "Services en ligne", "Activation", "Langues que j'apprends",
                              "Traduire les phrases (exemples et texte surligné) en", "Orlyn", "Texte surligné",
                              "Raccourcis", "Avancé : mes unités et ma monnaie", "Icône de l'app"}));
    }

    void heightsNeverCross_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("storedMin");
        QTest::addColumn<double>("storedMax");
        // The bound being moved stops at the other, which does not give way: asked for 0.6 against
        // a maximum of 0.5, the minimum ends at 0.5.
        QTest::addRow("minimum above the maximum") << 0.0 << 0.5 << "minHeight" << 0.6 << 0.5 << 0.5;
        QTest::addRow("maximum below the minimum") << 0.5 << 0.9 << "maxHeight" << 0.4 << 0.5 << 0.5;
        QTest::addRow("minimum below the maximum") << 0.0 << 0.9 << "minHeight" << 0.3 << 0.3 << 0.9;
    }
    void heightsNeverCross()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(QString, moved);
        QFETCH(double, to);
        QFETCH(double, storedMin);
        QFETCH(double, storedMax);
        Settings &s = Settings::shared();
        s.maxHeightPct.set(maximum);
        s.minHeightPct.set(minimum);
        GeneralTab tab(services());
        QSlider *sl = slider(tab, moved.toLatin1().constData());
        QVERIFY(sl);
        // A QSlider holds whole numbers, so position() converts the height. The limits must be
        // those of the tab's own sliders, or the position would mean another height. The two
        // ranges overlap from 0.4 to 0.6, and that is where the bounds could cross.
        const FormParts::RealRange range = moved == u"minHeight" ? FormParts::RealRange{0.0, 0.6, 0.02}
                                                                 : FormParts::RealRange{0.4, 0.98, 0.02};
        sl->setValue(range.position(to));
        // The heights are built from steps of 0.02, which binary fractions cannot hold exactly, so
        // they are compared with a small tolerance.
        QVERIFY(qAbs(s.minHeightPct.get() - storedMin) < 1e-9);
        QVERIFY(qAbs(s.maxHeightPct.get() - storedMax) < 1e-9);
        // Read from the defaults as well, so that the value written is the limited one and not the
        // position asked for.
        QVERIFY(qAbs(platform.defaults->real(QStringLiteral("minHeightPct")) - storedMin) < 1e-9);
    }

    void toggleLetterClamped_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("letter");
        QTest::addRow("default") << qint64(0) << "X";
        QTest::addRow("R") << qint64(2) << "R";
        // The stored number is an index into a list of letters. Past either end it is held at the
        // nearest one: 9 gives the last letter, H, and -1 the first, X.
        QTest::addRow("9 shows H") << qint64(9) << "H";
        QTest::addRow("-1 shows X") << qint64(-1) << "X";
    }
    void toggleLetterClamped()
    {
        QFETCH(qint64, stored);
        QFETCH(QString, letter);
        Settings::shared().toggleKey.set(stored);
        GeneralTab tab(services());
        QCheckBox *enabled = tab.findChild<QCheckBox *>(QStringLiteral("enabled"));
        QVERIFY(enabled);
        // The space after the letter makes sure the shortcut ends there.
        QVERIFY2(enabled->text().contains(QStringLiteral("Ctrl+Alt+") + letter + u' '), qPrintable(enabled->text()));
        QLabel *note = tab.findChild<QLabel *>(QStringLiteral("activationNote"));
        QVERIFY(note->text().contains(QStringLiteral("Ctrl+Alt+") + letter + u' '));
        // The Mac spelling of the shortcut must not remain in the note, whatever the letter.
        QVERIFY(!note->text().contains(QStringLiteral("⌥X")));
        QLabel *list = tab.findChild<QLabel *>(QStringLiteral("shortcutList"));
        QVERIFY(list->text().split(u'\n').last().startsWith(QStringLiteral("Ctrl+Alt+") + letter + QStringLiteral(" : ")));
    }

    // A hot key changed elsewhere (the shortcuts card, the band's section)
    // is shown at once by the open tab's list.
    void shortcutListFollowsTheHotKeys_data()
    {
        QTest::addColumn<bool>("switchOff");
        QTest::addRow("another letter") << false;
        QTest::addRow("switched off") << true;
    }
    void shortcutListFollowsTheHotKeys()
    {
        QFETCH(bool, switchOff);
        GeneralTab tab(services());
        QLabel *list = tab.findChild<QLabel *>(QStringLiteral("shortcutList"));
        // The title goes through Loc::t as the tab's does, so the check does not depend on its
        // wording.
        const QString band = QStringLiteral(" : ") + Loc::t(HotKeyPrefs::def(HotKey::SubtitleBand)->title);
        QVERIFY2(list->text().contains(QStringLiteral("Ctrl+Alt+S") + band), qPrintable(list->text()));
        if (switchOff)
            HotKeyPrefs::setOn(HotKey::SubtitleBand, false);
        else
            HotKeyPrefs::setLetter(HotKey::SubtitleBand, QStringLiteral("b"));
        QVERIFY2(!list->text().contains(QStringLiteral("Ctrl+Alt+S") + band), qPrintable(list->text()));
        // The letter is set in lower case and shown in upper case. A shortcut switched off
        // disappears under either letter.
        QCOMPARE(list->text().contains(QStringLiteral("Ctrl+Alt+B") + band), !switchOff);
        // Puts the key back to what the first check found, and the open list has to follow this
        // change too.
        HotKeyPrefs::setOn(HotKey::SubtitleBand, true);
        HotKeyPrefs::setLetter(HotKey::SubtitleBand, QStringLiteral("s"));
        QVERIFY2(list->text().contains(QStringLiteral("Ctrl+Alt+S") + band), qPrintable(list->text()));
    }

    void valuesOutOfRangeShowClamped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("shown");
        // A number this large does not fit an int, so it has to be limited before it becomes a
        // slider position.
        QTest::addRow("delay 1e300") << "delay" << 1e300 << "delay" << "Délai avant la orlyn : 500 ms";
        QTest::addRow("delay -5") << "delay" << -5.0 << "delay" << "Délai avant la orlyn : 0 ms";
        // The delay is stored in seconds and shown in milliseconds: 0.1 gives 100 ms.
        QTest::addRow("default delay") << "delay" << 0.1 << "delay" << "Délai avant la orlyn : 100 ms";
        // The setting and its widgets bear different names here, popupScale and textSize, which is
        // why a row carries both.
        QTest::addRow("text size 1e300") << "popupScale" << 1e300 << "textSize" << "Taille du texte : 200 %";
        QTest::addRow("width 0.29 → 70") << "popupWidth" << 0.29 << "width" << "Largeur : 70 %";
        // Zero is shown as a word; the next row, one step up, is shown as a percentage.
        QTest::addRow("blur none") << "popupBlur" << 0.0 << "blur" << "Transparence (flou derrière la orlyn) : aucune";
        QTest::addRow("blur one step") << "popupBlur" << 0.05 << "blur" << "Transparence (flou derrière la orlyn) : 5 %";
        QTest::addRow("minimum none") << "minHeightPct" << 0.0 << "minHeight" << "Hauteur minimale : au plus juste";
        // 98 % is also the upper end of the slider's range in heightsNeverCross.
        QTest::addRow("maximum 1e300") << "maxHeightPct" << 1e300 << "maxHeight" << "Hauteur maximale : 98 % de l'écran";
    }
    void valuesOutOfRangeShowClamped()
    {
        QFETCH(QString, field);
        QFETCH(double, stored);
        QFETCH(QString, row);
        QFETCH(QString, shown);
        setField(Settings::shared(), field, stored);
        GeneralTab tab(services());
        QCOMPARE(label(tab, row.toLatin1().constData()), shown);
        QSlider *sl = slider(tab, row.toLatin1().constData());
        QVERIFY(sl->value() >= sl->minimum() && sl->value() <= sl->maximum());
        // Shown, not written back: the stored value stays until the user moves the slider.
        QCOMPARE(platform.defaults->real(field), stored);
    }

    void exampleSwitchesFollowTheLanguages()
    {
        // The mode 2 switches a language off, so Chinese alone is still learned, and it has two
        // switches, one per script. French keeps its switch although it is off: it is the
        // interface language here.
        applySettings(platform, {{"uiLang", "fr"}, {"enMode", 2}, {"thMode", 2}, {"jaMode", 2}, {"ruMode", 2},
                                 {"plMode", 2}, {"frMode", 2}});
        GeneralTab tab(services());
        QWidget *section = tab.section(QStringLiteral("Traduire les phrases (exemples et texte surligné) en"));
        QVERIFY(section);
        QStringList shown;
        // The switches of the other languages still exist in the section and are only hidden, so
        // they have to be filtered out.
        for (QCheckBox *box : section->findChildren<QCheckBox *>())
            if (!box->isHidden())
                shown << box->text();
        QCOMPARE(shown, (QStringList{"Français", "Chinois simplifié", "Chinois traditionnel"}));
        // Learning Thai again brings its switch back.
        Settings::shared().thMode.set(0);
        QVERIFY(!section->findChild<QCheckBox *>(QStringLiteral("exTH"))->isHidden());
    }

    void interfaceLanguage_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("stored");
        QTest::addRow("traditional Chinese") << QStringLiteral("中文（繁體）") << "zh-Hant";
        QTest::addRow("automatic") << QStringLiteral("Automatique (langue du système)") << "auto";
        QTest::addRow("Polish") << QStringLiteral("Polski") << "pl";
    }
    void interfaceLanguage()
    {
        QFETCH(QString, label);
        QFETCH(QString, stored);
        GeneralTab tab(services());
        QComboBox *picker = tab.interfaceLanguagePicker();
        const int index = picker->findText(label);
        QVERIFY(index >= 0);
        picker->setCurrentIndex(index);
        // Qt emits activated for a choice made by the user, not for setCurrentIndex(), so the test
        // emits it to stand in for the click.
        emit picker->activated(index);
        QCOMPARE(platform.defaults->string(QStringLiteral("uiLang")), stored);
        applySettings(platform, {});
    }

    void permissions_data()
    {
        QTest::addColumn<bool>("ax");
        QTest::addColumn<bool>("screen");
        QTest::addRow("both") << true << true;
        QTest::addRow("accessibility off") << false << true;
        QTest::addRow("screen off") << true << false;
    }
    void permissions()
    {
        QFETCH(bool, ax);
        QFETCH(bool, screen);
        // The tab is built with the opposite of what the row expects, so only a refresh can bring
        // the right lines.
        platform.accessibility->trusted = !ax;
        probe->allowed = !screen;
        GeneralTab tab(services());
        // The 2-second refresh follows what changed behind the tab.
        platform.accessibility->trusted = ax;
        probe->allowed = screen;
        // Moves the fake clock by one refresh period, so the test does not have to sit through it.
        platform.clock->advance(GeneralTab::kPermissionRefreshMs);
        QTRY_VERIFY_WITH_TIMEOUT(tab.accessibilityLine()->text().startsWith(ax ? QStringLiteral("✅ ")
                                                                               : QStringLiteral("⚠️ ")),
                                 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            tab.screenLine()->text().startsWith(screen ? QStringLiteral("✅ ") : QStringLiteral("⚠️ ")), 10000);
        QCOMPARE(tab.accessibilityButton()->isHidden(), ax);
        // Relaunching is offered as soon as either permission is lacking, while the accessibility
        // button depends on its own permission alone.
        QCOMPARE(tab.permissionsRelaunch()->isHidden(), ax && screen);
        if (!ax) {
            const int before = platform.accessibility->requests;
            tab.accessibilityButton()->click();
            QCOMPARE(platform.accessibility->requests, before + 1);
        }
        // The platform and the probe serve the whole class, and init() resets the settings only,
        // so both permissions are granted again here.
        platform.accessibility->trusted = true;
        probe->allowed = true;
    }

    void loginSwitchWritesThenRemovesTheEntry()
    {
        QTemporaryDir dir;
        auto item = std::make_shared<XdgAutostartLoginItem>(
            dir.filePath(QStringLiteral("autostart")),
            [](const QString &path, const QByteArray &bytes) {
                // The autostart folder does not exist yet in the fresh directory, and QSaveFile
                // does not create folders.
                QDir().mkpath(QFileInfo(path).path());
                QSaveFile f(path);
                // Success needs all three steps. QSaveFile puts the file in place only at
                // commit(), so a failed or short write leaves no half-written entry.
                return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
            },
            QStringLiteral("/usr/bin/orlyn"));
        GeneralTabServices s = services();
        s.loginItem = item;
        GeneralTab tab(s);
        QCheckBox *login = tab.findChild<QCheckBox *>(QStringLiteral("loginSwitch"));
        QVERIFY(login);
        QVERIFY(!login->isChecked());
        const QString entry = dir.filePath(QStringLiteral("autostart/orlyn.desktop"));
        login->click();
        QVERIFY(QFile::exists(entry));
        QVERIFY(login->isChecked());
        // The wish is stored beside the entry itself, so both are checked after each click.
        QCOMPARE(platform.defaults->object(QStringLiteral("loginWanted")), QVariant(true));
        login->click();
        QVERIFY(!QFile::exists(entry));
        QVERIFY(!login->isChecked());
        QCOMPARE(platform.defaults->object(QStringLiteral("loginWanted")), QVariant(false));
    }

    void iconChangesTheWindows()
    {
        // Starts from an icon other than the one picked below, so that the change can be seen.
        Settings::shared().appIcon.set(QStringLiteral("west"));
        AppIcon::apply();
        GeneralTab tab(services());
        tab.show();
        const qint64 before = tab.windowIcon().cacheKey();
        QComboBox *picker = tab.findChild<QComboBox *>(QStringLiteral("appIcon"));
        const int zh = picker->findData(QStringLiteral("zh"));
        picker->setCurrentIndex(zh);
        emit picker->activated(zh);
        QCOMPARE(platform.defaults->string(QStringLiteral("appIcon")), QStringLiteral("zh"));
        // An icon's cache key changes with its contents, so comparing keys tells whether two icons
        // are the same without comparing pixels.
        QVERIFY(tab.windowIcon().cacheKey() != before);
        QCOMPARE(tab.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    }

    // The money picker offers what the conversions know: its automatic row
    // names the currency they would use, each other row one they convert to.
    void currencyPickerIsTheConversionsOwn_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("automatic");
        QTest::addRow("Japan") << QByteArray("ja_JP.UTF-8") << "JPY";
        QTest::addRow("Switzerland") << QByteArray("de_CH.UTF-8") << "CHF";
        // The Brazilian real is not among the supported codes, so the automatic choice falls back
        // to the euro.
        QTest::addRow("a currency not converted") << QByteArray("pt_BR.UTF-8") << "EUR";
    }
    void currencyPickerIsTheConversionsOwn()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, automatic);
        const QByteArray before = qgetenv("LC_ALL");
        // Set before the tab is made, because the text of the automatic row is read from the tab
        // as first built.
        qputenv("LC_ALL", locale);
        Settings::shared().currency.set(QStringLiteral("auto"));
        GeneralTab tab(services());
        QComboBox *picker = tab.findChild<QComboBox *>(QStringLiteral("currency"));
        QVERIFY(picker);
        QCOMPARE(picker->count(), 1 + Money::supportedCodes().size());
        QCOMPARE(picker->itemData(0).toString(), QStringLiteral("auto"));
        QVERIFY2(picker->itemText(0).endsWith(QStringLiteral(" · ") + automatic), qPrintable(picker->itemText(0)));
        QCOMPARE(Money::homeCurrency(), automatic);
        for (int i = 1; i < picker->count(); ++i) {
            // Row 0 is the automatic one, so row i holds the supported code at i - 1.
            const QString code = Money::supportedCodes().at(i - 1);
            QCOMPARE(picker->itemData(i).toString(), code);
            QCOMPARE(picker->itemText(i), Money::pickerLabel(code));
        }
        const int gbp = picker->findData(QStringLiteral("GBP"));
        // findData() gives -1 for a missing code and 0 would be the automatic row, so a real
        // currency is above 0.
        QVERIFY(gbp > 0);
        // The current row is not moved first, so the code stored must come from the index sent
        // with the signal.
        emit picker->activated(gbp);
        QCOMPARE(platform.defaults->string(QStringLiteral("currency")), QStringLiteral("GBP"));
        QCOMPARE(Money::homeCurrency(), QStringLiteral("GBP"));
        // qgetenv gives an empty value for an unset variable as well; removing it then keeps an
        // empty LC_ALL from being left behind for later tests.
        if (before.isEmpty())
            qunsetenv("LC_ALL");
        else
            qputenv("LC_ALL", before);
    }

    void highlightIconSwitchDimmed()
    {
        Settings::shared().selectIcon.set(true);
        GeneralTab tab(services());
        QCheckBox *icon = tab.findChild<QCheckBox *>(QStringLiteral("selectIcon"));
        QVERIFY(icon->isEnabled());
        // Without the chip its icon has no use, so the box is dimmed. It stays ticked and the
        // setting keeps its value, so the user's choice is back when the chip is switched on
        // again.
        Settings::shared().selectChip.set(false);
        QVERIFY(!icon->isEnabled());
        QVERIFY(icon->isChecked());
        QCOMPARE(Settings::shared().selectIcon.get(), true);
        Settings::shared().selectChip.set(true);
        QVERIFY(icon->isEnabled());
    }
};

QTEST_MAIN(GeneralTabTest)
#include "tst_generaltab.moc"
