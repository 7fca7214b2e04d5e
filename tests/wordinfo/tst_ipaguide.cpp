/*
 * Checks the pronunciation help for single IPA symbols and the point smoothing in MouthShapes. The
 * text tests write uiLang into the shared m_platform and then ask IPAGuide for steps, badges or a
 * trap, so a result depends on both the symbol and the last language written. The smoothing test
 * needs no language and compares point lists with values worked out by hand.
 */
#include "ipaguide.h"
#include "mouthshapes.h"

#include "testplatform.h"

#include <QtTest>

class IPAGuideTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void steps_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("steps");
        // The lines come in a fixed order: place, then how the air moves, then voicing where there
        // is any. The lists are compared whole, so an extra or misplaced line fails.
        QTest::addRow("glottal stop has no voicing line")
            << "fr" << "ʔ"
            << QStringList{"Le son se fait dans la gorge ; la langue reste au repos.",
                           "Bloque l'air complètement, puis relâche d'un coup."};
        QTest::addRow("h ends voiceless")
            << "fr" << "h"
            << QStringList{"Le son se fait dans la gorge ; la langue reste au repos.",
                           "Laisse un passage très étroit : l'air frotte en continu.",
                           "Sans voix : main sur la gorge, ça ne vibre pas."};
        // Rounding is already part of the place line here; ʃ below gets it as a line of its own
        // between air and voice.
        QTest::addRow("w has no rounded line")
            << "fr" << "w"
            << QStringList{"Arrondis les lèvres et monte l'arrière de la langue, comme pour « ou ».",
                           "Rapproche sans toucher : l'air passe librement.",
                           "Avec la voix : main sur la gorge, ça vibre."};
        QTest::addRow("sh has four")
            << "en" << "ʃ"
            << QStringList{"Tongue a bit further back than for “s”, lips slightly pushed out.",
                           "Leave a very narrow gap: the air hisses continuously.", "Lips slightly rounded.",
                           "Voiceless: hand on your throat, no buzz."};
        // The symbol is two code points, the letter and U+0303. Vowels go mouth, lips, nose and
        // get no voicing line.
        QTest::addRow("nasal vowel, French")
            << "fr" << "ɛ\u0303"
            << QStringList{"Bouche mi-ouverte, langue en avant (pointe contre les dents du bas).",
                           "Lèvres étirées ou neutres, pas arrondies.", "Laisse aussi passer l'air par le nez."};
        QTest::addRow("nasal vowel, Chinese")
            << "zh" << "ɛ\u0303"
            << QStringList{"嘴半开，舌头靠前（舌尖抵住下齿）。", "嘴唇展开或自然，不收圆。", "同时让气流从鼻子出去。"};
        // Guards the boundary in the row's name: exactly 0.5 has to land on the middle wording of
        // both scales, so changing an inclusive comparison to an exclusive one could show up here.
        QTest::addRow("0.5 open is half-open, 0.5 back central")
            << "en" << "ə" << QStringList{"Mouth half-open, tongue in the middle, relaxed.", "Lips spread or neutral, not rounded."};
        QTest::addRow("Thai interface reads English")
            << "th" << "u" << QStringList{"Mouth almost closed, tongue pulled back.", "Lips rounded and pushed out (like a kiss)."};
        QTest::addRow("unknown symbol") << "fr" << "q" << QStringList{};
        QTest::addRow("tone letter") << "fr" << "˥" << QStringList{};
    }
    void steps()
    {
        QFETCH(QString, ui);
        QFETCH(QString, symbol);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        QTEST(IPAGuide::steps(symbol), "steps");
    }

    void badges_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("badges");
        QTest::addRow("w") << "w" << QStringList{"○ lèvres arrondies", "≈ avec voix", "→ air continu"};
        // The affricate takes the continuous-air badge, not the blocked-then-released one that p
        // gets.
        QTest::addRow("ts affricate") << "ts" << QStringList{"— lèvres neutres", "✕ sans voix", "→ air continu"};
        QTest::addRow("p") << "p" << QStringList{"— lèvres neutres", "✕ sans voix", "| air bloqué puis relâché"};
        QTest::addRow("m") << "m" << QStringList{"— lèvres neutres", "≈ avec voix", "↑ air par le nez"};
        QTest::addRow("vowel y") << "y" << QStringList{"○ lèvres arrondies", "≈ avec voix"};
        // Vowels get a lips and a voice badge but none for the air, so for them the nose is
        // mentioned in steps() instead.
        QTest::addRow("nasal vowel has no nasal badge") << "ɑ\u0303" << QStringList{"— lèvres étirées", "≈ avec voix"};
        QTest::addRow("none") << "q" << QStringList{};
    }
    void badges()
    {
        QFETCH(QString, symbol);
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        QTEST(IPAGuide::badges(symbol), "badges");
    }

    void trap_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("trap"); // empty: none
        // French has a text for this same symbol below, so a trap absent in Chinese is not filled
        // in from another language.
        QTest::addRow("zh has no sh trap") << "zh" << "ʂ" << "";
        QTest::addRow("zh theta") << "zh" << "θ" << "不是 s 也不是 f：舌尖要真的碰到牙齿：think。";
        QTest::addRow("fr sh") << "fr" << "ʂ"
                               << "Le « ch » français est trop en avant : en chinois, c'est plus creux, langue retournée. "
                                  "Ne pas confondre avec x [ɕ] : 是 shì ≠ 戏 xì.";
        QTest::addRow("en wedge") << "en" << "ʌ" << "A short relaxed “uh”: cup.";
        QTest::addRow("syllabic key") << "en" << "\u0279\u0329" << "Pinyin -i after z/c/s is not “ee”! Stretch the “z” into a vowel: 四 sì.";
        QTest::addRow("none") << "fr" << "p" << "";
    }
    void trap()
    {
        QFETCH(QString, ui);
        QFETCH(QString, symbol);
        QFETCH(QString, trap);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        // The column holds plain strings, so an empty one is turned into nullopt here; a trap()
        // that returned an empty string would fail.
        QCOMPARE(IPAGuide::trap(symbol), trap.isEmpty() ? std::nullopt : std::optional<QString>(trap));
    }

    void zhTexts()
    {
        QCOMPARE(IPAGuide::zhTexts().size(), 41);
        QCOMPARE(IPAGuide::placePoint(IPAGuide::Place::glottal), QPointF(352, 360));
        QCOMPARE(IPAGuide::rawValue(IPAGuide::Place::alveolopalatal), QStringLiteral("alveolopalatal"));
        QCOMPARE(IPAGuide::placeFrom(QStringLiteral("uvular")), std::optional(IPAGuide::Place::uvular));
        QCOMPARE(IPAGuide::mannerFrom(QStringLiteral("hum")), std::nullopt);
    }

    void smooth()
    {
        using MouthShapes::Points;
        const Points two{{0, 0}, {10, 10}};
        // Two points come back unchanged, with no samples added between them.
        QCOMPARE(MouthShapes::smooth(two), two);
        const Points p{{0, 0}, {10, 0}, {20, 10}};
        const Points s = MouthShapes::smooth(p, 10);
        // Two segments of ten steps plus the closing point: 2 * 10 + 1.
        QCOMPARE(s.size(), 21);
        QCOMPARE(s.first(), QPointF(0, 0));
        QCOMPARE(s[10], QPointF(10, 0)); // each segment starts on its point
        QCOMPARE(s.last(), QPointF(20, 10));
        // t = 0.5 of the first segment: A = B = (0,0), C = (10,0), D = (20,10).
        QVERIFY(qAbs(s[5].x() - 4.375) < 1e-9);
        // Halfway, A, B, C and D weigh -1, 9, 9 and -1 sixteenths: x = (90 - 20) / 16 = 4.375 and
        // y = -10 / 16 = -0.625. The curve leaves the range of its input points, whose smallest y
        // is 0, so their bounding box need not contain it.
        QVERIFY(qAbs(s[5].y() - (-0.625)) < 1e-9);
        // 181 samples in all. No step count is passed, so a change of the default would fail here
        // too.
        QCOMPARE(MouthShapes::smooth(MouthShapes::head()).size(), 18 * 10 + 1);
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(IPAGuideTest)
#include "tst_ipaguide.moc"
