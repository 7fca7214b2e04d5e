/*
 * Reads term pairs out of an AI's free text: the answer is cut into lines, the labelled lines into
 * pieces at semicolons, and each piece at its equals sign, then both sides are trimmed of quotes
 * and Markdown stars.
 */
#include "termlines.h"

#include "ailabel.h"

#include <QRegularExpression>

namespace TermLines {
namespace {

// Strips from both ends only, so a quote or star inside the text stays. `extra` adds characters
// for one call.
QString trimmed(const QString &text, const QString &extra)
{
    const auto strip = [&extra](QChar c) {
        return c == u' ' || c == u'\t' || c == u'«' || c == u'»' || c == u'"' || c == u'“' || c == u'”'
               || c == u'*' || extra.contains(c);
    };
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && strip(text.at(b)))
        ++b;
    while (e > b && strip(text.at(e - 1)))
        --e;
    return text.mid(b, e - b);
}

} // namespace

QList<std::pair<QString, QString>> parse(const QString &answer)
{
    // The full-width semicolon is accepted too, as an answer about Chinese text may use it.
    static const QRegularExpression semicolons(QStringLiteral("[;；]"));
    QList<std::pair<QString, QString>> out;
    for (const QString &line : answer.split(u'\n')) {
        if (!AILabels::matches(AILabel::terms, line))
            continue;
        for (const QString &piece : AILabels::lineValue(line).split(semicolons)) {
            const QStringList parts = piece.split(u'=');
            if (parts.size() != 2)
                continue;
            const QString term = trimmed(parts.at(0), QString());
            // Only the translation loses its full stops; a term keeps its own.
            const QString translation = trimmed(parts.at(1), QStringLiteral("."));
            if (!term.isEmpty() && !translation.isEmpty())
                out.append({term, translation});
        }
    }
    return out;
}

} // namespace TermLines
