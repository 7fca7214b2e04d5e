/*
 * Checks how Places turns tab-separated lists of places and countries into GeoPlace values, and
 * how those values give a label and a map span. Lookups return an optional, empty when nothing
 * matches. Most slots share one Places over the test data, while kindField writes a one-line list
 * for each row and builtPlaces compares lookups in the built list with its own simple parse of the
 * same file.
 */
#include "builtdata.h"
#include "extrastestenv.h"
#include "places.h"
#include "placedetect.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

class PlacesTest : public QObject
{
    Q_OBJECT
    ExtrasTestEnv env;
    // Declared after env, so the test environment exists before the lists are opened and outlives
    // them.
    Places places{QStringLiteral(ORLYN_TEST_DATA "/extras/places.tsv"),
                  QStringLiteral(ORLYN_TEST_DATA "/extras/countries.tsv")};

private slots:
    // Qt Test calls this before every data row as well, so a language set by one label row does
    // not reach the next test.
    void init() { env.reset(); }

    void lookup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("capitalized"); // through lookupCapitalized
        QTest::addColumn<QString>("name");     // empty: none
        QTest::addRow("capitalised") << "Paris" << false << "Paris";
        QTest::addRow("lower case") << "paris" << false << "Paris";
        QTest::addRow("blanks and a comma") << " Paris, " << false << "Paris";
        QTest::addRow("proper name, capitalised") << "Paris" << true << "Paris";
        QTest::addRow("proper name, blanks") << " Paris, " << true << "Paris";
        // The same text is found by plain lookup two rows of lower case earlier; only
        // lookupCapitalized insists on the capital.
        QTest::addRow("proper name, lower case") << "paris" << true << "";
        QTest::addRow("one character") << "P" << false << "";
        QTest::addRow("punctuation") << "?!" << false << "";
        QTest::addRow("台 for 臺") << QString::fromUtf8("台北") << false << "Taipei";
        // Han characters have no case, so the capital rule must let them through, while lower-case
        // Cyrillic below is refused.
        QTest::addRow("Han needs no capital") << QString::fromUtf8("台北") << true << "Taipei";
        QTest::addRow("lower-case Cyrillic") << QString::fromUtf8("киев") << true << "";
        QTest::addRow("capital Cyrillic") << QString::fromUtf8("Киев") << true << QString::fromUtf8("Киев");
        // This key and the next belong to malformed lines, which must yield no place rather than
        // one with wrong fields.
        QTest::addRow("seven fields") << "lyon" << false << "";
        QTest::addRow("latitude not a number") << "badlat" << false << "";
        // The country wins over a place with the same key; rows() confirms it by the kind 'n'.
        QTest::addRow("a key shared with a country") << "japon" << false << "Japon";
        QTest::addRow("a country in Japanese") << QString::fromUtf8("日本") << false << QString::fromUtf8("日本");
    }
    void lookup()
    {
        QFETCH(QString, text);
        QFETCH(bool, capitalized);
        QFETCH(QString, name);
        const std::optional<GeoPlace> p = capitalized ? places.lookupCapitalized(text) : places.lookup(text);
        // A miss becomes a null QString, which compares equal to the empty expected name, so one
        // comparison covers hits and misses.
        QCOMPARE(p ? p->name : QString(), name);
    }

    void rows()
    {
        // The optionals are dereferenced directly, so these keys have to stay in the test data.
        QCOMPARE(places.lookup("nice")->kind, QChar(u'c'));
        QCOMPARE(places.lookup("bigtown")->pop, 0);
        QCOMPARE(places.lookup("japon")->kind, QChar(u'n'));
        QCOMPARE(places.lookup("paris")->pop, 2138551);
        QVERIFY(places.count() > 10);
    }

    void label_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        // In French the country's name is already "Japon", so it is shown once; English adds its
        // own word after the dot. For a town, the part after the dot is the country, not a
        // translation of the town.
        QTest::addRow("a country in French") << "fr" << "japon" << "Japon";
        QTest::addRow("a country in English") << "en" << "japon" << QString::fromUtf8("Japon · Japan");
        QTest::addRow("a town in simplified Chinese") << "zh" << "paris" << QString::fromUtf8("Paris · 法国");
    }
    void label()
    {
        QFETCH(QString, ui);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The language has to be set before label() is called, since the expected text depends on
        // it.
        env.reset({{"uiLang", ui}});
        QCOMPARE(places.lookup(key)->label(), expected);
    }

    void spanMeters_data()
    {
        QTest::addColumn<QChar>("kind");
        QTest::addColumn<double>("area");
        QTest::addColumn<qint64>("pop");
        QTest::addColumn<double>("expected");
        QTest::addRow("country of 0 km²") << QChar(u'n') << 0.0 << qint64(0) << 300000.0;
        // The square root of 10,000,000 km² is about 3162.278 km, and 1.6 times that is 5,059,644
        // m. For 100,000,000 km² the same sum gives 16,000,000 m, which is held at 9,000,000; an
        // area of 0 still gets 300,000.
        QTest::addRow("country of 10,000,000 km²") << QChar(u'n') << 1e7 << qint64(0) << 5059644.0;
        QTest::addRow("country of 100,000,000 km²") << QChar(u'n') << 1e8 << qint64(0) << 9000000.0;
        QTest::addRow("region") << QChar(u'r') << 0.0 << qint64(0) << 350000.0;
        // The boundary is inclusive: exactly 2,000,000 people keep the 30 km span, and one more
        // person doubles it.
        QTest::addRow("2,000,000 people") << QChar(u'c') << 0.0 << qint64(2000000) << 30000.0;
        QTest::addRow("2,000,001 people") << QChar(u'c') << 0.0 << qint64(2000001) << 60000.0;
    }
    void spanMeters()
    {
        QFETCH(QChar, kind);
        QFETCH(double, area);
        QFETCH(qint64, pop);
        QFETCH(double, expected);
        GeoPlace p;
        p.kind = kind;
        p.area = area;
        p.pop = pop;
        // The expected figures are rounded to whole metres, hence the tolerance of one metre.
        QVERIFY2(std::abs(p.spanMeters() - expected) < 1, qPrintable(QString::number(p.spanMeters())));
    }

    // The kind field as bytes: a byte-order mark alone is no kind.
    void kindField_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QChar>("kind");
        QTest::addRow("empty") << QByteArray() << QChar(u'c');
        QTest::addRow("a country") << QByteArray("n") << QChar(u'n');
        QTest::addRow("a byte-order mark") << QByteArray("\xEF\xBB\xBF") << QChar(u'c');
        // The hex escape ends at "n" because that is not a hex digit. A letter from a to f there,
        // such as the kind "c", would be read as part of the escape.
        QTest::addRow("a mark before the kind") << QByteArray("\xEF\xBB\xBFn") << QChar(u'n');
    }
    void kindField()
    {
        QFETCH(QByteArray, field);
        QFETCH(QChar, kind);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("places.tsv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Eight fields: the tab before the line end supplies an empty last one. Without it the
        // line would have seven and the lookup would find nothing.
        file.write("tours\t" + field + "\t47.39\t0.68\t136463\tTours\tFR\t\n");
        // Closing flushes the line to disk before Places opens the file by name.
        file.close();
        // Declared after dir, so it is destroyed before the temporary directory is removed.
        Places some(file.fileName(), QStringLiteral(ORLYN_TEST_DATA "/extras/countries.tsv"));
        const std::optional<GeoPlace> p = some.lookup(QStringLiteral("tours"));
        QVERIFY(p);
        QCOMPARE(p->kind, kind);
        QCOMPARE(p->name, QStringLiteral("Tours"));
    }

    // The gazetteer the build makes answers as its lines say: for everyday
    // place names, the fields of the key's last line.
    void builtPlaces_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *name : {"Paris", "London", "Lyon", "New York", "Marseille", "Chicago", "Kyoto", "Bangkok",
                                 "Warszawa", "北京", "上海", "東京", "大阪", "Москва", "Санкт-Петербург", "กรุงเทพมหานคร"})
            QTest::addRow("%s", name) << QString::fromUtf8(name);
    }
    void builtPlaces()
    {
        QFETCH(QString, text);
        REQUIRE_BUILT_DATA(QStringLiteral("places.tsv"));
        // Parsed once and shared by all rows. insert() replaces an earlier value, so the last line
        // of a repeated key stays. Pieces with fewer than eight fields are passed over, such as
        // the empty one after the final line break. A file that cannot be opened leaves the hash
        // empty, which the next check reports.
        static const QHash<QByteArray, QByteArrayList> lines = [] {
            QHash<QByteArray, QByteArrayList> byKey;
            QFile f(QStringLiteral(ORLYN_BUILT_DATA "/places.tsv"));
            if (f.open(QIODevice::ReadOnly))
                for (const QByteArray &line : f.readAll().split('\n'))
                    if (const QByteArrayList fields = line.split('\t'); fields.size() >= 8)
                        byKey.insert(fields.at(0), fields);
            return byKey;
        }();
        QVERIFY2(!lines.isEmpty(), "the built places list holds no line");
        // The countries path names no real list, so a country cannot take over a shared key and
        // the answers come from places.tsv alone.
        static Places built(QStringLiteral(ORLYN_BUILT_DATA "/places.tsv"), QStringLiteral("/nonexistent"));
        // The hash is keyed by the file's raw bytes, so "New York" is looked up as "new york";
        // Places gets the text unfolded and has to do this itself.
        const QByteArrayList fields = lines.value(text.toLower().toUtf8());
        QVERIFY2(!fields.isEmpty(), "a place every reader meets");
        const std::optional<GeoPlace> p = built.lookup(text);
        QVERIFY(p);
        QCOMPARE(p->kind, QChar::fromLatin1(fields.at(1).at(0)));
        // QCOMPARE compares doubles with a small relative tolerance, so tiny parsing differences
        // do not fail the row.
        QCOMPARE(p->lat, fields.at(2).toDouble());
        QCOMPARE(p->lon, fields.at(3).toDouble());
        QCOMPARE(p->pop, fields.at(4).toLongLong());
        QCOMPARE(p->name, QString::fromUtf8(fields.at(5)));
        QCOMPARE(p->cc, QString::fromUtf8(fields.at(6)));
        QCOMPARE(p->admin, QString::fromUtf8(fields.at(7)));
    }

    void spansFromTheFile()
    {
        // The same two city spans as in spanMeters, but with the values read from the list instead
        // of set by hand, so a population lost in parsing would show here.
        QCOMPARE(places.lookup("megacity")->spanMeters(), 60000.0);
        QCOMPARE(places.lookup("midcity")->spanMeters(), 30000.0);
    }
};

QTEST_GUILESS_MAIN(PlacesTest)
#include "tst_places.moc"
