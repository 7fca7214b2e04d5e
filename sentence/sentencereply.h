#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Reading the AI's answers about a sentence: which language a reply line
// names, where its value starts, the key expression and the pieces it gives,
// which lines the translation tab shows, how a break-down answer sorts into
// its sections and how a correction splits. Pure text functions, any thread.
namespace SentenceReply {

// "zh" for every Chinese script, else the code itself: the language words
// are kept and looked up under.
QString dictionaryLanguage(const QString &code);

// The language named before the first colon of a reply line ("Anglais :",
// "英文："); none for remark lines and lines without a colon.
std::optional<QString> languageCode(const QString &line);
// The text after the first colon, blanks and tabs trimmed; the line as it is
// without one.
QString translationLineText(const QString &line);

// The key expression the translation reply names for `text`, else `text`
// trimmed (texts of at most 8 characters are their own expression).
QString keyExpression(const QString &text, const std::optional<QString> &reply);

// An expression line split into its term (completed from `full` when the AI
// cut it with an ending ellipsis) and its meaning.
struct Expression
{
    QString term;
    QString meaning;
    bool operator==(const Expression &) const = default;
};
Expression splitExpression(const QString &line, const QString &full);
QString completeTerm(const QString &term, const QString &full);
// What keeping an expression stores: the term, or "term = meaning".
QString expressionKeepText(const Expression &e);

// One piece of a pieces line: both sides non-empty.
struct Piece
{
    QString term;
    QString meaning;
    bool operator==(const Piece &) const = default;
};
std::optional<Piece> parsePiece(const QString &text);
QList<Piece> pieces(const QString &line);

// Whether the translation tab shows a line of the AI reply: template
// placeholders, empty expressions and work-term lines are left out.
bool keepReplyLine(const QString &line);
// The reply cut at line feeds, empty pieces dropped, nothing trimmed.
QStringList replyLines(const QString &reply);

// A break-down answer in its four sections, each in the answer's order.
struct Breakdown
{
    QStringList notes;      // cleaned lines beginning with 🤔 or 📘
    QStringList structures; // lines titled "Structure"
    QStringList expressions; // lines titled "Expression" without a placeholder
    QStringList rest;       // every other kept line, untouched
};
Breakdown sortBreakdown(const QString &answer);
// The value a structure line keeps: its text after the colon.
QString structureValue(const QString &line);

// A correction answer: the corrected sentence and the grammar point after it.
struct Correction
{
    std::optional<QString> sentence;
    std::optional<QString> point; // lines 2 to the end joined by line feeds
};
Correction splitCorrection(const QString &answer);

// Whether an answer is a failure text rather than an answer: the AI's
// error texts and the unavailability messages. Such texts are shown, never kept.
bool isFailureText(const QString &answer);

// An encyclopedia page title as one percent-encoded path segment: "/",
// "?", "#" and dot segments can never reach another path.
QString pageTitleSegment(const QString &title);

}
