/*
 * Finds the label for a part-of-speech name met in a dictionary text. localized() reduces the text
 * to a key, takes its row from table() and picks a column by the interface's base language, while
 * englishNames() tells it whether the name is English or counts as French. Both collections are
 * constant and built on first use. PartsOfSpeech also reads the table's four columns to recognise
 * labels.
 */
#include "poslabel.h"

#include "loc.h"
#include "trim.h"

// Keys must be lowercase without blanks around them, because localized() looks names up in that
// form. The column of a name's own language repeats its key: "noun" has the English label "noun",
// and "nom" the French label "nom". Abbreviated names keep short French and English labels but get
// full Chinese ones.
const QHash<QString, PosLabel::Labels> &PosLabel::table()
{
    static const QHash<QString, Labels> rows = {
        {"noun", {"nom", "noun", "名词", "名詞"}},
        {"verb", {"verbe", "verb", "动词", "動詞"}},
        {"adjective", {"adjectif", "adjective", "形容词", "形容詞"}},
        {"adverb", {"adverbe", "adverb", "副词", "副詞"}},
        {"pronoun", {"pronom", "pronoun", "代词", "代詞"}},
        {"preposition", {"préposition", "preposition", "介词", "介詞"}},
        {"conjunction", {"conjonction", "conjunction", "连词", "連詞"}},
        {"interjection", {"interjection", "interjection", "感叹词", "感嘆詞"}},
        {"exclamation", {"interjection", "exclamation", "感叹词", "感嘆詞"}},
        {"determiner", {"déterminant", "determiner", "限定词", "限定詞"}},
        {"phrasal verb", {"verbe à particule", "phrasal verb", "短语动词", "片語動詞"}},
        {"abbreviation", {"abréviation", "abbreviation", "缩写", "縮寫"}},
        {"prefix", {"préfixe", "prefix", "前缀", "字首"}},
        {"suffix", {"suffixe", "suffix", "后缀", "字尾"}},
        {"plural noun", {"nom pluriel", "plural noun", "复数名词", "複數名詞"}},
        {"mass noun", {"nom indénombrable", "mass noun", "不可数名词", "不可數名詞"}},
        {"modal verb", {"verbe modal", "modal verb", "情态动词", "情態動詞"}},
        {"auxiliary verb", {"auxiliaire", "auxiliary verb", "助动词", "助動詞"}},
        {"transitive verb", {"verbe transitif", "transitive verb", "及物动词", "及物動詞"}},
        {"intransitive verb", {"verbe intransitif", "intransitive verb", "不及物动词", "不及物動詞"}},
        {"article", {"article", "article", "冠词", "冠詞"}},
        {"numeral", {"numéral", "numeral", "数词", "數詞"}},
        {"idiom", {"expression", "idiom", "习语", "習語"}},
        {"phrase", {"locution", "phrase", "短语", "片語"}},
        {"nom masculin", {"nom masculin", "masculine noun", "阳性名词", "陽性名詞"}},
        {"nom féminin", {"nom féminin", "feminine noun", "阴性名词", "陰性名詞"}},
        {"nom", {"nom", "noun", "名词", "名詞"}},
        {"verbe transitif", {"verbe transitif", "transitive verb", "及物动词", "及物動詞"}},
        {"verbe intransitif", {"verbe intransitif", "intransitive verb", "不及物动词", "不及物動詞"}},
        {"verbe pronominal", {"verbe pronominal", "pronominal verb", "代词式动词", "代詞式動詞"}},
        {"verbe", {"verbe", "verb", "动词", "動詞"}},
        {"adjectif", {"adjectif", "adjective", "形容词", "形容詞"}},
        {"adverbe", {"adverbe", "adverb", "副词", "副詞"}},
        {"pronom", {"pronom", "pronoun", "代词", "代詞"}},
        {"préposition", {"préposition", "preposition", "介词", "介詞"}},
        {"conjonction", {"conjonction", "conjunction", "连词", "連詞"}},
        {"déterminant", {"déterminant", "determiner", "限定词", "限定詞"}},
        {"locution", {"locution", "phrase", "短语", "片語"}},
        {"n.m.", {"n.m.", "masc. noun", "阳性名词", "陽性名詞"}},
        {"n.f.", {"n.f.", "fem. noun", "阴性名词", "陰性名詞"}},
        {"v.tr.", {"v.tr.", "trans. verb", "及物动词", "及物動詞"}},
        {"v.intr.", {"v.intr.", "intrans. verb", "不及物动词", "不及物動詞"}},
        {"v.pr.", {"v.pr.", "pron. verb", "代词式动词", "代詞式動詞"}},
        {"adj.", {"adj.", "adj.", "形容词", "形容詞"}},
        {"adv.", {"adv.", "adv.", "副词", "副詞"}},
        {"prép.", {"prép.", "prep.", "介词", "介詞"}},
        {"conj.", {"conj.", "conj.", "连词", "連詞"}},
        {"interj.", {"interj.", "interj.", "感叹词", "感嘆詞"}},
    };
    return rows;
}

// Each name here has a row in table(). "interjection" and "article" are left out because French
// spells them the same, so their text already serves in both languages. A new English row needs
// its name here too, or a French interface would treat the name as French and leave it
// untranslated.
const QSet<QString> &PosLabel::englishNames()
{
    static const QSet<QString> names = {
        "noun", "verb", "adjective", "adverb", "pronoun", "preposition", "conjunction", "exclamation",
        "determiner", "phrasal verb", "abbreviation", "prefix", "suffix", "plural noun", "mass noun", "modal verb",
        "auxiliary verb", "transitive verb", "intransitive verb", "numeral", "idiom", "phrase"};
    return names;
}

// In a French interface "Noun" gives "nom" and "nom" gives none; in an English one "nom" gives
// "noun" and "noun" gives none.
std::optional<QString> PosLabel::localized(const QString &text)
{
    // Only the lookup uses this form; the comparisons and results below work with the text as it
    // was written.
    const QString key = Trim::chars(text.toLower(), u" \t");

    const auto it = table().constFind(key);
    if (it == table().constEnd())
        return std::nullopt;
    const QString base = Loc::baseLang();
    QString chosen;
    if (base == u"zh")
        chosen = Loc::isTraditional() ? it->traditional : it->simplified;
    else if (base == u"en")
        chosen = englishNames().contains(key) ? text : it->english;
    else
        chosen = englishNames().contains(key) ? it->french : text;
    // None tells the caller that its own text already is the label, so "Noun" keeps its capital in
    // an English interface.
    if (chosen == text)
        return std::nullopt;
    return chosen;
}
