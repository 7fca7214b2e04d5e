/*
 * Stacks conversion lines as labels over a rounded teal tint, each styled by the emoji it starts
 * with. The labels are built once in the constructor, and paintEvent draws just the background
 * beneath them.
 */
#include "unitbox.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "money.h"
#include "screenzoom.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

UnitBox::UnitBox(const QStringList &lines, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("unitBox"));
    const double s = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(3);
    for (const QString &line : lines) {
        // Only the start of the line counts: "📏 5 km" is shown at 15 × scale in demi-bold, while a
        // line with neither mark gets 13 × scale and the secondary colour.
        const bool quantity = line.startsWith(QStringLiteral("📏")) || line.startsWith(QStringLiteral("💱"));
        QLabel *l = BubbleParts::label(line,
                                       quantity ? BubbleParts::font(15 * s, QFont::DemiBold) : BubbleParts::font(13 * s),
                                       quantity ? colors.label : colors.secondaryLabel, QStringLiteral("unitLine"));
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        v->addWidget(l);
    }
    // Rates are those of a given day: say which, under the money lines.
    const bool money = std::any_of(lines.cbegin(), lines.cend(),
                                   [](const QString &line) { return line.startsWith(QStringLiteral("💱")); });
    // The day needs both a 💱 line and a non-empty text, so a box of plain measures carries no
    // date.
    if (const QString day = Money::ratesDayLine(); money && !day.isEmpty())
        v->addWidget(BubbleParts::label(day, BubbleParts::font(11 * s), colors.secondaryLabel,
                                        QStringLiteral("ratesDay")));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void UnitBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The radius equals the layout margin of 8, which keeps the labels clear of the rounded
    // corners.
    path.addRoundedRect(QRectF(rect()), 8, 8);
    QColor teal(48, 176, 199);
    // At 12 % opacity the parent's background still shows through, so the text keeps its contrast.
    teal.setAlphaF(0.12f);
    p.fillPath(path, teal);
}
