/*
 * Builds the whole row once, in the constructor, from a word and its dictionary entries.
 * WordRowLogic first settles the forms, readings and sense lists; addHeader() reads them to draw
 * the written forms with either compact reading lines (small rows) or action buttons beside them,
 * and readingBlock() draws one reading with its senses. Readings and sense lists are matched by
 * index. The model may be null: the row then uses plain labels and text and leaves out the parts
 * that act on a model.
 */
#include "wordrow.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "bubbleslots.h"
#include "charstar.h"
#include "chosentranslation.h"
#include "copybutton.h"
#include "copyfeedback.h"
#include "deftransnote.h"
#include "englishfallback.h"
#include "flowbox.h"
#include "hovertextview.h"
#include "langswitchbutton.h"
#include "listenshortcut.h"
#include "loc.h"
#include "pinyin.h"
#include "screenzoom.h"
#include "sensechip.h"
#include "sensechoice.h"
#include "sensematching.h"
#include "settings.h"
#include "starbutton.h"
#include "taphanzi.h"
#include "tonecoloredhanzi.h"
#include "wordrowlogic.h"

#include <QAbstractButton>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Gives 0 when no tone is found in the pinyin, so that callers can pass the result straight to
// Pinyin::toneColor().
int firstTone(const QString &pinyin)
{
    const QList<int> tones = Pinyin::tones(pinyin);
    return tones.isEmpty() ? 0 : tones.first();
}

// The senses of a reading line, escaped; a run of English glosses standing
// in for French ones is said to be English once, before its first gloss.
QString sensesHtml(const QStringList &senses, const QColor &tagColor)
{
    QStringList parts;
    for (const EnglishFallback::Shown &g : EnglishFallback::shown(senses)) {
        const QString tag = g.englishStartsHere ? QStringLiteral("<span style=\"font-size:small; font-weight:600; "
                                                                 "color:%1\">en</span>&nbsp;")
                                                      .arg(tagColor.name())
                                                : QString();
        // Only the gloss is escaped; the tag before it is markup and has to stay so.
        parts << tag + g.text.toHtmlEscaped();
    }
    return parts.join(QStringLiteral(" ; "));
}

// The widget takes ownership of the effect. It holds one effect at a time, so a second call would
// replace the first.
void fade(QWidget *w, double opacity)
{
    auto *effect = new QGraphicsOpacityEffect(w);
    effect->setOpacity(opacity);
    w->setGraphicsEffect(effect);
}
}

WordRow::WordRow(const QString &word, const EntryList &entries, bool small, std::shared_ptr<TranslationModel> model,
                 Speak speak, QWidget *parent)
    : QWidget(parent), m_word(word), m_entries(entries), m_small(small), m_model(std::move(model)),
      m_speak(std::move(speak))
{
    setObjectName(small ? QStringLiteral("characterRow") : QStringLiteral("wordRow"));
    // The row's own scale: screen scale times the small factor. In a big row at screen scale 1.25
    // the main form is 36 * 1.25 = 45 points and the other form 24 * 1.25 = 30.
    m_r = ScreenZoom::scale() * (small ? WordRowLogic::kSmallFactor : 1.0);
    // The model's reading is passed on for big rows only; a small row, or one without a model,
    // asks for the forms with no reading given.
    const WordRowLogic::Forms forms =
        WordRowLogic::forms(word, entries, Settings::shared().zhScript.get(),
                            m_model && !small ? m_model->natureReading : std::nullopt);
    m_entry = forms.entry;
    m_mainForm = forms.mainForm;
    m_altForm = forms.altForm;
    m_showAlt = forms.showAlt;
    const WordRowLogic::Shown shown = WordRowLogic::shown(word, entries, small, m_model.get());
    m_readings = shown.readings;
    m_senseLists = shown.senseLists;
    m_sensesLang = shown.sensesLang;

    QVBoxLayout *v = BubbleParts::column(0);
    setLayout(v);
    QVBoxLayout *block = BubbleParts::column(int(std::lround(3 * m_r)));
    block->setContentsMargins(0, int(4 * m_r), 0, int(4 * m_r));
    // Must follow the assignments above, as it reads the forms and readings, and precede the
    // related words below, as it sets m_relatedArrow.
    addHeader(block);
    if (!small && m_model)
        block->addWidget(BubbleSlots::make(BubbleSlots::Slot::UnitBox, {m_model, m_word, QStringLiteral("zh")}));
    // The order holds indexes into m_readings, so readings can be shown in another order without
    // losing their sense lists.
    for (int i : shown.order)
        block->addWidget(readingBlock(i));
    v->addLayout(block);
    if (m_model) {
        // The related words show under the row while its arrow is checked.
        QWidget *related =
            BubbleSlots::make(BubbleSlots::Slot::RelatedWords, {m_model, m_mainForm, QStringLiteral("zh")});
        // The arrow may be missing, or be a widget that cannot be checked; the related words then
        // keep the visibility they were made with.
        if (m_relatedArrow && m_relatedArrow->isCheckable()) {
            related->setVisible(m_relatedArrow->isChecked());
            connect(m_relatedArrow, &QAbstractButton::toggled, related, &QWidget::setVisible);
        }
        v->addWidget(related);
        if (!small)
            v->addWidget(new DefTransNote(m_model));
    }
}

