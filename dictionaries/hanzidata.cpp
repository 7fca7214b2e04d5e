/*
 * Answers questions about single Chinese characters from a tab-separated table, joined with the
 * Chinese-English and French dictionaries. Two structures are built on first use and then shared:
 * the table's lines by character, and an index from a component to the characters that hold it,
 * which is itself built from the first. A lookup splits its line afresh, and the columns are then
 * read through field(), so an unknown character behaves like a row of empty fields. Meanings
 * follow the language definitions are shown in, while the origin sentences follow the interface
 * language. rootInfo() brings these together into one card per character, and lookAlikes() ranks
 * other characters by the components they share.
 */
#include "hanzidata.h"

#include "cedict.h"
#include "cedictclean.h"
#include "cfdict.h"
#include "englishfallback.h"
#include "datafiles.h"
#include "graphemes.h"
#include "loc.h"
#include "pinyin.h"
#include "trim.h"

#include <algorithm>

namespace {

// A short row, or the empty row of an unknown character, reads as empty text here, so callers need
// no size check of their own.
QString field(const QStringList &row, int column) { return column < row.size() ? row[column] : QString(); }

// A numbered reading as the table and the dictionary compare: lower case,
// ü as u:, a reading without a tone in the neutral tone.
QString readingKey(QString reading)
{
    // Removing the spaces makes a reading of several syllables one key: "Bei3 jing1" becomes
    // "bei3jing1".
    reading = reading.toLower().remove(u' ');
    // Both spellings then meet in one key: "lv4" and "lu:4" compare equal.
    reading.replace(QStringLiteral("v"), QStringLiteral("u:"));
    // Only the last character is tested, so "de" becomes "de5" while "de5" stays as it is. An
    // empty reading stays empty and gets no tone.
    if (!reading.isEmpty() && !reading.back().isDigit())
        reading += u'5';
    return reading;
}

// The language definitions of Chinese are shown in; "en" when they stay in
// the dictionary's own language.
QString definitionLanguage() { return Loc::definitionLang(QStringLiteral("zh")).value_or(QStringLiteral("en")); }

// Scalar order, as texts compare when sorted for display.
bool textLess(const QString &a, const QString &b) { return a.toUcs4() < b.toUcs4(); }

} // namespace

// Nothing is read here. An empty path is kept as it is and is replaced by the default data file
// only when rows() first loads the table.
HanziData::HanziData(const QString &filePath, CFDict &french) : m_filePath(filePath), m_french(french) {}

HanziData &HanziData::shared()
{
    // The empty path selects hanzi.tsv among the data files. The static is built on the first
    // call, and its initialization is thread-safe by the language's own rule.
    static HanziData instance(QString(), CFDict::shared());
    return instance;
}

// Signs that may stand in a decomposition without being a component. Code that walks a
// decomposition has to skip them: "⿰氵青" holds the two parts 氵 and 青, and ⿰ only says that they
// stand side by side.
const QSet<QString> &HanziData::structureMarks()
{
    static const QSet<QString> marks = [] {
        QSet<QString> s;
        // U+2FF0 to U+2FFB are the twelve ideographic description characters of Unicode.
        for (char16_t c = 0x2FF0; c <= 0x2FFB; ++c)
            s.insert(QString(QChar(c)));
        // The full-width question mark is skipped in the same way, so it gets no component line on
        // a card and no list in the byPart() index.
        s.insert(QStringLiteral("\uFF1F"));
        return s;
    }();
    return marks;
}

