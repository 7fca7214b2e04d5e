/*
 * Checks how an IPA string is cut into segments, how tone runs and symbols are described in the
 * interface language, and whether the symbol, guide and sound tables agree. A segment keeps the
 * text as written beside the base symbol used for lookup, and most splitting rows are about where
 * those two differ. The description tests write uiLang into the shared m_platform before each
 * call; the splitting and table tests do not set it.
 */
#include "ipainfo.h"
#include "ipaguide.h"

#include "testplatform.h"

#include <QSet>
#include <QtTest>

namespace {
using Seg = IPAInfo::Segment;

// For pieces that stand for no sound, such as slashes, stress marks and digits: without a base
// there is no symbol to look up.
Seg plain(int id, const QString &text)
{
    return Seg{id, text, std::nullopt, {}, false};
}
// text is the slice of the input and base the symbol it stands for: "pʰ" has base "p" and the
// modifier "ʰ".
Seg sound(int id, const QString &text, const QString &base, const QStringList &mods = {})
{
    return Seg{id, text, base, mods, false};
}
Seg tone(int id, const QString &text)
{
    return Seg{id, text, std::nullopt, {}, true};
}
} // namespace

// Qt Test keeps table cells by metatype, so the list type needs one before addColumn and QFETCH
// can use it. The macro has to stand at global scope, outside the class.
Q_DECLARE_METATYPE(QList<IPAInfo::Segment>)

class IPAInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void segments_data()
    {
        QTest::addColumn<QString>("ipa");
        QTest::addColumn<QList<Seg>>("expected");
        const QString tilde = QStringLiteral("\u0303");
        // Ids number the pieces from 0 and count the plain ones too, so the first sound here has
        // id 2. The length mark joins its vowel as a modifier.
        QTest::addRow("church") << QStringLiteral("/ˈtʃɜːtʃ/")
                                << QList<Seg>{plain(0, "/"), plain(1, "ˈ"), sound(2, "tʃ", "tʃ"),
                                              sound(3, "ɜː", "ɜ", {"ː"}), sound(4, "tʃ", "tʃ"), plain(5, "/")};
        QTest::addRow("aspirated p") << QStringLiteral("pʰa") << QList<Seg>{sound(0, "pʰ", "p", {"ʰ"}), sound(1, "a", "a")};
        // Neighbouring tone letters form one segment, whereas digits, as in "ma55" below, stay
        // separate plain pieces.
        QTest::addRow("third tone") << QStringLiteral("ma˨˩˦")
                                    << QList<Seg>{sound(0, "m", "m"), sound(1, "a", "a"), tone(2, "˨˩˦")};
        QTest::addRow("nasal vowel known") << QStringLiteral("ɛ") + tilde
                                           << QList<Seg>{sound(0, "ɛ" + tilde, "ɛ" + tilde)};
        // a with a tilde is no symbol: the letter's card, with the nasal note.
        QTest::addRow("a plus combining tilde") << QStringLiteral("a") + tilde
                                                << QList<Seg>{sound(0, "a" + tilde, "a", {tilde})};
        // The text keeps the single code point of the input, while base and modifier come from its
        // decomposed form. Both spellings of ã thus lead to the same symbol, and the displayed
        // string is untouched.
        QTest::addRow("a precomposed tilde") << QStringLiteral("\u00E3")
                                             << QList<Seg>{sound(0, "\u00E3", "a", {tilde})};
        QTest::addRow("ts") << QStringLiteral("ts") << QList<Seg>{sound(0, "ts", "ts")};
        QTest::addRow("tsʰ") << QStringLiteral("tsʰ") << QList<Seg>{sound(0, "tsʰ", "ts", {"ʰ"})};
        // Order matters for joining: "ts" is one affricate, "st" two sounds.
        QTest::addRow("st") << QStringLiteral("st") << QList<Seg>{sound(0, "s", "s"), sound(1, "t", "t")};
        QTest::addRow("digits") << QStringLiteral("ma55")
                                << QList<Seg>{sound(0, "m", "m"), sound(1, "a", "a"), plain(2, "5"), plain(3, "5")};
        QTest::addRow("superscript digit") << QStringLiteral("a²") << QList<Seg>{sound(0, "a", "a"), plain(1, "²")};
        // Only the base changes to U+0261. The symbol table has no Latin g, as tables() checks, so
        // a lookup by text would miss.
        QTest::addRow("Latin g reads as the IPA letter") << QStringLiteral("g")
                                                         << QList<Seg>{sound(0, "g", "\u0261")};
        QTest::addRow("level tone run") << QStringLiteral("˧˧") << QList<Seg>{tone(0, "˧˧")};
        // This letter with its syllabic mark is a symbol in its own right, so the mark stays in
        // the base. The n below has no such entry, and there the same mark becomes a modifier.
        QTest::addRow("syllabic known") << QStringLiteral("s\u0279\u0329")
                                        << QList<Seg>{sound(0, "s", "s"), sound(1, "\u0279\u0329", "\u0279\u0329")};
        QTest::addRow("syllabic n") << QStringLiteral("n\u0329")
                                    << QList<Seg>{sound(0, "n\u0329", "n", {"\u0329"})};
        QTest::addRow("unreleased k") << QStringLiteral("k\u031A")
                                      << QList<Seg>{sound(0, "k\u031A", "k", {"\u031A"})};
        // The tie bar stays in the text but is neither part of the base nor listed as a modifier,
        // so tied and untied spellings share the symbol "tʃ".
        QTest::addRow("tie bar affricate") << QStringLiteral("t\u0361ʃa")
                                           << QList<Seg>{sound(0, "t\u0361ʃ", "tʃ"), sound(1, "a", "a")};
        // The base is the letter itself, not nullopt as for a digit.
        QTest::addRow("unknown letter stays clickable") << QStringLiteral("β") << QList<Seg>{sound(0, "β", "β")};
        QTest::addRow("empty") << QString() << QList<Seg>{};
    }
    void segments()
    {
        QFETCH(QString, ipa);
        QFETCH(QList<Seg>, expected);
        const QList<Seg> got = IPAInfo::segments(ipa);
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].id, expected[i].id);
            QCOMPARE(got[i].text, expected[i].text);
            QCOMPARE(got[i].base, expected[i].base);
            QCOMPARE(got[i].mods, expected[i].mods);
            QCOMPARE(got[i].isTone, expected[i].isTone);
        }
    }

    void toneText_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("text");
        // Each tone letter is read as a pitch digit, ˨ = 2, ˩ = 1, ˦ = 4, and the note after the
        // dash belongs to the whole run, 214.
        QTest::addRow("English third tone") << "en" << "˨˩˦"
                                            << "Tone (pitch from 1 = low to 5 = high): 214 — Chinese 3rd tone: dipping.";
        QTest::addRow("English fourth tone") << "en" << "˥˩"
                                             << "Tone (pitch from 1 = low to 5 = high): 51 — Chinese 4th tone: falling.";
        QTest::addRow("French first tone") << "fr" << "˥˥"
                                           << "Ton (hauteur de 1 = grave à 5 = aigu) : 55 — 1er ton chinois : haut et plat.";
        QTest::addRow("Chinese") << "zh" << "˧˥" << "声调（音高 1 = 低 到 5 = 高）：35 — 汉语第二声：上升（像问句）。";
        // A run without a note still gets its digits; only the dash and the note are left out.
        QTest::addRow("not in the table") << "en" << "˧˧" << "Tone (pitch from 1 = low to 5 = high): 33";
        QTest::addRow("Russian interface reads English") << "ru" << "˧" << "Tone (pitch from 1 = low to 5 = high): 3 — mid level tone.";
    }
    void toneText()
    {
        QFETCH(QString, ui);
        QFETCH(QString, run);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        QTEST(IPAInfo::toneText(run), "text");
    }

    void tables()
    {
        const auto &symbols = IPAInfo::symbols();
        QCOMPARE(symbols.size(), 71);
        QCOMPARE(IPAInfo::zhSymbols().size(), 71);
        QSet<QString> french;
        for (const QString &key : IPAInfo::symbolOrder()) {
            // Keys have to be in composed form, or a lookup with a normalised string would miss
            // them.
            QVERIFY2(key == key.normalized(QString::NormalizationForm_C), qPrintable(key));
            // On two bools != means exactly one: a symbol is a consonant or a vowel, never both or
            // neither. The sizes checked below agree, 45 + 26 = 71.
            QVERIFY2(IPAGuide::consonants().contains(key) != IPAGuide::vowels().contains(key), qPrintable(key));
            const IPASymbol &s = symbols[key];
            QVERIFY2(!s.fr.isEmpty() && !s.en.isEmpty() && !IPAInfo::zhSymbols()[key].isEmpty(), qPrintable(key));
            QVERIFY2(!s.examples.isEmpty() && s.examples.size() <= 2, qPrintable(key));
            QVERIFY2(!french.contains(s.fr), qPrintable(s.fr));
            french.insert(s.fr);
        }
        QVERIFY(symbols.contains(QStringLiteral("\u0261")));
        QVERIFY(!symbols.contains(QStringLiteral("g")));
        QVERIFY(symbols.contains(QStringLiteral("\u0279\u0329")));
        QCOMPARE(IPAGuide::consonants().size(), 45);
        QCOMPARE(IPAGuide::vowels().size(), 26);

        const auto &files = IPAInfo::soundFiles();
        QCOMPARE(files.size(), 62);
        QSet<QString> numbers;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QVERIFY2(symbols.contains(it.key()), qPrintable(it.key()));
            numbers.insert(it.value());
        }
        // With 62 files and 62 distinct values, no two symbols share a recording. The loop below
        // then finds ipa_00 to ipa_61, so the numbering has no gap either.
        QCOMPARE(numbers.size(), 62);
        for (int i = 0; i < 62; ++i)
            QVERIFY(numbers.contains(QStringLiteral("ipa_%1").arg(i, 2, 10, QLatin1Char('0'))));
        QCOMPARE(files[QStringLiteral("p")], QStringLiteral("ipa_00"));
        QCOMPARE(files[QStringLiteral("æ")], QStringLiteral("ipa_61"));
        // Nine symbols go without a recording, which accounts for 71 - 62. The literals are
        // normalised first because the table keys are, and a differently composed spelling would
        // pass this check without testing anything.
        for (const char16_t *none : {u"ɥ", u"ɚ", u"ɝ", u"ɛ̃", u"ɑ̃", u"ɔ̃", u"œ̃", u"ɹ̩", u"ɻ̩"})
            QVERIFY(!files.contains(QString::fromUtf16(none).normalized(QString::NormalizationForm_C)));
    }

    void localizedText_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("text");
        QTest::addRow("French") << "fr" << "p" << "« p » sans souffle, comme en français.";
        QTest::addRow("English") << "en" << "ts" << "“ts” as in “cats” (pinyin z).";
        QTest::addRow("Chinese") << "zh" << "ʔ" << "喉塞音：喉咙里短暂地断一下，像「啊-哦」中间。";
        QTest::addRow("Polish reads English") << "pl" << "ə" << "Schwa, the neutral “uh” in “about”.";
    }
    void localizedText()
    {
        QFETCH(QString, ui);
        QFETCH(QString, symbol);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        QTEST(IPAInfo::symbols()[symbol].localizedText(), "text");
    }

    void modifierNotes_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("text");
        QTest::addRow("fr") << "fr" << "aspiration : un petit souffle après la consonne (mets la main devant la bouche, tu le sens).";
        QTest::addRow("en") << "en" << "aspiration: a puff of air after the consonant.";
        QTest::addRow("zh") << "zh" << "送气：辅音后有一股气（手放在嘴前能感到）。";
    }
    void modifierNotes()
    {
        QFETCH(QString, ui);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        const IPAInfo::Note n = IPAInfo::modifierNotes()[QStringLiteral("ʰ")];
        // The call hands over only the key and the French and English texts, so the Chinese
        // wording has to be found through the key.
        QTEST(IPAInfo::modifierNoteText(QStringLiteral("ʰ"), n.fr, n.en), "text");
        QCOMPARE(IPAInfo::modifierNotes().size(), 7);
    }

private:
    TestPlatform m_platform;
};

// Q_OBJECT is used inside a .cpp, so the moc output has to be included after the class; without it
// the meta-object code would be missing at link time.
QTEST_GUILESS_MAIN(IPAInfoTest)
#include "tst_ipainfo.moc"
