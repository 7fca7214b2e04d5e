#pragma once

// What a reader sees of a label or a tool tip: text that Qt reads as rich
// text shows its rendered characters ("a < b > c" as "a  c"), not what was
// set. A label decides as QLabel does; a tool tip is always read as
// QToolTip does, by the look of its text.

#include <QLabel>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QWidget>

namespace ShownText {

inline QString of(const QString &text, Qt::TextFormat format)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    return rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

inline QString label(const QLabel *l)
{
    return of(l->text(), l->textFormat());
}

inline QString toolTip(const QWidget *w)
{
    return of(w->toolTip(), Qt::AutoText);
}

// Every label under `root`, as shown, in creation order.
inline QStringList labels(const QWidget *root)
{
    QStringList out;
    for (const QLabel *l : root->findChildren<QLabel *>())
        out << label(l);
    return out;
}

// Whether one label under `root` shows `text` as written.
inline bool anyLabelShows(const QWidget *root, const QString &text)
{
    for (const QString &shown : labels(root))
        if (shown.contains(text))
            return true;
    return false;
}

} // namespace ShownText
