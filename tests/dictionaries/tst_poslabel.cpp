/*
 * Checks how a part-of-speech name is turned into a label in the interface language. Each row
 * stores its language under uiLang in the test platform's defaults and then asks for the label of
 * a text, so the platform has to be installed before the first row runs. A last test pins the
 * sizes of the lookup tables.
 */
#include "poslabel.h"
#include "testplatform.h"

#include <QTest>

class PosLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }
    void localized_data();
    void localized();
    void tables();

private:
    TestPlatform m_platform;
};

void PosLabelTest::localized_data()
{
    QTest::addColumn<QString>("uiLang");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label"); // empty: none

    QTest::addRow("fr: English name") << "fr" << "noun" << "nom";
    QTest::addRow("fr: capitalised English name") << "fr" << "Noun" << "nom";
    QTest::addRow("fr: French name stays") << "fr" << "nom" << "";
    QTest::addRow("fr: abbreviation stays") << "fr" << "n.m." << "";
    QTest::addRow("fr: exclamation") << "fr" << "exclamation" << "interjection";
    // A trailing blank does not prevent a match, but other words around the name do, as the last
    // row shows.
    QTest::addRow("fr: trailing blank") << "fr" << "noun " << "nom";
    QTest::addRow("en: English name stays") << "en" << "noun" << "";
    QTest::addRow("en: capitalised English name stays") << "en" << "Noun" << "";
    QTest::addRow("en: French abbreviation") << "en" << "n.m." << "masc. noun";
    QTest::addRow("en: locution") << "en" << "locution" << "phrase";
    QTest::addRow("zh: simplified") << "zh" << "prefix" << u"前缀"_qs;
    QTest::addRow("zh-Hant: traditional") << "zh-Hant" << "prefix" << u"字首"_qs;
    QTest::addRow("zh-Hant: phrase") << "zh-Hant" << "phrase" << u"片語"_qs;
    QTest::addRow("unknown name") << "fr" << "gerund" << "";
    QTest::addRow("name inside a longer text") << "fr" << "a noun here" << "";
}

void PosLabelTest::localized()
{
    QFETCH(QString, uiLang);
    QFETCH(QString, text);
    QFETCH(QString, label);
    m_platform.defaults->setString(u"uiLang"_qs, uiLang);
    // value_or turns a missing label into an empty string, which is how the label column writes
    // "none".
    QCOMPARE(PosLabel::localized(text).value_or(QString()), label);
}

void PosLabelTest::tables()
{
    // The sizes are exact, so adding or removing a table entry means changing these numbers too.
    QCOMPARE(PosLabel::table().size(), 48);
    QCOMPARE(PosLabel::englishNames().size(), 22);
    QCOMPARE(PosLabel::table().value(u"noun"_qs).traditional, u"名詞"_qs);
}

QTEST_GUILESS_MAIN(PosLabelTest)
#include "tst_poslabel.moc"