void WordRow::addHeader(QVBoxLayout *block)
{
    // The bare screen scale, without the small factor, for the sizes that do not shrink in a small
    // row.
    const double s = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    QHBoxLayout *h = BubbleParts::row(10);
    if (m_model) {
        h->addWidget(new TapHanzi(m_mainForm, m_entry.pinyin, 36 * m_r, m_model));
        if (m_showAlt) {
            // Both forms are coloured from the same pinyin, that of the chosen entry.
            auto *alt = new TapHanzi(m_altForm, m_entry.pinyin, 24 * m_r, m_model);
            fade(alt, 0.75);
            h->addWidget(alt);
        }
        if (WordRowLogic::hasRelatedArrow(m_mainForm)) {
            QWidget *arrow =
                BubbleSlots::make(BubbleSlots::Slot::RelatedArrow, {m_model, m_mainForm, QStringLiteral("zh")});
            // Gives null if the slot's widget is no button. The widget is still added to the row;
            // only the link to the related words is left out.
            m_relatedArrow = qobject_cast<QAbstractButton *>(arrow);
            h->addWidget(arrow);
        }
    } else {
        // Without a model there is nothing to look a character up in, so the forms are labels
        // rather than tappable words.
        auto *main = new QLabel(toneColoredHanziHtml(m_mainForm, m_entry.pinyin));
        main->setObjectName(QStringLiteral("mainForm"));
        main->setTextFormat(Qt::RichText); // escaped: a form without tones has no tag
        main->setFont(BubbleParts::font(36 * m_r, QFont::Medium));
        h->addWidget(main);
        if (m_showAlt) {
            auto *alt = new QLabel(toneColoredHanziHtml(m_altForm, m_entry.pinyin));
            alt->setObjectName(QStringLiteral("altForm"));
            alt->setTextFormat(Qt::RichText);
            alt->setFont(BubbleParts::font(24 * m_r));
            fade(alt, 0.75);
            h->addWidget(alt);
        }
    }
    if (m_small) {
        auto *lines = new QWidget;
        lines->setObjectName(QStringLiteral("readingLines"));
        lines->setMaximumWidth(int(std::lround(380 * s)));
        auto *column = new QVBoxLayout(lines);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(1);
        column->addStretch(); // the lines centred beside the character
        const QFont pinyinFont = BubbleParts::font(18 * m_r, QFont::DemiBold);
        const QFont senseFont = BubbleParts::font(15 * m_r);
        // A reading with many senses stops after its second line: the pinyin
        // line, then one line of senses.
        const int twoLines = QFontMetrics(pinyinFont).lineSpacing() + QFontMetrics(senseFont).lineSpacing();
        for (int i = 0; i < m_readings.size(); ++i) {
            const CleanEntry &r = m_readings.at(i);
            // The arguments fill the lowest remaining placeholders in turn: size, then colour and
            // pinyin, then size, then senses. The senses go in last, so a "%1" within a gloss is
            // left as it stands.
            auto *line = new QLabel(
                QStringLiteral("<span style=\"font-size:%1pt; font-weight:600; color:%2\">%3&nbsp;&nbsp;</span>"
                               "<span style=\"font-size:%4pt\">%5</span>")
                    .arg(pinyinFont.pointSizeF())
                    .arg(Pinyin::toneColor(firstTone(r.pinyin)).name(), Pinyin::marked(r.pinyin).toHtmlEscaped())
                    .arg(senseFont.pointSizeF())
                    .arg(sensesHtml(m_senseLists.value(i), colors.secondaryLabel)));
            line->setObjectName(QStringLiteral("readingLine"));
            line->setTextFormat(Qt::RichText);
            line->setWordWrap(true);
            line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Wrapped text beyond this height is cut off, not shortened with an ellipsis.
            line->setMaximumHeight(twoLines);
            column->addWidget(line);
        }
        column->addStretch();
        h->addWidget(lines, 1);
    }
    if (m_small && m_model) {
        // At most the first two senses of the first reading: "a", "b", "c" gives "a ; b". With no
        // senses, all the definitions of that reading stand in; with no readings either, the
        // meaning is empty.
        QStringList meaning = m_senseLists.value(0).mid(0, 2);
        if (meaning.isEmpty() && !m_readings.isEmpty())
            meaning = m_readings.first().defs;
        h->addWidget(new CharStar(m_mainForm, m_entry.pinyin, meaning.join(QStringLiteral(" ; ")), 14 * s, m_model));
    }
    if (!m_small) {
        auto *actions = new QWidget;
        actions->setObjectName(QStringLiteral("actions"));
        auto *flow = new FlowBox(FlowBox::Kind::Trailing, 8, 8, actions);
        if (m_model) {
            flow->addWidget(BubbleSlots::make(BubbleSlots::Slot::NatureBadge, {m_model, m_word, QStringLiteral("zh")}));
            // The conditions in this block are read once, while the row is built. The row itself
            // listens to no signal of the model, so a later change does not add or remove a badge
            // here.
            if (m_model->place)
                flow->addWidget(BubbleSlots::make(BubbleSlots::Slot::PlaceButton, {m_model, m_word, QStringLiteral("zh")}));
            if (m_model->wiki())
                flow->addWidget(
                    BubbleSlots::make(BubbleSlots::Slot::EncyclopediaBadge, {m_model, m_word, QStringLiteral("zh")}));
            flow->addWidget(new LangSwitchButton(m_model));
            if (m_model->saved())
                flow->addWidget(BubbleSlots::make(BubbleSlots::Slot::MasteryDot));
            // The kept passages and the idioms journal bring these badges.
            const BubbleSlots::Context here{m_model, m_mainForm, QStringLiteral("zh")};
            flow->addWidget(BubbleSlots::make(BubbleSlots::Slot::PassageBadge, here));
            if (m_model->isChengyu)
                flow->addWidget(BubbleSlots::make(BubbleSlots::Slot::ChengyuBadge, here));
        }
        flow->addWidget(new CopyButton(m_mainForm, 14 * m_r));
        QToolButton *listen = BubbleParts::symbolButton(BubbleIcons::Symbol::Speaker, 17 * m_r, colors.label,
                                                        ListenShortcut::rowTooltip(), QStringLiteral("listen"));
        // Speaks the word the row was made for, while the copy button beside it copies the main
        // form; the two can differ. Without a speak function the press does nothing.
        connect(listen, &QToolButton::clicked, this, [this] {
            if (m_speak)
                m_speak(m_word);
        });
        flow->addWidget(listen);
        if (m_model)
            flow->addWidget(new StarButton(m_model));
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // The buttons wrap onto more lines when the width is short. The flag makes the outer
        // layout ask for the height at the width given, without which the added lines would get no
        // room.
        policy.setHeightForWidth(true);
        actions->setSizePolicy(policy);
        h->addWidget(actions, 1, Qt::AlignVCenter);
    }
    block->addLayout(h);
}

