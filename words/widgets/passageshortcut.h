#pragma once

#include <QString>
#include <functional>

// The save-passage shortcut as this desktop names it ("Ctrl+Alt+D"; empty
// when switched off), put where the interface texts write "⌥D".
namespace PassageShortcut {
void setLabel(std::function<QString()> label);
QString label();
// Every "⌥D" of `text` replaced by the label.
QString fill(QString text);
} // namespace PassageShortcut
