/*
 * Splits an IPA transcription into segments and supplies the French, English or Chinese text that
 * explains each sound, modifier and tone. The path starts in segments(): a segment's base is,
 * where a match exists, a key of symbols(), whose entry gives its text through localizedText();
 * its mods are keys of modifierNotes(), worded by modifierNoteText(); a run of tone letters is
 * worded by toneText(). The lookup tables are function-local statics, built on first use and then
 * only read, so calls may come in any order. Chinese texts live in tables of their own, and a
 * missing one falls back to English.
 */
#include "ipainfo.h"

#include "graphemes.h"
#include "hantcache.h"
#include "loc.h"

namespace {

// One line of the symbol table, kept as plain UTF-16 literals; tables() turns the lines into Qt
// strings once. Adding a sound means adding a row here, and the lookup tables follow from it.
struct Row
{
    // Spelled without a tie bar and with the IPA ɡ (U+0261), because cleaned() brings input to
    // that spelling before the lookup.
    const char16_t *key;
    const char16_t *fr;
    const char16_t *en;
    // Written in simplified characters; localizedText() converts it when traditional ones are
    // asked for.
    const char16_t *zh;
    // Pairs of language code and example word. An initializer_list only refers to its elements:
    // those of kRows live as long as the array itself, but a Row assigned from a temporary list
    // would be left pointing at dead storage.
    std::initializer_list<std::pair<const char16_t *, const char16_t *>> examples;
};

// Table order; the French texts are all different (the Chinese lookup
// finds a symbol by its French text).
const Row kRows[] = {
    {u"p", u"« p » sans souffle, comme en français.", u"Unaspirated “p”, as in French or “spin”.",
     u"不送气的 p，和法语一样（像拼音 b）。", {{u"fr", u"papa"}, {u"zh", u"爸爸"}}},
    {u"b", u"« b » avec la voix, comme dans « bébé ».", u"Voiced “b”, as in “baby”.",
     u"浊音 b：声带振动，像法语 « bébé »。", {{u"fr", u"bébé"}, {u"en", u"baby"}}},
    {u"t", u"« t » sans souffle, comme dans « tout » (pinyin d).", u"Unaspirated “t”, as in “stop” (pinyin d).",
     u"不送气的 t（像拼音 d）。", {{u"fr", u"tout"}, {u"zh", u"大"}}},
    {u"d", u"« d » avec la voix, comme dans « dos ».", u"Voiced “d”, as in “dog”.",
     u"浊音 d：声带振动，像英语 dog。", {{u"fr", u"dos"}, {u"en", u"dog"}}},
    {u"k", u"« k » sans souffle, comme dans « cou » (pinyin g).", u"Unaspirated “k”, as in “skin” (pinyin g).",
     u"不送气的 k（像拼音 g）。", {{u"fr", u"cou"}, {u"zh", u"国"}}},
    {u"ɡ", u"« g » dur, comme dans « gare ».", u"Hard “g”, as in “go”.", u"浊音 g：声带振动，像英语 go。",
     {{u"fr", u"gare"}, {u"en", u"go"}}},
    {u"ʔ", u"Coup de glotte : petite coupure dans la gorge, comme au milieu de « oh-oh ».",
     u"Glottal stop, the catch in “uh-oh”.", u"喉塞音：喉咙里短暂地断一下，像「啊-哦」中间。",
     {{u"en", u"uh-oh"}, {u"th", u"อะ"}}},
    {u"m", u"« m » comme dans « maman ».", u"“m”, as in “mum”.", u"m，和拼音 m 一样。", {{u"fr", u"maman"}}},
    {u"n", u"« n » comme dans « nez ».", u"“n”, as in “no”.", u"n，和拼音 n 一样。", {{u"fr", u"nez"}}},
    {u"ɲ", u"« gn » comme dans « agneau ».", u"“ny”, as in “canyon” (French “gn”).",
     u"舌面鼻音，像法语 « gn »（ni 的开头）。", {{u"fr", u"agneau"}}},
    {u"ŋ", u"« ng » du fond de la bouche, comme dans l'anglais « sing » (pinyin -ng).",
     u"“ng”, as in “sing” (pinyin -ng).", u"后鼻音 ng，像拼音 -ng。", {{u"en", u"sing"}, {u"zh", u"中"}}},
    {u"ɴ", u"« n » très en arrière (fin de mot japonais : ん).", u"Back “n” (Japanese final ん).",
     u"很靠后的 n（日语词尾的「ん」）。", {{u"ja", u"本"}}},
    {u"f", u"« f » comme dans « feu ».", u"“f”, as in “fee”.", u"f，和拼音 f 一样。", {{u"fr", u"feu"}}},
    {u"v", u"« v » comme dans « vous ».", u"“v”, as in “very”.", u"v：上齿碰下唇，声带振动。",
     {{u"fr", u"vous"}}},
    {u"θ", u"« th » anglais sans voix, langue entre les dents : « think ».", u"Voiceless “th”, as in “think”.",
     u"英语清音 th：舌尖在上下牙之间，像 think。", {{u"en", u"think"}}},
    {u"ð", u"« th » anglais avec la voix, langue entre les dents : « this ».", u"Voiced “th”, as in “this”.",
     u"英语浊音 th：舌尖在上下牙之间，声带振动，像 this。", {{u"en", u"this"}}},
    {u"s", u"« s » comme dans « sel ».", u"“s”, as in “see”.", u"s，和拼音 s 一样。", {{u"fr", u"sel"}}},
    {u"z", u"« z » comme dans « zéro ».", u"“z”, as in “zoo”.", u"浊音 z：像发 s 时声带振动（不是拼音 z）。",
     {{u"fr", u"zéro"}}},
    {u"ʃ", u"« ch » comme dans « chat ».", u"“sh”, as in “ship”.", u"法语 ch / 英语 sh，嘴唇稍向前。",
     {{u"fr", u"chat"}, {u"en", u"ship"}}},
    {u"ʒ", u"« j » comme dans « jour ».", u"“zh” sound, as in “measure”.", u"法语 j，像发 sh 时声带振动。",
     {{u"fr", u"jour"}, {u"en", u"measure"}}},
    {u"ʂ", u"« ch » rétroflexe, langue retournée (pinyin sh, russe ш).",
     u"Retroflex “sh”, tongue curled back (pinyin sh, Russian ш).", u"卷舌的 sh（拼音 sh）。",
     {{u"zh", u"是"}, {u"ru", u"шар"}}},
    {u"ʐ", u"« j » rétroflexe, langue retournée (pinyin r, russe ж).",
     u"Retroflex “zh”, tongue curled back (pinyin r, Russian ж).", u"卷舌的 r（拼音 r）。",
     {{u"zh", u"人"}, {u"ru", u"жук"}}},
    {u"ɕ", u"« ch » très doux, langue à plat contre le palais, sourire (pinyin x).",
     u"Soft “sh” with spread lips, tongue flat (pinyin x).", u"舌面平贴上颚的轻 x（拼音 x）。",
     {{u"zh", u"谢谢"}, {u"ja", u"し"}}},
    {u"ʑ", u"« j » très doux, langue à plat (japonais じ).", u"Soft “zh”, tongue flat (Japanese じ).",
     u"舌面浊擦音，像日语「じ」。", {{u"ja", u"地震"}}},
    {u"ç", u"Souffle contre le palais, comme le « h » de l'allemand « ich » (japonais ひ).",
     u"Breath against the palate, like the “h” of “huge” (Japanese ひ).", u"舌面清擦音，像日语「ひ」的开头。",
     {{u"ja", u"人"}}},
    {u"x", u"« h » raclé au fond de la bouche, comme la jota espagnole (pinyin h, russe х).",
     u"Rough “h” at the back, like Scottish “loch” (pinyin h, Russian х).", u"舌根清擦音（拼音 h）。",
     {{u"zh", u"好"}, {u"ru", u"хлеб"}}},
    {u"ʁ", u"« r » français, au fond de la gorge, comme dans « rue ».",
     u"French “r”, at the back of the throat, as in “rue”.", u"法语的 r，在喉咙深处发音。", {{u"fr", u"rue"}}},
    {u"h", u"« h » soufflé, comme dans l'anglais « hat ».", u"Breathy “h”, as in “hat”.",
     u"轻轻呼气的 h，比拼音 h 软。", {{u"en", u"hat"}}},
    {u"ɸ", u"« f » fait avec les deux lèvres, sans les dents (japonais ふ).",
     u"“f” made with both lips, no teeth (Japanese ふ).", u"双唇清擦音，像日语「ふ」。", {{u"ja", u"富士"}}},
    {u"ts", u"« ts » collé, comme dans « tsé-tsé » (pinyin z).", u"“ts” as in “cats” (pinyin z).",
     u"连在一起的 ts（拼音 z）。", {{u"zh", u"在"}, {u"ru", u"царь"}}},
    {u"tʃ", u"« tch » comme dans « tchèque ».", u"“ch”, as in “church”.", u"英语 ch，嘴唇稍向前（不是拼音 q）。",
     {{u"en", u"church"}}},
    {u"dʒ", u"« dj » comme dans « djinn ».", u"“j”, as in “judge”.", u"英语 j，像 judge（不是拼音 j）。",
     {{u"en", u"judge"}}},
    {u"tɕ", u"« tch » très doux, langue à plat, sourire (pinyin j, japonais ち).",
     u"Soft “ch”, tongue flat, lips spread (pinyin j, Japanese ち).", u"舌面塞擦音（拼音 j）。",
     {{u"zh", u"家"}, {u"ja", u"ちいさい"}}},
    {u"dʑ", u"« dj » très doux, langue à plat (japonais じ après ん).",
     u"Soft “j”, tongue flat (Japanese じ at a word start).", u"舌面浊塞擦音，像日语「じ」在词首。",
     {{u"ja", u"時間"}}},
    {u"ʈʂ", u"« tch » rétroflexe, langue retournée (pinyin zh / ch).",
     u"Retroflex “ch”, tongue curled back (pinyin zh/ch).", u"卷舌的 zh / ch（拼音 zh / ch）。",
     {{u"zh", u"中"}, {u"zh", u"吃"}}},
    {u"l", u"« l » comme dans « lune ».", u"“l”, as in “let”.", u"l，和拼音 l 一样。", {{u"fr", u"lune"}}},
    {u"ɹ", u"« r » anglais : la langue ne touche rien (« red »).", u"English “r”, as in “red”.",
     u"英语的 r：舌头不碰任何地方，像 red。", {{u"en", u"red"}}},
    {u"r", u"« r » roulé avec la pointe de la langue (russe р).", u"Rolled “r”, the tongue tip flaps (Russian р).",
     u"大舌音：舌尖连续颤动（俄语 р）。", {{u"ru", u"рыба"}}},
    {u"ɾ", u"« r » battu : un seul petit coup de langue (japonais ら, thaï ร).",
     u"Tapped “r”: one quick flick (Japanese ら, Thai ร).", u"闪音：舌尖轻弹一下（日语「ら」、泰语 ร）。",
     {{u"ja", u"ありがとう"}, {u"th", u"รัก"}}},
    {u"ɻ", u"« r » chinois, langue retournée sans frotter (pinyin r).",
     u"Chinese “r”, tongue curled, no friction (pinyin r).", u"拼音 r：舌尖卷起，没有摩擦。", {{u"zh", u"日"}}},
    {u"j", u"« y » comme dans « yeux ».", u"“y”, as in “yes”.", u"半元音 y，像拼音 y。",
     {{u"fr", u"yeux"}, {u"en", u"yes"}}},
    {u"w", u"« ou » rapide comme dans « oui ».", u"“w”, as in “we”.", u"半元音 w，像拼音 w。",
     {{u"fr", u"oui"}, {u"en", u"we"}}},
    {u"ɥ", u"« u » rapide comme dans « huit ».", u"Rounded “y”, as in French “huit”.",
     u"快速的法语 u，像 « huit »（拼音 yu 开头）。", {{u"fr", u"huit"}, {u"zh", u"月"}}},
    {u"i", u"« i » comme dans « lit ».", u"“ee”, as in “see”.", u"i，和拼音 i 一样。", {{u"fr", u"lit"}}},
    {u"y", u"« u » français, comme dans « rue » (pinyin ü).", u"French “u”: say “ee” with rounded lips (pinyin ü).",
     u"法语 u，像拼音 ü。", {{u"fr", u"rue"}, {u"zh", u"女"}}},
    {u"ɨ", u"« i » tiré en arrière (russe ы).", u"“i” with the tongue pulled back (Russian ы).",
     u"舌头后缩的 i（俄语 ы）。", {{u"ru", u"ты"}}},
    {u"ɯ", u"« ou » sans arrondir les lèvres (japonais う).", u"“oo” without rounding the lips (Japanese う).",
     u"不圆唇的 u（日语「う」）。", {{u"ja", u"うみ"}}},
    {u"u", u"« ou » comme dans « loup ».", u"“oo”, as in “food”.", u"u，和拼音 u 一样。", {{u"fr", u"loup"}}},
    {u"ɪ", u"« i » bref et relâché de l'anglais « sit ».", u"Short relaxed “i”, as in “sit”.",
     u"短而放松的 i，像英语 sit。", {{u"en", u"sit"}}},
    {u"ʊ", u"« ou » bref et relâché de l'anglais « book ».", u"Short relaxed “oo”, as in “book”.",
     u"短而放松的 u，像英语 book。", {{u"en", u"book"}}},
    {u"e", u"« é » fermé, comme dans « été ».", u"Closed “e”, as in French “été” (like “day” without the glide).",
     u"闭口的 é，像法语 « été »。", {{u"fr", u"été"}}},
    {u"ø", u"« eu » fermé, comme dans « deux ».", u"Closed rounded “e”, as in French “deux”.",
     u"圆唇的 é，像法语 « deux »。", {{u"fr", u"deux"}}},
    {u"ɤ", u"« e » chinois : « o » sans arrondir les lèvres (pinyin e).",
     u"Chinese “e”: an “o” with spread lips (pinyin e).", u"拼音 e：像 o 但嘴唇不圆。", {{u"zh", u"饿"}}},
    {u"o", u"« o » fermé, comme dans « eau ».", u"Closed “o”, as in French “eau”.", u"闭口的 o，像法语 « eau »。",
     {{u"fr", u"eau"}}},
    {u"ə", u"« e » muet, voyelle neutre (comme « le »).", u"Schwa, the neutral “uh” in “about”.",
     u"轻读的中性元音，像法语 « le »。", {{u"fr", u"le"}, {u"en", u"about"}}},
    {u"ɛ", u"« è » ouvert, comme dans « mère ».", u"Open “e”, as in “bed”.", u"开口的 è，像法语 « mère »。",
     {{u"fr", u"mère"}, {u"en", u"bed"}}},
    {u"œ", u"« eu » ouvert, comme dans « peur ».", u"Open rounded “e”, as in French “peur”.",
     u"圆唇的 è，像法语 « peur »。", {{u"fr", u"peur"}}},
    {u"ʌ", u"« a » bref de l'anglais « cup ».", u"Short “uh”, as in “cup”.", u"短而放松的 a，像英语 cup。",
     {{u"en", u"cup"}}},
    {u"ɔ", u"« o » ouvert, comme dans « porte ».", u"Open “o”, as in “law”.", u"开口的 o，像法语 « porte »。",
     {{u"fr", u"porte"}}},
    {u"æ", u"Entre « a » et « è », comme dans l'anglais « cat ».", u"“a”, as in “cat”.",
     u"介于 a 和 è 之间，像英语 cat。", {{u"en", u"cat"}}},
    {u"a", u"« a » comme dans « papa ».", u"Front “a”, as in French “papa”.", u"a，和拼音 a 一样。",
     {{u"fr", u"papa"}}},
    {u"ɑ", u"« a » profond, au fond de la bouche (anglais « father »).", u"Back “a”, as in “father”.",
     u"靠后的 a，像英语 father。", {{u"en", u"father"}}},
    {u"ɐ", u"« a » court et relâché (russe о non accentué : она).",
     u"Short relaxed “a” (unstressed Russian о: она).", u"短而放松的 a（俄语不重读的 о）。",
     {{u"ru", u"она"}}},
    {u"ɚ", u"« eur » anglais américain, avec un « r » dans la voyelle.", u"R-coloured schwa as in US “butter”.",
     u"美式英语的 er，元音里带 r。", {{u"en", u"butter"}}},
    {u"ɝ", u"« eur » accentué de l'anglais américain « bird ».", u"Stressed r-coloured vowel, as in US “bird”.",
     u"重读的卷舌元音，像美式英语 bird。", {{u"en", u"bird"}}},
    {u"ɛ̃", u"« in » nasal comme dans « vin ».", u"Nasal vowel of French “vin”.", u"鼻化的 in，像法语 « vin »。",
     {{u"fr", u"vin"}}},
    {u"ɑ̃", u"« an » nasal comme dans « enfant ».", u"Nasal vowel of French “enfant”.",
     u"鼻化的 an，像法语 « enfant »。", {{u"fr", u"enfant"}}},
    {u"ɔ̃", u"« on » nasal comme dans « bon ».", u"Nasal vowel of French “bon”.", u"鼻化的 on，像法语 « bon »。",
     {{u"fr", u"bon"}}},
    {u"œ̃", u"« un » nasal comme dans « brun ».", u"Nasal vowel of French “brun”.", u"鼻化的 un，像法语 « brun »。",
     {{u"fr", u"brun"}}},
    {u"ɹ̩", u"Voyelle « bourdonnée » après z, c, s en pinyin (zi, ci, si) : on garde la langue en place.",
     u"Buzzing vowel after pinyin z/c/s (zi, ci, si).",
     u"拼音 z、c、s 后面的「-i」（资、此、思）：舌头不动，延长成元音。", {{u"zh", u"四"}}},
    {u"ɻ̩", u"Voyelle « bourdonnée » après zh, ch, sh, r en pinyin (zhi, shi) : langue retournée.",
     u"Buzzing vowel after pinyin zh/ch/sh/r (shi).", u"拼音 zh、ch、sh、r 后面的「-i」（知、是）：舌头保持卷起。",
     {{u"zh", u"是"}}},
};

// The rows of kRows indexed for each kind of lookup. The members are filled together from the same
// rows, so a key found in one is present in the others.
struct Tables
{
    QHash<QString, IPASymbol> symbols;
    // Keeps the order of the rows, which a QHash does not preserve.
    QStringList order;
    QHash<QString, QString> zh;
    QHash<QString, QString> byFrench; // French text -> key
};

// Gives the shared tables, building them on the first call. C++ runs the initialiser of a local
// static once even when several threads arrive together, and the reference stays valid until the
// program's statics are destroyed.
const Tables &tables()
{
    static const Tables t = [] {
        Tables t;
        constexpr qsizetype n = sizeof(kRows) / sizeof(kRows[0]);
        t.symbols.reserve(n);
        t.zh.reserve(n);
        t.byFrench.reserve(n);
        for (const Row &r : kRows) {
            // Composed form is the common spelling of all keys, matching what nfc() produces from
            // input. Symbols with no precomposed character, such as ɛ̃, remain a letter followed
            // by its mark.
            const QString key = QString::fromUtf16(r.key).normalized(QString::NormalizationForm_C);
            IPASymbol s{QString::fromUtf16(r.fr), QString::fromUtf16(r.en), {}};
            for (const auto &[lang, word] : r.examples)
                s.examples.append({QString::fromUtf16(lang), QString::fromUtf16(word)});
            // A French text used by two rows would leave only the later key here, and the earlier
            // symbol would then show the other one's Chinese text.
            t.byFrench.insert(s.fr, key);
            t.symbols.insert(key, s);
            // A repeated key would replace the hash entries but be listed twice here, so keys have
            // to be unique too.
            t.order.append(key);
            t.zh.insert(key, QString::fromUtf16(r.zh));
        }
        return t;
    }();
    return t;
}

// Last step for the Chinese texts, which are stored in simplified characters; French and English
// never pass through it.
QString traditionalIfAsked(const QString &text)
{
    return Loc::isTraditional() ? HantCache::toTraditional(text) : text;
}

// Characters that stand alone in a transcription: slashes, brackets, dot, space, the two stress
// marks (U+02C8, U+02CC), hyphen, undertie (U+203F) and ≈. segments() tests single UTF-16 units
// against this string, so an addition has to fit in one unit.
const QString &punctuation()
{
    static const QString p = QStringLiteral("/[]. \u02C8\u02CC-\u203F\u2248");
    return p;
}

// The tie above (U+0361) and the tie below (U+035C) both link two letters, as in t͡ʃ; the tables
// are spelled without either.
bool isTieBar(char16_t c)
{
    return c == 0x0361 || c == 0x035C;
}

// Decimal, digit or numeric: superscript digits count too.
bool isNumeric(const QString &character)
{
    const char32_t c = Graphemes::firstScalar(character);
    // This value lies outside Unicode and marks the lack of a first scalar, so it is turned away
    // before the category lookup.
    if (c == 0xFFFFFFFF)
        return false;
    const QChar::Category cat = QChar::category(c);
    // Number_Other is the category that takes in superscripts such as ²; testing decimal digits
    // alone would send them on to the letter matching.
    return cat == QChar::Number_DecimalDigit || cat == QChar::Number_Letter || cat == QChar::Number_Other;
}

// NFC, without the normaliser's cost for text with no combining mark (all
// but a few symbols).
QString nfc(const QString &text)
{
    for (const QChar c : text) {
        // Only this block of combining marks triggers the normaliser: c followed by U+0327 becomes
        // the single character ç, while a text with none of these marks comes back unchanged.
        // Surrogates lie outside the range, so scanning by UTF-16 unit is enough.
        if (c.unicode() >= 0x0300 && c.unicode() <= 0x036F)
            return text.normalized(QString::NormalizationForm_C);
    }
    return text;
}

// The character as the tables spell it: tie bars dropped, the Latin g read
// as the IPA ɡ, in composed form.
QString cleaned(const QString &character)
{
    QString out;
    out.reserve(character.size());
    for (const QChar c : character) {
        // Dropped before composing, so that t͡ʃ becomes plain tʃ, the spelling used by both
        // affricates() and kRows.
        if (isTieBar(c.unicode()))
            continue;
        // A keyboard g (U+0067) is a different character from the IPA ɡ (U+0261) and would miss
        // the table without this.
        out.append(c == u'g' ? QChar(0x0261) : c);
    }
    return nfc(out);
}

// Exact match only: the caller has to bring the text to composed form first, as the keys are.
bool isKnown(const QString &text)
{
    return tables().symbols.contains(text);
}

} // namespace

