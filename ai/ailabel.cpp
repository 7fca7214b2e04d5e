/*
 * Writes the headings that prompts ask for and recognises them in the lines that come back. One
 * table, indexed by AILabel, gives each label its French title, which is also the translation key,
 * and its alias words. Reading a line goes through cleanLine, then splits at the first colon:
 * matches() judges the left side and lineValue() returns the right.
 */
#include "ailabel.h"

#include "graphemes.h"
#include "loc.h"

#include <array>

namespace AILabels {

namespace {

struct Row
{
    const char *title;
    QStringList words;
};

// Rows must keep the order of the AILabel enum, whose value is the index. Aliases are compared
// with lower-cased text, so a capital letter here would never match. Some words serve two rows: 例句
// is both an example and a sentence.
const std::array<Row, 15> &rows()
{
    static const std::array<Row, 15> r{{
        {"Structure", {"structure", "结构", "結構", "句型", "句子结构", "句子結構"}},
        {"Expression", {"expression", "表达", "表達", "固定表达", "固定表達", "惯用", "慣用", "搭配", "idiom"}},
        {"Termes", {"termes", "terms", "术语", "術語", "专有名词", "專有名詞", "专名", "專名", "名词对照", "名詞對照"}},
        {"Origine", {"origine", "origin", "etymology", "étymologie", "来源", "來源", "词源", "詞源", "出处", "出處",
                     "由来", "由來"}},
        {"Grammaire", {"grammaire", "grammar", "语法", "語法", "文法"}},
        {"Nuance", {"nuance", "语气", "語氣", "细微", "細微", "语感", "語感"}},
        {"Sens littéral", {"sens littéral", "literal", "字面", "直译", "直譯"}},
        {"Sens", {"sens", "meaning", "意思", "含义", "含義", "释义", "釋義", "意义", "意義"}},
        {"Caractères", {"caractères", "characters", "汉字", "漢字", "各字", "单字", "單字", "字义", "字義"}},
        {"Famille", {"famille", "family", "同源", "词族", "詞族", "相关词", "相關詞"}},
        {"Ici", {"ici", "here", "在此", "此处", "此處", "本句", "在这句", "在這句", "此句"}},
        {"Exemple", {"exemple", "example", "例句", "例子", "举例", "舉例"}},
        {"Phrase", {"phrase", "sentence", "句子", "整句", "全句", "例句"}},
        {"Mot", {"mot", "word", "词", "詞", "单词", "單詞", "词语", "詞語", "字"}},
        {"Morceaux", {"morceaux", "parts", "parties", "pieces", "拆分", "分解", "组成", "組成", "词素", "詞素"}},
    }};
    return r;
}

// The tab and the space separators; line breaks are no blanks.
bool isBlank(QChar c)
{
    // Separator_Space includes the no-break space French puts before a colon and the wide CJK
    // space.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimBlanks(const QString &s, const QString &alsoTrim = {})
{
    qsizetype start = 0, end = s.size();
    while (start < end && (isBlank(s[start]) || alsoTrim.contains(s[start])))
        ++start;
    while (end > start && (isBlank(s[end - 1]) || alsoTrim.contains(s[end - 1])))
        --end;
    return s.mid(start, end - start);
}

// Accepts the full-width colon too, usual in Chinese answers; -1 when there is none.
qsizetype firstColon(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i] == u':' || s[i] == QChar(0xFF1A))
            return i;
    return -1;
}

} // namespace

QString frenchTitle(AILabel label)
{
    return QString::fromUtf8(rows()[size_t(label)].title);
}

QString title(AILabel label)
{
    return Loc::t(frenchTitle(label));
}

QString heading(AILabel label)
{
    return QStringLiteral("« ") + title(label) + QStringLiteral(" : … »");
}

// Starts with a space because prompts append it straight after their last sentence.
QString instructions()
{
    return QStringLiteral(
        " Écris ces titres exactement comme indiqué (ils sont déjà dans la langue de réponse), suivis de « : ».");
}

const QStringList &aliases(AILabel label)
{
    return rows()[size_t(label)].words;
}

QString cleanLine(const QString &line)
{
    QString s = line;
    s.remove(QStringLiteral("**"));
    return trimBlanks(s);
}

// True when the text before the colon is an alias, alone or followed by a space or an opening
// bracket. "**Sens (ici)** : payer" becomes "sens (ici", which starts with "sens" and a space, so
// it matches; "sensation : …" does not. A line can match several labels: "Sens littéral : …" fits
// both literal and meaning, so the order of a caller's tests matters.
bool matches(AILabel label, const QString &line)
{
    const QString clean = cleanLine(line);
    if (clean.isEmpty())
        return false;
    const qsizetype colon = firstColon(clean);
    if (colon < 0)
        return false;
    static const QString brackets = QStringLiteral("（()）[]【】");
    const QString text = trimBlanks(clean.left(colon).toLower(), brackets);
    // A long stretch before the colon is ordinary prose, not a heading.
    if (text.isEmpty() || Graphemes::count(text) > 24)
        return false;
    for (const QString &w : aliases(label)) {
        if (text == w)
            return true;
        if (text.startsWith(w) && text.size() > w.size()) {
            const QChar next = text[w.size()];
            if (next == u' ' || next == QChar(0xFF08) || next == u'(')
                return true;
        }
    }
    return false;
}

// Only the first colon splits: "Sens : a : b" gives "a : b". Without a colon the whole cleaned
// line is the value, so unlabelled text is not lost.
QString lineValue(const QString &line)
{
    const QString clean = cleanLine(line);
    if (clean.isEmpty())
        return {};
    const qsizetype colon = firstColon(clean);
    if (colon < 0)
        return clean;
    return trimBlanks(clean.mid(colon + 1));
}

} // namespace AILabels
