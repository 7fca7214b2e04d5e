/*
 * Builds the widgets that fill a bubble. Each function returns a closure that makes a new view at
 * every call and gives it to the caller, keeping no pointer to it. The closures hold their own
 * copies of the callbacks, and `speak` may be empty, so it is tested when a reading is asked for.
 * Words branch on their language, while sentences first get a model whose work is started before
 * the view exists.
 */
#include "bubbleviews.h"

#include "screenzoom.h"
#include "settings.h"
#include "textcuts.h"
#include "wordcontent.h"
#include "cedict.h"
#include "definitionview.h"
#include "hanzidata.h"
#include "hoverresult.h"
#include "lookupview.h"
#include "desktopsentenceservices.h"
#include "sentencemodel.h"
#include "sentenceview.h"
#include "translator.h"

PopupPanelHost::WordView BubbleViews::wordView(Speak speak)
{
    return [speak](const std::shared_ptr<TranslationModel> &model, const HoverResult &result) -> QWidget * {
        if (result.isChinese()) {
            const LookupView::Words words{{result.text, result.entries}};
            const CEDict &dict = CEDict::shared();
            // Each character of a longer text with its own entries, once.
            LookupView::Words parts;
            const QList<QStringView> characters = TextCuts::characters(result.text);
            // A single character would only repeat the word itself, so parts need at least two
            // characters as well as the setting.
            if (Settings::shared().showParts.get() && characters.size() > 1) {
                QStringList seen;
                for (const QStringView c : characters) {
                    if (seen.contains(c.toString()))
                        continue;
                    // Noted before the dictionary is asked, so a repeated character without
                    // entries is not looked up again either. For 人山人海 the second 人 is skipped and
                    // at most three parts are added, in reading order.
                    seen << c.toString();
                    if (const EntryList entries = dict.lookup(c); !entries.isEmpty())
                        parts.append({c.toString(), entries});
                }
            }
            // The view's callback passes only a text, so the language is fixed to "zh" here.
            return new LookupView(result.text, words, parts, std::nullopt, true, model, {},
                                  HanziData::shared().rootInfo(result.text, dict),
                                  [speak](const QString &text) {
                                      if (speak)
                                          speak(text, QStringLiteral("zh"));
                                  });
        }
        const WordContent content = WordContent::of(result, ScreenZoom::scale());
        DefinitionView::Input input;
        input.word = result.text;
        input.lang = result.lang;
        input.written = result.written;
        input.at = result.at;
        input.def = result.def;
        input.rich = content.rich;
        input.header = content.header;
        input.essentials = content.essentials;
        input.conj = result.conj;
        // Copied because `result` is a reference good for this call, while the speak callback may
        // run long after it.
        const QString word = result.text;
        const QString lang = result.lang;
        return new DefinitionView(input, model, [speak, word, lang] {
            if (speak)
                speak(word, lang);
        });
    };
}

PopupPanelHost::SentenceContent BubbleViews::sentenceView(Speak speak, std::function<void()> pinForAnalysis,
                                                         std::function<void()> openSettings)
{
    return [speak, pinForAnalysis, openSettings](const QString &text, const QString &guess, const QString &fullLine,
                                                 const QString &paragraph, const QStringList &) -> QWidget * {
        // The refined language, not the raw guess, feeds both the model and the choice of target
        // languages below.
        const QString src = DesktopSentenceServices::refineLanguage(guess, text, fullLine);
        auto model = std::make_shared<SentenceModel>(text, src, DesktopSentenceServices::make(pinForAnalysis));
        // Each sentence bubble shown, like each word bubble, tells the work
        // context whether a recognised work still lasts.
        if (model->services().work)
            model->services().work->bubbleShown();
        // The context and the targets are set before the two calls that start work on the model.
        model->fullLine = fullLine;
        model->paragraph = paragraph;
        model->targets = SentenceModel::targetsFor(src, Settings::shared().exampleLanguages());
        model->findChengyusAndWikis();
        model->translate();
        return new SentenceView(model, speak, openSettings);
    };
}

PopupPanelHost::WordListContent BubbleViews::wordListView(Speak speak)
{
    return [speak](const QString &text, const PanelHost::WordList &words,
                   const std::optional<QString> &message) -> QWidget * {
        // No parts are given, and the translation model is a new one for this list alone, where a
        // word view shares its caller's.
        return new LookupView(text, words, {}, message, false, std::make_shared<TranslationModel>(), {}, {},
                              [speak](const QString &t) {
                                  if (speak)
                                      speak(t, QStringLiteral("zh"));
                              });
    };
}
