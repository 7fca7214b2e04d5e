#include "bubbleviews.h"

#include "defformat.h"
#include "definitionview.h"
#include "hoverresult.h"
#include "lookupview.h"
#include "sentencemodel.h"
#include "sentenceview.h"
#include "translator.h"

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

PopupPanelHost::SentenceContent BubbleViews::sentenceView(Speak speak)
{
    return [speak](const QString &text, const QString &src, const QString &fullLine, const QString &paragraph,
                   const QStringList &targets) -> QWidget * {
        auto model = std::make_shared<SentenceModel>(text, src);
        model->fullLine = fullLine;
        model->paragraph = paragraph;
        model->targets = targets;
        const QString spoken = SentenceModel::speechLanguage(src);
        auto *view = new SentenceView(model, [speak, text, spoken] {
            if (speak)
                speak(text, spoken);
        });
        model->translate([](const QString &t, const QString &from, const QString &to,
                            std::function<void(std::optional<QString>)> done) { tr(t, from, to, std::move(done)); });
        return view;
    };
}

PopupPanelHost::WordListContent BubbleViews::wordListView(Speak speak)
{
    return [speak](const QString &text, const PanelHost::WordList &words,
                   const std::optional<QString> &message) -> QWidget * {
        return new LookupView(text, words, {}, message, false, std::make_shared<TranslationModel>(), {}, {},
                              [speak](const QString &t) {
                                  if (speak)
                                      speak(t, QStringLiteral("zh"));
                              });
    };
}