// Short French names used by frenchGloss() as a last resort, when the French dictionary has no
// usable gloss. The lookup is by exact character, so each written form needs a line of its own: 水
// and 氵 are both "eau". A form that is not listed gives an empty name.
const QHash<QString, QString> &HanziData::frenchRadicalNames()
{
    static const QHash<QString, QString> names{
        {QStringLiteral("亻"), QStringLiteral("personne")},
        {QStringLiteral("人"), QStringLiteral("personne")},
        {QStringLiteral("氵"), QStringLiteral("eau")},
        {QStringLiteral("水"), QStringLiteral("eau")},
        {QStringLiteral("冫"), QStringLiteral("glace")},
        {QStringLiteral("扌"), QStringLiteral("main")},
        {QStringLiteral("手"), QStringLiteral("main")},
        {QStringLiteral("又"), QStringLiteral("main")},
        {QStringLiteral("忄"), QStringLiteral("cœur")},
        {QStringLiteral("心"), QStringLiteral("cœur")},
        {QStringLiteral("艹"), QStringLiteral("herbe")},
        {QStringLiteral("草"), QStringLiteral("herbe")},
        {QStringLiteral("讠"), QStringLiteral("parole")},
        {QStringLiteral("言"), QStringLiteral("parole")},
        {QStringLiteral("訁"), QStringLiteral("parole")},
        {QStringLiteral("钅"), QStringLiteral("métal")},
        {QStringLiteral("金"), QStringLiteral("métal")},
        {QStringLiteral("釒"), QStringLiteral("métal")},
        {QStringLiteral("木"), QStringLiteral("arbre")},
        {QStringLiteral("口"), QStringLiteral("bouche")},
        {QStringLiteral("土"), QStringLiteral("terre")},
        {QStringLiteral("女"), QStringLiteral("femme")},
        {QStringLiteral("日"), QStringLiteral("soleil")},
        {QStringLiteral("月"), QStringLiteral("lune ; chair")},
        {QStringLiteral("火"), QStringLiteral("feu")},
        {QStringLiteral("灬"), QStringLiteral("feu")},
        {QStringLiteral("纟"), QStringLiteral("soie")},
        {QStringLiteral("糸"), QStringLiteral("soie")},
        {QStringLiteral("糹"), QStringLiteral("soie")},
        {QStringLiteral("宀"), QStringLiteral("toit")},
        {QStringLiteral("辶"), QStringLiteral("marche")},
        {QStringLiteral("阝"), QStringLiteral("colline ; ville")},
        {QStringLiteral("刂"), QStringLiteral("couteau")},
        {QStringLiteral("刀"), QStringLiteral("couteau")},
        {QStringLiteral("⺈"), QStringLiteral("couteau")},
        {QStringLiteral("犭"), QStringLiteral("chien")},
        {QStringLiteral("犬"), QStringLiteral("chien")},
        {QStringLiteral("礻"), QStringLiteral("autel")},
        {QStringLiteral("示"), QStringLiteral("autel")},
        {QStringLiteral("衤"), QStringLiteral("vêtement")},
        {QStringLiteral("衣"), QStringLiteral("vêtement")},
        {QStringLiteral("疒"), QStringLiteral("maladie")},
        {QStringLiteral("攵"), QStringLiteral("frapper")},
        {QStringLiteral("彳"), QStringLiteral("pas")},
        {QStringLiteral("广"), QStringLiteral("abri")},
        {QStringLiteral("户"), QStringLiteral("porte")},
        {QStringLiteral("戶"), QStringLiteral("porte")},
        {QStringLiteral("门"), QStringLiteral("porte")},
        {QStringLiteral("門"), QStringLiteral("porte")},
        {QStringLiteral("竹"), QStringLiteral("bambou")},
        {QStringLiteral("⺮"), QStringLiteral("bambou")},
        {QStringLiteral("米"), QStringLiteral("riz")},
        {QStringLiteral("石"), QStringLiteral("pierre")},
        {QStringLiteral("目"), QStringLiteral("œil")},
        {QStringLiteral("田"), QStringLiteral("champ")},
        {QStringLiteral("禾"), QStringLiteral("céréale")},
        {QStringLiteral("贝"), QStringLiteral("coquillage (argent)")},
        {QStringLiteral("貝"), QStringLiteral("coquillage (argent)")},
        {QStringLiteral("车"), QStringLiteral("char")},
        {QStringLiteral("車"), QStringLiteral("char")},
        {QStringLiteral("马"), QStringLiteral("cheval")},
        {QStringLiteral("馬"), QStringLiteral("cheval")},
        {QStringLiteral("鸟"), QStringLiteral("oiseau")},
        {QStringLiteral("鳥"), QStringLiteral("oiseau")},
        {QStringLiteral("隹"), QStringLiteral("oiseau")},
        {QStringLiteral("鱼"), QStringLiteral("poisson")},
        {QStringLiteral("魚"), QStringLiteral("poisson")},
        {QStringLiteral("虫"), QStringLiteral("insecte")},
        {QStringLiteral("雨"), QStringLiteral("pluie")},
        {QStringLiteral("山"), QStringLiteral("montagne")},
        {QStringLiteral("大"), QStringLiteral("grand")},
        {QStringLiteral("小"), QStringLiteral("petit")},
        {QStringLiteral("⺌"), QStringLiteral("petit")},
        {QStringLiteral("子"), QStringLiteral("enfant")},
        {QStringLiteral("力"), QStringLiteral("force")},
        {QStringLiteral("寸"), QStringLiteral("pouce")},
        {QStringLiteral("夕"), QStringLiteral("soir")},
        {QStringLiteral("尸"), QStringLiteral("corps")},
        {QStringLiteral("巾"), QStringLiteral("tissu")},
        {QStringLiteral("弓"), QStringLiteral("arc")},
        {QStringLiteral("戈"), QStringLiteral("hallebarde")},
        {QStringLiteral("斤"), QStringLiteral("hache")},
        {QStringLiteral("方"), QStringLiteral("carré")},
        {QStringLiteral("欠"), QStringLiteral("bâiller")},
        {QStringLiteral("歹"), QStringLiteral("mort")},
        {QStringLiteral("殳"), QStringLiteral("arme")},
        {QStringLiteral("毛"), QStringLiteral("poil")},
        {QStringLiteral("气"), QStringLiteral("souffle")},
        {QStringLiteral("爪"), QStringLiteral("griffe")},
        {QStringLiteral("爫"), QStringLiteral("griffe")},
        {QStringLiteral("父"), QStringLiteral("père")},
        {QStringLiteral("片"), QStringLiteral("tranche")},
        {QStringLiteral("牛"), QStringLiteral("bœuf")},
        {QStringLiteral("王"), QStringLiteral("jade ; roi")},
        {QStringLiteral("玉"), QStringLiteral("jade")},
        {QStringLiteral("瓦"), QStringLiteral("tuile")},
        {QStringLiteral("甘"), QStringLiteral("doux")},
        {QStringLiteral("生"), QStringLiteral("vie")},
        {QStringLiteral("用"), QStringLiteral("utiliser")},
        {QStringLiteral("白"), QStringLiteral("blanc")},
        {QStringLiteral("皮"), QStringLiteral("peau")},
        {QStringLiteral("皿"), QStringLiteral("récipient")},
        {QStringLiteral("矢"), QStringLiteral("flèche")},
        {QStringLiteral("立"), QStringLiteral("debout")},
        {QStringLiteral("网"), QStringLiteral("filet")},
        {QStringLiteral("罒"), QStringLiteral("filet")},
        {QStringLiteral("羊"), QStringLiteral("mouton")},
        {QStringLiteral("羽"), QStringLiteral("plume")},
        {QStringLiteral("老"), QStringLiteral("vieux")},
        {QStringLiteral("耂"), QStringLiteral("vieux")},
        {QStringLiteral("耳"), QStringLiteral("oreille")},
        {QStringLiteral("肉"), QStringLiteral("viande")},
        {QStringLiteral("自"), QStringLiteral("soi")},
        {QStringLiteral("至"), QStringLiteral("arriver")},
        {QStringLiteral("舌"), QStringLiteral("langue")},
        {QStringLiteral("舟"), QStringLiteral("bateau")},
        {QStringLiteral("色"), QStringLiteral("couleur")},
        {QStringLiteral("西"), QStringLiteral("ouest")},
        {QStringLiteral("覀"), QStringLiteral("couvercle")},
        {QStringLiteral("见"), QStringLiteral("voir")},
        {QStringLiteral("見"), QStringLiteral("voir")},
        {QStringLiteral("角"), QStringLiteral("corne")},
        {QStringLiteral("谷"), QStringLiteral("vallée")},
        {QStringLiteral("豆"), QStringLiteral("haricot")},
        {QStringLiteral("豕"), QStringLiteral("cochon")},
        {QStringLiteral("走"), QStringLiteral("marcher")},
        {QStringLiteral("足"), QStringLiteral("pied")},
        {QStringLiteral("⻊"), QStringLiteral("pied")},
        {QStringLiteral("身"), QStringLiteral("corps")},
        {QStringLiteral("酉"), QStringLiteral("vin")},
        {QStringLiteral("里"), QStringLiteral("village")},
        {QStringLiteral("青"), QStringLiteral("bleu-vert")},
        {QStringLiteral("非"), QStringLiteral("non")},
        {QStringLiteral("面"), QStringLiteral("visage")},
        {QStringLiteral("革"), QStringLiteral("cuir")},
        {QStringLiteral("页"), QStringLiteral("tête")},
        {QStringLiteral("頁"), QStringLiteral("tête")},
        {QStringLiteral("风"), QStringLiteral("vent")},
        {QStringLiteral("風"), QStringLiteral("vent")},
        {QStringLiteral("飞"), QStringLiteral("voler")},
        {QStringLiteral("飛"), QStringLiteral("voler")},
        {QStringLiteral("食"), QStringLiteral("manger")},
        {QStringLiteral("饣"), QStringLiteral("manger")},
        {QStringLiteral("飠"), QStringLiteral("manger")},
        {QStringLiteral("首"), QStringLiteral("tête")},
        {QStringLiteral("香"), QStringLiteral("parfum")},
        {QStringLiteral("骨"), QStringLiteral("os")},
        {QStringLiteral("高"), QStringLiteral("haut")},
        {QStringLiteral("鬼"), QStringLiteral("fantôme")},
        {QStringLiteral("麻"), QStringLiteral("chanvre")},
        {QStringLiteral("黑"), QStringLiteral("noir")},
        {QStringLiteral("鼻"), QStringLiteral("nez")},
        {QStringLiteral("齿"), QStringLiteral("dent")},
        {QStringLiteral("齒"), QStringLiteral("dent")},
        {QStringLiteral("龙"), QStringLiteral("dragon")},
        {QStringLiteral("龍"), QStringLiteral("dragon")},
        {QStringLiteral("一"), QStringLiteral("un")},
        {QStringLiteral("丨"), QStringLiteral("trait")},
        {QStringLiteral("丶"), QStringLiteral("point")},
        {QStringLiteral("丿"), QStringLiteral("trait oblique")},
        {QStringLiteral("乙"), QStringLiteral("deuxième")},
        {QStringLiteral("乚"), QStringLiteral("crochet")},
        {QStringLiteral("亠"), QStringLiteral("couvercle")},
        {QStringLiteral("儿"), QStringLiteral("jambes")},
        {QStringLiteral("八"), QStringLiteral("huit")},
        {QStringLiteral("丷"), QStringLiteral("huit")},
        {QStringLiteral("冂"), QStringLiteral("enceinte")},
        {QStringLiteral("冖"), QStringLiteral("couvercle")},
        {QStringLiteral("几"), QStringLiteral("table")},
        {QStringLiteral("凵"), QStringLiteral("récipient ouvert")},
        {QStringLiteral("勹"), QStringLiteral("envelopper")},
        {QStringLiteral("匕"), QStringLiteral("cuillère")},
        {QStringLiteral("十"), QStringLiteral("dix")},
        {QStringLiteral("卜"), QStringLiteral("divination")},
        {QStringLiteral("厂"), QStringLiteral("falaise")},
        {QStringLiteral("厶"), QStringLiteral("privé")},
        {QStringLiteral("囗"), QStringLiteral("enclos")},
        {QStringLiteral("士"), QStringLiteral("lettré")},
        {QStringLiteral("夂"), QStringLiteral("aller")},
        {QStringLiteral("工"), QStringLiteral("travail")},
        {QStringLiteral("己"), QStringLiteral("soi")},
        {QStringLiteral("巳"), QStringLiteral("serpent")},
        {QStringLiteral("干"), QStringLiteral("sec")},
        {QStringLiteral("幺"), QStringLiteral("petit")},
        {QStringLiteral("廾"), QStringLiteral("mains jointes")},
        {QStringLiteral("彡"), QStringLiteral("poils")},
        {QStringLiteral("支"), QStringLiteral("branche")},
        {QStringLiteral("文"), QStringLiteral("écrit")},
        {QStringLiteral("斗"), QStringLiteral("boisseau")},
        {QStringLiteral("无"), QStringLiteral("sans")},
        {QStringLiteral("曰"), QStringLiteral("dire")},
        {QStringLiteral("止"), QStringLiteral("s'arrêter")},
        {QStringLiteral("比"), QStringLiteral("comparer")},
        {QStringLiteral("氏"), QStringLiteral("clan")},
        {QStringLiteral("爻"), QStringLiteral("croiser")},
        {QStringLiteral("疋"), QStringLiteral("pied")},
        {QStringLiteral("癶"), QStringLiteral("pas")},
        {QStringLiteral("而"), QStringLiteral("et")},
        {QStringLiteral("耒"), QStringLiteral("charrue")},
        {QStringLiteral("聿"), QStringLiteral("pinceau")},
        {QStringLiteral("臣"), QStringLiteral("ministre")},
        {QStringLiteral("臼"), QStringLiteral("mortier")},
        {QStringLiteral("艮"), QStringLiteral("obstacle")},
        {QStringLiteral("虍"), QStringLiteral("tigre")},
        {QStringLiteral("血"), QStringLiteral("sang")},
        {QStringLiteral("行"), QStringLiteral("marcher")},
        {QStringLiteral("辛"), QStringLiteral("amer")},
        {QStringLiteral("辰"), QStringLiteral("dragon (heure)")},
        {QStringLiteral("邑"), QStringLiteral("ville")},
        {QStringLiteral("釆"), QStringLiteral("distinguer")},
        {QStringLiteral("长"), QStringLiteral("long")},
        {QStringLiteral("長"), QStringLiteral("long")},
        {QStringLiteral("阜"), QStringLiteral("colline")},
        {QStringLiteral("音"), QStringLiteral("son")},
        {QStringLiteral("鹿"), QStringLiteral("cerf")},
        {QStringLiteral("麦"), QStringLiteral("blé")},
        {QStringLiteral("麥"), QStringLiteral("blé")},
        {QStringLiteral("黄"), QStringLiteral("jaune")},
        {QStringLiteral("黃"), QStringLiteral("jaune")},
        {QStringLiteral("鼓"), QStringLiteral("tambour")},
        {QStringLiteral("鼠"), QStringLiteral("rat")},
        {QStringLiteral("龟"), QStringLiteral("tortue")},
        {QStringLiteral("龜"), QStringLiteral("tortue")},
        {QStringLiteral("亡"), QStringLiteral("disparaître")},
        {QStringLiteral("尢"), QStringLiteral("boiteux")},
        {QStringLiteral("乛"), QStringLiteral("crochet")},
        {QStringLiteral("龴"), QStringLiteral("privé")},
        {QStringLiteral("㇒"), QStringLiteral("trait oblique")},
    };
    return names;
}

