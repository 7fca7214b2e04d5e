/*
 * Turns the free text of AI answers into parts a panel can show or keep: translations by language,
 * an expression with its meaning, word pieces, sorted break-down lines and a corrected sentence.
 * The work is done line by line: AILabels tells which kind of line it is, then the text is cut at
 * the first colon and at equals signs, in ASCII or full-width form. Input that does not fit the
 * expected layout gives an empty result or comes back unchanged. The functions share no changing
 * state and can be called in any order.
 */
#include "sentencereply.h"

#include "ailabel.h"
#include "graphemes.h"
#include "loc.h"

#include <QUrl>

namespace SentenceReply {

namespace {

// The Unicode space category also covers the no-break space and the ideographic space U+3000, but
// not line breaks.
bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

QString trimBlanks(const QString &s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && isBlank(s[from]))
        ++from;
    while (to > from && isBlank(s[to - 1]))
        --to;
    return s.mid(from, to - from);
}

// Narrower than trimBlanks(): an ideographic or no-break space at the ends stays.
QString trimSpacesAndTabs(const QString &s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && (s[from] == u' ' || s[from] == u'\t'))
        ++from;
    while (to > from && (s[to - 1] == u' ' || s[to - 1] == u'\t'))
        --to;
    return s.mid(from, to - from);
}

qsizetype firstColon(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i] == u':' || s[i] == QChar(0xFF1A))
            return i;
    return -1;
}

qsizetype firstEquals(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i] == u'=' || s[i] == QChar(0xFF1D))
            return i;
    return -1;
}

// Empty pieces are dropped and the others are not trimmed: "a == b" gives "a " and " b", and a
// lone "=" gives an empty list, so callers must check before taking the first piece.
QStringList splitAtEquals(const QString &s)
{
    QStringList out;
    QString piece;
    for (const QChar c : s) {
        if (c == u'=' || c == QChar(0xFF1D)) {
            if (!piece.isEmpty())
                out << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.isEmpty())
        out << piece;
    return out;
}

bool containsAny(const QString &key, std::initializer_list<const char16_t *> words)
{
    for (const char16_t *w : words)
        if (key.contains(QString::fromUtf16(w)))
            return true;
    return false;
}

} // namespace

QString dictionaryLanguage(const QString &code)
{
    return code.startsWith(QLatin1String("zh")) ? QStringLiteral("zh") : code;
}

// Only the part before the first colon is searched, so a translation that mentions a language
// cannot mislead it: "Anglais : Hello" gives "en". Remarks are ruled out first, since a key such
// as "Nuance (anglais)" would otherwise match English. The stems must be lower case because the
// line is lowered beforehand.
std::optional<QString> languageCode(const QString &line)
{
    const QString lower = line.toLower();
    const qsizetype colon = firstColon(lower);
    if (colon < 0)
        return std::nullopt;
    const QString key = lower.left(colon);
    if (containsAny(key, {u"nuance", u"note"}))
        return std::nullopt;
    if (containsAny(key, {u"fran", u"french", u"法"}))
        return QStringLiteral("fr");
    if (containsAny(key, {u"angl", u"english", u"英"}))
        return QStringLiteral("en");
    if (containsAny(key, {u"tha", u"泰"}))
        return QStringLiteral("th");
    if (containsAny(key, {u"japon", u"japan", u"日"}))
        return QStringLiteral("ja");
    if (containsAny(key, {u"russ", u"俄"}))
        return QStringLiteral("ru");
    if (containsAny(key, {u"polon", u"polish", u"波兰", u"波蘭"}))
        return QStringLiteral("pl");
    if (containsAny(key, {u"chin", u"中", u"简", u"繁"}))
        return QStringLiteral("zh");
    return std::nullopt;
}

// Later colons belong to the translation and stay. A line without a colon is returned whole.
QString translationLineText(const QString &line)
{
    const qsizetype colon = firstColon(line);
    if (colon < 0)
        return line;
    return trimSpacesAndTabs(line.mid(colon + 1));
}

// A text of at most 8 graphemes is its own key expression. For a longer one the first expression
// line with a usable left side decides, and without such a line the whole text is used.
QString keyExpression(const QString &text, const std::optional<QString> &reply)
{
    const QString t = text.trimmed();
    if (Graphemes::count(t) <= 8)
        return t;
    for (QString line : reply.value_or(QString()).split(u'\n', Qt::SkipEmptyParts)) {
        line.remove(QStringLiteral("**"));
        if (!AILabels::matches(AILabel::expression, line))
            continue;
        const QStringList parts = splitAtEquals(AILabels::lineValue(line));
        if (parts.isEmpty())
            continue;
        const QString first = parts.first().trimmed();
        if (!first.isEmpty())
            return first;
    }
    return t;
}

// Restores a term cut short by a final ellipsis. With "摀著…" and the line "他摀著耳朵，不說話", the ellipsis
// is removed, "摀著" is found, and the text up to the next mark gives "摀著耳朵". The original term is
// returned when nothing was removed, an ellipsis remains inside, the term is not in the line, or
// the result is no longer or exceeds 16 graphemes.
QString completeTerm(const QString &t0, const QString &full)
{
    QString t = t0;
    if (t.endsWith(QChar(0x2026)))
        t.chop(1);
    if (t.endsWith(QLatin1String("...")))
        t.chop(3);
    if (t.endsWith(QChar(0x22EF)))
        t.chop(1);
    t = trimBlanks(t);
    if (t == t0 || t.isEmpty() || t.contains(QChar(0x2026)))
        return t0;
    const qsizetype at = full.indexOf(t);
    if (at < 0)
        return t0;
    static const QString marks = QStringLiteral("，。！？、,.!?；;：:「」\"\n");
    QString tail;
    for (qsizetype i = at + t.size(); i < full.size() && !marks.contains(full[i]); ++i)
        tail += full[i];
    const QString c = t + tail;
    const int n = Graphemes::count(c);
    if (n > Graphemes::count(t) && n <= 16)
        return c;
    return t0;
}

