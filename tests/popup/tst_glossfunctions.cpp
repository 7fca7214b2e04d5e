/*
 * Checks how a gloss is cut down to its first meaning, and when a Chinese equivalent falls back to
 * a given text or stays empty. The second depends on the interface language, which the test writes
 * into the shared platform's settings before the call, so the platform has to be installed first.
 */
#include "glossfunctions.h"
#include "testplatform.h"

#include <QTest>

class GlossFunctionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void firstGloss_data()
    {
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("first");
        QTest::addRow("semicolon") << " house ; home" << 20 << "house";
        QTest::addRow("comma") << "house, home" << 20 << "house";
        QTest::addRow("slash") << "\thouse/home" << 20 << "house";
        // The first 12 characters end in the blank after "house"; cutting there leaves 11 and the
        // ellipsis.
        QTest::addRow("long with blanks: cut before the last blank")
            << "a big house by the sea shore" << 12 << QStringLiteral("a big house…");
        // The ellipsis comes on top of the limit: 12 letters and one sign more.
        QTest::addRow("long without blanks in the first 12")
            << "abcdefghijklmnopqrstuvwxyz0123" << 12 << QStringLiteral("abcdefghijkl…");
        QTest::addRow("begins with a comma") << ", house" << 12 << "";
        // Each of these characters takes two UTF-16 units, so a cut after 3 units would split the
        // second one.
        QTest::addRow("characters, not code units") << QStringLiteral("𠀀𠀁𠀂𠀃") << 3 << QStringLiteral("𠀀𠀁𠀂…");
    }

    void firstGloss()
    {
        QFETCH(QString, gloss);
        QFETCH(int, max);
        QFETCH(QString, first);
        QCOMPARE(Gloss::firstGloss(gloss, max), first);
    }

    void chineseEquivalent_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QString>("modelLang");
        QTest::addColumn<QString>("result");
        QTest::addRow("Japanese word: fallback") << "zh" << "ja" << "fallback";
        QTest::addRow("no language counts as Chinese: fallback") << "fr" << "" << "fallback";
        QTest::addRow("French word, French interface: nothing") << "fr" << "fr" << "";
        QTest::addRow("French word, English interface: fallback") << "en" << "fr" << "fallback";
        QTest::addRow("French word unknown, Chinese interface: nothing") << "zh" << "fr" << "";
    }

    void chineseEquivalent()
    {
        QFETCH(QString, uiLang);
        QFETCH(QString, modelLang);
        QFETCH(QString, result);
        // Set anew for each row, since the value from the row before is still there.
        m_platform.defaults->setString(QStringLiteral("uiLang"), uiLang);
        // The word is the same in every row, so the two languages alone decide the result.
        QCOMPARE(Gloss::chineseEquivalent(modelLang, QStringLiteral("zzyzxqw"), QStringLiteral("fallback")), result);
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(GlossFunctionsTest)
#include "tst_glossfunctions.moc"
