/*
 * Turns an IPA symbol into short pronunciation advice: ordered instructions, small labels and, for
 * some sounds, a warning about a common mistake. The symbol is normalized to NFC and looked up
 * among the consonants, then the vowels, and the features found there choose ready-made sentences.
 * Those sentences are written in French and English, and the French text doubles as the key to the
 * Chinese one, so they pass through one localizing step that reads the interface language at call
 * time. The warnings keep their own texts. The lookup tables are built on first use and stay
 * constant afterwards.
 */
#include "ipaguide.h"

#include "hantcache.h"
#include "loc.h"

namespace {

using IPAGuide::Manner;
using IPAGuide::Place;

// Indexed by the numeric value of Place, so the order has to follow the enum. placeFrom() also
// turns an index back into a Place, so an entry inserted here alone would shift the names in both
// directions.
const char *const kPlaceNames[] = {"bilabial",  "labiodental",    "dental",  "alveolar", "postalveolar",
                                   "retroflex", "alveolopalatal", "palatal", "velar",    "uvular",
                                   "glottal",   "labiovelar"};
// Same contract for Manner: position 3 is "affricate", so Manner(3) and that string stand for each
// other.
const char *const kMannerNames[] = {"plosive",     "nasal", "fricative", "affricate",
                                    "approximant", "trill", "tap",       "lateral"};

// An instruction in both source languages and a point. In the points, x grows from the lips (60)
// to the throat (352) and y grows downward, from 162 at the hard palate to 360 at the glottis.
// Velar and labiovelar share {288, 178}, so a point doesn't identify a place.
struct PlaceRow
{
    // Kept as a UTF-16 literal and made into a QString when loc() needs it. It is also the key
    // into zhTexts(), so a change of wording, accent or spacing must be made there too, or Chinese
    // readers get the English sentence.
    const char16_t *fr;
    const char16_t *en;
    QPointF point;
};

// In the order of `Place`.
const PlaceRow kPlaces[] = {
    {u"Ferme les deux lèvres.", u"Close both lips.", {60, 238}},
    {u"Pose les dents du haut sur la lèvre du bas.", u"Rest your upper teeth on your lower lip.", {80, 228}},
    {u"Mets la pointe de la langue entre les dents.", u"Put the tongue tip between your teeth.", {88, 230}},
    {u"Pointe de la langue sur la petite crête juste derrière les dents du haut.",
     u"Tongue tip on the ridge just behind the upper teeth.", {118, 182}},
    {u"Langue un peu plus en arrière que pour « s », lèvres légèrement avancées.",
     u"Tongue a bit further back than for “s”, lips slightly pushed out.", {140, 174}},
    {u"Retourne la pointe de la langue vers le haut, derrière la crête du palais.",
     u"Curl the tongue tip up and back, behind the ridge.", {160, 168}},
    {u"Langue à plat contre le palais, pointe derrière les dents du bas, lèvres étirées (sourire).",
     u"Tongue flat against the palate, tip behind the lower teeth, lips spread (smile).", {175, 170}},
    {u"Le dos de la langue monte vers le palais dur, comme pour « y ».",
     u"Raise the middle of the tongue to the hard palate, as for “y”.", {205, 162}},
    {u"L'arrière de la langue monte contre le fond du palais, comme pour « k ».",
     u"Raise the back of the tongue to the soft palate, as for “k”.", {288, 178}},
    {u"L'arrière de la langue recule vers la luette, au fond de la gorge.",
     u"Pull the back of the tongue toward the uvula.", {322, 208}},
    {u"Le son se fait dans la gorge ; la langue reste au repos.", u"The sound is made in the throat; the tongue rests.",
     {352, 360}},
    {u"Arrondis les lèvres et monte l'arrière de la langue, comme pour « ou ».",
     u"Round the lips and raise the back of the tongue, as for “oo”.", {288, 178}},
};

// In the order of `Manner`.
const std::pair<const char16_t *, const char16_t *> kManners[] = {
    {u"Bloque l'air complètement, puis relâche d'un coup.", u"Block the air completely, then release it at once."},
    {u"La bouche est fermée à cet endroit : l'air sort par le nez.",
     u"The mouth is closed there: the air goes out through the nose."},
    {u"Laisse un passage très étroit : l'air frotte en continu.",
     u"Leave a very narrow gap: the air hisses continuously."},
    {u"Bloque, puis relâche en frottant (les deux sons collés).",
     u"Block, then release with friction (both sounds glued together)."},
    {u"Rapproche sans toucher : l'air passe librement.", u"Get close without touching: the air flows freely."},
    {u"Laisse la pointe de la langue vibrer plusieurs fois.", u"Let the tongue tip flap several times."},
    {u"Un seul petit coup rapide de la langue.", u"One single quick flick of the tongue."},
    {u"La pointe touche, l'air passe sur les côtés de la langue.",
     u"The tip touches; the air flows along the sides of the tongue."},
};

// The tables hold simplified Chinese, so localized() and trap() pass their Chinese result through
// here as the last step. The setting is asked on each call, so a change applies from the next text
// on.
QString traditionalIfAsked(const QString &text)
{
    return Loc::isTraditional() ? HantCache::toTraditional(text) : text;
}

// Wraps two literals for localized(). The French one has to match a zhTexts() key exactly: "Bouche
// mi-fermée" gives 嘴半闭 under a simplified Chinese interface.
QString loc(const char16_t *fr, const char16_t *en)
{
    return IPAGuide::localized(QString::fromUtf16(fr), QString::fromUtf16(en));
}

} // namespace

