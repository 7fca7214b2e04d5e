/*
 * Pins down the tabs' order and the numbers they are stored under, which are not the same thing.
 * It goes through the full list, the lookups from number to position, and the round trip of the
 * chosen tab through the defaults.
 */
#include "settingstabs.h"
#include "testplatform.h"

#include <QTest>

// The tabs' order, labels and the numbers stored for them.
class SettingsTabsTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase() { m_platform.install(); }

    void orderLabelsAndTags()
    {
        QStringList labels;
        QList<int> tags;
        for (const SettingsTabInfo &t : SettingsTabs::all()) {
            labels << t.label;
            tags << int(t.tab);
        }
        QCOMPARE(labels, (QStringList{"Général", "Langues", "Mots", "Surlignés", "IA", "Compte"}));
        // Tag 6 stands fourth, between 2 and 3. Tags are what the defaults keep, so renumbering
        // them by position would make a stored choice open another tab.
        QCOMPARE(tags, (QList<int>{0, 1, 2, 6, 3, 4}));
    }

    void tagLookups_data()
    {
        QTest::addColumn<qint64>("tag");
        QTest::addColumn<int>("index");
        QTest::addRow("General") << qint64(0) << 0;
        QTest::addRow("Highlights, shown fourth") << qint64(6) << 3;
        QTest::addRow("AI, shown fifth") << qint64(3) << 4;
        QTest::addRow("Compte") << qint64(4) << 5;
        QTest::addRow("no tab carries 5") << qint64(5) << -1;
        QTest::addRow("negative") << qint64(-1) << -1;
    }

    void tagLookups()
    {
        QFETCH(qint64, tag);
        QFETCH(int, index);
        QCOMPARE(SettingsTabs::indexOf(tag), index);
        // Both lookups must agree: fromTag() is empty exactly where indexOf() gives -1.
        QCOMPARE(SettingsTabs::fromTag(tag).has_value(), index >= 0);
    }

    void storedChoice()
    {
        m_platform.defaults->remove(SettingsTabs::kStoredKey);
        QCOMPARE(SettingsTabs::stored(*m_platform.defaults), 0); // fresh config: General
        SettingsTabs::store(*m_platform.defaults, 2);
        // The key is spelled out here, so a changed kStoredKey fails the test.
        QCOMPARE(m_platform.defaults->object(QStringLiteral("settingsTab")), QVariant(qint64(2)));
        QCOMPARE(SettingsTabs::stored(*m_platform.defaults), 2);
    }
};

QTEST_GUILESS_MAIN(SettingsTabsTest)
#include "tst_settingstabs.moc"
