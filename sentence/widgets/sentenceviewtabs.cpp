/*
 * Fills the body of the break-down, concept and correction tabs from the model's current state.
 * Each tab passes the same gates in order: no AI ready gives a hint, a request under way gives a
 * spinner, no reply gives a failure line or nothing, and only past these is the optional reply
 * read. The reply is then cut into parts, which become widgets in the caller's layout. Those
 * widgets are made anew on a rebuild, so what must outlast them stays in the view: small states
 * under string keys, and the concept picture.
 */
#include "sentenceview.h"

#include "ailabel.h"
#include "bubblecolors.h"
#include "bubbleicons.h"
#include "bubbleparts.h"
#include "conceptwords.h"
#include "flowbox.h"
#include "graphemes.h"
#include "hovertextview.h"
#include "loc.h"
#include "mapsbutton.h"
#include "mapslink.h"
#include "markdownish.h"
#include "savedword.h"
#include "screenzoom.h"
#include "segdivider.h"
#include "seglabel.h"
#include "sentencemodel.h"
#include "sentencereply.h"
#include "sentencetexts.h"
#include "termversionsmenu.h"
#include "toolpanels.h"
#include "wikibadgebutton.h"
#include "wikiimage.h"
#include "wikipic.h"
#include "wordstore.h"
#include "wordtasks.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using SentenceTexts::answerText;
using SentenceTexts::failureLine;
using SentenceTexts::hashKey;
using SentenceTexts::plainText;

namespace {

// The language of the concept tab's picture and words: one Chinese.
QString pictureLanguage(const QString &src)
{
    // Matches on the prefix, so "zh-Hans" and "zh-Hant" both give "zh", while "ja" passes through
    // unchanged.
    return src.startsWith(QLatin1String("zh")) ? QStringLiteral("zh") : src;
}

} // namespace

// --- Break-down tab ---

void SentenceView::addGrammarTab(QVBoxLayout *to)
{
    SentenceModel &m = *m_model;
    const SentenceServices &s = m.services();
    const double k = ScreenZoom::scale();
    // The function itself may be unset, and calling an empty std::function throws, so it is tested
    // before it is called.
    if (!(s.aiReady && s.aiReady())) {
        to->addWidget(hint(12 * k));
        return;
    }
    if (m.analysisLoading) {
        to->addWidget(spinner());
        return;
    }
    if (!m.analysis) {
        if (!m.analysisFailure.isEmpty())
            to->addWidget(failureLine(m.analysisFailure, k));
        return;
    }
    const SentenceReply::Breakdown b = SentenceReply::sortBreakdown(*m.analysis);
    // Becomes part of the expressions' state keys, tying a kept state to the reply it belongs to
    // and not to the position alone.
    const QString reply = hashKey(m.analysis);
    WordStore *store = s.store;
    // The click handlers below copy the text, language and store pointer: they run long after this
    // method has returned, when its locals are gone.
    const QString text = m.text;
    const QString lang = m.dictionaryLanguage();
    for (const QString &note : b.notes)
        to->addWidget(answerText(note, 14 * k, true));
    for (const QString &line : b.structures) {
        auto *box = new QWidget;
        box->setObjectName(QStringLiteral("structureBox"));
        // The #structureBox selector keeps the border and background on the box; a bare rule would
        // also style the text and the star inside it.
        box->setStyleSheet(QStringLiteral("#structureBox { background: rgba(255,149,0,0.15); border: 1px solid "
                                          "rgba(255,149,0,0.6); border-radius: 8px; }"));
        QHBoxLayout *row = BubbleParts::row(6);
        row->setContentsMargins(8, 8, 8, 8);
        box->setLayout(row);
        row->addWidget(answerText(AILabels::cleanLine(line), 15 * k, true), 1);
        QToolButton *star = BubbleParts::symbolButton(BubbleIcons::Symbol::Star, 13 * k, BubbleColors::current().orange,
                                                      Loc::t(QStringLiteral("Garder cette structure dans mes mots")),
                                                      QStringLiteral("structureStar"));
        star->setAccessibleName(star->toolTip());
        const QString value = SentenceReply::structureValue(line);
        connect(star, &QToolButton::clicked, this, [store, value, text, lang] {
            // The toast shows only when the store reports that it added the structure; without a
            // store a click does nothing.
            if (store && store->addStructure(value, text, lang, text))
                SentenceParts::toast(QStringLiteral("☆  ") + value);
        });
        row->addWidget(star, 0, Qt::AlignTop);
        to->addWidget(box);
    }
    // Counts the expressions so that each has its own key: the first gets "gexpr-0-" plus the
    // reply's key, the second "gexpr-1-" plus the same. A flag seen for the first time starts
    // false.
    int position = 0;
    for (const QString &line : b.expressions)
        to->addWidget(new ExpressionLine(AILabels::cleanLine(line), m.text,
                                         state<bool>(QStringLiteral("gexpr-%1-").arg(position++) + reply),
                                         [store, text, lang](const QString &keep) {
                                             return store && store->addStructure(keep, text, lang, text);
                                         },
                                         k));
    HoverTextView *rest = answerText(QStringLiteral("✨ ") + b.rest.join(u'\n'), 14 * k, false);
    rest->setObjectName(QStringLiteral("breakdownRest"));
    to->addWidget(rest);
    // This key is fixed, unlike the expressions' keys, so the bar finds the same state again
    // whichever reply is shown.
    to->addWidget(new RetryBar(state<RetryBar::State>(QStringLiteral("retry-analysis")),
                               [this](const QString &reason) { m_model->retryAnalysis(reason); }, k));
}