// The enum value is the array index itself, so the argument must lie within the table, 0 to 11.
QString IPAGuide::rawValue(Place place)
{
    return QLatin1String(kPlaceNames[int(place)]);
}

// Same direct indexing for Manner, where the indices run from 0 to 7.
QString IPAGuide::rawValue(Manner manner)
{
    return QLatin1String(kMannerNames[int(manner)]);
}

// Inverse of rawValue(): a linear scan whose matching index becomes the enum value, so "velar" at
// index 8 gives Place(8). The comparison is exact and case-sensitive; "Velar" or an empty string
// gives nullopt.
std::optional<Place> IPAGuide::placeFrom(const QString &raw)
{
    for (int i = 0; i < int(std::size(kPlaceNames)); ++i) {
        if (raw == QLatin1String(kPlaceNames[i]))
            return Place(i);
    }
    return std::nullopt;
}

// Works as placeFrom() does, on the manner names: "tap" at index 6 gives Manner(6), and an unknown
// name gives nullopt.
std::optional<Manner> IPAGuide::mannerFrom(const QString &raw)
{
    for (int i = 0; i < int(std::size(kMannerNames)); ++i) {
        if (raw == QLatin1String(kMannerNames[i]))
            return Manner(i);
    }
    return std::nullopt;
}

