/*
 * Moves plain text to and from the desktop clipboard; with no clipboard, writes are dropped and
 * reads give an empty string.
 */
#include "systemclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void SystemClipboard::setText(const QString &text)
{
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(text, QClipboard::Clipboard);
}

QString SystemClipboard::text() const
{
    QClipboard *c = QGuiApplication::clipboard();
    return c ? c->text(QClipboard::Clipboard) : QString();
}
