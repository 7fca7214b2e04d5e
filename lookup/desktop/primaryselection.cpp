#include "primaryselection.h"

#include <QClipboard>
#include <QGuiApplication>

std::optional<QString> PrimarySelection::selectedText() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->supportsSelection())
        return std::nullopt;
    const QString text = clipboard->text(QClipboard::Selection);
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}
