/*
 * Checks two halves of a map link: taking the place out of an answer's 📍 line, and opening a place
 * on the map site. extractPlace() hands back the remaining text plus the place or nothing. open()
 * goes to the platform's URL opener, which the test environment replaces with one that records
 * addresses, so the test can read the link back.
 */
#include "extrastestenv.h"
#include "mapslink.h"

#include <QTest>
#include <QUrlQuery>

class MapsLinkTest : public QObject
{
    Q_OBJECT
    ExtrasTestEnv env;

private slots:
    void extractPlace_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("place"); // empty: none
        const QString k = QString::fromUtf8("Kabukichō, Shinjuku, Tokyo, Japon");
        QTest::addRow("last line") << QString::fromUtf8("Un quartier.\n📍 ") + k << "Un quartier." << k;
        QTest::addRow("bold") << QString::fromUtf8("Un quartier.\n**📍 ") + k + "**" << "Un quartier." << k;
        QTest::addRow("colon") << QString::fromUtf8("A\n📍 : ") + k << "A" << k;
        QTest::addRow("dash") << QString::fromUtf8("A\n📍 — ") + k << "A" << k;
        // The first pin line gives the place and leaves the text, and a second one stays in it. A
        // first line holding just an ellipsis is dropped and the next one taken, as the row after
        // shows.
        QTest::addRow("two pin lines") << QString::fromUtf8("A\n📍 Paris\n📍 Lyon") << QString::fromUtf8("A\n📍 Lyon")
                                       << "Paris";
        QTest::addRow("an ellipsis first") << QString::fromUtf8("A\n📍 …\n📍 Lyon") << "A" << "Lyon";
        QTest::addRow("Lieu") << QString::fromUtf8("A\n📍 Lieu inconnu") << "A" << "";
        QTest::addRow("120 characters") << QString::fromUtf8("A\n📍 ") + QString(120, u'x') << "A" << QString(120, u'x');
        // 120 characters is the longest place taken; at 121 nothing is found and the line stays in
        // the text.
        QTest::addRow("121 characters") << QString::fromUtf8("A\n📍 ") + QString(121, u'x')
                                        << QString::fromUtf8("A\n📍 ") + QString(121, u'x') << "";
        QTest::addRow("the pin alone") << QString::fromUtf8("A\n📍") << QString::fromUtf8("A\n📍") << "";
        QTest::addRow("trailing blank lines") << QString::fromUtf8("A\n\n📍 Paris\n\n") << "A" << "Paris";
        QTest::addRow("no pin") << "  A  " << "A" << "";
    }
    void extractPlace()
    {
        QFETCH(QString, answer);
        QFETCH(QString, text);
        QFETCH(QString, place);
        const auto [rest, found] = MapsLink::extractPlace(answer);
        QCOMPARE(rest, text);
        QCOMPARE(found.value_or(QString()), place);
    }

    // The size is in UTF-8 bytes, so an edit that changes the text's length fails here.
    void placeInstructionIsFixed() { QCOMPARE(MapsLink::placeInstruction.toUtf8().size(), 349); }

    void openGoesThroughTheOpener()
    {
        MapsLink::open(QStringLiteral("Tour Eiffel & Co #1"));
        QCOMPARE(env.platform.urls->opened().size(), 1);
        const QUrl u = env.platform.urls->opened().first();
        QCOMPARE(u.scheme(), "https");
        QCOMPARE(u.host(), MapsLink::kHost);
        QCOMPARE(u.path(), "/");
        // The & and # must be percent-encoded in the address, or the value would be cut at the &
        // and the # would start a fragment.
        QCOMPARE(QUrlQuery(u).queryItemValue("q", QUrl::FullyDecoded), "Tour Eiffel & Co #1");
    }
};

QTEST_GUILESS_MAIN(MapsLinkTest)
#include "tst_mapslink.moc"
