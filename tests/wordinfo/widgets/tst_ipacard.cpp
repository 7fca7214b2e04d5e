/*
 * Checks the pronunciation widgets: the mouth and vowel drawings, the line of clickable sounds,
 * the card a sound opens, and the recordings behind it. Drawings are painted into an image and
 * judged by the colour of chosen pixels, so the coordinates are tied to the image sizes used here.
 * A fake player is installed before the first test and records what would be played. The last test
 * reads the real sound files and measures how loud they are.
 */
#include "bubblepopover.h"
#include "builtdata.h"
#include "fakesoundplayer.h"
#include "ipacard.h"
#include "ipaguide.h"
#include "ipainfo.h"
#include "ipasound.h"
#include "mouthdrawing.h"
#include "pronunciationline.h"
#include "testplatform.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QtTest>
#include <cmath>

namespace {

// Collects QLabel texts only. The clickable sounds are QToolButtons, so what comes back for a
// pronunciation line is its plain parts.
QStringList labelTexts(const QWidget *w)
{
    QStringList out;
    for (const QLabel *l : w->findChildren<QLabel *>())
        out << l->text();
    return out;
}

// Paints one consonant on a 400 by 460 transparent image, the size to which the pixel positions in
// the table belong. When ORLYN_SHOTS names a folder, the image is also saved there under the
// hexadecimal code of the symbol's first character: "ʃ" gives mouth-283.png, "ts" gives
// mouth-74.png.
QImage mouth(const QString &symbol)
{
    QImage image(400, 460, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    MouthDrawing::drawMouth(painter, image.size(), IPAGuide::consonants()[symbol]);
    // Painting has to end before the image is saved or returned, while no painter is active on it.
    painter.end();
    const QString out = qEnvironmentVariable("ORLYN_SHOTS");
    if (!out.isEmpty())
        image.save(out + QStringLiteral("/mouth-") + QString::number(symbol.at(0).unicode(), 16) + ".png");
    return image;
}

// The colour tests use ranges rather than exact values, to allow for smoothed edges. Orange needs
// blue below 90 and white needs it above 235, so no pixel counts as both.
bool isOrange(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 110 && qGreen(c) < 190 && qBlue(c) < 90;
}
bool isWhite(QRgb c)
{
    return qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235;
}
bool isBlue(QRgb c)
{
    return qBlue(c) > 180 && qRed(c) < 120;
}
// Some pixel near `p` is blue (the air line is 3 units wide).
bool blueNear(const QImage &image, QPoint p)
{
    // Looks at seven pixels in one column, from 3 above to 3 below, so a small vertical shift of
    // the line still passes.
    for (int dy = -3; dy <= 3; ++dy) {
        if (isBlue(image.pixel(p + QPoint(0, dy))))
            return true;
    }
    return false;
}

} // namespace

class IPACardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        qputenv("ORLYN_DATA_DIR", QByteArray(ORLYN_BUILT_DATA));
        // From here on a click on a sound button ends up in the `played` list of m_player, which
        // the card test counts.
        IPASound::install(m_player);
    }
    // The open popover is reached through a static function, so one left open would still be
    // current in the next test.
    void cleanup() { BubblePopover::close(); }

    void mouthDrawing_data()
    {
        QTest::addColumn<QString>("symbol");
        // Centre of the target disc, in pixels of the 400 by 460 image.
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<bool>("cross");
        QTest::addColumn<bool>("air");
        QTest::addColumn<bool>("lipsShifted");
        QTest::addRow("ʃ") << "ʃ" << QPoint(140, 174) << false << true << true;
        QTest::addRow("ts") << "ts" << QPoint(118, 182) << true << true << false;
        QTest::addRow("h") << "h" << QPoint(352, 360) << false << false << false;
        QTest::addRow("ʔ") << "ʔ" << QPoint(352, 360) << true << false << false;
    }
    void mouthDrawing()
    {
        QFETCH(QString, symbol);
        QFETCH(QPoint, target);
        const QImage image = mouth(symbol);
        // The target disc, with or without its white cross.
        QVERIFY(isOrange(image.pixel(target + QPoint(-6, 0))));
        // The cross is probed on its diagonal, at (3, 3) from the centre, while the orange check
        // above stays 6 pixels to the left, clear of the arms. That way the disc is found whether
        // or not a cross lies on it.
        QTEST(isWhite(image.pixel(target + QPoint(3, 3))), "cross");
        QTEST(blueNear(image, QPoint(40, 237)), "air");
        // Rounded lips stand 10 units further left, outside the head.
        QTEST(image.pixel(31, 207) == MouthDrawing::lipColor().rgb(), "lipsShifted");
    }

    // Twice the width at the same height must leave the scale unchanged. The "h" target is centred
    // on (352, 360) in the 400 wide image, and the same disc is found here at 352 - 6 = 346.
    void mouthScalesByHeight()
    {
        QImage image(800, 460, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        MouthDrawing::drawMouth(painter, image.size(), IPAGuide::consonants()[QStringLiteral("h")]);
        painter.end();
        QVERIFY(isOrange(image.pixel(346, 360)));
        // Alpha 0 means nothing was painted there, since the image started out transparent.
        QCOMPARE(qAlpha(image.pixel(600, 230)), 0); // the right half stays empty
    }

    // The two rows swap their points: where one vowel has its mark, the other must have none. A
    // chart that marked both places would fail.
    void vowelChart_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("elsewhere");
        QTest::addRow("i top left") << "i" << QPoint(10, 10) << QPoint(85, 110);
        QTest::addRow("a bottom of the slant") << "a" << QPoint(85, 110) << QPoint(10, 10);
    }
    void vowelChart()
    {
        QFETCH(QString, symbol);
        QFETCH(QPoint, point);
        QFETCH(QPoint, elsewhere);
        QImage image(170, 120, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        MouthDrawing::drawVowelChart(painter, image.size(), IPAGuide::vowels()[symbol], symbol, Qt::gray);
        painter.end();
        // The mark is probed 6 pixels from its centre. Orange on either the left or the right is
        // enough, but it must also be found below.
        QVERIFY(isOrange(image.pixel(point + QPoint(6, 0))) || isOrange(image.pixel(point + QPoint(-6, 0))));
        QVERIFY(isOrange(image.pixel(point + QPoint(0, 6))));
        QVERIFY(!isOrange(image.pixel(elsewhere + QPoint(0, 6))));
    }

    // "buttons" lists the sounds that can be clicked, in order, and "plain" the labels around
    // them. A modifier stays with its letter, so "ˈpʰa" gives the two buttons "pʰ" and "a", while
    // the stress mark and the slashes remain plain text.
    void lineButtons_data()
    {
        QTest::addColumn<QString>("ipa");
        QTest::addColumn<bool>("approx");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("plain");
        QTest::addRow("ˈpʰa") << "/ˈpʰa/" << false << QStringList{"pʰ", "a"} << QStringList{"/", "ˈ", "/"};
        QTest::addRow("approximate") << "/mama/" << true << QStringList{"m", "a", "m", "a"}
                                     << QStringList{"≈ ", "/", "/"};
    }
    void lineButtons()
    {
        QFETCH(QString, ipa);
        QFETCH(bool, approx);
        Phonetics::Line line;
        line.ipa = ipa;
        line.approx = approx;
        PronunciationLine view(line, 13);
        // The text of the line includes the "≈ " mark when the reading is approximate, so "/mama/"
        // becomes "≈ /mama/".
        QCOMPARE(view.text(), (approx ? QStringLiteral("≈ ") : QString()) + ipa);
        QStringList buttons;
        for (const QToolButton *b : view.findChildren<QToolButton *>())
            buttons << b->text();
        QTEST(buttons, "buttons");
        QTEST(labelTexts(&view), "plain");
    }

    void clickingASoundOpensItsCard()
    {
        Phonetics::Line line;
        line.ipa = QStringLiteral("/ˈpʰa/");
        PronunciationLine view(line, 13);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QList<QToolButton *> buttons = view.findChildren<QToolButton *>();
        QTest::mouseClick(buttons[0], Qt::LeftButton);
        // Polled, because the popover may open only after the click has been handled.
        QTRY_VERIFY(BubblePopover::current());
        QStringList texts = labelTexts(BubblePopover::current());
        QVERIFY2(texts.contains(QStringLiteral("pʰ")), qPrintable(texts.join(u'|')));
        // The card for "pʰ" is put together from two entries: the description of the bare letter
        // "p", then the note on the modifier "ʰ", led by the mark itself and two spaces.
        QVERIFY2(texts.contains(IPAInfo::symbols()[QStringLiteral("p")].fr), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("ʰ  ") + IPAInfo::modifierNotes()[QStringLiteral("ʰ")].fr),
                 qPrintable(texts.join(u'|')));
        QVERIFY(BubblePopover::current()->findChild<MouthDiagram *>());
        // A second sound moves the card.
        QTest::mouseClick(buttons[1], Qt::LeftButton);
        // The null check comes first, since there may be no current popover for a moment while one
        // card replaces the other.
        QTRY_VERIFY(BubblePopover::current() && labelTexts(BubblePopover::current()).contains(QStringLiteral("a")));
        QVERIFY(BubblePopover::current()->findChild<VowelChart *>());
    }

    void card_data()
    {
        QTest::addColumn<QString>("ipa");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<QString>("drawing"); // object name, empty: none
        QTest::addColumn<QStringList>("has");
        QTest::addColumn<QStringList>("hasNot");
        const QString none = QStringLiteral("Pas encore de fiche pour ce symbole.");
        // The vowel is written as two characters, the letter and a combining tilde, and still has
        // to come out as a single segment.
        QTest::addRow("nasal vowel, no recording")
            << "ɛ\u0303" << false << "vowelChart" << QStringList{"« in » nasal comme dans « vin »."}
            << QStringList{none, "Sons : espeak-ng (GPL)"};
        // Two tone letters form one segment, shown as digits: the highest is 5 and the lowest is
        // 1, hence 51.
        QTest::addRow("tone run") << "˥˩" << false << ""
                                  << QStringList{"Ton (hauteur de 1 = grave à 5 = aigu) : 51 — 4e ton chinois : qui tombe fort."}
                                  << QStringList{none};
        QTest::addRow("unknown letter") << "β" << false << "" << QStringList{none} << QStringList{};
        QTest::addRow("recorded consonant") << "ʂ" << true << "mouthDiagram"
                                            << QStringList{"Sons : espeak-ng (GPL)", "Piège fréquent"}
                                            << QStringList{none};
        // The mark U+031A is a combining character, so its note shows it on a dotted circle,
        // U+25CC, instead of on the text before it.
        QTest::addRow("unreleased k shows its note") << "k\u031A" << true << "mouthDiagram"
                                                     << QStringList{"\u25CC\u031A  consonne retenue : on ferme la bouche sans relâcher le son (fin de syllabe thaïe)."}
                                                     << QStringList{none};
    }
    void card()
    {
        QFETCH(QString, ipa);
        QFETCH(bool, sound);
        QFETCH(QString, drawing);
        QFETCH(QStringList, has);
        QFETCH(QStringList, hasNot);
        const QList<IPAInfo::Segment> segments = IPAInfo::segments(ipa);
        // A card describes one segment, so each symbol in the table must parse to exactly one.
        QCOMPARE(segments.size(), 1);
        IPACard card(segments[0], nullptr);
        const QStringList texts = labelTexts(&card);
        for (const QString &t : has)
            QVERIFY2(texts.contains(t), qPrintable(t + " in " + texts.join(u'|')));
        for (const QString &t : hasNot)
            QVERIFY2(!texts.contains(t), qPrintable(t));
        QToolButton *play = card.findChild<QToolButton *>(QStringLiteral("ipaCardSound"));
        // The play button exists only for a sound that has a recording; a card without one leaves
        // it out altogether.
        QCOMPARE(play != nullptr, sound);
        if (drawing.isEmpty())
            QVERIFY(!card.findChild<MouthDiagram *>() && !card.findChild<VowelChart *>());
        else
            QVERIFY(card.findChild<QWidget *>(drawing));
        if (play) {
            // The player is shared by all the rows, so plays from an earlier row would be counted
            // too.
            m_player->played.clear();
            play->click();
            play->click(); // twice: played again
            QCOMPARE(m_player->played.size(), 2);
            QVERIFY(m_player->played[0].endsWith(QStringLiteral(".wav")));
        }
    }

    void everyRecordingIsBuilt()
    {
        REQUIRE_BUILT_DATA(QStringLiteral("ipa-sounds"));
        // Walks the whole table of sound files, so an entry added there is checked without
        // touching this test.
        for (auto it = IPAInfo::soundFiles().cbegin(); it != IPAInfo::soundFiles().cend(); ++it) {
            const QString path = IPASound::file(it.key());
            QVERIFY2(!path.isEmpty(), qPrintable(it.key()));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const auto wav = parseWav(f.readAll());
            // The size is in bytes, so at 16 bits 1000 bytes are 500 values. The null check comes
            // first because parsing can fail.
            QVERIFY2(wav && wav->samples.size() > 1000, qPrintable(path));
            // Heard, not only present: a stop spoken alone is a file of silence.
            const auto [peak, rms] = loudness(*wav);
            // Both limits are needed: one short click can reach a high peak while the rest is
            // silent, and then only the RMS stays low.
            QVERIFY2(peak >= 0.1 && rms >= 0.01,
                     qPrintable(QStringLiteral("%1 (%2) is too quiet to hear: peak %3, RMS %4 of full scale")
                                    .arg(path, it.key())
                                    .arg(peak)
                                    .arg(rms)));
        }
    }

