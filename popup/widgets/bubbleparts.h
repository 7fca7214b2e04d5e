#pragma once

#include "bubbleicons.h"
#include "translationmodel.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>

class QBoxLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The building blocks the bubble's views are made of: texts in the system
// font at a size, borderless symbol buttons, link-style buttons and the
// deferred re-fit of the panel after a view changed what it shows.
namespace BubbleParts {

// The system font `size` logical pixels high: the bubble's sizes are
// measured in the same unit as its width, so text keeps its proportions
// whatever the desktop's font resolution.
QFont font(double size, QFont::Weight weight = QFont::Normal, bool italic = false);
// The logical pixels of a font's size.
double pixelSize(const QFont &font);
QColor faded(QColor color, double opacity);
// How much lower a text in `smaller` starts than one in `text`, so that both
// stand on one baseline when their tops are aligned.
int baselineGap(const QFont &text, const QFont &smaller);
QLabel *label(const QString &text, const QFont &font, const QColor &color, const QString &name = {});
// An emoji in `font`, drawn once per size and shown as a picture; its
// accessible name is the emoji. `color` is used only where no colour font has it.
QLabel *emoji(const QString &text, const QFont &font, const QColor &color, const QString &name = {});
// A tool tip that shows `text` as written: a tip is read as rich text as
// soon as it looks like a tag, so text from the screen goes escaped.
QString plainToolTip(const QString &text);
QHBoxLayout *row(int spacing);
QVBoxLayout *column(int spacing);
// A borderless button showing a symbol `size` points high.
QToolButton *symbolButton(BubbleIcons::Symbol symbol, double size, const QColor &color, const QString &help,
                          const QString &name = {});
void setSymbol(QToolButton *button, BubbleIcons::Symbol symbol, double size, const QColor &color);
// A button drawn as a link: accent-coloured text without a frame.
QPushButton *linkButton(const QString &title, double size, const QString &name = {});
// A thin horizontal rule between parts of a bubble.
QFrame *divider();
// A zero-height stand-in for a view another part of the program provides;
// hidden, it takes neither room nor a gap in its layout.
QWidget *seam(const QString &name);
// Removes and deletes (later) every item of a layout.
void clear(QBoxLayout *layout);
// Runs the model's re-fit on the next turn of the event loop, after the redraw.
void resizeLater(const std::shared_ptr<TranslationModel> &model);

}