// --- Concept tab ---

void SentenceView::addConceptTab(QVBoxLayout *to)
{
    const SentenceModel &m = *m_model;
    const SentenceServices &s = m.services();
    const double k = ScreenZoom::scale();
    if (!(s.aiReady && s.aiReady())) {
        to->addWidget(hint(12 * k));
        return;
    }
    if (m.conceptLoading) {
        to->addWidget(spinner());
        return;
    }
    if (!m.conceptText) {
        if (!m.conceptFailure.isEmpty())
            to->addWidget(failureLine(m.conceptFailure, k));
        return;
    }
    // The encyclopedia's picture of a short text that is no acronym.
    if (Graphemes::count(WikiPic::lettersOnly(m.text)) <= 12 && !Grammar::isAcronym(m.text)) {
        // The widget may come from an earlier build. Adding it to the layout gives it its new
        // parent, but a layout does not show a widget that was explicitly hidden, hence the show()
        // call.
        QWidget *shown = picture();
        to->addWidget(shown);
        shown->show();
    }
    // The answer without its place line and its related-words line.
    const auto [rest, place] = MapsLink::extractPlace(*m.conceptText);
    // Works on what is left once the place is taken out, so split.text lacks both lines. Reading
    // the full reply here would put the place line back into the answer.
    const ConceptWords::Split split = ConceptWords::extract(rest, m.text, ConceptWords::dictionaryConverter());
    HoverTextView *answer = answerText(QStringLiteral("💡 ") + split.text, 14 * k, false);
    answer->setObjectName(QStringLiteral("conceptAnswer"));
    to->addWidget(answer);
    if (place)
        to->addWidget(new MapsButton(*place, 13 * k));
    // With no related words the row is left out. The toast function is copied into the callback,
    // which can run after this method ends; the callback's second argument is ignored.
    if (!split.words.isEmpty())
        to->addWidget(ToolPanels::conceptWordsRow(
            split.words, pictureLanguage(m.src), s.openText,
            [toast = s.toast](const QString &text, double) {
                if (toast)
                    toast(text);
            }));
}

QWidget *SentenceView::picture()
{
    // A QPointer turns null when its widget is deleted, so the picture is made on first use and
    // again only if it was destroyed. Text, language and zoom are read at that moment only.
    if (!m_picture) {
        auto *image = new WikiImage(m_model->text, pictureLanguage(m_model->src), QString(), 150 * ScreenZoom::scale());
        // The panel grows to the picture once it arrives.
        connect(image, &WikiImage::loaded, this, [weak = std::weak_ptr<SentenceModel>(m_model)] {
            // The weak pointer keeps this connection from holding the model alive; onResize may be
            // unset, so it is tested too.
            if (const auto model = weak.lock(); model && model->onResize)
                model->onResize();
        });
        m_picture = image;
    }
    return m_picture;
}

// --- Correction tab ---

void SentenceView::addCorrectionTab(QVBoxLayout *to)
{
    const SentenceModel &m = *m_model;
    const SentenceServices &s = m.services();
    const double k = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    if (!(s.aiReady && s.aiReady())) {
        to->addWidget(hint(12 * k));
        return;
    }
    if (m.correctionLoading) {
        to->addWidget(spinner());
        return;
    }
    if (!m.correction) {
        if (!m.correctionFailure.isEmpty())
            to->addWidget(failureLine(m.correctionFailure, k));
        return;
    }
    const SentenceReply::Correction c = SentenceReply::splitCorrection(*m.correction);
    // The corrected sentence and the point to remember are independent: either can be missing
    // without hiding the other.
    if (c.sentence) {
        QHBoxLayout *row = BubbleParts::row(6);
        HoverTextView *line = plainText(*c.sentence, 16 * k, colors.label, QFont::DemiBold);
        line->setObjectName(QStringLiteral("corrected"));
        row->addWidget(line, 1);
        // The check mark is taken out of a copy, so the voice does not read it: "✓ Bonjour" is
        // spoken as " Bonjour", while the line on screen keeps its mark.
        QString spoken = *c.sentence;
        spoken.remove(QStringLiteral("✓"));
        row->addWidget(SentenceParts::listenButton(spoken, m.src, k, m_speak), 0, Qt::AlignTop);
        row->addWidget(SentenceParts::copyButton(*c.sentence, k), 0, Qt::AlignTop);
        to->addLayout(row);
    }
    if (c.point)
        to->addWidget(plainText(QStringLiteral("💡 ") + *c.point, 14 * k, colors.secondaryLabel));
    // Without a provider label function the line is reduced to the "✨ " mark.
    to->addWidget(BubbleParts::label(QStringLiteral("✨ ") + (s.providerLabel ? s.providerLabel() : QString()),
                                     BubbleParts::font(10 * k), colors.secondaryLabel));
}