// Returned by reference on purpose: callers compare constFind() from one call with cend() from
// another, which holds only because both calls reach the same static hash. Returning a copy would
// break that comparison.
const QHash<QString, IPAGuide::ConsonantInfo> &IPAGuide::consonants()
{
    // The lambda runs once, on the first call, and C++ makes the initialization of a local static
    // thread-safe.
    static const QHash<QString, ConsonantInfo> table = [] {
        using P = Place;
        using M = Manner;
        // The two flags are voiced, then rounded: ʃ is voiceless and rounded, and ʒ differs from
        // it by voice alone. Keys are exact code points: the voiced velar plosive is U+0261, so an
        // ASCII g finds nothing. Affricates such as tʃ are looked up as a whole string, without a
        // tie bar, and nothing here strips length or aspiration marks.
        const std::pair<const char16_t *, ConsonantInfo> rows[] = {
            {u"p", {P::bilabial, M::plosive, false, false}},
            {u"b", {P::bilabial, M::plosive, true, false}},
            {u"t", {P::alveolar, M::plosive, false, false}},
            {u"d", {P::alveolar, M::plosive, true, false}},
            {u"k", {P::velar, M::plosive, false, false}},
            {u"\u0261", {P::velar, M::plosive, true, false}},
            {u"ʔ", {P::glottal, M::plosive, false, false}},
            {u"m", {P::bilabial, M::nasal, true, false}},
            {u"n", {P::alveolar, M::nasal, true, false}},
            {u"ɲ", {P::palatal, M::nasal, true, false}},
            {u"ŋ", {P::velar, M::nasal, true, false}},
            {u"ɴ", {P::uvular, M::nasal, true, false}},
            {u"f", {P::labiodental, M::fricative, false, false}},
            {u"v", {P::labiodental, M::fricative, true, false}},
            {u"θ", {P::dental, M::fricative, false, false}},
            {u"ð", {P::dental, M::fricative, true, false}},
            {u"s", {P::alveolar, M::fricative, false, false}},
            {u"z", {P::alveolar, M::fricative, true, false}},
            {u"ʃ", {P::postalveolar, M::fricative, false, true}},
            {u"ʒ", {P::postalveolar, M::fricative, true, true}},
            {u"ʂ", {P::retroflex, M::fricative, false, false}},
            {u"ʐ", {P::retroflex, M::fricative, true, false}},
            {u"ɕ", {P::alveolopalatal, M::fricative, false, false}},
            {u"ʑ", {P::alveolopalatal, M::fricative, true, false}},
            {u"ç", {P::palatal, M::fricative, false, false}},
            {u"x", {P::velar, M::fricative, false, false}},
            {u"ʁ", {P::uvular, M::fricative, true, false}},
            {u"h", {P::glottal, M::fricative, false, false}},
            {u"ɸ", {P::bilabial, M::fricative, false, false}},
            {u"ts", {P::alveolar, M::affricate, false, false}},
            {u"tʃ", {P::postalveolar, M::affricate, false, true}},
            {u"dʒ", {P::postalveolar, M::affricate, true, true}},
            {u"tɕ", {P::alveolopalatal, M::affricate, false, false}},
            {u"dʑ", {P::alveolopalatal, M::affricate, true, false}},
            {u"ʈʂ", {P::retroflex, M::affricate, false, false}},
            {u"l", {P::alveolar, M::lateral, true, false}},
            {u"ɹ", {P::postalveolar, M::approximant, true, true}},
            {u"r", {P::alveolar, M::trill, true, false}},
            {u"ɾ", {P::alveolar, M::tap, true, false}},
            {u"ɻ", {P::retroflex, M::approximant, true, false}},
            {u"j", {P::palatal, M::approximant, true, false}},
            {u"w", {P::labiovelar, M::approximant, true, true}},
            {u"ɥ", {P::palatal, M::approximant, true, true}},
            {u"\u0279\u0329", {P::alveolar, M::approximant, true, false}},
            {u"\u027B\u0329", {P::retroflex, M::approximant, true, false}},
        };
        QHash<QString, ConsonantInfo> t;
        t.reserve(int(std::size(rows)));
        // Keys are stored in NFC because the lookups normalize to NFC as well. A c with a
        // combining cedilla and the single character U+00E7 thus reach the same ç row. A repeated
        // key would silently replace the earlier row, since insert() overwrites.
        for (const auto &[key, info] : rows)
            t.insert(QString::fromUtf16(key).normalized(QString::NormalizationForm_C), info);
        return t;
    }();
    return table;
}

// Same construction and lifetime as consonants(). No key occurs in both tables, so the order in
// which they are tried doesn't affect the result. A new symbol should keep it that way, because
// the consonant would win.
const QHash<QString, IPAGuide::VowelInfo> &IPAGuide::vowels()
{
    static const QHash<QString, VowelInfo> table = [] {
        // The fields are back, open, rounded and nasal. The first runs from 0 (front) to 1 (back),
        // the second from 0 (close) to 1 (open): u is {1, 0} and a is {0, 1}. steps() compares
        // these numbers with thresholds, so moving a vowel can also change its wording.
        const std::pair<const char16_t *, VowelInfo> rows[] = {
            {u"i", {0, 0, false, false}},          {u"y", {0, 0, true, false}},
            {u"ɨ", {0.5, 0, false, false}},        {u"ɯ", {1, 0, false, false}},
            {u"u", {1, 0, true, false}},           {u"ɪ", {0.15, 0.15, false, false}},
            {u"ʊ", {0.85, 0.15, true, false}},     {u"e", {0, 0.33, false, false}},
            {u"ø", {0, 0.33, true, false}},        {u"ɤ", {1, 0.33, false, false}},
            {u"o", {1, 0.33, true, false}},        {u"ə", {0.5, 0.5, false, false}},
            {u"ɚ", {0.5, 0.5, false, false}},      {u"ɝ", {0.5, 0.45, false, false}},
            {u"ɛ", {0, 0.66, false, false}},       {u"œ", {0, 0.66, true, false}},
            {u"ʌ", {1, 0.66, false, false}},       {u"ɔ", {1, 0.66, true, false}},
            {u"æ", {0, 0.85, false, false}},       {u"ɐ", {0.5, 0.85, false, false}},
            {u"a", {0, 1, false, false}},          {u"ɑ", {1, 1, false, false}},
            {u"ɛ\u0303", {0, 0.66, false, true}},  {u"œ\u0303", {0, 0.66, true, true}},
            {u"ɑ\u0303", {1, 1, false, true}},     {u"ɔ\u0303", {1, 0.66, true, true}},
        };
        QHash<QString, VowelInfo> t;
        t.reserve(int(std::size(rows)));
        // NFC has no single character for ɛ̃, so the key stays a base letter plus U+0303 and
        // doesn't collide with plain ɛ.
        for (const auto &[key, info] : rows)
            t.insert(QString::fromUtf16(key).normalized(QString::NormalizationForm_C), info);
        return t;
    }();
    return table;
}

