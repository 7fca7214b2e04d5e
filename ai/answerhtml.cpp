#include "answerhtml.h"

#include <QStringList>

namespace AI {

QString answerHtml(const QString &answer)
{
    const QStringList pieces = answer.split(QStringLiteral("**"));
    QString html;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString text = pieces[i].toHtmlEscaped();
        // A piece between two markers is bold; an unpaired last marker stays as written.
        const bool bold = i % 2 == 1 && i + 1 < pieces.size();
        if (bold)
            html += QStringLiteral("<b>") + text + QStringLiteral("</b>");
        else
            html += (i % 2 == 1 ? QStringLiteral("**") : QString()) + text;
    }
    html.replace(u'\n', QStringLiteral("<br>"));
    return html;
}

} // namespace AI