QWidget *WordRow::readingBlock(int i)
{
    const double s = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    const CleanEntry &reading = m_readings.at(i);
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("reading"));
    QVBoxLayout *v = BubbleParts::column(1);
    w->setLayout(v);

    QHBoxLayout *head = BubbleParts::row(8);
    head->addWidget(BubbleParts::label(Pinyin::marked(reading.pinyin), BubbleParts::font(18 * m_r, QFont::DemiBold),
                                       Pinyin::toneColor(firstTone(reading.pinyin)), QStringLiteral("pinyin")));
    if (!m_small)
        head->addWidget(BubbleSlots::make(BubbleSlots::Slot::IpaLine,
                                          {m_model, m_word, QStringLiteral("zh"), reading.pinyin}));
    head->addStretch(1);
    v->addLayout(head);

    // Tappable senses need a model to look words up and to save a choice; small rows show plain
    // text even with one.
    const bool chips = !m_small && m_model;
    // The choice is looked up by the model's headword and the language of the senses, so a choice
    // made for another language does not count here.
    const std::optional<QString> chosen = m_model ? ChosenTranslation::get(m_model->headword, m_sensesLang)
                                                  : std::nullopt;
    // The index goes through value(), so a reading without a sense list gives an empty list
    // instead of failing.
    const QStringList list = chips ? SenseMatching::orderSenses(*m_model, m_senseLists.value(i), chosen)
                                   : m_senseLists.value(i);
    // Joined after the ordering, so that the copy button gives the senses in the order shown.
    const QString joined = list.join(QStringLiteral(" ; "));
    QHBoxLayout *senses = BubbleParts::row(4);
    if (chips) {
        auto *flowHost = new QWidget;
        flowHost->setObjectName(QStringLiteral("senses"));
        auto *flow = new FlowBox(FlowBox::Kind::Wrap, 2, 3, flowHost);
        const QString target = m_sensesLang;
        for (int k = 0; k < list.size(); ++k) {
            const QString sense = list.at(k);
            // A stored choice counts only while the word is kept, and letter case is ignored: a
            // stored "Chat" marks the sense "chat".
            const bool isChosen = m_model->saved() && chosen && chosen->toLower() == sense.toLower();
            // The last chip gets no ";" after it: with three senses that is k = 2.
            flow->addWidget(new SenseChip(sense, k == list.size() - 1, 15 * m_r, isChosen, m_model,
                                          [m = std::weak_ptr<TranslationModel>(m_model), sense, target] {
                                              // The callback does not keep the model alive by
                                              // itself. The lock holds it for the length of the
                                              // call, and if the model is gone the press does
                                              // nothing.
                                              if (const auto model = m.lock())
                                                  SenseChoice::saveSense(*model, sense, target);
                                          }));
        }
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // As with the action buttons, the height has to follow the number of lines the chips wrap
        // into.
        policy.setHeightForWidth(true);
        flowHost->setSizePolicy(policy);
        senses->addWidget(flowHost, 1);
    } else {
        HoverTextView::Flags flags;
        flags.chipOnSelect = true;
        auto *text = new HoverTextView(flags);
        text->setPlain(joined, 15 * s * (m_small ? WordRowLogic::kSmallFactor : 1.0), colors.label);
        senses->addWidget(text, 1);
    }
    if (!m_small) {
        QToolButton *copy = BubbleParts::symbolButton(BubbleIcons::Symbol::Copy, 10 * m_r, colors.secondaryLabel,
                                                      Loc::t(QStringLiteral("Copier")), QStringLiteral("copySenses"));
        // The text is captured by value, as the local string is gone by the time of the press.
        connect(copy, &QToolButton::clicked, this, [joined] { CopyFeedback::copyToPasteboard(joined); });
        senses->addWidget(copy, 0, Qt::AlignTop);
    }
    v->addLayout(senses);
    return w;
}