// The symbol does not hold its own key, so its Chinese text is reached in two steps: French text
// to key through byFrench, then key to Chinese through zh. A symbol whose fr matches no row
// exactly gets its English text in a Chinese interface.
QString IPASymbol::localizedText() const
{
    const QString base = Loc::baseLang();
    if (base == u"zh") {
        const Tables &t = tables();
        const auto key = t.byFrench.constFind(fr);
        if (key != t.byFrench.cend()) {
            const auto zh = t.zh.constFind(*key);
            if (zh != t.zh.cend())
                return traditionalIfAsked(*zh);
        }
    }
    // Reached by Chinese when the lookup failed, and by any base language other than French; both
    // end in English.
    return base == u"fr" ? fr : en;
}

// Keys are in composed form, so a lookup with decomposed text can miss. Iteration order is
// arbitrary; symbolOrder() gives the stable one.
const QHash<QString, IPASymbol> &IPAInfo::symbols()
{
    return tables().symbols;
}

const QStringList &IPAInfo::symbolOrder()
{
    return tables().order;
}

// The texts as stored, in simplified characters; unlike localizedText(), this does no conversion
// to traditional ones.
const QHash<QString, QString> &IPAInfo::zhSymbols()
{
    return tables().zh;
}

// Explanations of the marks that change a sound. The keys also define what segments() accepts as a
// modifier, so adding one changes how transcriptions are split, not just what is shown. Each key
// has to be a single UTF-16 unit, because marks taken off a decomposed letter are looked up one
// QChar at a time.
const QHash<QString, IPAInfo::Note> &IPAInfo::modifierNotes()
{
    static const QHash<QString, Note> notes = [] {
        QHash<QString, Note> n;
        n.reserve(7);
        n.insert(QStringLiteral("\u02B0"),
                 {QStringLiteral("aspiration : un petit souffle après la consonne (mets la main devant la bouche, "
                                 "tu le sens)."),
                  QStringLiteral("aspiration: a puff of air after the consonant.")});
        n.insert(QStringLiteral("\u02B2"),
                 {QStringLiteral("mouillure : la consonne se prononce avec la langue vers le « y » (russe : "
                                 "consonne « douce »)."),
                  QStringLiteral("palatalization: the consonant is said with a “y” tongue (Russian soft consonant).")});
        n.insert(QStringLiteral("\u02D0"),
                 {QStringLiteral("voyelle ou consonne longue : on la tient deux fois plus longtemps."),
                  QStringLiteral("long: hold the sound about twice as long.")});
        n.insert(QStringLiteral("\u0303"), {QStringLiteral("nasale : l'air passe aussi par le nez."),
                                            QStringLiteral("nasal: air also goes through the nose.")});
        n.insert(QStringLiteral("\u0329"), {QStringLiteral("syllabique : ce son forme une syllabe à lui seul."),
                                            QStringLiteral("syllabic: this sound is a syllable on its own.")});
        n.insert(QStringLiteral("\u031A"),
                 {QStringLiteral("consonne retenue : on ferme la bouche sans relâcher le son (fin de syllabe "
                                 "thaïe)."),
                  QStringLiteral("unreleased: the closure is not released (Thai final).")});
        n.insert(QStringLiteral("\u02B7"),
                 {QStringLiteral("lèvres arrondies en même temps."), QStringLiteral("with rounded lips.")});
        return n;
    }();
    return notes;
}

