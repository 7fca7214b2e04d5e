/*
 * Draws the sentence panel from the model's present values: header, sentence, badges, tab bar and
 * the chosen tab. A rebuild empties the root layout and makes the widgets anew, apart from the
 * picture, which is set aside. Clicks mostly call the model or the store, and the changes these
 * report queue the next rebuild. What a redraw must not lose, such as an open retry form or a
 * filled star, is held by state<T>() under a key. The service functions may be empty, so they are
 * tested before a call.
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

// Short marks for the target chips and offline rows. Lookups use value(code, code), so a language
// without an entry shows its code.
const QHash<QString, QString> &badges()
{
    static const QHash<QString, QString> b{{"fr", "FR"}, {"en", "EN"}, {"th", "ไทย"}, {"zh-Hans", "简"},
                                           {"zh-Hant", "繁"}, {"ja", "日"}, {"ru", "RU"}, {"pl", "PL"}};
    return b;
}

const QHash<QString, QString> &names()
{
    static const QHash<QString, QString> n{{"fr", "Français"}, {"en", "Anglais"}, {"th", "Thaï"},
                                           {"zh-Hans", "简体"},   {"zh-Hant", "繁體"}, {"ja", "日本語"},
                                           {"ru", "Русский"},    {"pl", "Polski"}};
    return n;
}

} // namespace

SentenceView::SentenceView(std::shared_ptr<SentenceModel> model, Speak speak, std::function<void()> openSettings,
                           QWidget *parent)
    : QWidget(parent), m_model(std::move(model)), m_speak(std::move(speak)), m_openSettings(std::move(openSettings))
{
    setObjectName(QStringLiteral("sentenceView"));
    const double k = ScreenZoom::scale();
    m_root = BubbleParts::column(int(8 * k));
    // The side margins follow the zoom but do not go below 14: a scale of 0.8 would give 12.8 and
    // yields 14, while a scale of 1.5 yields 24.
    m_root->setContentsMargins(int(std::max(14.0, 16 * k)), int(6 * k), int(std::max(14.0, 16 * k)), int(16 * k));
    setLayout(m_root);
    setFixedWidth(int(kWidth * k));
    connect(m_model.get(), &SentenceModel::changed, this, &SentenceView::scheduleRebuild);
    if (WordStore *store = m_model->services().store)
        connect(store, &WordStore::wordsChanged, this, &SentenceView::scheduleRebuild);
    // The first look may come before the local model server has answered:
    // its answer redraws the AI's hint and buttons.
    if (const auto &watch = m_model->services().watchAI)
        watch(this, [this] {
            m_model->aiChanged();
            scheduleRebuild();
        });
    rebuild();
}

SentenceView::~SentenceView()
{
    // Set aside and not shown: nothing else owns it.
    if (m_picture && !m_picture->parent())
        delete m_picture;
}

// Merges changes: the first sets `m_pending` and posts a rebuild, and further ones return at once
// until it runs. Three signals in a row thus cost one redraw.
void SentenceView::scheduleRebuild()
{
    if (m_pending)
        return;
    m_pending = true;
    // Not within the click that changed the model: its button goes with the rebuild.
    QMetaObject::invokeMethod(this, [this] { rebuild(); }, Qt::QueuedConnection);
}

void SentenceView::rebuild()
{
    // Cleared first, so that a change signalled while the panel is being built posts another
    // rebuild instead of being swallowed.
    m_pending = false;
    // The picture outlives rebuilds: it has to leave the layout and its parent before the clear
    // below, which would otherwise take it with the rest. While it has no parent, the destructor
    // is what frees it.
    if (m_picture && m_picture->parent()) {
        m_root->removeWidget(m_picture);
        m_picture->hide();
        m_picture->setParent(nullptr);
    }
    BubbleParts::clear(m_root);
    const SentenceModel &m = *m_model;
    const double k = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    m_root->addWidget(header());
    HoverTextView *text = plainText(m.text, 17 * k, colors.label, QFont::Medium);
    text->setObjectName(QStringLiteral("sentenceText"));
    m_root->addWidget(text);
    if (!m.fullLine.isEmpty() && m.fullLine != m.text) {
        QLabel *line = BubbleParts::label(Loc::t(QStringLiteral("Dans la phrase :")) + u' ' + m.fullLine,
                                          BubbleParts::font(11 * k), colors.secondaryLabel, QStringLiteral("fullLine"));
        line->setWordWrap(true);
        // Caps the label at two text lines plus 2 pixels: a line spacing of 15 gives 32.
        line->setMaximumHeight(line->fontMetrics().lineSpacing() * 2 + 2);
        m_root->addWidget(line);
    }
    if (!m.chengyus.isEmpty() || !m.wikis.isEmpty()) {
        QHBoxLayout *row = BubbleParts::row(8);
        for (const QString &idiom : m.chengyus) {
            // Opens the idiom in the lookup bubble, with the way back here.
            auto *badge = new QToolButton;
            badge->setObjectName(QStringLiteral("idiom"));
            badge->setText(QStringLiteral("📜 ") + idiom);
            badge->setAccessibleName(badge->text());
            badge->setFont(BubbleParts::font(13 * k, QFont::DemiBold));
            badge->setAutoRaise(true);
            badge->setCursor(Qt::PointingHandCursor);
            badge->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; color: %1; }")
                                     .arg(colors.label.name()));
            badge->setToolTip(Loc::t(QStringLiteral("Chengyu : origine et sens de chaque caractère")));
            connect(badge, &QToolButton::clicked, this, [this, idiom] {
                if (const auto &open = m_model->services().openText)
                    open(idiom);
            });
            row->addWidget(badge);
        }
        for (const WikiInfo &w : m.wikis) {
            // The summary's mark, which opens its card, then its title.
            QHBoxLayout *entry = BubbleParts::row(2);
            entry->addWidget(new WikiBadgeButton(w));
            entry->addWidget(BubbleParts::label(w.title, BubbleParts::font(11 * k), colors.secondaryLabel));
            row->addLayout(entry);
        }
        row->addStretch(1);
        m_root->addLayout(row);
    }
    m_root->addWidget(tabBar());
    m_root->addWidget(BubbleParts::divider());
    // A value other than the three named shows the correction tab, so an unexpected one still
    // gives the panel some content.
    switch (m.tab) {
    case SentenceModel::Translate: addTranslationTab(m_root); break;
    case SentenceModel::Breakdown: addGrammarTab(m_root); break;
    case SentenceModel::Concept: addConceptTab(m_root); break;
    default: addCorrectionTab(m_root); break;
    }
    adjustSize();
}

// The kept count decides the look of this row. At 0 there is a hollow star alone; at 1 a filled
// star and a minus whose tooltip speaks of removing the phrase; from 2 the number stands beside
// the star and the minus lowers the count. The star and minus only call the model, and their new
// look comes with the next rebuild.
QWidget *SentenceView::header()
{
    const double k = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    auto *w = new QWidget;
    QHBoxLayout *row = BubbleParts::row(2);
    row->setContentsMargins(0, 0, 0, 0);
    w->setLayout(row);
    row->addStretch(1);
    QToolButton *say = BubbleParts::symbolButton(BubbleIcons::Symbol::Speaker, 16 * k, colors.label,
                                                 Loc::t(QStringLiteral("Écouter la phrase")), QStringLiteral("speak"));
    say->setAccessibleName(Loc::t(QStringLiteral("Écouter la phrase")));
    connect(say, &QToolButton::clicked, this, [this] {
        if (m_speak)
            m_speak(m_model->text, m_model->dictionaryLanguage());
    });
    row->addWidget(say);
    // The phrase star: filled with the star count once the text is kept.
    const qint64 count = m_model->keptCount();
    if (count > 0) {
        const QString help = count >= 2 ? Loc::t(QStringLiteral("Compteur −1"))
                                        : Loc::t(QStringLiteral("Retirer des mots enregistrés"));
        QToolButton *minus = BubbleParts::symbolButton(BubbleIcons::Symbol::MinusCircle, 12 * k, colors.secondaryLabel,
                                                       help, QStringLiteral("phraseMinus"));
        minus->setAccessibleName(help);
        connect(minus, &QToolButton::clicked, this, [this] { m_model->unsavePhrase(); });
        row->addWidget(minus);
    }
    const QString help = count > 0 ? Loc::t(QStringLiteral("Encore une fois : compteur +1"))
                                   : Loc::t(QStringLiteral("Garder cette phrase (avec les mots enregistrés)"));
    QToolButton *star = BubbleParts::symbolButton(count > 0 ? BubbleIcons::Symbol::StarFill : BubbleIcons::Symbol::Star,
                                                  17 * k, count > 0 ? colors.orange : colors.secondaryLabel, help,
                                                  QStringLiteral("phraseStar"));
    star->setAccessibleName(help);
    if (count >= 2) {
        star->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        star->setText(QString::number(count));
    }
    connect(star, &QToolButton::clicked, this, [this] { m_model->savePhrase(); });
    row->addWidget(star);
    return w;
}

// The labels stand in display order, which need not be the order of the model's tab values, so
// each entry carries its own value.
QWidget *SentenceView::tabBar()
{
    const double k = ScreenZoom::scale();
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("sentenceTabs"));
    auto *flow = new FlowBox(FlowBox::Kind::Seg);
    bar->setLayout(flow);
    const struct
    {
        int value;
        const char *label;
    } tabs[] = {{SentenceModel::Translate, "Traduire"},
                {SentenceModel::Concept, "C'est quoi ?"},
                {SentenceModel::Breakdown, "Grammaire"},
                {SentenceModel::Correct, "Corriger"}};
    bool first = true;
    for (const auto &t : tabs) {
        if (!first)
            flow->addWidget(new SegDivider(k));
        first = false;
        const QString title = Loc::t(QString::fromUtf8(t.label));
        auto *seg = new SegLabel(title, QIcon(), m_model->tab == t.value, k);
        seg->setAccessibleName(title);
        const int value = t.value;
        connect(seg, &SegLabel::clicked, this, [this, value] {
            m_model->selectTab(value);
            // Queued after selectTab(), so a rebuild posted by that call runs first and the
            // callback meets the new content: events posted to one receiver at the same priority
            // run in order. The lambda shares ownership of the model, which keeps it alive until
            // then.
            QMetaObject::invokeMethod(this, [model = m_model] { if (model->onResize) model->onResize(); },
                                      Qt::QueuedConnection);
        });
        flow->addWidget(seg);
    }
    return bar;
}

QWidget *SentenceView::hint(double size)
{
    const SentenceServices &s = m_model->services();
    return new AISetupHint(s.aiUnavailableMessage ? s.aiUnavailableMessage() : QString(), size, m_openSettings);
}

QWidget *SentenceView::spinner()
{
    auto *busy = new QProgressBar;
    busy->setObjectName(QStringLiteral("spinner"));
    // A range of 0 to 0 makes Qt draw a busy indicator, as there is no progress to measure.
    busy->setRange(0, 0);
    busy->setMaximumSize(60, 8);
    busy->setTextVisible(false);
    return busy;
}

// --- Translation tab ---

namespace {
// One maker for the whole process, held in a function static so that it exists at its first use,
// whatever the order of static initialisation. While it is empty the translation tab has no work
// bar.
SentenceView::WorkBarMaker &workBarMaker()
{
    static SentenceView::WorkBarMaker make;
    return make;
}
} // namespace

// Views already built pick the new maker up at their next rebuild of the translation tab.
void SentenceView::setWorkBar(WorkBarMaker make)
{
    workBarMaker() = std::move(make);
}

// Adds the tab from top to bottom: known work terms, the form for an unknown name, target chips,
// offline translations, then the AI's part. That last part has three states: with neither answer
// nor request it offers a link, during a request it shows the spinner, and with an answer it shows
// the lines and the retry bar.
void SentenceView::addTranslationTab(QVBoxLayout *to)
{
    SentenceModel &m = *m_model;
    const SentenceServices &s = m.services();
    const double k = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    const QString lang = m.dictionaryLanguage();
    // The current work's known terms, with their official translation.
    if (s.work) {
        for (const auto &[term, translation] : s.work->termsIn(m.text)) {
            QHBoxLayout *row = BubbleParts::row(6);
            row->addWidget(BubbleParts::label(QStringLiteral("📘 ") + term + QStringLiteral(" = ") + translation,
                                              BubbleParts::font(13 * k, QFont::DemiBold), colors.label));
            // && binds tighter than ?:, so a reading is asked for only when the language is "zh"
            // and the service exists. Otherwise it is empty and no label is added.
            const QString reading = lang == u"zh" && s.pinyin ? s.pinyin(term) : QString();
            if (!reading.isEmpty())
                row->addWidget(BubbleParts::label(reading, BubbleParts::font(12 * k), colors.secondaryLabel));
            row->addWidget(SentenceParts::listenButton(term, lang, k, m_speak));
            // make() may return null, and the row then has no versions button. Its callback
            // redraws the tab, because the translation shown is read from the work during the
            // build.
            if (QToolButton *versions =
                    TermVersionsMenu::make(term, translation, s.work, k, [this] { scheduleRebuild(); }))
                row->addWidget(versions);
            // Keeps the term; the line shows no kept state.
            const QString keepHelp = Loc::t(QStringLiteral("Garder ce terme dans mes mots"));
            QToolButton *keep = BubbleParts::symbolButton(BubbleIcons::Symbol::Star, 11 * k, colors.orange, keepHelp,
                                                          QStringLiteral("termStar"));
            keep->setAccessibleName(keepHelp);
            // The captures copy the term and its translation, because the loop's bindings are gone
            // by the time of a click.
            connect(keep, &QToolButton::clicked, this,
                    [model = m_model, t = term, chosen = translation] { model->keepTerm(t, chosen); });
            row->addWidget(keep);
            row->addStretch(1);
            to->addLayout(row);
        }
        // An unknown Chinese name of the current work: add it to the work's terms.
        const int n = int(m.text.size());
        // True for an empty text as well, which is why the length is tested too. Both look at
        // UTF-16 units, so a character stored as a surrogate pair does not pass as Han.
        const bool allHan = std::all_of(m.text.begin(), m.text.end(), [](QChar c) {
            return c.script() == QChar::Script_Han;
        });
        // A text that is itself a dictionary word is no new name: longestWord() then returns all
        // of it. If it returns only the first character of a three-character text, the two differ
        // and the form can be offered. Without the service, nothing counts as known.
        const bool known = s.longestWord && s.longestWord(m.text) == m.text;
        if (!s.work->current().isEmpty() && m.src.startsWith(QLatin1String("zh")) && n >= 2 && n <= 8 && allHan
            && !known && !s.work->officialTerm(m.text)) {
            // A translation still on its way is no suggestion: the field
            // fills once it arrives, and a placeholder is never stored.
            QString suggestion = m.offline.value(QStringLiteral("fr"), m.offline.value(QStringLiteral("en")));
            if (suggestion == SentenceModel::kPending)
                suggestion.clear();
            // Strips full stops and blanks from the end, in whatever mix, and the next loop does
            // the same at the start: "Lin Dong. " loses the blank, then the stop, and leaves "Lin
            // Dong". Emptiness is tested first because back() and front() need a character.
            while (!suggestion.isEmpty() && (suggestion.back() == u'.' || suggestion.back() == u' '))
                suggestion.chop(1);
            while (!suggestion.isEmpty() && (suggestion.front() == u'.' || suggestion.front() == u' '))
                suggestion.remove(0, 1);
            // `value` is what the field holds and `prefilled` the last suggestion put there;
            // comparing them tells a user's text from an untouched suggestion.
            struct TermState
            {
                QString value, prefilled;
                bool done = false;
            };
            auto st = state<TermState>(QStringLiteral("addTerm"));
            // Refreshes only an untouched field. While both are empty, an arriving "Lin Dong"
            // fills it; if the user has typed "Lin", that differs from `prefilled` and stays. A
            // field the user emptied is filled again at the next rebuild.
            if (st->value.isEmpty() || st->value == st->prefilled)
                st->value = st->prefilled = suggestion;
            QHBoxLayout *row = BubbleParts::row(6);
            row->addWidget(BubbleParts::label(QStringLiteral("📘 ") + m.text + QStringLiteral(" ="),
                                              BubbleParts::font(13, QFont::DemiBold), colors.label));
            auto *field = new QLineEdit(st->value);
            field->setObjectName(QStringLiteral("termField"));
            field->setPlaceholderText(Loc::t(QStringLiteral("nom officiel")));
            field->setFixedWidth(160);
            auto *add = new QPushButton(st->done ? QStringLiteral("✓")
                                                 : Loc::t(QStringLiteral("Ajouter à")) + u' '
                                                       + s.work->emojiFor(s.work->current()));
            add->setToolTip(Loc::t(QStringLiteral("Ajouter ce nom à la banque de l'œuvre (le survol le reconnaîtra)")));
            const auto enable = [add, st] { add->setEnabled(!st->done && !st->value.trimmed().isEmpty()); };
            enable();
            connect(field, &QLineEdit::textChanged, add, [st, enable](const QString &t) {
                st->value = t;
                enable();
            });
            connect(add, &QPushButton::clicked, this, [this, st, add] {
                const QString v = st->value.trimmed();
                if (v.isEmpty() || v == SentenceModel::kPending)
                    return;
                const auto &work = m_model->services().work;
                work->setTermTranslation(m_model->text, v, work->current());
                // The flag sits in the kept state, so a later rebuild still shows ✓ with the
                // button off. The lines below change the present button without waiting for one.
                st->done = true;
                add->setText(QStringLiteral("✓"));
                add->setEnabled(false);
                SentenceParts::toast(QStringLiteral("📘 ") + m_model->text + QStringLiteral(" = ") + v);
            });
            row->addWidget(field);
            row->addWidget(add);
            row->addStretch(1);
            to->addLayout(row);
        }
    }
    // Target languages.
    QStringList candidates;
    // Without the language service, the chips come from the current targets. The source is left
    // out, and with a Chinese source the other script too: from "zh-Hans", "zh-Hant" is not
    // offered. The last test drops repeats, keeping the first place.
    for (const QString &code : s.activeLanguages ? s.activeLanguages() : m.targets)
        if (code != m.src && !(m.src.startsWith(QLatin1String("zh")) && code.startsWith(QLatin1String("zh")))
            && !candidates.contains(code))
            candidates << code;
    if (!candidates.isEmpty()) {
        QHBoxLayout *row = BubbleParts::row(6);
        row->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Traduire en :")), BubbleParts::font(11 * k),
                                          colors.secondaryLabel));
        for (const QString &code : std::as_const(candidates)) {
            const bool on = m.targets.contains(code);
            auto *chip = new QToolButton;
            chip->setObjectName(QStringLiteral("target-") + code);
            chip->setText(badges().value(code, code));
            chip->setAccessibleName(badges().value(code, code));
            chip->setToolTip(names().value(code, code));
            chip->setFont(BubbleParts::font(11 * k, on ? QFont::Bold : QFont::Normal));
            chip->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 9px; padding: 2px 7px;"
                                               " background: %1; }")
                                    .arg(on ? QStringLiteral("rgba(10,132,255,0.25)")
                                            : QStringLiteral("rgba(128,128,128,0.12)")));
            connect(chip, &QToolButton::clicked, this, [this, code] { m_model->toggleTarget(code); });
            row->addWidget(chip);
        }
        row->addStretch(1);
        to->addLayout(row);
    }
    // Offline translations, in the order of the targets.
    bool anyOffline = false;
    // An entry still holding the pending placeholder counts too. Entries for a language that is no
    // longer a target do not bring up the heading.
    for (const QString &code : std::as_const(m.targets))
        anyOffline = anyOffline || m.offline.contains(code);
    if (anyOffline)
        to->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Hors ligne (serveur de traduction local)")),
                                         BubbleParts::font(11 * k, QFont::Bold), colors.secondaryLabel));
    for (const QString &code : std::as_const(m.targets))
        if (m.offline.contains(code))
            to->addWidget(offlineRow(code));
    if (!m.units.isEmpty()) {
        QLabel *units = BubbleParts::label(m.units.join(u'\n'), BubbleParts::font(12 * k), colors.label,
                                           QStringLiteral("units"));
        units->setWordWrap(true);
        to->addWidget(units);
    }
    if (m.missingPacks)
        to->addWidget(BubbleParts::label(
            QStringLiteral("⬇︎ ") + Loc::t(QStringLiteral("Le serveur de traduction local ne traduit pas vers toutes ces langues.")),
            BubbleParts::font(12 * k), colors.secondaryLabel, QStringLiteral("missingPacks")));
    if (m.targets.isEmpty())
        to->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Choisis une langue ci-dessus.")),
                                         BubbleParts::font(12 * k), colors.secondaryLabel));
    to->addWidget(BubbleParts::divider());
    const bool ready = s.aiReady && s.aiReady();
    const QString provider = s.providerLabel ? s.providerLabel() : QString();
    // The link is absent while a request runs and once an answer is there, so it cannot start a
    // second request. With no AI ready it stays visible but disabled, followed by the setup hint.
    if (!m.cloud && !m.cloudLoading) {
        QPushButton *finer = BubbleParts::linkButton(QStringLiteral("✨ ") + Loc::t(QStringLiteral("Traduction plus fine"))
                                                         + QStringLiteral(" (") + provider + u')',
                                                     13 * k, QStringLiteral("finerTranslation"));
        finer->setEnabled(ready);
        connect(finer, &QPushButton::clicked, this, [this] { m_model->translateWithAI(QString()); });
        to->addWidget(finer);
        if (!ready)
            to->addWidget(hint(11 * k));
    }
    // The work bar: a change of work asks the AI's translation again, with
    // the new work's terms.
    if (ready && workBarMaker())
        if (QWidget *bar = workBarMaker()([weak = std::weak_ptr<SentenceModel>(m_model)] {
                // The callback holds the model weakly, so the bar does not keep it alive, and a
                // late call does nothing once it is gone.
                if (const auto model = weak.lock()) {
                    model->cloud.reset();
                    model->translateWithAI(QString());
                }
            }))
            to->addWidget(bar);
    // An answer wins over a running request: with both set, the lines are shown and no spinner.
    if (m.cloud) {
        to->addWidget(BubbleParts::label(QStringLiteral("✨ ") + provider, BubbleParts::font(11 * k, QFont::Bold),
                                         colors.secondaryLabel));
        int position = 0;
        // `position` counts the shown lines alone: if the second of three is left out, the others
        // get 0 and 1. It goes into the state keys, so the same answer must give the same
        // positions at each rebuild, or stars would lose their state.
        for (const QString &line : SentenceReply::replyLines(*m.cloud))
            if (SentenceReply::keepReplyLine(line))
                addReplyLine(to, line, position++);
        // The key holds no hash of the answer, so this tab has one retry form whatever the answer,
        // and its open state and reason outlast rebuilds.
        to->addWidget(new RetryBar(state<RetryBar::State>(QStringLiteral("retry-translation")),
                                   [this](const QString &reason) { m_model->retranslate(reason); }, k));
    } else if (m.cloudLoading) {
        to->addWidget(spinner());
    }
}

// Shows one target's badge and text. The listen, copy and save buttons are added only when the
// translation has arrived, so the pending placeholder can't be spoken, copied or stored.
QWidget *SentenceView::offlineRow(const QString &code)
{
    const SentenceModel &m = *m_model;
    const double k = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("offline-") + code);
    QHBoxLayout *row = BubbleParts::row(8);
    row->setContentsMargins(0, 0, 0, 0);
    w->setLayout(row);
    QLabel *badge = BubbleParts::label(badges().value(code, code), BubbleParts::font(11 * k, QFont::Bold),
                                       colors.secondaryLabel);
    badge->setFixedWidth(int(34 * k));
    row->addWidget(badge, 0, Qt::AlignTop);
    const QString translation = m.offline.value(code, SentenceModel::kPending);
    HoverTextView *text = plainText(translation, 15 * k, colors.label);
    text->setObjectName(QStringLiteral("offlineText"));
    row->addWidget(text, 1);
    if (translation != SentenceModel::kPending) {
        row->addWidget(SentenceParts::listenButton(translation, code, k, m_speak), 0, Qt::AlignTop);
        row->addWidget(SentenceParts::copyButton(translation, k), 0, Qt::AlignTop);
        const QString word = m.text;
        const QString lang = m.dictionaryLanguage();
        // The context stored with the translation is the full line if there is one, else the text
        // itself.
        const QString context = m.fullLine.isEmpty() ? m.text : m.fullLine;
        WordStore *store = m.services().store;
        row->addWidget(new SaveStar(
                           state<bool>(QStringLiteral("offline-star-") + code + hashKey(translation)),
                           Loc::t(QStringLiteral("Garder le texte avec cette traduction")),
                           [store, word, lang, translation, context] {
                               // Without a store this returns false, which the star takes as not
                               // kept.
                               return store && store->saveChosenTranslation(word, lang, translation, context);
                           },
                           [word, translation] { return word + QStringLiteral(" = ") + translation; }, k),
                       0, Qt::AlignTop);
    }
    return w;
}

// Sends a reply line to one of three views: expression line, pieces line or text row. The label
// tests come first and return, so only the remaining lines are searched for a language name. Those
// that name one get listen and copy buttons for the text after the colon; remarks get the text
// alone.
void SentenceView::addReplyLine(QVBoxLayout *to, const QString &line, int position)
{
    const SentenceModel &m = *m_model;
    const double k = ScreenZoom::scale();
    // The label and language tests use a copy without bold marks. "**Anglais :** Hello" becomes
    // "Anglais : Hello", whose value is "Hello"; on the raw line the text after the colon would be
    // "** Hello".
    QString clean = line;
    clean.remove(QStringLiteral("**"));
    WordStore *store = m.services().store;
    const QString text = m.text;
    const QString lang = m.dictionaryLanguage();
    const QString reply = hashKey(m.cloud);
    if (AILabels::matches(AILabel::expression, clean)) {
        // The key joins the position and the hash of the answer: two expression lines of one
        // answer keep separate states, and a new answer starts afresh.
        to->addWidget(new ExpressionLine(clean, m.text, state<bool>(QStringLiteral("expr-%1-").arg(position) + reply),
                                         [store, text, lang](const QString &keep) {
                                             return store && store->addStructure(keep, text, lang, text);
                                         },
                                         k));
        return;
    }
    if (AILabels::matches(AILabel::parts, clean)) {
        const QString context = m.fullLine.isEmpty() ? m.text : m.fullLine;
        to->addWidget(new PartsLine(clean, state<QSet<QString>>(QStringLiteral("parts-%1-").arg(position) + reply),
                                    [store, lang, context](const QString &term, const QString &meaning) {
                                        return store && store->saveChosenTranslation(term, lang, meaning, context);
                                    },
                                    k));
        return;
    }
    QHBoxLayout *row = BubbleParts::row(6);
    HoverTextView::Flags flags;
    flags.quietSelect = true;
    auto *view = new HoverTextView(flags);
    view->setObjectName(QStringLiteral("replyLine"));
    // Takes the original line, not `clean`, so that its bold marks still reach Markdownish.
    view->setRich(*Markdownish::attributed(line, 15 * k, false, false));
    row->addWidget(view, 1);
    if (const auto code = SentenceReply::languageCode(clean)) {
        const QString value = SentenceReply::translationLineText(clean);
        row->addWidget(SentenceParts::listenButton(value, *code, k, m_speak), 0, Qt::AlignTop);
        row->addWidget(SentenceParts::copyButton(value, k), 0, Qt::AlignTop);
    }
    to->addLayout(row);
}
