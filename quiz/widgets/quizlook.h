#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QLabel;
class QWidget;

// Colours, fonts and symbols shared by the quiz's views.
namespace QuizLook {
QColor accent(); // the product's purple
QColor secondary(const QWidget *w);
QFont font(double points, QFont::Weight weight = QFont::Normal);
QLabel *label(const QString &text, double points, QFont::Weight weight = QFont::Normal, QWidget *parent = nullptr);
// A bundled symbol ("swap", "speaker-wave") drawn in `color`.
QIcon symbol(const QString &name, const QColor &color, int size);
} // namespace QuizLook
