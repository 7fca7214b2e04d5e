/*
 * Checks how Phonetics turns pinyin, romaji and Cyrillic into IPA, finds IPA in free text, picks
 * among an English word's readings, and assembles the line shown for a word. The first tables call
 * one rule at a time on plain strings. The tests of whole lines go through fakes(), whose
 * callbacks stand for the lexicons, so a row shows which source wins and whether the result is
 * marked approximate.
 */
#include "phonetics.h"
#include "pinyinipa.h"

#include <QtTest>

using Phonetics::Line;
// Needed to keep an optional line in a QTest column: a row can then expect no line at all, which
// differs from a line with empty fields.
Q_DECLARE_METATYPE(std::optional<Line>)

namespace {
// A null pointer means no value, while "" would give an empty string that is present. The text is
// read as UTF-8 because IPA lies outside ASCII.
std::optional<QString> opt(const char *s)
{
    return s ? std::optional<QString>(QString::fromUtf8(s)) : std::nullopt;
}

// The arguments follow the field order of Line: IPA, whether it is approximate, kana,
// romanisation. What a row leaves out is expected to be absent, not empty.
Line line(const char *ipa, bool approx = false, const char *kana = nullptr, const char *roman = nullptr)
{
    return {opt(ipa), approx, opt(kana), opt(roman)};
}

// Lexicons, word lists and readings of a few words.
Phonetics::Sources fakes()
{
    Phonetics::Sources s;
    s.frenchIPA = [](const QString &w) { return w == u"maison" ? opt("mɛzɔ̃") : std::nullopt; };
    // Ignores case, so "Water" is found; the French fake above wants the exact spelling.
    s.englishIPA = [](const QString &w) { return w.toLower() == u"water" ? opt("ˈwɔtɚ") : std::nullopt; };
    s.wikiEntry = [](const QString &lang, const QString &w) -> std::optional<WikiDict::Entry> {
        WikiDict::Entry e;
        if (lang == u"ja" && w == u"学校") {
            e.ipa = QStringLiteral("[ɡakːoː]");
            e.reading = QStringLiteral("がっこう");
            return e;
        }
        // The list's reading, atashi, differs from the わたし given by readings below, so its IPA
        // does not belong to the kana that will be shown.
        if (lang == u"ja" && w == u"私") {
            e.ipa = QStringLiteral("ataɕi");
            e.reading = QStringLiteral("atashi");
            return e;
        }
        // Known in lower case alone, so the row for "Дом" passes only if the word is lowered
        // before the look-up.
        if (lang == u"ru" && w == u"дом") {
            e.ipa = QStringLiteral("[dom]");
            return e;
        }
        return std::nullopt;
    };
    s.thaiEntry = [](const QString &w) -> std::optional<ThaiDict::Entry> {
        if (w != u"บ้าน")
            return std::nullopt;
        ThaiDict::Entry e;
        e.ipa = QStringLiteral("bâːn");
        return e;
    };
    s.readings = [](const QString &w, const QString &lang) -> std::optional<std::pair<QString, QString>> {
        if (lang == u"ja" && w == u"学校")
            return std::pair(QStringLiteral("がっこう"), QStringLiteral("gakkō"));
        if (lang == u"ja" && w == u"新聞")
            return std::pair(QStringLiteral("しんぶん"), QStringLiteral("shinbun"));
        if (lang == u"ja" && w == u"私")
            return std::pair(QStringLiteral("わたし"), QStringLiteral("watashi"));
        // Any Russian word gets an empty kana string. The rows expect no kana, so an empty reading
        // must count as none.
        if (lang == u"ru")
            return std::pair(QString(), QStringLiteral("latin"));
        return std::nullopt;
    };
    // Text it does not know comes back unchanged, so a result equal to the input is no
    // romanisation.
    s.toLatin = [](const QString &t) { return t == u"ไทย" ? QStringLiteral("thiy") : t; };
    return s;
}
} // namespace