Expression splitExpression(const QString &line, const QString &full)
{
    const qsizetype colon = firstColon(line);
    const QString v = colon < 0 ? line : trimBlanks(line.mid(colon + 1));
    const qsizetype eq = firstEquals(v);
    if (eq < 0)
        return {completeTerm(v, full), QString()};
    return {completeTerm(trimBlanks(v.left(eq)), full), trimBlanks(v.mid(eq + 1))};
}

QString expressionKeepText(const Expression &e)
{
    return e.meaning.isEmpty() ? e.term : e.term + QStringLiteral(" = ") + e.meaning;
}

std::optional<Piece> parsePiece(const QString &text)
{
    const QString p = trimBlanks(text);
    const qsizetype eq = firstEquals(p);
    if (eq < 0)
        return std::nullopt;
    const QString term = trimBlanks(p.left(eq));
    const QString meaning = trimBlanks(p.mid(eq + 1));
    if (term.isEmpty() || meaning.isEmpty())
        return std::nullopt;
    return Piece{term, meaning};
}

// "等長 = isométrique · 收縮 = contraction" gives two pieces. A fragment without an equals sign, or
// with an empty side, is dropped.
QList<Piece> pieces(const QString &line)
{
    const QString v = AILabels::lineValue(line);
    QList<Piece> out;
    QString piece;
    const auto flush = [&] {
        if (const auto p = parsePiece(piece))
            out << *p;
        piece.clear();
    };
    for (const QChar c : v) {
        if (c == QChar(0x00B7) || c == QChar(0x2022) || c == u';' || c == QChar(0xFF1B))
            flush();
        else
            piece += c;
    }
    // The last piece has no separator after it and would be lost without this call.
    flush();
    return out;
}

// Drops terms lines, and expression lines that hold a "[" or whose left side, without its
// ellipses, has fewer than two graphemes: "… = …" counts 0 and goes.
bool keepReplyLine(const QString &line)
{
    if (AILabels::matches(AILabel::expression, line)) {
        if (line.contains(u'['))
            return false;
        const QStringList parts = splitAtEquals(AILabels::lineValue(line));
        QString left = parts.value(0);
        left.remove(QChar(0x2026));
        left.remove(QStringLiteral("..."));
        if (Graphemes::count(trimSpacesAndTabs(left)) < 2)
            return false;
    }
    return !AILabels::matches(AILabel::terms, line);
}

QStringList replyLines(const QString &reply)
{
    return reply.split(u'\n', Qt::SkipEmptyParts);
}

Breakdown sortBreakdown(const QString &answer)
{
    QStringList kept;
    for (const QString &line : answer.split(u'\n')) {
        QString bare = trimSpacesAndTabs(line);
        bare.remove(u'*');
        if (bare.isEmpty() || AILabels::matches(AILabel::terms, line))
            continue;
        kept << line;
    }
    Breakdown b;
    // The notes are stored cleaned, so the raw lines are kept as well for the comparison that
    // builds the rest.
    QStringList noteLines;
    for (const QString &line : std::as_const(kept)) {
        const QString clean = AILabels::cleanLine(line);
        if (clean.startsWith(QStringLiteral("🤔")) || clean.startsWith(QStringLiteral("📘"))) {
            b.notes << clean;
            noteLines << line;
        }
        if (AILabels::matches(AILabel::structure, line))
            b.structures << line;
        // An expression line with a "[" is not filed here and therefore ends up in the rest.
        if (AILabels::matches(AILabel::expression, line) && !line.contains(u'['))
            b.expressions << line;
    }
    for (const QString &line : std::as_const(kept))
        if (!noteLines.contains(line) && !b.structures.contains(line) && !b.expressions.contains(line))
            b.rest << line;
    return b;
}

QString structureValue(const QString &line)
{
    return translationLineText(AILabels::cleanLine(line));
}

Correction splitCorrection(const QString &answer)
{
    QStringList lines;
    for (const QString &piece : answer.split(u'\n'))
        if (!trimBlanks(piece).isEmpty())
            lines << piece;
    Correction c;
    if (!lines.isEmpty())
        c.sentence = lines.first();
    if (lines.size() >= 2)
        c.point = lines.mid(1).join(u'\n');
    return c;
}

// The fixed messages are compared whole and in the interface language, so an answer that merely
// quotes one is not a failure.
bool isFailureText(const QString &answer)
{
    const QString t = answer.trimmed();
    return t.isEmpty() || t.startsWith(QStringLiteral("⚠")) || t.startsWith(QStringLiteral("⏸"))
           || t == Loc::t(QStringLiteral("L'IA d'Apple n'est pas disponible."))
           || t == Loc::t(QStringLiteral(
                   "Le modèle local n'est pas disponible sur cet ordinateur : choisis Claude ou DeepSeek dans Réglages → IA."))
           || t == Loc::t(QStringLiteral("L'IA n'a pas pu répondre."));
}

// Expects a raw title: "%" is encoded too, so an already encoded one would be encoded twice.
QString pageTitleSegment(const QString &title)
{
    // Every reserved character is encoded, "/" and "." included, so the
    // title stays one segment and can never be "." or "..".
    QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(title, QByteArray(), "/?#.%"));
    return encoded;
}

}