// Empty fields are kept, because a column is found by its position: "a\t\tb" gives three fields
// with an empty one in the middle. Dropping it would shift the columns after it.
QStringList HanziData::parseLine(QStringView line)
{
    QStringList out;
    for (QStringView f : line.split(u'\t'))
        out << f.toString();
    return out;
}

// Picks one of four ready-made texts by the interface language. The caller builds them all
// beforehand, and a base language other than English or Chinese gets the French one.
QString HanziData::localized(const QString &fr, const QString &en, const QString &zhHans, const QString &zhHant)
{
    const QString base = Loc::baseLang();
    if (base == QLatin1String("en"))
        return en;
    if (base == QLatin1String("zh"))
        return Loc::isTraditional() ? zhHant : zhHans;
    return fr;
}

namespace {

// A row's character: the first field of a line of all the fields a row has.
std::optional<QByteArrayView> rowKey(QByteArrayView line)
{
    // Tabs separate fields, so a line has one more field than it has tabs. A line with fewer than
    // kMinFields fields gives no key.
    if (line.count('\t') + 1 < HanziData::kMinFields)
        return std::nullopt;
    // This needs a tab in the line, otherwise indexOf() gives -1. The check above ensures one as
    // long as kMinFields is at least 2. The key is a view into the line, not a copy.
    return line.first(line.indexOf('\t'));
}

} // namespace