// Has the same keys as modifierNotes(), and the two have to grow together: a modifier found only
// there is explained in English in a Chinese interface.
const QHash<QString, QString> &IPAInfo::zhModifierNotes()
{
    static const QHash<QString, QString> notes{
        {QStringLiteral("\u02B0"), QStringLiteral("送气：辅音后有一股气（手放在嘴前能感到）。")},
        {QStringLiteral("\u02B2"), QStringLiteral("腭化：发辅音时舌头向 y 靠（俄语软辅音）。")},
        {QStringLiteral("\u02D0"), QStringLiteral("长音：发得大约长一倍。")},
        {QStringLiteral("\u0303"), QStringLiteral("鼻化：气流也从鼻子出去。")},
        {QStringLiteral("\u0329"), QStringLiteral("成音节：这个音自己就是一个音节。")},
        {QStringLiteral("\u031A"), QStringLiteral("不爆破：嘴闭上但不放开（泰语音节结尾）。")},
        {QStringLiteral("\u02B7"), QStringLiteral("同时圆唇。")},
    };
    return notes;
}

// Pitch levels run against the code points, from U+02E5 at 5 (highest) down to U+02E9 at 1
// (lowest). segments() uses the keys to recognise tones and toneText() uses the values as digits.
const QHash<QChar, int> &IPAInfo::toneLetters()
{
    static const QHash<QChar, int> letters{
        {QChar(0x02E5), 5}, {QChar(0x02E6), 4}, {QChar(0x02E7), 3}, {QChar(0x02E8), 2}, {QChar(0x02E9), 1}};
    return letters;
}