// Reads the point stored beside the place's instruction, under the same index rule as rawValue().
// Vowels have no Place; their position is given by back and open instead.
QPointF IPAGuide::placePoint(Place place)
{
    return kPlaces[int(place)].point;
}

// Chinese sentences keyed by the French ones, which spares the call sites a third text argument.
const QHash<QString, QString> &IPAGuide::zhTexts()
{
    static const QHash<QString, QString> table = [] {
        // A key has to match character by character, including the guillemets, the spaces around
        // them and leading symbols such as ○. "— lèvres neutres" and "— lèvres étirées" are
        // separate entries for that reason.
        const std::pair<const char16_t *, const char16_t *> rows[] = {
            {u"Ferme les deux lèvres.", u"双唇闭合。"},
            {u"Pose les dents du haut sur la lèvre du bas.", u"上齿轻放在下唇上。"},
            {u"Mets la pointe de la langue entre les dents.", u"舌尖放在上下牙之间。"},
            {u"Pointe de la langue sur la petite crête juste derrière les dents du haut.",
             u"舌尖抵住上齿后面的小隆起（齿龈）。"},
            {u"Langue un peu plus en arrière que pour « s », lèvres légèrement avancées.",
             u"舌头比发 s 时稍微靠后，嘴唇略向前伸。"},
            {u"Retourne la pointe de la langue vers le haut, derrière la crête du palais.",
             u"舌尖向上卷，抵在齿龈后面。"},
            {u"Langue à plat contre le palais, pointe derrière les dents du bas, lèvres étirées (sourire).",
             u"舌面贴近上颚，舌尖抵住下齿，嘴唇向两边展开（微笑）。"},
            {u"Le dos de la langue monte vers le palais dur, comme pour « y ».", u"舌面中部抬向硬腭，像发 y 一样。"},
            {u"L'arrière de la langue monte contre le fond du palais, comme pour « k ».",
             u"舌根抬起，抵住软腭，像发 k 一样。"},
            {u"L'arrière de la langue recule vers la luette, au fond de la gorge.", u"舌根向后，靠近小舌，在喉咙深处。"},
            {u"Le son se fait dans la gorge ; la langue reste au repos.", u"声音在喉咙里发出，舌头放松。"},
            {u"Arrondis les lèvres et monte l'arrière de la langue, comme pour « ou ».",
             u"嘴唇收圆，舌根抬起，像发「乌」一样。"},
            {u"Bloque l'air complètement, puis relâche d'un coup.", u"先完全堵住气流，再一下子放开。"},
            {u"La bouche est fermée à cet endroit : l'air sort par le nez.", u"口腔在这个位置闭合，气流从鼻子出去。"},
            {u"Laisse un passage très étroit : l'air frotte en continu.", u"留一条很窄的缝，气流持续摩擦。"},
            {u"Bloque, puis relâche en frottant (les deux sons collés).", u"先堵住，再带着摩擦放开（两个音连在一起）。"},
            {u"Rapproche sans toucher : l'air passe librement.", u"靠近但不接触，气流自由通过。"},
            {u"Laisse la pointe de la langue vibrer plusieurs fois.", u"让舌尖连续颤动几次。"},
            {u"Un seul petit coup rapide de la langue.", u"舌头快速轻弹一下。"},
            {u"La pointe touche, l'air passe sur les côtés de la langue.", u"舌尖接触，气流从舌头两侧出去。"},
            {u"Avec la voix : main sur la gorge, ça vibre.", u"浊音：手放在喉咙上，能感到振动。"},
            {u"Sans voix : main sur la gorge, ça ne vibre pas.", u"清音：手放在喉咙上，没有振动。"},
            {u"Bouche presque fermée", u"嘴几乎闭合"},
            {u"Bouche mi-fermée", u"嘴半闭"},
            {u"Bouche mi-ouverte", u"嘴半开"},
            {u"Bouche grande ouverte", u"嘴张大"},
            {u"langue en avant (pointe contre les dents du bas)", u"舌头靠前（舌尖抵住下齿）"},
            {u"langue tirée vers l'arrière", u"舌头往后缩"},
            {u"langue au centre, détendue", u"舌头在中间，放松"},
            {u"Lèvres arrondies et avancées (comme pour un bisou).", u"嘴唇收圆并向前伸（像亲吻）。"},
            {u"Lèvres étirées ou neutres, pas arrondies.", u"嘴唇展开或自然，不收圆。"},
            {u"Laisse aussi passer l'air par le nez.", u"同时让气流从鼻子出去。"},
            {u"Lèvres légèrement arrondies.", u"嘴唇稍微收圆。"},
            {u"○ lèvres arrondies", u"○ 圆唇"},
            {u"— lèvres neutres", u"— 嘴唇自然"},
            {u"— lèvres étirées", u"— 嘴唇展开"},
            {u"≈ avec voix", u"≈ 浊音（振动）"},
            {u"✕ sans voix", u"✕ 清音（不振动）"},
            {u"| air bloqué puis relâché", u"| 先堵住再放开"},
            {u"↑ air par le nez", u"↑ 气流从鼻子出"},
            {u"→ air continu", u"→ 持续气流"},
        };
        QHash<QString, QString> t;
        t.reserve(int(std::size(rows)));
        // Unlike the symbol tables, these keys are not normalized, and neither is the text looked
        // up. Both sides must use the same code points: é as one character here and as e plus an
        // accent in the caller would miss.
        for (const auto &[fr, zh] : rows)
            t.insert(QString::fromUtf16(fr), QString::fromUtf16(zh));
        return t;
    }();
    return table;
}

