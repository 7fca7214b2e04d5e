/*
 * Reads the clipboard's selection mode on request and counts its change signals, so a caller can
 * compare counts to notice a new selection.
 */
#include "primaryselection.h"

#include <QClipboard>
#include <QGuiApplication>

PrimarySelection::PrimarySelection()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->supportsSelection())
        return;
    m_tracked = true;
    // The lambda shares ownership of the counter, so it stays valid if this object goes before the
    // clipboard.
    QObject::connect(clipboard, &QClipboard::selectionChanged, clipboard,
                     [changes = m_changes] { changes->fetch_add(1); });
}

std::optional<QString> PrimarySelection::selectedText(QPointF point) const
{
    Q_UNUSED(point);
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard || !clipboard->supportsSelection() || clipboard->ownsSelection())
        return std::nullopt;
    const QString text = clipboard->text(QClipboard::Selection);
    // Blank text counts as no selection; other text is returned untrimmed.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

std::optional<quint64> PrimarySelection::changeCount() const
{
    if (!m_tracked)
        return std::nullopt;
    return m_changes->load();
}