private:
    // Peak and RMS of the samples, as fractions of full scale.
    static std::pair<double, double> loudness(const WavSound &wav)
    {
        // A width other than 16 bits is read as unsigned 8-bit.
        const bool wide = wav.bitsPerSample == 16;
        const qsizetype n = wide ? wav.samples.size() / 2 : wav.samples.size();
        double peak = 0, sum = 0;
        for (qsizetype i = 0; i < n; ++i) {
            double v;
            if (wide) {
                // Low byte first. The casts to quint8 keep a negative byte from spreading its sign
                // into the other one. Bytes 00 C0 give 0xC000, which is -16384 as a signed value,
                // so -0.5 of full scale.
                const auto lo = quint8(wav.samples.at(2 * i)), hi = quint8(wav.samples.at(2 * i + 1));
                v = double(qint16(quint16(lo | (hi << 8)))) / 32768.0;
            } else {
                // 8-bit samples are unsigned with silence at 128: 192 gives 0.5 and 0 gives -1.
                v = (double(quint8(wav.samples.at(i))) - 128.0) / 128.0;
            }
            peak = std::max(peak, std::abs(v));
            sum += v * v;
        }
        // With no samples the RMS is 0 rather than a division by zero.
        return {peak, n ? std::sqrt(sum / double(n)) : 0.0};
    }

    TestPlatform m_platform;
    // Held here as well as by the installed sound service, so that the tests can read what was
    // played.
    std::shared_ptr<FakeSoundPlayer> m_player = std::make_shared<FakeSoundPlayer>();
};

QTEST_MAIN(IPACardTest)
#include "tst_ipacard.moc"
