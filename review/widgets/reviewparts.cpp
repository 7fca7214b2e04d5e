/*
 * Makes the labels, buttons and style strings that the review's widgets share. Sizes are handed in
 * unscaled: `font` and `link` multiply them by the zoom, so a caller that did so too would scale
 * twice. Colours reach the style sheets as text through `rgba`.
 */
#include "reviewparts.h"

#include "bubbleparts.h"
#include "screenzoom.h"

#include <QLabel>
#include <QPushButton>

QFont ReviewParts::font(double size, QFont::Weight weight)
{
    return BubbleParts::font(size * ScreenZoom::scale(), weight);
}

// Without a widget there is no palette to ask, and black stands in.
QColor ReviewParts::text(const QWidget *w)
{
    return w ? w->palette().color(QPalette::WindowText) : QColor(Qt::black);
}

QColor ReviewParts::secondary(const QWidget *w)
{
    QColor c = text(w);
    // Replaces the alpha instead of multiplying it.
    c.setAlphaF(0.6);
    return c;
}

// The opacity multiplies the colour's own alpha: 0.6 with an opacity of 0.25 gives 0.15.
QString ReviewParts::rgba(const QColor &c, double opacity)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF() * opacity);
}

QLabel *ReviewParts::label(const QString &text, double size, const QColor &color, QFont::Weight weight,
                           const QString &name)
{
    QLabel *l = BubbleParts::label(text, font(size, weight), color, name);
    l->setTextFormat(Qt::PlainText);
    // A click on a card's text is a click on the card (the next reveal step),
    // and the window keeps the keyboard.
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setFocusPolicy(Qt::NoFocus);
    // Inside a card drawn by a style sheet the palette alone is not followed.
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(rgba(color, 1)));
    return l;
}

QLabel *ReviewParts::wrapped(const QString &text, double size, const QColor &color, QFont::Weight weight,
                             const QString &name)
{
    QLabel *l = label(text, size, color, weight, name);
    l->setWordWrap(true);
    // The vertical minimum keeps a layout from squeezing the label below its hinted height.
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return l;
}

QPushButton *ReviewParts::link(const QString &title, double size, const QString &name, bool bold)
{
    QPushButton *b = BubbleParts::linkButton(title, size * ScreenZoom::scale(), name);
    // Changes a copy of the button's own font, so the scaled size is kept.
    if (bold) {
        QFont f = b->font();
        f.setWeight(QFont::Bold);
        b->setFont(f);
    }
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton *ReviewParts::button(const QString &title, double size, const QString &name, bool prominent)
{
    auto *b = new QPushButton(title);
    b->setFont(font(size, prominent ? QFont::DemiBold : QFont::Normal));
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    if (prominent)
        b->setDefault(true);
    return b;
}

// Returns bare declarations; the caller puts them inside a selector's braces, as the grade buttons
// do.
QString ReviewParts::tileStyle(const QColor &tint, int radius)
{
    return QStringLiteral("border: 1.5px solid %1; border-radius: %2px;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %3, stop:1 %4);")
        .arg(rgba(tint, 0.85))
        .arg(radius)
        .arg(rgba(tint, 0.42))
        .arg(rgba(tint, 0.18));
}
