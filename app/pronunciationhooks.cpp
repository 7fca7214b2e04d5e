#include "pronunciationhooks.h"

#include "grammarguidewindow.h"
#include "hovertextview.h"
#include "ipalabel.h"
#include "ipasound.h"
#include "minicard.h"
#include "minicardpopup.h"
#include "minicardview.h"
#include "naturebadge.h"
#include "pulsesoundplayer.h"
#include "shellhooks.h"
#include "tapword.h"
#include "translator.h"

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
    TapWord::setMiniCardMaker([](const QString &word, std::function<void()> open) -> QWidget * {
        return MiniCardPopup::forBubbleWord(word, std::move(open));
    });
    MiniCardView::setTranslate([](const QString &text, const QString &from, const QString &to,
                                  std::function<void(std::optional<QString>)> done) {
        tr(text, from, to, std::move(done));
    });
}