// Builds the table ahead of its first use. The result is dropped because the call matters only for
// filling m_rows.
void HanziData::load()
{
    (void)rows();
}

const KeyedLines &HanziData::rows()
{
    // Its lines by character, a few bytes each, over the file's mapping:
    // one string and one table node a row cost three times the file. A
    // failed read is kept: not tried again.
    return *m_rows.get([this](const std::function<bool()> &) {
        // The result of the load is ignored and the table is returned either way, so the pointer
        // that rows() dereferences is not null even after a failed read.
        auto rows = std::make_shared<KeyedLines>();
        (void)rows->load(m_filePath.isEmpty() ? DataFiles::path(QStringLiteral("hanzi.tsv")) : m_filePath, rowKey);
        return std::shared_ptr<const KeyedLines>(std::move(rows));
    });
}

// The fields of one character's line, or an empty list when the table does not have it. The line
// is decoded and split on each call, so code that needs several columns should hold on to the
// result, as rootInfo() does.
QStringList HanziData::row(const QString &character)
{
    // The table is keyed by the raw bytes of the file, so the character has to be turned into
    // UTF-8 before the search.
    std::optional<QByteArrayView> line = rows().last(character.toUtf8());
    if (!line)
        return {};
    // With Windows line ends the carriage return would otherwise stay on the last field and spoil
    // comparisons with it. Only the view is shortened, not the table's data.
    if (line->endsWith('\r'))
        line->chop(1);
    return parseLine(QString::fromUtf8(*line));
}

