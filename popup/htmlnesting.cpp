#include "htmlnesting.h"

#include <QHash>
#include <QSet>

namespace HtmlNesting {

namespace {

// Elements that never hold others: they open no level.
bool isVoid(QStringView name)
{
    static const QSet<QString> names{QStringLiteral("br"),   QStringLiteral("hr"),    QStringLiteral("img"),
                                     QStringLiteral("meta"), QStringLiteral("input"), QStringLiteral("wbr"),
                                     QStringLiteral("col"),  QStringLiteral("area"),  QStringLiteral("base"),
                                     QStringLiteral("link"), QStringLiteral("param"), QStringLiteral("source"),
                                     QStringLiteral("track"), QStringLiteral("embed")};
    return names.contains(name.toString().toLower());
}

// Elements whose end the reader implies at the next one of their kind
// (paragraphs, list items, rows, cells): an entry often leaves them open,
// and they are siblings then, not nested. Neither counted nor left out.
bool endsItself(QStringView name)
{
    static const QSet<QString> names{QStringLiteral("p"),  QStringLiteral("li"), QStringLiteral("dt"),
                                     QStringLiteral("dd"), QStringLiteral("tr"), QStringLiteral("td"),
                                     QStringLiteral("th"), QStringLiteral("option")};
    return names.contains(name.toString().toLower());
}

// The tag name that begins at `from` (after "<" or "</").
QStringView nameAt(const QString &html, qsizetype from)
{
    qsizetype end = from;
    while (end < html.size() && (html.at(end).isLetterOrNumber() || html.at(end) == u'-' || html.at(end) == u':'))
        ++end;
    return QStringView(html).sliced(from, end - from);
}

} // namespace

QString bounded(const QString &html, int maxDepth)
{
    // One pass: the levels open, and per name the openings left out, which
    // are always deeper than the kept ones, so a closing tag of that name
    // closes one of them first.
    int depth = 0;
    QHash<QString, int> leftOut;
    int leftOutCount = 0;
    QString out;
    qsizetype copiedTo = 0;
    for (qsizetype at = html.indexOf(u'<'); at >= 0 && at + 1 < html.size(); at = html.indexOf(u'<', at + 1)) {
        if (html.at(at + 1) == u'!') {
            // A comment or a declaration: passed over whole.
            const qsizetype end = QStringView(html).sliced(at).startsWith(u"<!--")
                                      ? html.indexOf(QStringLiteral("-->"), at + 4)
                                      : html.indexOf(u'>', at);
            if (end < 0)
                break;
            at = end;
            continue;
        }
        const bool closing = html.at(at + 1) == u'/';
        const QStringView name = nameAt(html, at + (closing ? 2 : 1));
        if (name.isEmpty())
            continue; // a lone "<" in the text
        const qsizetype end = html.indexOf(u'>', at);
        if (end < 0)
            break;
        const QString key = name.toString().toLower();
        if (isVoid(key) || endsItself(key)) {
            at = end;
            continue;
        }
        bool drop = false;
        if (closing) {
            if (leftOutCount > 0 && leftOut.value(key) > 0) {
                --leftOut[key];
                --leftOutCount;
                drop = true;
            } else if (depth > 0) {
                --depth;
            }
        } else if (html.at(end - 1) != u'/') {
            if (depth >= maxDepth) {
                ++leftOut[key];
                ++leftOutCount;
                drop = true;
            } else {
                ++depth;
            }
        }
        if (drop) {
            out += QStringView(html).sliced(copiedTo, at - copiedTo);
            copiedTo = end + 1;
        }
        at = end;
    }
    if (copiedTo == 0)
        return html;
    out += QStringView(html).sliced(copiedTo);
    return out;
}

}
