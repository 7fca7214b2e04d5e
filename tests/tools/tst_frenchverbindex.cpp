#include "frenchverbindex.h"

#include <QTest>

// The verbs read where they lie in the file's text: each verb's template and
// gloss, the verbs of a stem, and what makes the whole object refused.
class FrenchVerbIndexTest : public QObject
{
    Q_OBJECT

    // The stem of a template "stem:ending" leaves off as many characters as
    // its ending holds; "unknown" is no template of the tables.
    static std::optional<int> cut(const QString &templateName)
    {
        if (templateName == u"unknown")
            return std::nullopt;
        return int(templateName.section(u':', -1).size());
    }

    static std::optional<FrenchVerbIndex> read(const QByteArray &object)
    {
        const QByteArray json = "{\"v\":" + object + "}";
        return FrenchVerbIndex::read(json, 5, json.size() - 1, cut);
    }

private slots:
    void verbsAndStems()
    {
        const std::optional<FrenchVerbIndex> index = read(
            "{\"aimer\":[\"aim:er\",\"to love\"],\"finir\":[\"fin:ir\"],\"être\":[\":être\",\"to be\"],"
            "\"aimir\":[\"fin:ir\"],\"zut\":[\"unknown\"],\"rien\":[],"
            // Written decomposed, and with an escape: composed as a rest's words are.
            "\"e\u0301tudier\":[\"pri:er\"],\"h\\u00e9berger\":[\"man:ger\"]}");
        QVERIFY(index);
        QCOMPARE(index->size(), 7); // « rien » names no template: no verb
        const std::optional<FrenchVerbIndex::Verb> aimer = index->verb(QStringLiteral("aimer"));
        QVERIFY(aimer);
        QCOMPARE(aimer->templateName, QStringLiteral("aim:er"));
        QCOMPARE(aimer->gloss, QStringLiteral("to love"));
        QCOMPARE(index->verb(QStringLiteral("finir"))->gloss, QString());
        QCOMPARE(index->verb(QStringLiteral("être"))->gloss, QStringLiteral("to be"));
        QVERIFY(index->contains(QStringLiteral("étudier")));
        QVERIFY(index->contains(QStringLiteral("héberger")));
        QVERIFY(index->contains(QStringLiteral("zut")));
        for (const char *none : {"rien", "aime", "aimerr", "", "zz"})
            QVERIFY2(!index->verb(QString::fromUtf8(none)), none);

        QCOMPARE(index->withStem(QStringLiteral("aim")), QStringList({"aimer", "aimir"}));
        QCOMPARE(index->withStem(QStringLiteral("fin")), QStringList({"finir"}));
        QCOMPARE(index->withStem(QString()), QStringList({"être"}));
        QCOMPARE(index->withStem(QStringLiteral("étudi")), QStringList({"étudier"}));
        QCOMPARE(index->withStem(QStringLiteral("héber")), QStringList({"héberger"}));
        // A verb of no known template has no stem.
        QCOMPARE(index->withStem(QStringLiteral("zu")), QStringList());
        QCOMPARE(index->withStem(QStringLiteral("z")), QStringList());
        QCOMPARE(index->withStem(QStringLiteral("ai")), QStringList());
    }

    // Of two members naming one verb the later stands, its stem too.
    void laterMemberStands()
    {
        const std::optional<FrenchVerbIndex> index =
            read(R"({"parer":["pa:rer","first"],"parer":["par:er","second"]})");
        QVERIFY(index);
        QCOMPARE(index->size(), 1);
        QCOMPARE(index->verb(QStringLiteral("parer"))->gloss, QStringLiteral("second"));
        QCOMPARE(index->withStem(QStringLiteral("par")), QStringList({"parer"}));
        QCOMPARE(index->withStem(QStringLiteral("pa")), QStringList());
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("object");
        QTest::addRow("a number") << QByteArray(R"({"aimer":[1]})");
        QTest::addRow("a string") << QByteArray(R"({"aimer":"aim:er"})");
        QTest::addRow("an object") << QByteArray(R"({"aimer":{"t":"aim:er"}})");
        QTest::addRow("an array") << QByteArray(R"(["aimer"])");
        QTest::addRow("cut short") << QByteArray(R"({"aimer":["aim:er"])");
    }
    void refused()
    {
        QFETCH(QByteArray, object);
        QVERIFY(!read(object));
    }
};

QTEST_MAIN(FrenchVerbIndexTest)
#include "tst_frenchverbindex.moc"
