#include "bubbleviews.h"

#include "screenzoom.h"
#include "wordcontent.h"
#include "definitionview.h"
#include "hoverresult.h"
#include "lookupview.h"

PopupPanelHost::WordView BubbleViews::wordView(Speak speak)
{
    return [speak](const std::shared_ptr<TranslationModel> &model, const HoverResult &result) -> QWidget * {
        if (result.isChinese()) {
            const LookupView::Words words{{result.text, result.entries}};
            return new LookupView(result.text, words, {}, std::nullopt, true, model, {}, {},
                                  [speak](const QString &text) {
                                      if (speak)
                                          speak(text, QStringLiteral("zh"));
                                  });
        }
        const WordContent content = WordContent::of(result, ScreenZoom::scale());
        DefinitionView::Input input;
        input.word = result.text;
        input.lang = result.lang;
        input.def = result.def;
        input.rich = content.rich;
        input.header = content.header;
        input.essentials = content.essentials;
        const QString word = result.text;
        const QString lang = result.lang;
        return new DefinitionView(input, model, [speak, word, lang] {
            if (speak)
                speak(word, lang);
        });
    };
}
