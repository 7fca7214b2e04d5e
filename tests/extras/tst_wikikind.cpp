/*
 * Checks how a free-text description, in English, French or Chinese, is sorted into a kind, and
 * how kinds turn into raw names and labels. Each row of the table gives a text and the raw name
 * expected, and one shared body runs them all. The rows mostly pin which keyword wins and where in
 * a word it may match.
 */
#include "extrastestenv.h"
#include "wikikind.h"

#include <QTest>

class WikiKindTest : public QObject
{
    Q_OBJECT
    ExtrasTestEnv env;

private slots:
    void classify_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind"); // raw name; empty: none
        QTest::addRow("work before person") << "a novel by a french writer" << "work";
        QTest::addRow("event before person") << "a battle won by the king" << "event";
        QTest::addRow("warsaw after a space") << "the city of warsaw" << "event";
        // The French keyword "roman" matches as the start of "romantic", so the start of a word is
        // enough. The next row is the other half of the rule: "king" inside "viking" does not
        // count.
        QTest::addRow("roman begins romantic") << "a romantic garden" << "work";
        QTest::addRow("viking is no king") << "a viking ship" << "";
        // "plat" as the last word gives no kind, while "war" as the last word still gives event,
        // so the two keywords do not match alike.
        QTest::addRow("plat at the very end") << "un plat" << "";
        QTest::addRow("war at the very end") << "after the war" << "event";
        QTest::addRow("years with an en dash") << QString::fromUtf8("Someone (1802–1885)") << "person";
        QTest::addRow("years with a hyphen and spaces") << "Someone ( 1802 - 1885 )" << "person";
        QTest::addRow("a single year") << "Someone (1802)" << "";
        QTest::addRow("letters for years") << "Someone (abc-def)" << "";
        QTest::addRow("empty") << "" << "";
        QTest::addRow("upper case") << "Chinese Thinker" << "person";
        QTest::addRow("Chinese poet") << QString::fromUtf8("唐代诗人") << "person";
        QTest::addRow("decomposed accents") << QString::fromUtf8("e\u0301crivain francais") << "person";
        QTest::addRow("dish") << QString::fromUtf8("Spécialité culinaire de Lyon") << "dish";
        QTest::addRow("monument") << "A temple in Kyoto" << "monument";
    }
    void classify()
    {
        QFETCH(QString, text);
        QFETCH(QString, kind);
        const auto k = WikiKind::classify(text);
        // No kind becomes a null QString, which compares equal to the empty string in the table.
        QCOMPARE(k ? WikiKind::rawName(*k) : QString(), kind);
    }

    void labels()
    {
        // The label depends on the interface language, so French is set before "Personnage" is
        // expected.
        env.reset({{"uiLang", "fr"}});
        QCOMPARE(WikiKind::label(WikiInfo::Kind::Person), "Personnage");
        QCOMPARE(WikiKind::fromRaw("dish"), std::optional<WikiInfo::Kind>(WikiInfo::Kind::Dish));
        QVERIFY(!WikiKind::fromRaw("place"));
    }
};

QTEST_GUILESS_MAIN(WikiKindTest)
#include "tst_wikikind.moc"
