#include "pronunciationhooks.h"

#include "grammarguidewindow.h"
#include "hovertextview.h"
#include "ipalabel.h"
#include "ipasound.h"
#include "minicard.h"
#include "minicardpopup.h"
#include "naturebadge.h"
#include "pulsesoundplayer.h"
#include "shellhooks.h"

void fillPronunciationHooks(ShellHooks &h)
{
    IPASound::install(std::make_shared<PulseSoundPlayer>());
    IPALabel::setSpeak(h.speak);
    h.openGrammarGuide = [] { GrammarGuideWindow::show(); };
    NatureBadge::setNeighbours({}, [](const QString &lang, const QString &section, const std::optional<QString> &key) {
        GrammarGuideWindow::show(lang, section, key);
    });
    HoverTextView::setMiniCardOpener([](const QString &text, const QString &context, QWidget *view, const QRect &rect) {
        if (!MiniCard::accepts(text))
            return false;
        MiniCardPopup::show(text, context, view, rect);
        return true;
    });
}
