/*
 * Connects the pronunciation and reference windows to the parts of the program that need them, by
 * installing callbacks. One entry of the hooks is read (speak) and one is written
 * (openGrammarGuide); the rest goes into static setters of the classes concerned. The callbacks
 * run later, when a view asks for examples, a card or a translation.
 */
#include "pronunciationhooks.h"

#include "grammarguidewindow.h"
#include "hovertextview.h"
#include "ipalabel.h"
#include "ipasound.h"
#include "lookupports.h"
#include "minicard.h"
#include "minicardpopup.h"
#include "minicardview.h"
#include "naturebadge.h"
#include "pulsesoundplayer.h"
#include "shellhooks.h"
#include "tapword.h"
#include "translator.h"
#include "wordtools.h"

#include <QSet>

void fillPronunciationHooks(ShellHooks &h)
{
    IPASound::install(std::make_shared<PulseSoundPlayer>());
    // Takes h.speak as the caller left it: nothing here fills it, so speech has to be set in the
    // hooks beforehand.
    IPALabel::setSpeak(h.speak);
    h.openGrammarGuide = [] { GrammarGuideWindow::show(); };
    // A classifier's examples: the rows of the bubble's own example source
    // holding one of its counted forms, without a row twice.
    NatureBadge::setNeighbours(
        [source = WordTools::exampleSource()](const QStringList &forms, const QString &lang, int limit) {
            QList<NatureInfo::ExampleRow> rows;
            QSet<QString> seen;
            for (const QString &form : forms) {
                for (const ExampleRow &row : source->rows(form, lang, QString(), {})) {
                    // The limit counts rows over all the forms together and is tested before a row
                    // is added, so a limit of 0 gives none. With limit 2, a first form giving
                    // sentences A, A, B fills the list, and the next row met ends the search.
                    if (rows.size() >= limit)
                        return rows;
                    // Rows are compared by sentence alone: one found again under another form is
                    // dropped, and the first one's known value stays.
                    if (!seen.contains(row.sentence)) {
                        seen.insert(row.sentence);
                        rows.append({row.sentence, row.known});
                    }
                }
            }
            return rows;
        },
        [](const QString &lang, const QString &section, const std::optional<QString> &key) {
            GrammarGuideWindow::show(lang, section, key);
        });
    // The returned bool tells the view whether a card was opened; text that MiniCard does not
    // accept opens nothing.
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
        // This lambda sits in a free function, so tr is the translator's function and not
        // QObject::tr.
        tr(text, from, to, std::move(done));
    });
}
