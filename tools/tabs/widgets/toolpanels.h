#pragma once

#include "tooltabs.h"

#include <QString>

class QVBoxLayout;
class QWidget;

// The panels of the tool tabs, each added to the body's column. Main thread;
// every panel reads the model as it stands and keeps no state.
namespace ToolPanels {

void conjugation(QVBoxLayout *column, const ToolTabs &tabs);
void examples(QVBoxLayout *column, const ToolTabs &tabs);
void grammar(QVBoxLayout *column, const ToolTabs &tabs);
void origin(QVBoxLayout *column, const ToolTabs &tabs);
void conceptPanel(QVBoxLayout *column, const ToolTabs &tabs);
// The roots formula above the strip; null when no root shows.
QWidget *rootsRow(const ToolTabs &tabs);

// The conjugation header's gloss line: the verb's gloss, or for French its
// Chinese equivalents under a Chinese interface, or nothing.
QString glossLine(const QString &lang, const QString &infinitive, const QString &gloss);

} // namespace ToolPanels
