/*
 * Fills five places of the bubble by registering one factory for each. A factory gets the bubble's
 * context and returns a new widget, or nullptr when there is nothing to show. All but the maps
 * button first go through modelOf, which ties them to the headword; the maps button depends on the
 * context's text alone.
 */
#include "extrasviews.h"

#include "bubbleparts.h"
#include "bubbleslots.h"
#include "mapsbutton.h"
#include "mapslink.h"
#include "placebutton.h"
#include "screenzoom.h"
#include "translationmodel.h"
#include "unitbox.h"
#include "wikibadgebutton.h"
#include "wikiimage.h"
#include "wikipic.h"

namespace {

// The model of the bubble when the place stands for its headword.
TranslationModel *modelOf(const BubbleSlots::Context &c)
{
    // An empty word counts as the headword. Another word gets nullptr, so the headword's units,
    // place or article never appear beside it.
    if (!c.model || (!c.word.isEmpty() && c.word != c.model->headword))
        return nullptr;
    // The pointer is borrowed: the context's shared pointer keeps the model alive, so factories
    // copy what their widgets need.
    return c.model.get();
}

} // namespace

void ExtrasViews::install()
{
    using BubbleSlots::Slot;
    BubbleSlots::setContextFactory(Slot::UnitBox, [](const BubbleSlots::Context &c) -> QWidget * {
        const TranslationModel *m = modelOf(c);
        return m && !m->units.isEmpty() ? new UnitBox(m->units) : nullptr;
    });
    BubbleSlots::setContextFactory(Slot::PlaceButton, [](const BubbleSlots::Context &c) -> QWidget * {
        const TranslationModel *m = modelOf(c);
        return m && m->place ? new PlaceButton(m->place->query, m->place->lang) : nullptr;
    });
    BubbleSlots::setContextFactory(Slot::EncyclopediaBadge, [](const BubbleSlots::Context &c) -> QWidget * {
        const TranslationModel *m = modelOf(c);
        return m && m->wiki() ? new WikiBadgeButton(*m->wiki()) : nullptr;
    });
    BubbleSlots::setContextFactory(Slot::Picture, [](const BubbleSlots::Context &c) -> QWidget * {
        // modelOf accepts an empty word, but the picture is looked up by it, so it is refused
        // here.
        if (!modelOf(c) || c.word.isEmpty())
            return nullptr;
        // A Chinese word that names a part of the body, or an anatomical definition.
        QString alt;
        if (c.lang == u"zh") {
            const std::optional<QString> gloss = WikiPic::cleanGloss(c.entries);
            if (!gloss)
                return nullptr;
            alt = *gloss;
        } else if (!WikiPic::isAnatomy(c.text)) {
            return nullptr;
        }
        auto *view = new WikiImage(c.word, c.lang, alt, 150 * ScreenZoom::scale());
        // The weak pointer keeps the connection from prolonging the model's life; an image that
        // loads after the model is gone resizes nothing.
        QObject::connect(view, &WikiImage::loaded, view, [model = std::weak_ptr<TranslationModel>(c.model)] {
            if (const auto m = model.lock())
                BubbleParts::resizeLater(m);
        });
        return view;
    });
    BubbleSlots::setContextFactory(Slot::MapsButton, [](const BubbleSlots::Context &c) -> QWidget * {
        const std::optional<QString> place = MapsLink::extractPlace(c.text).second;
        return place ? new MapsButton(*place, 13 * ScreenZoom::scale()) : nullptr;
    });
}
