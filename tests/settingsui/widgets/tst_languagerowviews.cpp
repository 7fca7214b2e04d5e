#include "foundation/settingsfixture.h"
#include "languagerowviews.h"

#include <QLabel>
#include <QTest>

// The rows offered for one language: each shows its setting and writes it.
class LanguageRowViewsTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

private slots:
    void initTestCase() { platform.install(); }
    void init() { applySettings(platform, {}); }

    // Ticked while read; cleared stores off; ticked again reads on hover,
    // whatever mode it had before.
    void learnToggleAndSwitch_data()
    {
        QTest::addColumn<qint64>("mode");
        QTest::addColumn<bool>("ticked");
        QTest::addRow("on hover") << qint64(0) << true;
        QTest::addRow("with the hold key") << qint64(1) << true;
        QTest::addRow("off") << qint64(2) << false;
    }
    void learnToggleAndSwitch()
    {
        QFETCH(qint64, mode);
        QFETCH(bool, ticked);
        Settings &s = Settings::shared();
        s.thMode.set(mode);
        LearnToggle toggle(QStringLiteral("Thaï"), QStringLiteral("th"));
        LanguageSwitch sw(QStringLiteral("Thaï"), QStringLiteral("th"));
        QCOMPARE(toggle.isChecked(), ticked);
        QCOMPARE(sw.toggle()->isChecked(), ticked);
        QCOMPARE(sw.note()->text(), ticked ? QStringLiteral("Activée : Orlyn traduit cette langue.")
                                           : QStringLiteral("Désactivée : Orlyn ignore cette langue."));
        toggle.click();
        QCOMPARE(s.thMode.get(), ticked ? qint64(2) : qint64(0));
        // The switch follows what the box wrote.
        QCOMPARE(sw.toggle()->isChecked(), !ticked);
        sw.toggle()->click();
        QCOMPARE(s.thMode.get(), ticked ? qint64(0) : qint64(2));
        QCOMPARE(toggle.isChecked(), ticked);
    }

    void modePickerNamesTheHoldKey_data()
    {
        QTest::addColumn<qint64>("modifier");
        QTest::addColumn<QString>("second");
        QTest::addRow("Alt") << qint64(0) << "Avec la touche maintenue (Alt)";
        QTest::addRow("Ctrl") << qint64(1) << "Avec la touche maintenue (Ctrl)";
    }
    void modePickerNamesTheHoldKey()
    {
        QFETCH(qint64, modifier);
        QFETCH(QString, second);
        Settings &s = Settings::shared();
        s.modifier.set(modifier);
        s.frMode.set(1);
        ModePicker picker(QStringLiteral("fr"));
        QCOMPARE(picker.currentIndex(), 1);
        QCOMPARE(picker.itemText(1), second);
        emit picker.activated(2);
        QCOMPARE(s.frMode.get(), qint64(2));
        s.modifier.set(0);
    }

    void dictionaryPicker()
    {
        Settings &s = Settings::shared();
        s.dictEN.set(QStringLiteral("WordNet"));
        DictionaryPicker picker(QStringLiteral("en"), {QStringLiteral("GCIDE"), QStringLiteral("WordNet")});
        QCOMPARE(picker.itemText(0), QStringLiteral("Automatique"));
        QCOMPARE(picker.currentText(), QStringLiteral("WordNet"));
        emit picker.activated(0);
        QCOMPARE(s.dictEN.get(), QString());
        emit picker.activated(1);
        QCOMPARE(platform.defaults->string(QStringLiteral("dictEN")), QStringLiteral("GCIDE"));
    }
};

QTEST_MAIN(LanguageRowViewsTest)
#include "tst_languagerowviews.moc"
