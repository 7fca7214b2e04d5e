#include "wordinfoviews.h"

#include "bubbleslots.h"
#include "ipaline.h"
#include "naturebadge.h"
#include "pronunciationline.h"
#include "screenzoom.h"

void WordInfoViews::install()
{
    BubbleSlots::setContextFactory(BubbleSlots::Slot::NatureBadge, [](const BubbleSlots::Context &c) -> QWidget * {
        return NatureBadge::forModel(c.model, c.word, c.lang);
    });
    BubbleSlots::setContextFactory(BubbleSlots::Slot::IpaLine, [](const BubbleSlots::Context &c) -> QWidget * {
        if (c.pinyin.isEmpty())
            return nullptr;
        return new IpaLine(c.pinyin, 13 * ScreenZoom::scale());
    });
    BubbleSlots::setContextFactory(BubbleSlots::Slot::PronunciationLine,
                                   [](const BubbleSlots::Context &c) -> QWidget * {
                                       static const Phonetics::Sources sources = Phonetics::Sources::installed();
                                       const auto line = Phonetics::lines(c.word, c.lang, c.text, sources);
                                       if (!line)
                                           return nullptr;
                                       return new PronunciationLine(*line, 13 * ScreenZoom::scale());
                                   });
}
