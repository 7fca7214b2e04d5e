#include "jsonskim.h"

#include <QTest>

// Every text JSON allows, the skim takes whole, and every one it does not,
// the skim refuses (where Qt's reader is lenient too: an unknown escape, a
// raw control character, "1."): the conjugation file's verbs are read where
// they lie on the skim's word alone.
class JsonSkimTest : public QObject
{
    Q_OBJECT

private slots:
    void valueAsJsonAllows_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("taken");
        for (const char *text :
             {"{\"a\":[\"b\",\"c\"],\"d\":{}}", "[1, -2.5e+3, true, false, null, \"x\"]", "{ \"a\" : [ ] , \"b\" : [ {} ] }",
              "[\"\\u00e9\\n\\\"\\\\\\/\"]", "{\"é\":[\"ü\"]}", "[0.5, 1E9, -0]"})
            QTest::addRow("%s", text) << QByteArray(text) << true;
        QTest::addRow("nested deep") << QByteArray(1000, '[') + QByteArray(1000, ']') << true;
        for (const char *text :
             {"{\"a\":[\"b\",]}", "{\"a\" \"b\"}", "[\"\\x\"]", "[\"\\u12G4\"]", "[\"a\tb\"]", "[\"a", "[1.]", "[-]",
              "[1e]", "[tru]", "{\"a\":1,}", "{,}", "[,1]", "{\"a\":1 \"b\":2}", "{1:2}", "[[[]]", "[01]"})
            QTest::addRow("%s", text) << QByteArray(text) << false;
        QTest::addRow("nested too deep") << QByteArray(1100, '[') + QByteArray(1100, ']') << false;
    }
    void valueAsJsonAllows()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, taken);
        QCOMPARE(JsonSkim::skipValue(text, 0) == text.size(), taken);
    }

    // Each member with its name and value, where they lie.
    void membersWhereTheyLie()
    {
        const QByteArray text = " {\"t\": {\"x\":[1]}, \"v\" :[\"a\",\"b\"] } ";
        QStringList seen;
        const qsizetype past = JsonSkim::members(text, 1, [&](JsonSkim::Span name, JsonSkim::Span value) {
            seen << QString::fromUtf8(text.sliced(name.begin, name.end - name.begin)) + u'='
                    + QString::fromUtf8(text.sliced(value.begin, value.end - value.begin));
            return true;
        });
        QCOMPARE(past, text.size() - 1);
        QCOMPARE(seen, QStringList({"\"t\"={\"x\":[1]}", "\"v\"=[\"a\",\"b\"]"}));
        // A member refused is the object refused.
        QCOMPARE(JsonSkim::members(text, 1, [](JsonSkim::Span, JsonSkim::Span) { return false; }), -1);
    }

    void stringsDecoded_data()
    {
        QTest::addColumn<QByteArray>("quoted");
        QTest::addColumn<QString>("text");
        QTest::addRow("plain") << QByteArray("\"aimer\"") << QStringLiteral("aimer");
        QTest::addRow("accented") << QByteArray("\"être\"") << QStringLiteral("être");
        QTest::addRow("escaped") << QByteArray("\"\\u00eatre \\\"x\\\"\"") << QStringLiteral("être \"x\"");
        QTest::addRow("empty") << QByteArray("\"\"") << QString();
    }
    void stringsDecoded()
    {
        QFETCH(QByteArray, quoted);
        QFETCH(QString, text);
        bool escaped = false;
        QCOMPARE(JsonSkim::skipString(quoted, 0, &escaped), quoted.size());
        QCOMPARE(escaped, quoted.contains('\\'));
        QCOMPARE(JsonSkim::string(quoted), text);
    }
};

QTEST_MAIN(JsonSkimTest)
#include "tst_jsonskim.moc"
