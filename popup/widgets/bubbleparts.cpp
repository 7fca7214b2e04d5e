/*
 * Builds the bubble's labels, buttons, rules and layouts without a parent, so whoever calls for
 * one owns it until a layout or parent widget takes it. Colours are fixed when a piece is made; a
 * later change of palette does not reach it. The one state kept between calls is the store of
 * emoji pictures. A view that redraws itself can empty its layout with clear, add new pieces, then
 * ask for the deferred re-fit.
 */
#include "bubbleparts.h"

#include "bubblecolors.h"
#include "fontsize.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace BubbleParts {

double pixelSize(const QFont &font)
{
    return FontSize::pixels(font);
}

QFont font(double size, QFont::Weight weight, bool italic)
{
    QFont f = QApplication::font();
    // Qt refuses a point size of zero or less, so a size under 1 is raised to 1 before the
    // conversion.
    f.setPointSizeF(FontSize::points(std::max(1.0, size)));
    f.setWeight(weight);
    f.setItalic(italic);
    return f;
}

QColor faded(QColor color, double opacity)
{
    // Scales the alpha the colour already has: 0.5 faded by 0.3 gives 0.15, not 0.3.
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

int baselineGap(const QFont &text, const QFont &smaller)
{
    // With ascents of 20 and 14 the smaller text starts 6 lower; when the second font is the
    // taller one the gap is 0, never negative.
    return std::max(0, QFontMetrics(text).ascent() - QFontMetrics(smaller).ascent());
}

QString plainToolTip(const QString &text)
{
    // Only text that would be taken for markup is converted, because the conversion itself returns
    // HTML.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QLabel *label(const QString &text, const QFont &font, const QColor &color, const QString &name)
{
    auto *l = new QLabel(text);
    // Without this the label would guess the format and could render tags found in the text.
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(name);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QLabel *emoji(const QString &text, const QFont &font, const QColor &color, const QString &name)
{
    // The toolkit loads a colour glyph from its font file again at every
    // measure and paint of a text that holds it (milliseconds each, several
    // times per bubble); the picture is made once. Main thread, as pixmaps are.
    const double dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // The pixel ratio is part of the key because the picture is made in device pixels: the same
    // emoji at ratio 1 and at ratio 2 needs two pictures.
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(text, font.key()).arg(color.rgba(), 0, 16).arg(dpr);
    static QHash<QString, QPixmap> cache;
    auto found = cache.constFind(key);
    if (found == cache.cend()) {
        const QFontMetricsF metrics(font);
        const QSizeF size(std::max(1.0, metrics.horizontalAdvance(text)), std::max(1.0, metrics.height()));
        // A glyph 20 by 24 at ratio 2 gets 40 by 48 pixels. Neither side falls below 1, since a
        // painter cannot open on a null pixmap.
        QPixmap picture((size * dpr).toSize().expandedTo(QSize(1, 1)));
        picture.setDevicePixelRatio(dpr);
        picture.fill(Qt::transparent);
        {
            // The inner block ends the painter before the picture is copied into the cache.
            QPainter p(&picture);
            p.setRenderHint(QPainter::TextAntialiasing);
            p.setFont(font);
            p.setPen(color);
            // The y given here is the baseline, hence the ascent; the ratio set on the picture
            // lets it stay in logical units.
            p.drawText(QPointF(0, metrics.ascent()), text);
        }
        found = cache.insert(key, picture);
    }
    auto *l = new QLabel;
    l->setObjectName(name);
    l->setPixmap(*found);
    l->setAccessibleName(text);
    return l;
}

QHBoxLayout *row(int spacing)
{
    auto *h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(spacing);
    return h;
}

QVBoxLayout *column(int spacing)
{
    auto *v = new QVBoxLayout;
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(spacing);
    return v;
}

void setSymbol(QToolButton *button, BubbleIcons::Symbol symbol, double size, const QColor &color)
{
    // Rounded once for both the drawing and the icon size, so the two agree: 13.4 gives 13, and
    // 0.2 gives 1.
    const int side = std::max(1, int(std::lround(size)));
    button->setIcon(BubbleIcons::icon(symbol, color, side));
    button->setIconSize(QSize(side, side));
}

QToolButton *symbolButton(BubbleIcons::Symbol symbol, double size, const QColor &color, const QString &help,
                          const QString &name)
{
    auto *b = new QToolButton;
    b->setAutoRaise(true);
    b->setObjectName(name);
    b->setToolTip(help);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    setSymbol(b, symbol, size, color);
    return b;
}

QPushButton *linkButton(const QString &title, double size, const QString &name)
{
    auto *b = new QPushButton(title);
    b->setObjectName(name);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(font(size));
    const QColor accent = AccentInk::color();
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; text-align: left; color: %1; }")
                         .arg(accent.name()));
    // Keeps the link at its own size, so a wide row does not stretch the area that answers a
    // click.
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return b;
}

QFrame *divider()
{
    auto *line = new QFrame;
    line->setObjectName(QStringLiteral("divider"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette p = line->palette();
    // A plain line frame is drawn in the WindowText colour, so the palette is enough to tint it.
    p.setColor(QPalette::WindowText, faded(BubbleColors::current().secondaryLabel, 0.3));
    line->setPalette(p);
    return line;
}

QWidget *seam(const QString &name)
{
    auto *w = new QWidget;
    w->setObjectName(name);
    w->setFixedHeight(0);
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Hidden, so that the layouts give it no gap either.
    w->hide();
    return w;
}

void clear(QBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            // Deletion waits for the event loop because the call may come from a signal of one of
            // these widgets; hiding takes the widget off screen meanwhile.
            w->deleteLater();
        } else if (auto *inner = qobject_cast<QBoxLayout *>(item->layout())) {
            clear(inner);
        }
        // A widget's item does not own the widget, so this frees the item alone. For a nested
        // layout the item is the layout itself, which is why its contents are cleared first.
        delete item;
    }
}

void resizeLater(const std::shared_ptr<TranslationModel> &model)
{
    // Holds the model weakly: if it is gone by the next turn, nothing runs, and the wait does not
    // prolong its life.
    QTimer::singleShot(0, qApp, [weak = std::weak_ptr<TranslationModel>(model)] {
        if (const auto m = weak.lock())
            m->onResize();
    });
}

}
