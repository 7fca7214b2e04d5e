#include "bubbleviews.h"

#include "defformat.h"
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
        DefinitionView::Input input;
        input.word = result.text;
        input.lang = result.lang;
        input.def = result.def;
        if (result.def) {
            input.header = result.def->header;
            input.essentials = DefFormat::essentials(*result.def);
        }
        const QString word = result.text;
        const QString lang = result.lang;
        return new DefinitionView(input, model, [speak, word, lang] {
            if (speak)
                speak(word, lang);
        });
    };
}
