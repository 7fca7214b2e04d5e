/*
 * Turns a place query into a popover with a map, a name and coordinates. A click builds a fresh
 * PlaceMapView, which asks the local Places first and the asynchronous Geocoder only when that
 * finds nothing. Both routes end in showPlace, and a failed search ends in showNotFound. The
 * layout made in the constructor is what the steps share: it holds the progress line until the
 * answer clears it.
 */
#include "placebutton.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "bubblepopover.h"
#include "extrasservices.h"
#include "geocoder.h"
#include "loc.h"
#include "maptileview.h"
#include "places.h"
#include "screenzoom.h"
#include "usage.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The sign moves into the letter, so the numbers are printed as absolute values: 48.8584 and
// -2.2945 give "48.8584° N, 2.2945° W". Zero counts as N and E.
QString coordinates(double lat, double lon)
{
    return QStringLiteral("%1° %2, %3° %4")
        .arg(std::abs(lat), 0, 'f', 4)
        .arg(QChar(lat >= 0 ? u'N' : u'S'))
        .arg(std::abs(lon), 0, 'f', 4)
        .arg(QChar(lon >= 0 ? u'E' : u'W'));
}

// Taking index 0 shifts the other items down, so the loop ends when takeAt returns null. A layout
// item does not own its widget, hence the two deletes.
void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

} // namespace

PlaceButton::PlaceButton(const QString &query, const QString &lang, QWidget *parent)
    : QToolButton(parent), m_query(query), m_lang(lang)
{
    setObjectName(QStringLiteral("placeButton"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setText(QStringLiteral("🗺"));
    setFont(BubbleParts::font(16 * ScreenZoom::scale()));
    setToolTip(Loc::t(QStringLiteral("Voir sur la carte")));
    setAccessibleName(toolTip());
    setStyleSheet(QStringLiteral("QToolButton { color: #30B0C7; border: none; }"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QToolButton::clicked, this, &PlaceButton::openMap);
}

void PlaceButton::openMap()
{
    Usage::bump(QStringLiteral("lieu (carte)"));
    BubblePopover::show(new PlaceMapView(m_query, m_lang), this, rect());
}

PlaceMapView::PlaceMapView(const QString &query, const QString &lang, TileLoader *tiles, QWidget *parent)
    : QWidget(parent), m_tiles(tiles)
{
    setObjectName(QStringLiteral("placeMap"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(8);
    Places &places = Places::shared();
    // The second lookup runs only when the first gives nothing, so swapping them could change the
    // place shown for a query.
    std::optional<GeoPlace> place = places.lookupCapitalized(query);
    if (!place)
        place = places.lookup(query);
    const QString attribution = ExtrasServices::get()->tileCredit();
    if (place) {
        // This place comes from the gazetteer, so its source joins the tile credit; the Geocoder
        // route below passes the tile credit alone.
        showPlace(place->lat, place->lon, place->spanMeters(), place->label(),
                  attribution + QStringLiteral(" · GeoNames"));
        return;
    }
    QLabel *searching = BubbleParts::label(Loc::t(QStringLiteral("Recherche du lieu…")), BubbleParts::font(13),
                                           BubbleColors::current().secondaryLabel, QStringLiteral("placeSearching"));
    v->addWidget(searching);
    // The answer can come after the popover has closed and destroyed this view; the guarded
    // pointer is then null and the callback stops.
    QPointer<PlaceMapView> self(this);
    Geocoder::search(query, lang, [self, attribution](std::optional<GeocodedPlace> found) {
        if (!self)
            return;
        // The progress line must go before the result is added, or both would stand in the
        // popover.
        clearLayout(self->layout());
        if (found)
            self->showPlace(found->lat, found->lon, found->spanMeters, found->label, attribution);
        else
            self->showNotFound();
        self->refit();
    });
}

// The view takes its new size first, then the window around it follows. The test against `this`
// avoids a second resize when the view is itself the window.
void PlaceMapView::refit()
{
    adjustSize();
    if (QWidget *w = window(); w && w != this)
        w->adjustSize();
}

void PlaceMapView::showPlace(double lat, double lon, double meters, const QString &label, const QString &credit)
{
    // The cast relies on the constructor having installed a QVBoxLayout before any call.
    auto *v = static_cast<QVBoxLayout *>(layout());
    const BubbleColors colors = BubbleColors::current();
    // The map shows once its first tile is there; until then (and without a
    // connection) the label and the coordinates say where the place is.
    auto *map = new MapTileView(lat, lon, meters, m_tiles);
    // The map is hidden when added and takes no room, so the popover has to grow once it appears.
    connect(map, &MapTileView::appeared, this, &PlaceMapView::refit);
    v->addWidget(map);
    QLabel *name = BubbleParts::label(label, BubbleParts::font(13, QFont::Medium), colors.label,
                                      QStringLiteral("placeLabel"));
    name->setWordWrap(true);
    // Same width as the map (MapTileView::kWidth), so a long name wraps under it instead of
    // widening the popover.
    name->setMaximumWidth(340);
    name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(name);
    v->addWidget(BubbleParts::label(coordinates(lat, lon), BubbleParts::font(12), colors.secondaryLabel,
                                    QStringLiteral("placeCoordinates")));
    v->addWidget(BubbleParts::label(credit, BubbleParts::font(10), colors.secondaryLabel,
                                    QStringLiteral("placeCredit")));
}

void PlaceMapView::showNotFound()
{
    QLabel *l = BubbleParts::label(Loc::t(QStringLiteral("Lieu introuvable (il faut une connexion Internet).")),
                                   BubbleParts::font(13), BubbleColors::current().secondaryLabel,
                                   QStringLiteral("placeNotFound"));
    l->setWordWrap(true);
    l->setFixedWidth(260);
    layout()->addWidget(l);
}
