/*
 * Runs Geocoder::parse() on literal JSON answers, with no network, and checks the latitude and the
 * span in metres that come out. The span follows the result's bounding box, held between 8000 and
 * 4000000 metres, and is 2500000 when there is no box. An answer without a usable place must come
 * back as an empty optional.
 */
#include "geocoder.h"

#include <QTest>

// The place search's answer, as the map view reads it.
class GeocoderTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("span");
        QTest::addRow("a town") << QByteArray(R"([{"lat":"48.85","lon":"2.35","display_name":"Paris, France",)"
                                              R"("boundingbox":["48.80","48.90","2.22","2.47"]}])")
                                << true << 48.85 << 16650.0;
        // A box 0.001 degree high is about 111 m, so the span is raised to the floor of 8000.
        QTest::addRow("a small box is raised") << QByteArray(R"([{"lat":"1","lon":"2","boundingbox":["1","1.001","2","2.001"]}])")
                                               << true << 1.0 << 8000.0;
        QTest::addRow("a huge box is capped") << QByteArray(R"([{"lat":"0","lon":"0","boundingbox":["-80","80","-170","170"]}])")
                                              << true << 0.0 << 4000000.0;
        QTest::addRow("no box") << QByteArray(R"([{"lat":"1","lon":"2"}])") << true << 1.0 << 2500000.0;
        QTest::addRow("nothing found") << QByteArray("[]") << false << 0.0 << 0.0;
        QTest::addRow("not an array") << QByteArray(R"({"lat":"1"})") << false << 0.0 << 0.0;
        // A latitude beyond 90 is not clamped: the answer counts as no place.
        QTest::addRow("latitude out of range") << QByteArray(R"([{"lat":"91","lon":"2"}])") << false << 0.0 << 0.0;
        QTest::addRow("latitude not a number") << QByteArray(R"([{"lat":"north","lon":"2"}])") << false << 0.0 << 0.0;
    }
    void parse()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, found);
        QFETCH(double, lat);
        QFETCH(double, span);
        const std::optional<GeocodedPlace> p = Geocoder::parse(body);
        QCOMPARE(p.has_value(), found);
        // The comparison above has agreed that nothing was expected, and there is no place to
        // read.
        if (!p)
            return;
        QCOMPARE(p->lat, lat);
        QVERIFY2(std::abs(p->spanMeters - span) < 1, qPrintable(QString::number(p->spanMeters)));
    }
};

QTEST_GUILESS_MAIN(GeocoderTest)
#include "tst_geocoder.moc"
