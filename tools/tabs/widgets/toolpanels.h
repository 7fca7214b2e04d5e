#pragma once

#include "conceptwords.h"
#include "tooltabs.h"

#include <QFont>
#include <QString>

class QLabel;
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
// One word of an AI word list: the word (opens it in the bubble), its
// reading, its meaning, a speaker and a star that keeps it.
QWidget *conceptWordLine(const ConceptWord &word, const QString &lang, const std::shared_ptr<TranslationModel> &model,
                         const std::function<void(const QString &text, double seconds)> &toast);
// The same line for a view without a word bubble: `open` shows the word.
QWidget *conceptWordLine(const ConceptWord &word, const QString &lang, const std::function<void(const QString &)> &open,
                         const std::function<void(const QString &text, double seconds)> &toast);
// "📚 Mots à retenir" over one such line per word.
QWidget *conceptWordsRow(const QList<ConceptWord> &words, const QString &lang,
                         const std::function<void(const QString &)> &open,
                         const std::function<void(const QString &text, double seconds)> &toast);
// The roots formula above the strip; null when no root shows.
QWidget *rootsRow(const ToolTabs &tabs);

// The conjugation header's gloss line: the verb's gloss, or for French its
// Chinese equivalents under a Chinese interface, or nothing.
QString glossLine(const QString &lang, const QString &infinitive, const QString &gloss);

// A secondary line of a panel: wrapped, in the secondary label colour.
QLabel *secondary(const QString &text, double size, QFont::Weight weight = QFont::Normal, const QString &name = {});

} // namespace ToolPanels
