/*
 * Lays out the nature panel from top to bottom, entirely in the constructor; nothing is refreshed
 * later. The title and explanation come from the label, then the detail is shown either as
 * counting phrases or as plain text. A one-character classifier also gets example sentences. The
 * last item is a button that passes the word's language and nature key to the guide opener.
 */
#include "natureinfoview.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "grammarguidelang.h"
#include "loc.h"
#include "natureexplain.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Wrapping is needed because the panel's width is fixed: 320 less the two margins of 14 leaves 292
// pixels for each line of text.
QLabel *text(const QString &s, double size, QFont::Weight weight, const QColor &color, const QString &name = {})
{
    QLabel *l = BubbleParts::label(s, BubbleParts::font(size, weight), color, name);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

NatureInfoView::NatureInfoView(const QString &label, const std::optional<QString> &detail, const QString &word,
                               const QString &lang, const CEDict &dict, const NatureInfo::ExampleRows &examples,
                               GuideOpener openGuide, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("natureInfo"));
    setFixedWidth(kWidth);
    const BubbleColors colors = BubbleColors::current();
    auto *v = new QVBoxLayout(this);
    v->setSpacing(8);
    v->setContentsMargins(14, 14, 14, 14);
    v->addWidget(text(label, 18, QFont::Bold, colors.orange, QStringLiteral("natureTitle")));
    if (const std::optional<QString> e = NatureInfo::explain(label, lang))
        v->addWidget(text(*e, 13, QFont::Normal, colors.label, QStringLiteral("natureExplanation")));

    if (detail && !detail->isEmpty()) {
        v->addWidget(BubbleParts::divider());
        // An empty list means that the detail yields no counting phrase for this word; it is then
        // shown as ordinary text with its own explanation, if there is one.
        const QList<NatureInfo::ClassifierLine> lines = NatureInfo::classifierLines(*detail, word, dict);
        if (!lines.isEmpty()) {
            v->addWidget(text(Loc::t(QStringLiteral("Pour compter ce mot, on dit :")), 12, QFont::DemiBold,
                              colors.secondaryLabel));
            for (const NatureInfo::ClassifierLine &line : lines) {
                auto *item = BubbleParts::column(2);
                item->addWidget(text(line.phrase, 22, QFont::DemiBold, colors.label, QStringLiteral("countPhrase")));
                item->addWidget(text(line.pinyin, 13, QFont::Normal, colors.secondaryLabel,
                                     QStringLiteral("countPinyin")));
                // The classifier is taken as the second character of the phrase, after the
                // numeral: 一本书 gives 本. A change in how phrases are built must keep that position.
                if (!line.note.isEmpty())
                    item->addWidget(text(Loc::t(QStringLiteral("Classificateur")) + u' ' + line.phrase.mid(1, 1)
                                             + QStringLiteral(" : ") + line.note,
                                         12, QFont::Normal, colors.secondaryLabel, QStringLiteral("countNote")));
                v->addLayout(item);
            }
        } else {
            v->addWidget(text(NatureInfo::shownDetail(*detail), 13, QFont::DemiBold, colors.label, QStringLiteral("natureDetail")));
            if (const std::optional<QString> e = NatureInfo::explain(*detail, QString()))
                v->addWidget(text(*e, 13, QFont::Normal, colors.label));
        }
    }

    // natureKey() gives an optional, so a label without a key simply fails the comparison. The
    // length is counted in code points, since a rare character outside the basic plane takes two
    // QChars but is still one character.
    if (NatureInfo::natureKey(label) == std::optional<QString>(QStringLiteral("classificateur"))
        && word.toUcs4().size() == 1) {
        const auto pairs = NatureInfo::examples(word, examples);
        if (!pairs.isEmpty()) {
            v->addWidget(BubbleParts::divider());
            v->addWidget(text(Loc::t(QStringLiteral("Exemples :")), 12, QFont::DemiBold, colors.secondaryLabel));
            for (const auto &[sentence, translation] : pairs) {
                auto *item = BubbleParts::column(1);
                item->addWidget(text(sentence, 15, QFont::Medium, colors.label, QStringLiteral("example")));
                // A sentence without a translation stands alone, with no blank line under it.
                if (!translation.isEmpty())
                    item->addWidget(text(translation, 12, QFont::Normal, colors.secondaryLabel));
                v->addLayout(item);
            }
        }
    }

    v->addWidget(BubbleParts::divider());
    auto *guide = new QPushButton(Loc::t(QStringLiteral("Voir le tableau de cette langue")));
    guide->setObjectName(QStringLiteral("grammarGuide"));
    guide->setFlat(true);
    guide->setFont(BubbleParts::font(12, QFont::DemiBold));
    guide->setCursor(Qt::PointingHandCursor);
    // The strings are captured by value because the constructor's reference parameters may be gone
    // by the time of the click. With an empty opener the button still shows but a click does
    // nothing. The key may be absent, and is passed on as such.
    connect(guide, &QPushButton::clicked, this, [label, word, lang, openGuide = std::move(openGuide)] {
        if (openGuide)
            openGuide(GrammarGuideLang::forWord(lang, word), QStringLiteral("natures"), NatureInfo::natureKey(label));
    });
    v->addWidget(guide, 0, Qt::AlignLeft);
}
