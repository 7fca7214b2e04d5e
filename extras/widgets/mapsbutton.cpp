/*
 * Builds a flat, link-coloured button labelled with the place, and passes that same place to
 * MapsLink on a click.
 */
#include "mapsbutton.h"

#include "bubbleparts.h"
#include "loc.h"
#include "mapslink.h"

MapsButton::MapsButton(const QString &place, double size, QWidget *parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("mapsButton"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setText(QStringLiteral("📍 ") + Loc::t(QStringLiteral("Voir sur la carte")) + QStringLiteral(" : ") + place);
    setFont(BubbleParts::font(size, QFont::DemiBold));
    setToolTip(Loc::t(QStringLiteral("Ouvrir dans Plans")));
    setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; color: palette(link); }"));
    // The place is captured by value, since the reference may be dead when the click comes.
    connect(this, &QPushButton::clicked, this, [place] { MapsLink::open(place); });
}