// French returns the first text, Chinese looks up its translation, and other languages get
// English. A Chinese miss also returns English, so a sentence added without a translation still
// shows up instead of an empty string.
QString IPAGuide::localized(const QString &fr, const QString &en)
{
    const QString lang = Loc::baseLang();
    if (lang == u"fr")
        return fr;
    if (lang == u"zh") {
        const auto it = zhTexts().constFind(fr);
        return it == zhTexts().cend() ? en : traditionalIfAsked(*it);
    }
    return en;
}

// Builds the instructions in the order to carry them out. A consonant gives two to four entries: ʔ
// two, p three, ʃ four. A vowel gives two, or three when nasal. An unknown or empty symbol gives
// an empty list.
QStringList IPAGuide::steps(const QString &symbol)
{
    // Has to be the same form the tables were filled with; otherwise a decomposed ç would count as
    // unknown.
    const QString key = symbol.normalized(QString::NormalizationForm_C);
    QStringList out;
    if (const auto c = consonants().constFind(key); c != consonants().cend()) {
        // The stored enum values index the sentence tables directly, so kPlaces and kManners need
        // an entry for each value the consonant rows use.
        const PlaceRow &p = kPlaces[int(c->place)];
        out << loc(p.fr, p.en);
        const auto &m = kManners[int(c->manner)];
        out << loc(m.first, m.second);
        // The labiovelar place sentence already says to round the lips, so w, which is marked
        // rounded, isn't told twice. ɥ is rounded too but palatal, so it does get this line.
        if (c->rounded && c->place != Place::labiovelar)
            out << loc(u"Lèvres légèrement arrondies.", u"Lips slightly rounded.");
        // A glottal stop closes the vocal folds, so neither voicing sentence fits and ʔ ends after
        // two entries. h shares the place but is a fricative, so it keeps its voiceless line.
        if (!(c->place == Place::glottal && c->manner == Manner::plosive)) {
            out << (c->voiced ? loc(u"Avec la voix : main sur la gorge, ça vibre.",
                                    u"Voiced: hand on your throat, you feel it buzz.")
                              : loc(u"Sans voix : main sur la gorge, ça ne vibre pas.",
                                    u"Voiceless: hand on your throat, no buzz."));
        }
        return out;
    }
    if (const auto v = vowels().constFind(key); v != vowels().cend()) {
        QString open;
        // The bounds are exclusive and tested in rising order, so one comparison per branch is
        // enough. ɪ (0.15) is almost closed, e (0.33) and ɝ (0.45) half-closed, ə at exactly 0.5
        // half-open like ɛ (0.66), and æ (0.85) wide open.
        if (v->open < 0.2)
            open = loc(u"Bouche presque fermée", u"Mouth almost closed");
        else if (v->open < 0.5)
            open = loc(u"Bouche mi-fermée", u"Mouth half-closed");
        else if (v->open < 0.8)
            open = loc(u"Bouche mi-ouverte", u"Mouth half-open");
        else
            open = loc(u"Bouche grande ouverte", u"Mouth wide open");
        QString tongue;
        // Values from 0.3 to 0.7 inclusive count as central: ɪ (0.15) is in front, ɨ (0.5) in the
        // middle and ʊ (0.85) at the back.
        if (v->back < 0.3)
            tongue = loc(u"langue en avant (pointe contre les dents du bas)",
                         u"tongue forward (tip against the lower teeth)");
        else if (v->back > 0.7)
            tongue = loc(u"langue tirée vers l'arrière", u"tongue pulled back");
        else
            tongue = loc(u"langue au centre, détendue", u"tongue in the middle, relaxed");
        // The two fragments are translated separately, so the joining punctuation has to be chosen
        // here. Chinese takes full-width marks without a space.
        const bool zh = Loc::baseLang() == u"zh";
        // Jaw and tongue become a single entry. For e in English: "Mouth half-closed, tongue
        // forward (tip against the lower teeth)."
        out << open + (zh ? QStringLiteral("，") : QStringLiteral(", ")) + tongue +
                   (zh ? QStringLiteral("。") : QStringLiteral("."));
        // Both cases produce a sentence, so the lips are mentioned for every vowel. This entry is
        // the one difference between i and y, which share a position.
        out << (v->rounded ? loc(u"Lèvres arrondies et avancées (comme pour un bisou).",
                                 u"Lips rounded and pushed out (like a kiss).")
                           : loc(u"Lèvres étirées ou neutres, pas arrondies.", u"Lips spread or neutral, not rounded."));
        // Applies to ɛ̃, œ̃, ɑ̃ and ɔ̃. Their first two entries equal those of the plain vowel, so
        // this line is what tells the pair apart.
        if (v->nasal)
            out << loc(u"Laisse aussi passer l'air par le nez.", u"Let air also flow through the nose.");
    }
    return out;
}