class PhoneticsTest : public QObject
{
    Q_OBJECT

private slots:
    void pinyin_data()
    {
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QString>("ipa");
        // Two third tones in a row both keep their full contour: syllables are converted one by
        // one, without the change speech makes.
        QTest::addRow("ni3 hao3") << "ni3 hao3" << "ni˨˩˦ xɑu˨˩˦";
        // After zh, s and r the letter i is no vowel of its own: the consonant becomes syllabic,
        // unlike yi1, which gives "i".
        QTest::addRow("zhi1") << "zhi1" << "ʈʂɻ̩˥˥";
        QTest::addRow("si4") << "si4" << "sɹ̩˥˩";
        QTest::addRow("ri4") << "ri4" << "ʐɻ̩˥˩";
        // "u:" and "ü" are two spellings of one vowel. A plain u also means it after j, as in ju2,
        // and before e, as in lue4, which gives lɥɛ.
        QTest::addRow("lu:4") << "lu:4" << "ly˥˩";
        QTest::addRow("lü4") << "lü4" << "ly˥˩";
        QTest::addRow("ju2") << "ju2" << "tɕy˧˥";
        QTest::addRow("jue2") << "jue2" << "tɕɥɛ˧˥";
        QTest::addRow("lue4") << "lue4" << "lɥɛ˥˩";
        QTest::addRow("yi1") << "yi1" << "i˥˥";
        QTest::addRow("wu3") << "wu3" << "u˨˩˦";
        QTest::addRow("yuan2") << "yuan2" << "ɥɛn˧˥";
        QTest::addRow("er2") << "er2" << "ɚ˧˥";
        QTest::addRow("a1") << "a1" << "a˥˥";
        QTest::addRow("Zhong1") << "Zhong1" << "ʈʂʊŋ˥˥";
        // The neutral tone has no mark, so ma5, a bare ma and the out-of-range ma7 give the same
        // result.
        QTest::addRow("ma5") << "ma5" << "ma";
        QTest::addRow("ma") << "ma" << "ma";
        QTest::addRow("a digit outside 1-5") << "ma7" << "ma";
        // A syllable the rules do not know is kept as written, digit included.
        QTest::addRow("r5") << "r5" << "r5";
        QTest::addRow("shu1") << "shu1" << "ʂu˥˥";
        QTest::addRow("blanks") << "  yi1   ben3 " << "i˥˥ pən˨˩˦";
    }
    void pinyin()
    {
        QFETCH(QString, pinyin);
        // QTEST fetches the expected value from the named column itself, so no QFETCH is needed
        // for it.
        QTEST(Phonetics::pinyinIPA(pinyin), "ipa");
    }