// The distinct parts of a row's decomposition, together with its radical. The set has no order,
// which suits the index and the scoring; rootInfo() needs the written order and walks the
// decomposition itself.
QSet<QString> HanziData::components(const QStringList &row) const
{
    QSet<QString> out;
    for (const QString &c : Graphemes::characters(field(row, Decomposition)))
        if (!structureMarks().contains(c))
            out.insert(c);
    // The radical is added even when the decomposition does not name it, so characters can still
    // be matched by it. When it was already there, the set keeps one copy.
    const QString radical = field(row, Radical);
    if (!radical.isEmpty())
        out.insert(radical);
    return out;
}

// The meaning in the language definitions are shown in. Chinese gives an empty text, French tries
// its own sources before the marked English gloss, and other languages get the English gloss
// without a mark.
QString HanziData::meaning(const QString &character, const CEDict &dict)
{
    const QString lang = definitionLanguage();
    if (lang.startsWith(QLatin1String("zh")))
        return {};
    if (lang == QLatin1String("fr")) {
        // Without French data for the character, its English meaning, marked.
        if (const QString french = frenchGloss(character); !french.isEmpty())
            return french;
        // Marking an empty gloss gives an empty text, so a character with no meaning at all does
        // not end up as a lone " (en)".
        return EnglishFallback::marked(englishMeaning(character, dict));
    }
    return englishMeaning(character, dict);
}