// Labels from the same tables as steps(): lips, voice and air for a consonant, lips and voice for
// a vowel. For m that is neutral lips, voiced, air through the nose. An unknown symbol gives an
// empty list.
QStringList IPAGuide::badges(const QString &symbol)
{
    const QString key = symbol.normalized(QString::NormalizationForm_C);
    // Fetched before the lookups because the consonant and vowel branches share it.
    const QString voiced = loc(u"≈ avec voix", u"≈ voiced");
    if (const auto c = consonants().constFind(key); c != consonants().cend()) {
        QStringList out;
        // No labiovelar exception as in steps(): the labels include no place sentence that would
        // already mention the lips, so w needs this one.
        out << (c->rounded ? loc(u"○ lèvres arrondies", u"○ rounded lips") : loc(u"— lèvres neutres", u"— neutral lips"));
        out << (c->voiced ? voiced : loc(u"✕ sans voix", u"✕ voiceless"));
        if (c->manner == Manner::nasal)
            out << loc(u"↑ air par le nez", u"↑ air through the nose");
        else if (c->manner == Manner::plosive)
            out << loc(u"| air bloqué puis relâché", u"| air stopped then released");
        else
            out << loc(u"→ air continu", u"→ continuous air");
        return out;
    }
    // Vowels are taken as voiced, so that label is fixed. Unrounded ones read "spread lips" where
    // consonants read "neutral lips".
    if (const auto v = vowels().constFind(key); v != vowels().cend())
        return {v->rounded ? loc(u"○ lèvres arrondies", u"○ rounded lips") : loc(u"— lèvres étirées", u"— spread lips"),
                voiced};
    return {};
}