// Maps a symbol to the base name of its recording, without an extension. Not every symbol has one:
// ɥ, ɚ, ɝ, the nasal vowels and the syllabic ɹ̩ and ɻ̩ are absent, so a lookup has to allow for a
// miss.
const QHash<QString, QString> &IPAInfo::soundFiles()
{
    static const QHash<QString, QString> files = [] {
        // Numbered as the recordings were made, not in table order.
        const char16_t *order[] = {u"p",  u"b",  u"t",  u"d",  u"ɡ",  u"ʔ",  u"m",  u"n",  u"ɲ",  u"ɴ",  u"f",
                                   u"v",  u"θ",  u"ð",  u"z",  u"ʃ",  u"ʒ",  u"ʂ",  u"ʐ",  u"ɕ",  u"ʑ",  u"ç",
                                   u"x",  u"ʁ",  u"h",  u"ɸ",  u"ts", u"tʃ", u"dʒ", u"dʑ", u"ʈʂ", u"j",  u"w",
                                   u"i",  u"ɪ",  u"ʊ",  u"e",  u"ø",  u"ɤ",  u"o",  u"ɛ",  u"ʌ",  u"ɔ",  u"a",
                                   u"ɑ",  u"ɐ",  u"k",  u"ŋ",  u"s",  u"tɕ", u"l",  u"ɹ",  u"r",  u"ɾ",  u"ɻ",
                                   u"y",  u"ɨ",  u"ɯ",  u"u",  u"ə",  u"œ",  u"æ"};
        QHash<QString, QString> f;
        f.reserve(62);
        int n = 0;
        // The number is the position in the array, padded to two digits: p is ipa_00, k is ipa_46
        // and æ is ipa_61. Inserting or moving an entry would shift the names of those after it,
        // so a new recording goes at the end.
        for (const char16_t *s : order)
            f.insert(QString::fromUtf16(s), QStringLiteral("ipa_%1").arg(n++, 2, 10, QLatin1Char('0')));
        return f;
    }();
    return files;
}

