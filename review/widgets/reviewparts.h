#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The building blocks of the review's widgets: texts at the bubble's scale
// (`ScreenZoom`), the desktop's text colours, tinted tiles and link buttons.
// No review widget takes the keyboard focus from the window's keys.
namespace ReviewParts {

// The system font at `size` points times the bubble's scale.
QFont font(double size, QFont::Weight weight = QFont::Normal);
QColor text(const QWidget *w);
QColor secondary(const QWidget *w);
QLabel *label(const QString &text, double size, const QColor &color, QFont::Weight weight = QFont::Normal,
              const QString &name = {});
// A label whose text wraps onto as many lines as it needs.
QLabel *wrapped(const QString &text, double size, const QColor &color, QFont::Weight weight = QFont::Normal,
                const QString &name = {});
QPushButton *link(const QString &title, double size, const QString &name = {}, bool bold = false);
QPushButton *button(const QString &title, double size, const QString &name = {}, bool prominent = false);
// A tile tinted with `tint` from 42 % to 18 % opacity, outlined at 85 %.
QString tileStyle(const QColor &tint, int radius);
QString rgba(const QColor &c, double opacity);

} // namespace ReviewParts