// The table's own meaning comes before the dictionary's, which is asked only when that column is
// empty.
QString HanziData::englishMeaning(const QString &character, const CEDict &dict)
{
    const QString own = field(row(character), Meaning);
    if (!own.isEmpty())
        return own;
    const EntryList entries = dict.lookup(character);
    if (!entries.isEmpty()) {
        // Only the first entry is searched, for its first definition that is neither a variant
        // note nor a "CL:" measure-word list. If it has nothing else, the result is empty and
        // later entries are not tried.
        for (const QString &g : entries.first().defs)
            if (!g.startsWith(QLatin1String("variant")) && !g.startsWith(QLatin1String("CL:")))
                return g;
    }
    return {};
}

// Up to three short French glosses from one dictionary entry, or the radical's name when no entry
// gives a usable one. Empty when that fails too, which is how meaning() knows to turn to English.
QString HanziData::frenchGloss(const QString &character)
{
    EntryList entries = m_french.lookup(character);
    // A traditional form the French dictionary lacks is tried again in its simplified form, as 馬
    // by way of 马. The conversion needs the Chinese dictionary, so the second try is left out
    // while that is not loaded.
    if (entries.isEmpty() && CEDict::shared().loaded()) {
        const QString simplified = CEDict::shared().convertScript(character, CEDict::Script::Simplified);
        if (simplified != character)
            entries = m_french.lookup(simplified);
    }
    // The first entry with a usable gloss ends the search, so glosses of different readings are
    // not mixed and the order given by commonReadingsFirst() decides which reading speaks for the
    // character.
    for (const Entry &e : CEDictClean::commonReadingsFirst(entries)) {
        QStringList kept;
        for (const QString &raw : e.defs) {
            const QString g = Trim::chars(raw, u" \t");
            const QString lower = g.toLower();
            // The emptiness test has to stay first, since front() needs at least one character.
            // Glosses with a capital first letter are dropped, as are measure words and mere
            // references to another character.
            if (g.isEmpty() || g.front().isUpper() || g.startsWith(QLatin1String("CL:"))
                || lower.startsWith(QLatin1String("variante")) || lower.startsWith(QLatin1String("voir ")))
                continue;
            kept << g;
        }
        if (kept.isEmpty())
            continue;
        // Glosses of at most 32 characters are preferred. When there are none, the first gloss is
        // cut to 40: one of 35 characters standing alone is shown whole, one of 50 loses its last
        // 10. Counting perceived characters keeps a cut from separating a letter from its accent.
        QStringList shortOnes;
        for (const QString &g : kept)
            if (Graphemes::count(g) <= 32)
                shortOnes << g;
        if (shortOnes.isEmpty())
            shortOnes << Graphemes::firstCharacters(kept.first(), 40);
        // Repeats are dropped without regard to case, keeping the first spelling and the order.
        // This comes before the limit of three, so a repeat does not take up a place.
        QStringList distinct;
        QSet<QString> seen;
        for (const QString &g : shortOnes) {
            if (seen.contains(g.toLower()))
                continue;
            seen.insert(g.toLower());
            distinct << g;
        }
        return distinct.mid(0, 3).join(QStringLiteral(" ; "));
    }
    // The name is looked up under the character as it was passed in, not under the simplified form
    // tried above.
    return frenchRadicalNames().value(character);
}