// Sounds written with two letters but treated as one. segments() joins exactly two characters, so
// a longer entry would never match, and each entry needs its row in kRows to be explained.
const QStringList &IPAInfo::affricates()
{
    static const QStringList a{QStringLiteral("ts"), QStringLiteral("tʃ"), QStringLiteral("dʒ"),
                               QStringLiteral("tɕ"), QStringLiteral("dʑ"), QStringLiteral("ʈʂ")};
    return a;
}

// Walks the characters from left to right, putting each into exactly one segment, so the text
// fields joined in order give back the characters as written. Tone runs are tried first, then
// punctuation and numbers, then a sound with its modifiers. For pʰa˥˩ the result is pʰ (base p,
// modifier ʰ), a, and the tone run ˥˩. Empty input gives an empty list.
QList<IPAInfo::Segment> IPAInfo::segments(const QString &ipa)
{
    QList<Segment> out;
    if (ipa.isEmpty())
        return out;
    const QStringList chars = Graphemes::characters(ipa);
    const QHash<QChar, int> &tones = toneLetters();
    const QHash<QString, Note> &notes = modifierNotes();
    const QStringList &pairs = affricates();
    // The size test protects at(0) and limits tones to characters of one UTF-16 unit, the key type
    // of the tone table.
    const auto isTone = [&](const QString &c) { return c.size() == 1 && tones.contains(c.at(0)); };
    const qsizetype n = chars.size();
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        Segment s;
        // The id equals the segment's index in the returned list, since each one is appended right
        // after being filled.
        s.id = int(out.size());
        const QString &c = chars.at(i);
        if (isTone(c)) {
            qsizetype j = i;
            // Consecutive tone letters form one contour, so ˥˩ stays whole and toneText() can read
            // it as 51 rather than as two level tones.
            while (j < n && isTone(chars.at(j)))
                s.text += chars.at(j++);
            s.isTone = true;
            out.append(s);
            i = j;
            continue;
        }
        // These segments carry only their id and text, with no symbol to look up. Having them as
        // separate characters also keeps neighbours apart: t.s gives three segments, not the
        // affricate ts.
        if ((c.size() == 1 && punctuation().contains(c.at(0))) || isNumeric(c)) {
            s.text = c;
            out.append(s);
            ++i;
            continue;
        }
        QString base = c;
        QString cleanBase = cleaned(c);
        qsizetype next = i + 1;
        // Looks one character ahead for an affricate. The pair is tested as written and then
        // cleaned, so both tʃ and t͡ʃ are joined; base keeps the written form for display while
        // cleanBase holds the table's spelling.
        if (next < n) {
            const QString pair = c + chars.at(next);
            const QString cleanPair = cleaned(pair);
            if (pairs.contains(pair) || pairs.contains(cleanPair)) {
                base = pair;
                cleanBase = cleanPair;
                next = i + 2;
            }
        }
        QStringList mods;
        QString text = base;
        // Takes all the modifiers that follow, so several can sit on one sound. A modifier with
        // nothing before it never gets here as such: it has already been taken as the base
        // character.
        while (next < n && notes.contains(chars.at(next))) {
            mods.append(chars.at(next));
            text += chars.at(next);
            ++next;
        }
        s.text = text;
        const QString nfcText = nfc(text);
        const QString nfcBase = nfc(base);
        // The full text comes first because some symbols include a mark: ɛ̃ has a row of its own,
        // so it becomes the base and its tilde is not listed again as a modifier.
        if (isKnown(nfcText)) {
            s.base = nfcText;
        } else if (isKnown(nfcBase)) {
            // The usual case for a modified sound: pʰ has no row but p has, giving base p with ʰ
            // in mods.
            s.base = nfcBase;
            s.mods = mods;
        } else {
            // A miss: the letter without its marks, the marks as modifiers.
            const QString decomposed = cleanBase.normalized(QString::NormalizationForm_D);
            QString letters;
            QStringList marks;
            for (const QChar ch : decomposed) {
                // The first unit is kept as a letter even if it is a modifier, so letters is never
                // left empty for a mark standing alone.
                if (!letters.isEmpty() && notes.contains(QString(ch)))
                    marks.append(QString(ch));
                else
                    letters.append(ch);
            }
            // Marks that are not modifiers stayed with the letter and have to be composed again to
            // match a key: ç with a tilde decomposes to c, cedilla and tilde, and c with its
            // cedilla becomes ç here.
            letters = letters.normalized(QString::NormalizationForm_C);
            const QString withMarks = (letters + marks.join(QString())).normalized(QString::NormalizationForm_C);
            // The cleaned spelling with its marks is a symbol, so those marks belong to the base
            // and only the modifiers that followed are listed. A keyboard g ends here with base ɡ,
            // while its text still shows g.
            if (isKnown(withMarks)) {
                s.base = withMarks;
                s.mods = mods;
            } else if (isKnown(letters)) {
                // Marks taken off the letter go before the modifiers that followed it, keeping the
                // written order. For ã the base is a and the modifier U+0303.
                s.base = letters;
                s.mods = marks + mods;
            } else {
                // No row matches, so the base stays as written and a lookup in symbols() finds
                // nothing for it.
                s.base = base;
                s.mods = mods;
            }
        }
        out.append(s);
        // next is at least i + 1, so the loop advances on every pass.
        i = next;
    }
    return out;
}

