/*
 * Turns a part-of-speech label shown to the user into a short explanation with examples. The label
 * is first reduced to a French key, the key picks a row of a fixed table, and the interface
 * language picks the text in that row. For a word that is not French, set sentences about French
 * grammar are then cut out, and in a French interface the example line may be swapped as well. The
 * tables are built on first use and only read afterwards; the later steps depend on their exact
 * wording.
 */
#include "natureexplain.h"

#include "cedict.h"
#include "loc.h"

#include <QHash>
#include <QList>

namespace {

// One part of speech with its text in three interface languages. The pointers refer to string
// literals, which live as long as the program, so nothing owns or frees them.
struct Explanation
{
    // Compared by full equality, accents included, and also handed to Loc::t. The rows of
    // exampleWords() use the same spelling, so a key must change in both places.
    const char *key;
    const char *fr;
    const char *en;
    const char *zh;
};

// natureKey() stops at the first row that matches, so the order counts if two keys ever share a
// translation. A new key that contains "nom" needs its own row here, or its label falls back to
// the plain noun.
const QList<Explanation> &explanations()
{
    // In a French text the examples must come last and start with exactly "\nEx. : " to be
    // replaceable, because explain() drops everything from that marker on. A text without the
    // marker is left as written.
    static const QList<Explanation> rows{
        {"nom",
         "Désigne une personne, un animal, une chose ou une idée. En français il a un genre (masculin / féminin) et se "
         "met souvent après un article.\nEx. : le livre, une idée, Paris.",
         "Names a person, animal, thing or idea. Often comes after an article.\nE.g. the book, an idea, happiness.",
         "表示人、动物、事物或概念的词。法语名词有阴阳性，常放在冠词后面。\n例：le livre（书），une idée（主意）。"},
        {"nom propre",
         "Nom d'une personne, d'un lieu ou d'une marque précise. Il prend une majuscule.\nEx. : Marie, Rennes, la Chine.",
         "The name of a specific person, place or brand. Starts with a capital letter.\nE.g. Mary, London, China.",
         "具体的人名、地名或品牌名。拉丁字母语言要大写。\n例：巴黎、长城。"},
        {"verbe",
         "Exprime une action ou un état. Il se conjugue : il change selon la personne et le temps.\nEx. : je mange, nous "
         "avons mangé, être.",
         "Expresses an action or a state. It changes with the person and the tense.\nE.g. I eat, she ate, to be.",
         "表示动作或状态。法语、英语的动词要随人称和时态变化（变位），中文动词不变。\n例：吃、学习、是。"},
        {"adjectif",
         "Décrit un nom (qualité, couleur, taille…). En français il s'accorde avec le nom.\nEx. : un petit chat, une "
         "petite maison.",
         "Describes a noun (quality, colour, size…).\nE.g. a small cat, a red car.",
         "形容名词的性质、颜色、大小等。法语形容词要和名词性数一致。\n例：un petit chat（一只小猫）。"},
        {"adverbe",
         "Précise un verbe, un adjectif ou toute la phrase (manière, temps, intensité). Il est invariable.\nEx. : vite, "
         "très, souvent, hier.",
         "Modifies a verb, an adjective or the whole sentence (how, when, how much).\nE.g. quickly, very, often.",
         "修饰动词、形容词或整个句子（方式、时间、程度），没有变化。\n例：很、常常、快。"},
        {"pronom", "Remplace un nom pour éviter de le répéter.\nEx. : il, la, lui, en, y, celui-ci, qui.",
         "Replaces a noun so you don't repeat it.\nE.g. he, it, them, this one, who.", "代替名词，避免重复。\n例：他、它、这个、谁。"},
        {"préposition",
         "Petit mot invariable qui relie un mot à un autre et indique le lieu, le temps, le moyen…\nEx. : à, de, dans, "
         "pour, avec, sur.",
         "A small word linking a noun to the rest of the sentence: place, time, means…\nE.g. in, on, at, with, for.",
         "连接词与词、表示地点、时间、方式等关系的小词。中文叫介词。\n例：在、从、对、给。"},
        {"conjonction",
         "Relie deux mots ou deux phrases.\nCoordination : et, ou, mais, donc, car.\nSubordination : que, quand, si, "
         "parce que.",
         "Joins two words or two clauses.\nE.g. and, or, but, because, if, when.", "连接两个词或两个句子的词。\n例：和、但是、因为、如果。"},
        {"interjection",
         "Mot qui exprime une émotion ou sert à saluer, seul ou presque.\nEx. : bonjour, merci, oh !, aïe !",
         "A word that expresses a feeling or a greeting on its own.\nE.g. hello, thanks, oh!, ouch!",
         "表示感情、打招呼的词，常常单独使用。\n例：你好、谢谢、哎呀。"},
        {"article",
         "Se place devant le nom et indique son genre et son nombre.\nDéfini : le, la, les. Indéfini : un, une, des. "
         "Partitif : du, de la.",
         "Comes before a noun.\nDefinite: the. Indefinite: a, an.",
         "放在名词前，表示阴阳性和单复数。中文没有冠词。\n例：le / la / les（定冠词），un / une（不定冠词）。"},
        {"déterminant",
         "Se place devant le nom pour le préciser : à qui ? combien ? lequel ?\nEx. : mon, ce, chaque, quelques.",
         "Comes before a noun to say whose, which or how many.\nE.g. my, this, each, some.",
         "放在名词前，说明“谁的、哪个、多少”。\n例：mon（我的）、ce（这个）、chaque（每个）。"},
        {"particule",
         "Petit mot grammatical chinois sans sens propre : il marque une question, un aspect (action finie, en cours…) "
         "ou un ton.\nEx. : 了 (action accomplie), 吗 (question), 的 (possession), 吧 (suggestion).",
         "A small Chinese grammar word with no meaning on its own: it marks a question, an aspect or a tone.\nE.g. 了 "
         "(completed), 吗 (question), 的 (possession).",
         "没有实际意义的语法小词，表示疑问、动作状态或语气。\n例：了、吗、的、吧。"},
        {"classificateur",
         "En chinois, entre un nombre (ou 这 / 那) et un nom, il faut un « classificateur », choisi selon la forme ou le "
         "type de chose.\nEx. : 一个人 (une personne), 一本书 (un livre), 一条鱼 (un poisson), 三张纸 (trois feuilles).",
         "In Chinese a “measure word” goes between a number (or 这 / 那) and a noun, chosen by the shape or type of "
         "thing.\nE.g. 一个人, 一本书, 一条鱼, 三张纸.",
         "数词（或“这、那”）和名词之间要用量词，按事物的形状或类别选择。\n例：一个人、一本书、一条鱼、三张纸。"},
        {"élément de mot",
         "Ce caractère ne s'emploie presque jamais seul : il sert à former un mot. Apprends le mot entier.\nEx. : 逍 dans "
         "逍遙 (insouciant, libre), 蝴 dans 蝴蝶 (papillon).",
         "This character is almost never used alone: it only appears inside a word. Learn the whole word.\nE.g. 逍 in "
         "逍遙 (carefree), 蝴 in 蝴蝶 (butterfly).",
         "这个字几乎不单独使用，只出现在某个词里，请整个词一起记。\n例：“逍”只用于“逍遥”，“蝴”只用于“蝴蝶”。"},
        {"nombre", "Indique une quantité ou un rang.\nEx. : un, deux, premier.", "A quantity or a rank.\nE.g. one, two, first.",
         "表示数量或顺序。\n例：一、二、第一。"},
        {"expression", "Groupe de mots figé qui a un sens à lui.\nEx. : avoir le cafard, au fur et à mesure.",
         "A fixed group of words with its own meaning.\nE.g. by the way, take off.", "固定搭配，整体有特定意思。\n例：成语、俗语。"},
    };
    return rows;
}

// Example words of the word's language, for the French texts' example line.
const QHash<QString, QHash<QString, QString>> &exampleWords()
{
    // The lambda runs once: initialisation of a local static is thread-safe in C++, so callers on
    // several threads can share the table without a lock.
    static const QHash<QString, QHash<QString, QString>> table = [] {
        QHash<QString, QHash<QString, QString>> t;
        // The columns are key, English, Chinese and Japanese. A key with no row here, such as
        // "nombre", keeps the French examples of its text.
        const char *rows[][4] = {
            {"nom", "the book, an idea, happiness.", "书, 主意, 北京.", "本, 考え, 東京."},
            {"verbe", "I eat, she ate, to be.", "吃, 学习, 是.", "食べる, 学ぶ, です."},
            {"adjectif", "a small cat, a red car.", "小, 红, 高兴.", "小さい, 赤い, 静か."},
            {"adverbe", "quickly, very, often.", "很, 常常, 快.", "とても, よく, もう."},
            {"pronom", "he, it, them, this one, who.", "他, 它, 这个, 谁.", "私, これ, 誰."},
            {"préposition", "in, on, at, with, for.", "在, 从, 对, 给.", "に, で, から (particules)."},
            {"conjonction", "and, or, but, because, if, when.", "和, 但是, 因为, 如果.", "そして, でも, だから."},
            {"interjection", "hello, thanks, oh!, ouch!", "你好, 谢谢, 哎呀.", "こんにちは, ありがとう, あっ."},
        };
        // The inner keys "en", "zh" and "ja" are the names explain() chooses between. Another
        // language needs a cell in each row, an entry here and a branch there.
        for (const auto &r : rows)
            t.insert(QString::fromUtf8(r[0]), {{QStringLiteral("en"), QString::fromUtf8(r[1])},
                                               {QStringLiteral("zh"), QString::fromUtf8(r[2])},
                                               {QStringLiteral("ja"), QString::fromUtf8(r[3])}});
        return t;
    }();
    return table;
}

// The sentences that only concern French, in both Chinese scripts.
const QStringList &frenchOnlyPhrases()
{
    // Each phrase must match the explanation text character for character, or it stays in the
    // result. The Chinese ones stand in both scripts because the text may already have been
    // converted when they are removed.
    static const QStringList list{
        QStringLiteral("En français il a un genre (masculin / féminin) et se met souvent après un article."),
        QStringLiteral("En français il s'accorde avec le nom."),
        QStringLiteral("法语名词有阴阳性，"),
        QStringLiteral("法语形容词要和名词性数一致。"),
        QStringLiteral("法語名詞有陰陽性，"),
        QStringLiteral("法語形容詞要和名詞性數一致。"),
    };
    return list;
}

} // namespace