// Looks in its own tables, not in those of consonants and vowels, and nullopt means there is no
// warning to show, as for m. The answer depends on the interface language: ʂ has a text in French
// and English but none in Chinese.
std::optional<QString> IPAGuide::trap(const QString &symbol)
{
    const QString key = symbol.normalized(QString::NormalizationForm_C);
    const QString lang = Loc::baseLang();
    if (lang == u"zh") {
        // A separate, shorter list instead of translations: pinyin sounds such as ʂ and ɕ are
        // absent, and y is explained through pinyin ü. The keys are single characters with no
        // decomposed form, so they already match a normalized symbol.
        static const QHash<QString, QString> zhTraps{
            {QStringLiteral("θ"), QStringLiteral("不是 s 也不是 f：舌尖要真的碰到牙齿：think。")},
            {QStringLiteral("ð"), QStringLiteral("不是 z 也不是 d：舌头放在上下牙之间，声带振动：this。")},
            {QStringLiteral("ɹ"), QStringLiteral("不是法语喉咙里的 r！舌头不碰任何地方，嘴唇稍微收圆：red。")},
            {QStringLiteral("æ"), QStringLiteral("介于 a 和 è 之间：嘴张大像发 a，但发 è 的音：cat。")},
            {QStringLiteral("ʌ"), QStringLiteral("短而放松的 a，不是 eu：cup。")},
            {QStringLiteral("ɨ"), QStringLiteral("俄语 ы：说 i 时把舌头往后缩，嘴唇不圆：ты。")},
            {QStringLiteral("ʁ"), QStringLiteral("这是法语的 r，在喉咙深处发音；中文、英语、俄语都不用这个音。")},
            {QStringLiteral("ɯ"), QStringLiteral("日语「う」：像「乌」，但嘴唇不圆，常常很轻。")},
            {QStringLiteral("ɾ"), QStringLiteral("日语「ら」/ 泰语 ร：舌头轻弹一下，介于 l 和 d 之间，不是法语的 r。")},
            {QStringLiteral("ɥ"), QStringLiteral("像法语的 u，但非常快，滑向后面的元音：huit。")},
            {QStringLiteral("ŋ"), QStringLiteral("结尾不要发出 g：-ng 是一个音，在口腔后部。")},
            {QStringLiteral("y"), QStringLiteral("法语的 u：像拼音的 ü，嘴唇圆而向前：tu。")},
        };
        const auto it = zhTraps.constFind(key);
        // A miss ends here and doesn't continue into the French and English table, so a Chinese
        // reader isn't shown a warning written for someone else.
        if (it == zhTraps.cend())
            return std::nullopt;
        return traditionalIfAsked(*it);
    }
    static const QHash<QString, std::pair<QString, QString>> traps = [] {
        // Symbol, French, English. The two texts may start from different habits: ʂ is set against
        // French "ch" in one and English "sh" in the other. Both must be filled in, since neither
        // falls back to the other.
        const std::tuple<const char16_t *, const char16_t *, const char16_t *> rows[] = {
            {u"ʂ",
             u"Le « ch » français est trop en avant : en chinois, c'est plus creux, langue retournée. Ne pas confondre "
             u"avec x [ɕ] : 是 shì ≠ 戏 xì.",
             u"English “sh” is too far forward: curl the tongue back. Don't mix it up with x [ɕ]: 是 shì ≠ 戏 xì."},
            {u"ʈʂ",
             u"Pinyin zh / ch : langue retournée, pas le « tch » français. ch = même chose avec un souffle (ʰ).",
             u"Pinyin zh/ch: tongue curled back. ch is the same with a puff of air (ʰ)."},
            {u"ɕ", u"Pinyin x : ce n'est pas un « ks » ! Langue à plat, sourire : 谢谢 xièxie.",
             u"Pinyin x is not “ks”! Tongue flat, smile: 谢谢 xièxie."},
            {u"tɕ", u"Pinyin j / q : ni « dj » ni « k ». Langue à plat, sourire. q = même chose avec un souffle.",
             u"Pinyin j/q: neither “dj” nor “k”. Tongue flat, smile. q adds a puff of air."},
            {u"y", u"Pinyin ü (et u après j, q, x, y) : c'est le « u » français, pas « ou » : 去 qù.",
             u"Pinyin ü (and u after j, q, x, y) is French “u”, not “oo”: 去 qù."},
            {u"ɤ",
             u"Pinyin e : ce n'est pas « é » ni « eu ». Dis « o » puis étire les lèvres sans bouger la langue : 饿 è.",
             u"Pinyin e: say “o”, then spread your lips without moving the tongue: 饿 è."},
            {u"x", u"Pinyin h : plus raclé que le « h » anglais, comme la jota espagnole : 好 hǎo.",
             u"Pinyin h is rougher than English h, like Spanish jota: 好 hǎo."},
            {u"ŋ", u"Ne prononce pas le « g » à la fin : « -ng » est un seul son, au fond de la bouche.",
             u"Don't pronounce a “g”: “-ng” is one single sound at the back."},
            {u"θ", u"Pas « s » ni « f » : la langue doit vraiment toucher les dents : think.",
             u"Not “s” or “f”: the tongue really touches the teeth: think."},
            {u"ð", u"Pas « z » ni « d » : langue entre les dents, avec la voix : this.",
             u"Not “z” or “d”: tongue between the teeth, voiced: this."},
            {u"ɹ", u"Pas le « r » de la gorge ! La langue ne touche rien, les lèvres s'arrondissent un peu : red.",
             u"Not a throat “r”! The tongue touches nothing, lips slightly rounded: red."},
            {u"æ", u"Entre « a » et « è » : ouvre grand comme pour « a » mais dis « è » : cat.",
             u"Between “a” and “e”: open wide as for “a” but say “e”: cat."},
            {u"ʌ", u"Un « a » bref et relâché, pas « eu » : cup.", u"A short relaxed “uh”: cup."},
            {u"ɨ", u"Russe ы : dis « i » en reculant la langue, sans arrondir : ты.",
             u"Russian ы: say “i” while pulling the tongue back: ты."},
            {u"ʁ", u"C'est le « r » français, au fond de la gorge ; en chinois, anglais et russe, on ne l'utilise pas.",
             u"French “r”, at the back of the throat; Chinese, English and Russian don't use it."},
            {u"ɯ", u"Japonais う : comme « ou » mais sans arrondir les lèvres, souvent très faible.",
             u"Japanese う: like “oo” without rounding, often very weak."},
            {u"ɾ", u"Japonais ら / thaï ร : un seul coup de langue, entre « l » et « d ». Pas le « r » français.",
             u"Japanese ら / Thai ร: a single flick, between “l” and “d”."},
            {u"ɥ", u"Comme « u » mais très rapide, glissé vers la voyelle suivante : huit, 月 yuè.",
             u"Like a quick French “u” gliding into the next vowel: 月 yuè."},
            {u"ts", u"Pinyin z : « ts » collé, pas « z » : 在 zài. c = même chose avec un souffle : 菜 cài.",
             u"Pinyin z: “ts” glued together, not “z”: 在 zài. c adds a puff of air: 菜 cài."},
            {u"\u027B\u0329",
             u"Pinyin -i après zh, ch, sh, r : ce n'est pas un « i » ! On garde la langue retournée et on fait vibrer : "
             u"是 shì.",
             u"Pinyin -i after zh/ch/sh/r is not “ee”! Keep the tongue curled and voice it: 是 shì."},
            {u"\u0279\u0329", u"Pinyin -i après z, c, s : ce n'est pas un « i » ! On prolonge le « z » en voyelle : 四 sì.",
             u"Pinyin -i after z/c/s is not “ee”! Stretch the “z” into a vowel: 四 sì."},
        };
        QHash<QString, std::pair<QString, QString>> t;
        t.reserve(int(std::size(rows)));
        // The syllabic keys end in U+0329, so they are found separately from the plain letters: ɹ
        // has its own warning, while plain ɻ has none.
        for (const auto &[k, fr, en] : rows)
            t.insert(QString::fromUtf16(k).normalized(QString::NormalizationForm_C),
                     {QString::fromUtf16(fr), QString::fromUtf16(en)});
        return t;
    }();
    const auto it = traps.constFind(key);
    if (it == traps.cend())
        return std::nullopt;
    // Chinese has already returned, so languages other than French get English here, the same
    // default as in localized().
    return lang == u"fr" ? it->first : it->second;
}
