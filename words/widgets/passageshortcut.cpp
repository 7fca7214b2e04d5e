/*
 * Keeps one label source for the whole process and asks it at each call, so texts filled earlier
 * keep the old label.
 */
#include "passageshortcut.h"

namespace {
std::function<QString()> &source()
{
    static std::function<QString()> label;
    return label;
}
} // namespace

void PassageShortcut::setLabel(std::function<QString()> label)
{
    source() = std::move(label);
}

QString PassageShortcut::label()
{
    // With no source set, fill() replaces "⌥D" by itself and the text stays as it was.
    return source() ? source()() : QStringLiteral("⌥D");
}

QString PassageShortcut::fill(QString text)
{
    return text.replace(QStringLiteral("⌥D"), label());
}