// One card for each distinct Han character of the text, in order of first appearance. Other
// characters are passed over, and one missing from the table still gets a card with whatever the
// dictionaries know.
QList<RootInfo> HanziData::rootInfo(const QString &text, const CEDict &dict)
{
    QList<RootInfo> cards;
    QSet<QString> handled;
    const bool english = definitionLanguage() == QLatin1String("en");
    for (const QString &c : Graphemes::characters(text)) {
        if (!CEDict::isHan(c) || handled.contains(c))
            continue;
        handled.insert(c);
        const QStringList r = row(c);
        RootInfo info;
        // The identifier is new on each call, so two cards for the same character from different
        // calls do not share it.
        info.id = QUuid::createUuid();
        info.character = c;
        // Without a usable reading, pinyin is left as RootInfo starts it.
        if (const QString reading = cardReading(dict.lookup(c), r); !reading.isEmpty())
            info.pinyin = Pinyin::marked(reading);
        info.radical = field(r, Radical);

        // A part that occurs twice is listed once: ⿰木木 gives a single 木. The list keeps the order
        // of the decomposition for the reader.
        QStringList seenParts;
        for (const QString &part : Graphemes::characters(field(r, Decomposition))) {
            if (structureMarks().contains(part) || seenParts.contains(part))
                continue;
            seenParts << part;
            info.components.append({part, meaning(part, dict)});
        }

        // The kind selects the origin sentence. An empty or unknown kind leaves it empty, which
        // lets the variant note further down fill it.
        const QString kind = field(r, OriginKind);
        if (kind == QLatin1String("pictophonetic")) {
            // The same clauses are collected in four languages side by side, so a new clause has
            // to be added to all four lists or one language will lack it.
            QStringList fr, en, zhs, zht;
            const QString m = field(r, MeaningPart), s = field(r, SoundPart);
            if (!m.isEmpty()) {
                fr << QStringLiteral("sens donné par ") + m;
                en << QStringLiteral("meaning from ") + m;
                zhs << m + QStringLiteral(" 表义");
                zht << m + QStringLiteral(" 表義");
            }
            if (!s.isEmpty()) {
                QString reading;
                // The sound part's reading is chosen from its own entries and its own row, by the
                // same rule as the card's main reading. When there is none, the clause names the
                // part without brackets.
                if (const QString sound = cardReading(dict.lookup(s), row(s)); !sound.isEmpty())
                    reading = QStringLiteral(" (") + Pinyin::marked(sound) + QLatin1Char(')');
                fr << QStringLiteral("son donné par ") + s + reading;
                en << QStringLiteral("sound from ") + s + reading;
                zhs << s + QStringLiteral(" 表音") + reading;
                zht << s + QStringLiteral(" 表音") + reading;
            }
            // Joining lists leaves no stray separator when only one part is known. With both, the
            // English text reads "Phono-semantic: meaning from 氵 + sound from 青", followed by the
            // reading of 青.
            const QString plus = QStringLiteral(" + "), comma = QStringLiteral("，");
            info.origin = localized(QStringLiteral("Idéo-phonétique : ") + fr.join(plus),
                                    QStringLiteral("Phono-semantic: ") + en.join(plus),
                                    QStringLiteral("形声字：") + zhs.join(comma), QStringLiteral("形聲字：") + zht.join(comma));
        } else if (kind == QLatin1String("ideographic")) {
            info.origin = localized(QStringLiteral("Idéogramme : l'idée vient de l'assemblage des composants"),
                                    QStringLiteral("Ideogram: the idea comes from combining the components"),
                                    QStringLiteral("会意字：由各部件组合表达意思"), QStringLiteral("會意字：由各部件組合表達意思"));
        } else if (kind == QLatin1String("pictographic")) {
            info.origin = localized(QStringLiteral("Pictogramme : dessin simplifié de la chose"),
                                    QStringLiteral("Pictogram: a simplified drawing of the thing"),
                                    QStringLiteral("象形字：事物的简化图形"), QStringLiteral("象形字：事物的簡化圖形"));
        }
        // Tried only while the origin is still empty, so a variant note does not replace a
        // sentence chosen by kind.
        if (info.origin.isEmpty() && r.size() > kMinFields && !field(r, VariantOf).isEmpty()) {
            const QString v = field(r, VariantOf);
            info.origin = localized(QStringLiteral("Variante de ") + v + QStringLiteral(" (même sens)"),
                                    QStringLiteral("Variant of ") + v + QStringLiteral(" (same meaning)"),
                                    v + QStringLiteral(" 的异体字（意思相同）"), v + QStringLiteral(" 的異體字（意思相同）"));
        }
        // The hint is copied from the table as it stands, with no translation or mark, so it is
        // given only when definitions are shown in English.
        if (english)
            info.hint = field(r, Hint);
        info.meaning = meaning(c, dict);
        if (!info.radical.isEmpty())
            info.radicalMeaning = meaning(info.radical, dict);
        // True only when the table itself says something about the character's make-up. A row with
        // just readings or a meaning does not count, nor does anything found in the dictionaries.
        info.mmah = !r.isEmpty() && (!field(r, Decomposition).isEmpty() || !kind.isEmpty());
        cards.append(info);
    }
    return cards;
}

// Chooses which dictionary reading a card shows. The table's order of readings decides among the
// entries, and the text returned is the entry's own spelling, not the table's.
QString HanziData::cardReading(const EntryList &entries, const QStringList &row)
{
    // These point into the caller's list and are used only during this call; the reading is
    // returned as a string of its own.
    QList<const Entry *> common;
    for (const Entry &e : entries) {
        if (!e.pinyin.isEmpty() && !e.isName())
            common << &e;
    }
    // When there are only names or entries without a reading, they are used after all, so a
    // character known just as a surname still gets its reading.
    if (common.isEmpty()) {
        for (const Entry &e : entries)
            common << &e;
    }
    if (common.isEmpty())
        return {};
    // The outer loop runs over the table's readings, so its order wins over the dictionary's. With
    // "xing2 hang2" in the table and entries in the order hang2, xing2, the result is xing2.
    // Swapping the loops would give hang2.
    for (const QString &reading : field(row, Readings).split(u' ', Qt::SkipEmptyParts)) {
        for (const Entry *e : std::as_const(common)) {
            if (readingKey(e->pinyin) == readingKey(reading))
                return e->pinyin;
        }
    }
    // No reading agrees with the table, or the character has no row: the dictionary's first
    // candidate stands.
    return common.first()->pinyin;
}