std::optional<QString> NatureInfo::natureKey(const QString &label)
{
    // A label is accepted in the interface language or as the French key itself, so callers may
    // pass either.
    for (const Explanation &e : explanations()) {
        const QString key = QString::fromUtf8(e.key);
        if (Loc::t(key) == label || key == label)
            return key;
    }
    // This has to come after the exact matches: "pronom", "nombre" and "nom propre" contain "nom"
    // too and would all end up as plain nouns. What is left for it are labels such as "nom
    // masculin".
    if (label.contains(u"nom"))
        return QStringLiteral("nom");
    return std::nullopt;
}

std::optional<QString> NatureInfo::explain(const QString &label, const QString &lang)
{
    const std::optional<QString> key = natureKey(label);
    if (!key)
        return std::nullopt;
    // Points into the static list, so it stays valid after the loop.
    const Explanation *row = nullptr;
    for (const Explanation &e : explanations())
        if (*key == QString::fromUtf8(e.key))
            row = &e;
    // natureKey() returns a key of the table or "nom", which has a row, so this only matters if
    // the table is edited.
    if (!row)
        return std::nullopt;
    const QString base = Loc::baseLang();
    QString text;
    if (base == u"en") {
        text = QString::fromUtf8(row->en);
    } else if (base == u"zh") {
        text = QString::fromUtf8(row->zh);
        // Conversion comes before the phrase removal below, which is why that list needs the
        // traditional forms.
        if (Loc::isTraditional())
            text = CEDict::shared().convertScript(text, CEDict::Script::Traditional);
    } else {
        // French is also the fallback for an interface language other than English or Chinese.
        text = QString::fromUtf8(row->fr);
    }
    // A French word needs the remarks on gender and agreement, so its text goes out whole, as it
    // does when no language is given.
    if (lang.isEmpty() || lang == u"fr")
        return text;
    for (const QString &phrase : frenchOnlyPhrases()) {
        // The form with a leading blank goes first, so that "une idée. En français il a…" becomes
        // "une idée." with no blank left at the end of the line. The bare form then catches the
        // Chinese phrases, which follow no blank.
        text.remove(QLatin1Char(' ') + phrase);
        text.remove(phrase);
    }
    // Only the French texts have their examples swapped; the English and Chinese ones keep theirs
    // whatever the word's language.
    if (base == u"fr") {
        const auto examples = exampleWords().constFind(*key);
        if (examples != exampleWords().cend()) {
            // The prefix test takes in tags such as "zh-Hant". Languages without a column, Russian
            // or Polish for instance, get the English words.
            const QString column = lang.startsWith(u"zh") ? QStringLiteral("zh")
                                   : lang == u"ja"         ? QStringLiteral("ja")
                                                           : QStringLiteral("en");
            const QString marker = QStringLiteral("\nEx. : ");
            const qsizetype at = text.indexOf(marker);
            // The text before the marker is kept, the marker is written again and the rest is
            // replaced. For "nom" and "ja" the result ends in "une idée.\nEx. : 本, 考え, 東京."
            if (at >= 0)
                text = text.left(at) + marker + examples->value(column);
        }
    }
    return text;
}