// Words a run of tone letters as pitch digits, followed by a description when the contour is a
// listed one. ˥˩ becomes 51 and gets the text of the Chinese 4th tone.
QString IPAInfo::toneText(const QString &run)
{
    QString digits;
    for (const QChar c : run) {
        const auto it = toneLetters().constFind(c);
        // Characters that are not tone letters are skipped; with none in the run, the digits stay
        // empty and only the introduction is returned.
        if (it != toneLetters().cend())
            digits += QString::number(*it);
    }
    // A contour as ASCII digits, with its description in each interface language.
    struct Tone
    {
        const char *digits;
        const char16_t *fr;
        const char16_t *en;
        const char16_t *zh;
    };
    static const Tone kTones[] = {
        {"55", u"1er ton chinois : haut et plat.", u"Chinese 1st tone: high and level.", u"汉语第一声：高而平。"},
        {"35", u"2e ton chinois : qui monte (comme une question).", u"Chinese 2nd tone: rising.",
         u"汉语第二声：上升（像问句）。"},
        {"214", u"3e ton chinois : descend puis remonte.", u"Chinese 3rd tone: dipping.", u"汉语第三声：先降后升。"},
        {"51", u"4e ton chinois : qui tombe fort.", u"Chinese 4th tone: falling.", u"汉语第四声：从高处往下降。"},
        {"5", u"ton haut.", u"high tone.", u"高调。"},
        {"3", u"ton moyen, plat.", u"mid level tone.", u"中平调。"},
        {"21", u"ton bas.", u"low tone.", u"低调。"},
        {"45", u"ton qui monte (thaï).", u"rising tone (Thai).", u"升调（泰语）。"},
        {"41", u"ton qui tombe (thaï).", u"falling tone (Thai).", u"降调（泰语）。"},
        {"14", u"ton qui monte depuis le bas (thaï).", u"rising from low (Thai).", u"从低处上升（泰语）。"},
    };
    const Tone *found = nullptr;
    for (const Tone &t : kTones) {
        // The whole digit string has to match, so 51 is not taken for 5, and 33 has no entry
        // although 3 has one. The contours are all different, so at most one row matches; were one
        // repeated, the last would win.
        if (digits == QLatin1String(t.digits))
            found = &t;
    }
    const QString lang = Loc::baseLang();
    const QString dash = QStringLiteral(" \u2014 ");
    if (lang == u"zh") {
        QString s = QStringLiteral("声调（音高 1 = 低 到 5 = 高）：") + digits;
        if (found)
            s += dash + QString::fromUtf16(found->zh);
        // Converted after assembly, so the introduction and the description come out in the same
        // script.
        return traditionalIfAsked(s);
    }
    if (lang == u"fr") {
        QString s = QStringLiteral("Ton (hauteur de 1 = grave à 5 = aigu) : ") + digits;
        return found ? s + dash + QString::fromUtf16(found->fr) : s;
    }
    QString s = QStringLiteral("Tone (pitch from 1 = low to 5 = high): ") + digits;
    return found ? s + dash + QString::fromUtf16(found->en) : s;
}

// The caller passes the French and English wording along with the modifier, which serves only to
// find the Chinese text. It has to be spelled exactly as a key of zhModifierNotes(); otherwise a
// Chinese interface gets the English wording passed in.
QString IPAInfo::modifierNoteText(const QString &modifier, const QString &fr, const QString &en)
{
    const QString lang = Loc::baseLang();
    if (lang == u"zh") {
        const auto it = zhModifierNotes().constFind(modifier);
        if (it != zhModifierNotes().cend())
            return traditionalIfAsked(*it);
    }
    return lang == u"fr" ? fr : en;
}