// How a reading ranks among those the table lists for the character, counted from 0. No value
// means that the table lists no readings, which differs from a reading it does not list.
std::optional<HanziData::ReadingUse> HanziData::readingUse(const QString &character, const QString &reading)
{
    const QStringList r = row(character);
    const QStringList readings = field(r, Readings).split(u' ', Qt::SkipEmptyParts);
    if (readings.isEmpty())
        return std::nullopt;
    const QString wanted = readingKey(reading);
    const QStringList counts = field(r, ReadingCounts).split(u' ', Qt::SkipEmptyParts);
    ReadingUse use;
    // An unlisted reading keeps this rank, one past the last. With readings "xing2 hang2" and
    // counts "80 20", hang2 gets rank 1 and count 20, while heng2 gets rank 2 and count 0.
    use.rank = int(readings.size());
    for (int i = 0; i < readings.size(); ++i)
        if (readingKey(readings.at(i)) == wanted) {
            use.rank = i;
            break;
        }
    // Counts are matched to readings by position, so they are used only when both lists have the
    // same length. Otherwise count keeps its initial value. The inner test covers the unlisted
    // reading, whose rank lies beyond the list.
    if (counts.size() == readings.size())
        use.count = use.rank < counts.size() ? counts.at(use.rank).toInt() : 0;
    return use;
}

// Highest score first, equal scores by text: (b, 3), (a, 1), (c, 3) becomes b, c, a. The second
// key makes the result repeatable, since std::sort does not keep the order of equals and
// lookAlikes() fills the list from a hash.
void HanziData::sortByCountThenText(QList<std::pair<QString, int>> &scored)
{
    std::sort(scored.begin(), scored.end(), [](const auto &a, const auto &b) {
        if (a.second != b.second)
            return a.second > b.second;
        return textLess(a.first, b.first);
    });
}

// The table turned round: from a component to the characters that contain it. Building it calls
// rows(), so the table is loaded first if need be; the builder in rows() must therefore not come
// back here.
const HanziData::ByPart &HanziData::byPart()
{
    return *m_byPart.get([this](const std::function<bool()> &) {
        auto byPart = std::make_shared<ByPart>();
        rows().forEachLast([this, &byPart](QByteArrayView key, QByteArrayView line) {
            const QString character = QString::fromUtf8(key);
            // Keys of several characters are left out, so they are not offered as look-alikes.
            if (!Graphemes::isSingle(character))
                return;
            if (line.endsWith('\r'))
                line.chop(1);
            const QStringList r = parseLine(QString::fromUtf8(line));
            // Without a decomposition, components() could give only the radical, and that alone
            // does not bring a character into the index.
            if (field(r, Decomposition).isEmpty())
                return;
            // components() returns a set, so a character with a doubled part is entered once under
            // it and is not scored twice for it.
            for (const QString &part : components(r))
                (*byPart)[part].append(character);
        });
        return std::shared_ptr<const ByPart>(std::move(byPart));
    });
}

// Characters sharing the most telling parts with this one, best first. An unknown character or a
// limit of zero or less gives an empty list.
QStringList HanziData::lookAlikes(const QString &character, int limit)
{
    const ByPart &byPart = this->byPart();
    const QStringList own = row(character);
    if (own.isEmpty() || limit <= 0)
        return {};
    const QString radical = field(own, Radical);
    QHash<QString, int> scores;
    for (const QString &part : components(own)) {
        // A shared radical is weaker evidence than another shared part. For 清 with radical 氵 and
        // parts 氵 and 青, a character sharing only 青 scores 2, one sharing only 氵 scores 1, and one
        // sharing both scores 3.
        const int weight = part == radical ? 1 : 2;
        // The character stands in the lists of its own parts and would reach the highest possible
        // score, so it is left out here.
        for (const QString &k : byPart.value(part))
            if (k != character)
                scores[k] += weight;
    }
    // A hash cannot be sorted, so the scores are copied into a list of pairs first.
    QList<std::pair<QString, int>> scored;
    for (auto it = scores.cbegin(); it != scores.cend(); ++it)
        scored.append({it.key(), it.value()});
    sortByCountThenText(scored);
    QStringList out;
    // The limit is applied after sorting, so it cuts off the lowest scores; fewer matches than the
    // limit are all returned.
    for (qsizetype i = 0; i < scored.size() && i < limit; ++i)
        out << scored[i].first;
    return out;
}
