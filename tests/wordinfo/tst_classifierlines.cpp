/*
 * Checks what is built from a classifier detail such as « cl. 本 »: counted phrases with pinyin and
 * gloss, the label shown in each interface language, and example sentences. The platform and the
 * dictionary are set up once and shared by the tests. The interface language is shared state too,
 * so the tests that depend on it set it themselves before calling.
 */
#include "classifierlines.h"

#include "cedict.h"
#include "testplatform.h"

#include <QtTest>

using NatureInfo::ClassifierLine;
Q_DECLARE_METATYPE(QList<ClassifierLine>)

class ClassifierLinesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; if the dictionary does not load, Qt Test runs none of them.
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        m_dict.load(QStringLiteral(ORLYN_TEST_DATA "/wordinfo/cedict-classifiers.txt"), QString());
        QVERIFY(m_dict.loaded());
    }

    void lines_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QList<ClassifierLine>>("lines");
        // 一 changes tone with the syllable after it: yì before third-tone běn, yí before
        // fourth-tone cè, gè or bù in the rows below.
        QTest::addRow("本 and 书, the noun read shū not Shū")
            << "cl. 本" << "书" << QList<ClassifierLine>{{"一本书", "yì běn shū", "books, periodicals, files etc"}};
        // The slash separates classifiers, and each gives its own line, in the order written.
        QTest::addRow("two classifiers, a note in parentheses")
            << "cl. 本 / 册" << "书"
            << QList<ClassifierLine>{{"一本书", "yì běn shū", "books, periodicals, files etc"},
                                     {"一册书", "yí cè shū", "books, or volumes of a book"}};
        QTest::addRow("个 in fourth tone: yí gè")
            << "cl. 个" << "人"
            << QList<ClassifierLine>{{"一个人", "yí gè rén", "used before a noun that has no specific classifier"}};
        // The reading bù is found but no classifier gloss, so only the last field is empty.
        QTest::addRow("a classifier without a classifier gloss") << "cl. 部" << "书"
                                                                 << QList<ClassifierLine>{{"一部书", "yí bù shū", ""}};
        // The unknown reading is left out without a placeholder, and 一 falls back to yì: « yì shū
        // » has two syllables for three characters.
        QTest::addRow("a classifier missing from the dictionary")
            << "cl. 张" << "书" << QList<ClassifierLine>{{"一张书", "yì shū", ""}};
        // Without the « cl. » mark the detail gives no lines at all.
        QTest::addRow("not a classifier detail") << "flat objects, sheet" << "张" << QList<ClassifierLine>{};
    }
    void lines()
    {
        QFETCH(QString, detail);
        QFETCH(QString, word);
        QTEST(NatureInfo::classifierLines(detail, word, m_dict), "lines");
    }

    // The chip of a counted noun ("nom · cl. 本") names the classifier in
    // every interface's language; another detail shows as it is.
    void classifierMarkInEveryInterface_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("shown");
        QTest::addRow("French") << "fr" << u"cl. 本 / 册"_qs;
        QTest::addRow("English") << "en" << u"cl. 本 / 册"_qs;
        QTest::addRow("Russian") << "ru" << u"сч. сл. 本 / 册"_qs;
        QTest::addRow("Polish") << "pl" << u"klas. 本 / 册"_qs;
        QTest::addRow("simplified Chinese") << "zh" << u"量词 本 / 册"_qs;
        QTest::addRow("Thai") << "th" << u"ลักษณนาม 本 / 册"_qs;
    }
    void classifierMarkInEveryInterface()
    {
        QFETCH(QString, ui);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        // Only the mark is translated; the classifiers after it stay as they are. The language is
        // read at the call, so the same detail can be shown in another one later.
        const QString shown = NatureInfo::shownDetail(QStringLiteral("cl. 本 / 册"));
        const QString other = NatureInfo::shownDetail(QStringLiteral("masculin"));
        // Put back before the comparisons, because a failing one returns at once and would leave
        // the language changed for the next tests.
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        QTEST(shown, "shown");
        QCOMPARE(other, QStringLiteral("masculin"));
    }

    void emptyDictionaryGivesBareLines()
    {
        const CEDict empty;
        // The noun has no reading either, so just the fallback yì for 一 is left.
        QCOMPARE(NatureInfo::classifierLines(QStringLiteral("cl. 本"), QStringLiteral("书"), empty),
                 (QList<ClassifierLine>{{"一本书", "yì", ""}}));
    }

    void exampleForms()
    {
        // 两, 几 and 这 come with their traditional forms 兩, 幾 and 這, so sentences in both scripts
        // can match. The other four are written the same in both.
        QCOMPARE(NatureInfo::classifierForms(QStringLiteral("本")),
                 (QStringList{"一本", "两本", "兩本", "三本", "几本", "幾本", "这本", "這本", "那本", "每本"}));
    }

    void examplesPreferTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstTranslation");
        QTest::addRow("French") << "fr" << "我有三本书了。" << "J'ai trois livres.";
        QTest::addRow("Russian reads English") << "ru" << "一本书。" << "A book.";
    }
    void examplesPreferTheInterfaceLanguage()
    {
        QFETCH(QString, ui);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        QStringList askedForms;
        // Plays the source of sentences: it notes the forms asked for, ignores the language and
        // returns at most limit of its twelve rows.
        const NatureInfo::ExampleRows rows = [&](const QStringList &forms, const QString &lang, int limit) {
            askedForms = forms;
            QList<NatureInfo::ExampleRow> r;
            r.append({QStringLiteral("一本书。"), {{QStringLiteral("en"), QStringLiteral("A book.")}}});
            r.append({QStringLiteral("我有三本书了。"), {{QStringLiteral("fr"), QStringLiteral("J'ai trois livres.")},
                                                       {QStringLiteral("en"), QStringLiteral("I have three books.")}}});
            for (int i = 0; i < 10; ++i)
                r.append({QStringLiteral("这本书很长很长很长。"), {}});
            Q_UNUSED(lang);
            return r.mid(0, limit);
        };
        const auto pairs = NatureInfo::examples(QStringLiteral("本"), rows);
        QCOMPARE(askedForms.size(), 10);
        // The twelve rows hold three different sentences, and three pairs come back.
        QCOMPARE(pairs.size(), 3);
        // In French the second row moves to the front, as it alone has a French translation. No
        // row has Russian, so English serves, and 一本书。 stays first in the source's order.
        QTEST(pairs.first().first, "first");
        QTEST(pairs.first().second, "firstTranslation");
        // A sentence without a translation is still given, after the translated ones, with an
        // empty second part.
        QCOMPARE(pairs.last().second, QString());
    }

private:
    TestPlatform m_platform;
    CEDict m_dict;
};

QTEST_GUILESS_MAIN(ClassifierLinesTest)
#include "tst_classifierlines.moc"
