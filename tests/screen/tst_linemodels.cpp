/*
 * Checks which recognition models LineModels names and in which order, from three sides: one pass
 * over a line, the set of languages switched on, and the grouping of models for a region. All the
 * calls are plain functions of their arguments, so nothing is installed or shared between rows.
 * Whole lists are compared, which makes the order of the models part of what is tested.
 */
#include "linemodels.h"
#include "snapshotof.h"

#include <QTest>

// Which recognition models a line needs, for the pointer's passes, the
// subtitle band and the region capture alike.
class LineModelsTest : public QObject
{
    Q_OBJECT

private slots:
    void aPassReadsItsModels_data()
    {
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("latin");
        QTest::addColumn<QStringList>("models");
        // Both Chinese models are wanted whichever script the reader uses; the script only decides
        // which of them comes first.
        QTest::addRow("Chinese, simplified reader") << "zh" << "zh-Hans" << QStringList()
                                                    << QStringList{"zh-Hans", "zh-Hant"};
        QTest::addRow("Chinese, traditional reader") << "zh" << "zh-Hant" << QStringList()
                                                     << QStringList{"zh-Hant", "zh-Hans"};
        // A Thai or Russian pass brings the English model as well, and the Chinese script given
        // here has no effect on it.
        QTest::addRow("Thai, with English") << "th" << "zh-Hans" << QStringList() << QStringList{"th-TH", "en-US"};
        QTest::addRow("Russian, with English") << "ru" << "zh-Hans" << QStringList() << QStringList{"ru-RU", "en-US"};
        QTest::addRow("Japanese") << "ja" << "zh-Hans" << QStringList() << QStringList{"ja-JP"};
        // An empty list of Latin languages means no restriction, so all three models are returned,
        // not none.
        QTest::addRow("Latin, every language") << "latin" << "zh-Hans" << QStringList()
                                               << QStringList{"fr-FR", "en-US", "pl-PL"};
        // The reader lists Polish before French, but the models come out in the fixed order
        // French, English, Polish with the unread one left out.
        QTest::addRow("Latin, those read") << "latin" << "zh-Hans" << QStringList{"pl", "fr"}
                                           << QStringList{"fr-FR", "pl-PL"};
    }
    void aPassReadsItsModels()
    {
        QFETCH(QString, pass);
        QFETCH(QString, script);
        QFETCH(QStringList, latin);
        OcrReader reader;
        reader.chineseScript = script;
        reader.latin = latin;
        QTEST(LineModels::ofPass(pass, reader), "models");
    }

    // What the subtitle band reads: every language on, each with its own
    // model only, the user's Chinese script first.
    void theLanguagesReadNeedTheirOwnModels_data()
    {
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("models");
        QTest::addRow("every language") << QStringList{"zh", "th", "ja", "ru", "fr", "en", "pl"} << "zh-Hans"
                                        << QStringList{"zh-Hans", "zh-Hant", "th-TH", "ja-JP", "ru-RU", "fr-FR",
                                                       "en-US", "pl-PL"};
        QTest::addRow("a traditional reader of French") << QStringList{"zh", "fr"} << "zh-Hant"
                                                        << QStringList{"zh-Hant", "zh-Hans", "fr-FR"};
        // Unlike a pass, this list adds no English to Thai or Russian: en-US appears only when
        // English itself is on.
        QTest::addRow("Thai and Russian bring no English") << QStringList{"th", "ru"} << "zh-Hans"
                                                           << QStringList{"th-TH", "ru-RU"};
        QTest::addRow("nothing on") << QStringList() << "zh-Hans" << QStringList();
    }
    void theLanguagesReadNeedTheirOwnModels()
    {
        QFETCH(QStringList, on);
        QFETCH(QString, script);
        QTEST(LineModels::ofLanguagesRead(snapshotOf(on), script), "models");
    }

    void aRegionReadsTheChineseScriptsTogether()
    {
        // The two Chinese models are gathered into the first group although others stand before
        // and between them; each other model keeps its own group, in the order given. The
        // parentheses around the expected list keep the macro from splitting it at its commas.
        QCOMPARE(LineModels::regionGroups({"en-US", "zh-Hans", "ja-JP", "zh-Hant"}),
                 (QList<QStringList>{{"zh-Hans", "zh-Hant"}, {"en-US"}, {"ja-JP"}}));
        QCOMPARE(LineModels::regionGroups({"fr-FR"}), (QList<QStringList>{{"fr-FR"}}));
        // No models give no groups at all, not one empty group.
        QCOMPARE(LineModels::regionGroups({}), QList<QStringList>());
    }
};

QTEST_APPLESS_MAIN(LineModelsTest)
#include "tst_linemodels.moc"
