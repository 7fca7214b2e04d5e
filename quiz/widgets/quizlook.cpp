/*
 * Gives the quiz's views one source for their look, built on the application's own font and
 * palette where it can.
 */
#include "quizlook.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

QColor QuizLook::accent()
{
    return QColor::fromRgbF(0.427f, 0.247f, 0.816f);
}

QColor QuizLook::secondary(const QWidget *w)
{
    return (w ? w->palette() : QApplication::palette()).color(QPalette::PlaceholderText);
}

QFont QuizLook::font(double points, QFont::Weight weight)
{
    QFont f = QApplication::font();
    f.setPointSizeF(points);
    f.setWeight(weight);
    return f;
}

QLabel *QuizLook::label(const QString &text, double points, QFont::Weight weight, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setFont(font(points, weight));
    // Words and glosses may hold "<" or "&"; plain text keeps QLabel from reading them as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QIcon QuizLook::symbol(const QString &name, const QColor &color, int size)
{
    QSvgRenderer svg(QStringLiteral(":/quiz/icons/%1.svg").arg(name));
    // Drawn at twice the size for sharp screens: 11 gives 22 pixels, shown as 11.
    QPixmap pm(size * 2, size * 2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    svg.render(&p);
    // Keeps the drawing's transparency and replaces its colours with `color`.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(pm.rect(), color);
    p.end();
    pm.setDevicePixelRatio(2);
    return QIcon(pm);
}