    void rules_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("ipa");
        // Doubled k becomes a long consonant, and ō, ou and oo in the rows below all become a long
        // vowel.
        QTest::addRow("gakkō") << "ja" << "gakkō" << "/ɡakːoː/";
        // One letter, two sounds: n before b becomes m, and at the end of the word ɴ.
        QTest::addRow("shinbun") << "ja" << "shinbun" << "/ɕimbɯɴ/";
        QTest::addRow("gakkou, the vowel written twice") << "ja" << "gakkou" << "/ɡakːoː/";
        QTest::addRow("ookii") << "ja" << "ookii" << "/oːkiː/";
        QTest::addRow("sensei") << "ja" << "sensei" << "/seɴseː/";
        QTest::addRow("hito") << "ja" << "hito" << "/çito/";
        QTest::addRow("arigatou") << "ja" << "arigatou" << "/aɾiɡatoː/";
        QTest::addRow("день") << "ru" << "день" << "/dʲenʲ/";
        // The final б loses its voice and becomes p, and л is softened by the е after it.
        QTest::addRow("хлеб") << "ru" << "хлеб" << "/xlʲep/";
        QTest::addRow("и") << "ru" << "и" << "/i/";
    }
    void rules()
    {
        QFETCH(QString, kind);
        QFETCH(QString, input);
        // A kind other than "ja" goes to the Russian rules, so a third language would need its own
        // branch here.
        QTEST(kind == u"ja" ? Phonetics::japaneseIPA(input) : Phonetics::russianIPA(input), "ipa");
    }

    // A verb's kanji and its う: two vowels, not a long o.
    void japaneseVerbEnding()
    {
        // Both romanisations end in "ou"; the second argument, the written form, tells them apart.
        // 思う has a kanji right before its う, so the vowels stay separate, while ありがとう is all kana
        // and gets the long o.
        QCOMPARE(Phonetics::japaneseIPA(QStringLiteral("omou"), QStringLiteral("思う")), QStringLiteral("/omoɯ/"));
        QCOMPARE(Phonetics::japaneseIPA(QStringLiteral("arigatou"), QStringLiteral("ありがとう")),
                 QStringLiteral("/aɾiɡatoː/"));
    }

    void looksLikeIPA_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ipa"); // empty: none
        QTest::addRow("between slashes") << "water /ˈwɔːtə/ noun" << "/ˈwɔːtə/";
        // Brackets are common in ordinary text, so a fragment counts only if it holds IPA
        // characters; when it does not, the search goes on to the other delimiters.
        QTest::addRow("brackets without IPA, then slashes") << "[see also] and /ʃə/" << "/ʃə/";
        // One failed fragment must not end the search for its pattern: [abc] is skipped and [ðə]
        // is found. The result is written between slashes whatever delimiters it had.
        QTest::addRow("several fragments of one pattern") << "[abc] [ðə]" << "/ðə/";
        // The fragment starts at index 400, just past the stretch that is searched.
        QTest::addRow("after character 400") << QString(400, u'x') + QStringLiteral("/ʃə/") << "";
        QTest::addRow("bars") << "| ʃə |" << "/ʃə/";
        QTest::addRow("no IPA") << "plain text" << "";
    }
    void looksLikeIPA()
    {
        QFETCH(QString, text);
        QFETCH(QString, ipa);
        // An empty cell stands for nullopt, so an empty string returned for plain text would fail.
        QCOMPARE(Phonetics::looksLikeIPA(text), ipa.isEmpty() ? std::nullopt : std::optional<QString>(ipa));
    }

    // A homograph's readings: its class chooses, or the word before; a word
    // that is none shows its first reading. `byClass`: the class list's
    // readings of a noun or an adjective, then a verb's.
    void englishReadings_data()
    {
        using C = WordTagger::LexicalClass;
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("readings");
        QTest::addColumn<int>("wordClass"); // -1: unknown
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("byClass");
        QTest::addColumn<QStringList>("shown");
        // The noun is stressed on its first syllable and the verb on its second, so the stress
        // mark alone can choose when no class list is given.
        const QStringList record{"ˈɹɛkɚd", "ɹɪˈkɔɹd"};
        const QStringList none;
        QTest::addRow("stress pair, noun") << "record" << record << int(C::Noun) << "the" << none
                                           << QStringList{"ˈɹɛkɚd"};
        QTest::addRow("stress pair, verb") << "record" << record << int(C::Verb) << "we" << none
                                           << QStringList{"ɹɪˈkɔɹd"};
        QTest::addRow("stress pair, unknown") << "record" << record << -1 << "" << none << record;
        // The two readings differ by a stress mark too, but on a single syllable: that is a weak
        // form, not a noun and a verb, and the first reading is shown.
        QTest::addRow("weak form is no pair") << "the" << QStringList{"ðə", "ˈðʌ"} << -1 << "" << none
                                              << QStringList{"ðə"};
        // The lexicon's order is the reverse of the class list's, noun then verb, so picking by
        // position in the wrong list would swap the results. With the class unknown both are
        // shown, in the class list's order.
        const QStringList wind{"ˈwaɪnd", "ˈwɪnd"}, windByClass{"ˈwɪnd", "ˈwaɪnd"};
        QTest::addRow("one-syllable, noun") << "wind" << wind << int(C::Noun) << "the" << windByClass
                                            << QStringList{"ˈwɪnd"};
        QTest::addRow("one-syllable, verb") << "wind" << wind << int(C::Verb) << "to" << windByClass
                                            << QStringList{"ˈwaɪnd"};
        QTest::addRow("one-syllable, unknown, both") << "wind" << wind << -1 << "" << windByClass << windByClass;
        const QStringList close{"ˈkloʊs", "ˈkloʊz"};
        QTest::addRow("class list, adjective") << "close" << QStringList{"ˈkloʊz", "ˈkloʊs"} << int(C::Adjective)
                                               << "is" << close << QStringList{"ˈkloʊs"};
        // The stress says nothing where both readings stress the first
        // syllable: the class list does.
        const QStringList estimate{"ˈɛstəmət", "ˈɛstəˌmeɪt"};
        QTest::addRow("class list, same stress, verb") << "estimate" << estimate << int(C::Verb) << "to" << estimate
                                                       << QStringList{"ˈɛstəˌmeɪt"};
        QTest::addRow("class list, same stress, noun") << "estimate" << estimate << int(C::Noun) << "an"
                                                       << estimate << QStringList{"ˈɛstəmət"};
        // The class list has no ˈwɪndz, so it is no guide to these readings: the lexicon's is kept
        // rather than replaced.
        QTest::addRow("class list of other readings") << "wind" << QStringList{"ˈwɪndz"} << int(C::Verb) << "to"
                                                      << windByClass << QStringList{"ˈwɪndz"};
        // Neither stress nor a class list can separate these two, so the word before takes part:
        // "of" with a noun gives the second reading.
        QTest::addRow("lead, the metal") << "lead" << QStringList{"ˈlid", "ˈlɛd"} << int(C::Noun) << "of" << none
                                         << QStringList{"ˈlɛd"};
        // Both rows say verb, so the word before chooses the tense: "to" the present, "has" the
        // participle.
        QTest::addRow("read after to") << "read" << QStringList{"ˈɹɛd", "ˈɹid"} << int(C::Verb) << "to" << none
                                       << QStringList{"ˈɹid"};
        QTest::addRow("read after has") << "read" << QStringList{"ˈɹɛd", "ˈɹid"} << int(C::Verb) << "has" << none
                                        << QStringList{"ˈɹɛd"};
        QTest::addRow("one reading") << "water" << QStringList{"ˈwɔtɚ"} << -1 << "" << none << QStringList{"ˈwɔtɚ"};
        // An adjective the class list reads otherwise than its noun; an
        // adverb of the same spelling is said as the adjective.
        const QStringList minute{"ˈmɪnət", "maɪˈnut"}, minuteByClass{"ˈmɪnət", "ˈmɪnət", "maɪˈnut"};
        QTest::addRow("adjective of its own") << "minute" << minute << int(C::Adjective) << "are" << minuteByClass
                                              << QStringList{"maɪˈnut"};
        QTest::addRow("its noun") << "minute" << minute << int(C::Noun) << "a" << minuteByClass
                                  << QStringList{"ˈmɪnət"};
        QTest::addRow("its verb") << "minute" << minute << int(C::Verb) << "to" << minuteByClass
                                  << QStringList{"ˈmɪnət"};
        QTest::addRow("unknown: each reading once") << "minute" << minute << -1 << "" << minuteByClass << minute;
        // This class list has two entries, and the first serves noun and adjective alike; the
        // adverb takes that one as well.
        QTest::addRow("an adverb as the adjective") << "close" << QStringList{"ˈkloʊz", "ˈkloʊs"} << int(C::Adverb)
                                                    << "very" << close << QStringList{"ˈkloʊs"};
    }
    void englishReadings()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, readings);
        QFETCH(int, wordClass);
        QFETCH(QString, before);
        QFETCH(QStringList, byClass);
        // The class travels as an int, with -1 for unknown, and has to become nullopt again here,
        // because a cast of -1 would name no class.
        const std::optional<WordTagger::LexicalClass> c =
            wordClass < 0 ? std::nullopt : std::optional(WordTagger::LexicalClass(wordClass));
        QTEST(Phonetics::englishReadings(word, readings, c, before, QString(), byClass), "shown");
    }

    void lines_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Line>>("line");
        // The text holds another pronunciation, /xɛ/, which must lose to the lexicon.
        QTest::addRow("French word in the lexicon") << "maison" << "fr" << "/xɛ/"
                                                    << std::optional<Line>(line("/mɛzɔ̃/"));
        QTest::addRow("English word in the lexicon") << "Water" << "en" << ""
                                                     << std::optional<Line>(line("/ˈwɔtɚ/"));
        // The lexicon does not know the word, so the IPA in the text is used, and it is not marked
        // approximate.
        QTest::addRow("English word from the text") << "zzz" << "en" << "zzz /ˈzəz/"
                                                    << std::optional<Line>(line("/ˈzəz/"));
        // The list's square brackets are replaced by slashes, not wrapped in them.
        QTest::addRow("Japanese word-list IPA in brackets")
            << "学校" << "ja" << "" << std::optional<Line>(line("/ɡakːoː/", false, "がっこう", "gakkō"));
        QTest::addRow("Japanese IPA follows the kana shown, not the list's first reading")
            << "私" << "ja" << "" << std::optional<Line>(line("/wataɕi/", false, "わたし", "watashi"));
        // The word list has no entry, so the IPA is derived from the romanisation, shinbun, and
        // marked approximate.
        QTest::addRow("Japanese by the rules") << "新聞" << "ja" << ""
                                               << std::optional<Line>(line("/ɕimbɯɴ/", true, "しんぶん", "shinbun"));
        QTest::addRow("Russian word list") << "Дом" << "ru" << "" << std::optional<Line>(line("/dom/", false, nullptr, "latin"));
        QTest::addRow("Russian by the rules") << "хлеб" << "ru" << ""
                                              << std::optional<Line>(line("/xlʲep/", true, nullptr, "latin"));
        // The Thai IPA is shown bare, without slashes. No romanisation is expected, although
        // toLatin would hand this word back unchanged.
        QTest::addRow("Thai entry with empty romanisations") << "บ้าน" << "th" << ""
                                                             << std::optional<Line>(line("bâːn"));
        QTest::addRow("Thai without entry") << "ไทย" << "th" << ""
                                            << std::optional<Line>(line(nullptr, false, nullptr, "thiy"));
        // With no lexicon, reading or text there is nothing to show, so the whole line is absent.
        QTest::addRow("another language, empty text") << "słowo" << "pl" << "" << std::optional<Line>();
        QTest::addRow("Polish IPA in the entry text") << "słowo" << "pl" << "IPA: [ˈswɔvɔ]"
                                                      << std::optional<Line>(line("/ˈswɔvɔ/"));
    }
    void lines()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, text);
        QTEST(Phonetics::lines(word, lang, text, fakes()), "line");
    }

    // The same word twice in a sentence, an adjective then a noun: the line
    // says the class of the occurrence read, judged where it stands, and
    // reads the word before that one; at an unknown place, the first.
    void linesOfTheOccurrenceRead_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("occurrence"); // -1: place unknown
        QTest::addColumn<QString>("ipa");
        // The first "invalid", at index 3, stands before "ticket" and the second, at index 30,
        // before "in"; the two must not get the same reading.
        const QString invalid = QStringLiteral("An invalid ticket went to the invalid in bed.");
        QTest::addRow("the adjective") << invalid << 0 << "/ˌɪnˈvæləd/";
        QTest::addRow("the noun") << invalid << 1 << "/ˈɪnvəlɪd/";
        QTest::addRow("place unknown: the first") << invalid << -1 << "/ˌɪnˈvæləd/";
        // "read": the word before tells its tense, "to" the present's.
        const QString read = QStringLiteral("I read it, and I want to read it again.");
        // The judge below has no class for "read" and "I" fits both tenses, so both readings are
        // shown.
        QTest::addRow("read after its subject: both") << read << 0 << "/ˈɹid/, /ˈɹɛd/";
        QTest::addRow("read after to") << read << 1 << "/ˈɹid/";
    }
    void linesOfTheOccurrenceRead()
    {
        QFETCH(QString, sentence);
        QFETCH(int, occurrence);
        QFETCH(QString, ipa);
        using C = WordTagger::LexicalClass;
        Phonetics::Sources s = fakes();
        s.englishReadings = [](const QString &w) {
            return w == u"invalid" ? QStringList{"ˈɪnvəlɪd", "ˌɪnˈvæləd"}
                   : w == u"read"  ? QStringList{"ˈɹid", "ˈɹɛd"}
                                   : QStringList{};
        };
        // Noun, verb, adjective again: the adjective reads the third entry.
        s.englishByClass = [](const QString &w) {
            return w == u"invalid" ? QStringList{"ˈɪnvəlɪd", "ˌɪnˈvæləd", "ˌɪnˈvæləd"} : QStringList{};
        };
        // A judge that knows "invalid" only: an adjective before its noun.
        s.englishClass = [](const WordInSentence &w) -> std::optional<C> {
            // A word with no place gets no class. The row with an unknown place still expects the
            // adjective's reading, so Phonetics::lines has to find the first occurrence itself
            // before asking.
            if (w.word != u"invalid" || w.at < 0)
                return std::nullopt;
            return w.sentence.mid(w.at + w.word.size()).startsWith(QStringLiteral(" ticket")) ? C::Adjective : C::Noun;
        };
        const QString word = sentence.contains(QStringLiteral("invalid")) ? QStringLiteral("invalid")
                                                                          : QStringLiteral("read");
        qsizetype at = -1;
        // Each round searches on from just after the last hit: for "read", occurrence 0 gives 2
        // and occurrence 1 gives 25. With -1 the loop does not run and the place stays -1.
        for (int i = 0; i <= occurrence; ++i)
            at = sentence.indexOf(word, at + 1, Qt::CaseInsensitive);
        const std::optional<Phonetics::Line> got = Phonetics::lines(word, QStringLiteral("en"), QString(), s, sentence,
                                                                    occurrence < 0 ? -1 : at);
        // Stops the test here when there is no line or no IPA, since the next statement
        // dereferences both.
        QVERIFY(got && got->ipa);
        QCOMPARE(*got->ipa, ipa);
    }
};

QTEST_GUILESS_MAIN(PhoneticsTest)
#include "tst_phonetics.moc"
