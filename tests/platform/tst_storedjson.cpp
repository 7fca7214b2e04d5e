#include "storedjson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// A stored JSON file read as written: a string that begins with U+FEFF,
// written raw as Qt writes it, keeps it; the file's own byte-order mark and
// everything else read as Qt reads them.
class StoredJsonTest : public QObject
{
    Q_OBJECT

private slots:
    void readAsWritten_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text"); // the first string of the array; "-": not read
        const QString mark(QChar(0xFEFF));
        QTest::addRow("a string starting with one") << QByteArray("[\"\xEF\xBB\xBFrue\"]") << mark + u"rue"_qs;
        QTest::addRow("two of them") << QByteArray("[\"\xEF\xBB\xBF\xEF\xBB\xBF\"]") << mark + mark;
        QTest::addRow("one inside") << QByteArray("[\"a\xEF\xBB\xBF\"]") << u"a"_qs + mark;
        QTest::addRow("escaped") << QByteArray("[\"\\ufeffrue\"]") << mark + u"rue"_qs;
        QTest::addRow("the file's own mark") << QByteArray("\xEF\xBB\xBF[\"rue\"]") << u"rue"_qs;
        QTest::addRow("the file's mark and a string's") << QByteArray("\xEF\xBB\xBF[\"\xEF\xBB\xBFrue\"]")
                                                        << mark + u"rue"_qs;
        QTest::addRow("a mark between values") << QByteArray("[\"a\",\xEF\xBB\xBF\"b\"]") << u"-"_qs;
        QTest::addRow("none") << QByteArray("[\"caf\xC3\xA9\"]") << u"café"_qs;
    }
    void readAsWritten()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QJsonParseError error;
        const QJsonDocument doc = StoredJson::parse(file, &error);
        const bool read = error.error == QJsonParseError::NoError;
        QCOMPARE(read ? doc.array().first().toString() : u"-"_qs, text);
    }

    // What Qt writes of an object whose keys and values begin with U+FEFF
    // is read back the same.
    void roundTrip()
    {
        const QString mark(QChar(0xFEFF));
        QJsonObject object;
        object.insert(mark + u"clé"_qs, mark + u"nom — street · verbe — pave"_qs);
        object.insert(u"list"_qs, QJsonArray{mark, mark + mark + u"x"_qs, u"y"_qs + mark});
        for (const auto format : {QJsonDocument::Compact, QJsonDocument::Indented}) {
            QJsonParseError error;
            const QJsonDocument back = StoredJson::parse(QJsonDocument(object).toJson(format), &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(back.object(), object);
        }
    }
};

QTEST_GUILESS_MAIN(StoredJsonTest)
#include "tst_storedjson.moc"
