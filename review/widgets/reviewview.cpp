/*
 * Shows the review page and, stacked over it, the quick sort of new words. The page is a plain
 * image of the `ReviewSession`: its controls change the session or its settings, the session or
 * the card's state reports a change, and `rebuildLater` has the whole column made anew on a later
 * turn of the event loop. Keys are taken by this widget alone and passed on to the quick sort
 * while it is open. What must survive a rebuild therefore belongs in the session, the settings or
 * the `CardState`, never in a widget of the column.
 */
#include "reviewview.h"

#include "cardstate.h"
#include "cardtranslator.h"
#include "fitwidestrow.h"
#include "flowbox.h"
#include "gradetexts.h"
#include "loc.h"
#include "platform.h"
#include "quicksort.h"
#include "quicksortview.h"
#include "refdate.h"
#include "reviewcardview.h"
#include "reviewparts.h"
#include "reviewsession.h"
#include "wordstore.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// How often a rebuild held back by a pressed button looks again.
constexpr int kHeldButtonRetryMs = 50;

// A label as a menu row starts: its first letter only ("En cours").
QString capitalized(const QString &s)
{
    // `front` needs at least one character, hence the test for an empty text.
    return s.isEmpty() ? s : s.front().toUpper() + s.mid(1);
}

QHBoxLayout *bareRow(int spacing)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

// The new widget takes over the layout and what it holds, so deleting the column later frees its
// rows as well.
QWidget *holder(QLayout *layout, const QString &name)
{
    auto *w = new QWidget;
    w->setObjectName(name);
    w->setLayout(layout);
    return w;
}

// A menu with the focus would take the digit keys to search its rows, and they would no longer
// grade the card.
QComboBox *menu(const QString &name)
{
    auto *c = new QComboBox;
    c->setObjectName(name);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

} // namespace

// The session is given the member `m_neighbours`, as the parameter has been moved from by then.
// The platform's `defaults` is dereferenced here and must be set up before the view is made.
ReviewView::ReviewView(WordStore &store, Clock &clock, SentenceTranslator &translator, ReviewAI &ai,
                       ReviewNeighbours neighbours, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_clock(clock)
    , m_ai(ai)
    , m_neighbours(std::move(neighbours))
    , m_session(std::make_unique<ReviewSession>(store, clock, *Platform::get().defaults, m_neighbours))
    , m_translator(std::make_unique<CardTranslator>(store, translator, ai))
    , m_card(std::make_unique<CardState>(store, ai))
{
    setObjectName(QStringLiteral("reviewView"));
    setFocusPolicy(Qt::StrongFocus);
    m_stack = new QStackedLayout(this);
    m_columnPage = new QWidget;
    m_columnLayout = new QVBoxLayout(m_columnPage);
    m_columnLayout->setContentsMargins(4, 4, 4, 4);
    m_stack->addWidget(m_columnPage);
    // Both sources of change lead to the same delayed rebuild. The first build below can run
    // directly, since no click or key is under way in a page that does not exist yet.
    connect(m_session.get(), &ReviewSession::changed, this, &ReviewView::rebuildLater);
    connect(m_card.get(), &CardState::changed, this, &ReviewView::rebuildLater);
    rebuildNow();
}

// The quick sort's view holds a reference to `*m_quickSort`. Left to Qt, it would be deleted as a
// child by the base class, after the members are gone. Deleting a null pointer does nothing when
// no sort is open.
ReviewView::~ReviewView()
{
    // The card's state and the views read the session: they go first.
    delete m_quickSortView;
    m_quickSortView = nullptr;
}

// Runs at each showing, not just the first, so the session hears of each return to the page. The
// focus is taken so that the keys work without a click.
void ReviewView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_session->appear();
    setFocus(Qt::OtherFocusReason);
}

// A second call while a sort is open changes nothing. The `QuickSort` is made before its view,
// which keeps a reference to it.
void ReviewView::openQuickSort()
{
    if (m_quickSortView)
        return;
    m_quickSort = std::make_unique<QuickSort>(m_store);
    m_quickSortView = new QuickSortView(*m_quickSort, m_neighbours, [this] {
        // Left from inside the view's own click or key: closed on the next turn.
        QTimer::singleShot(0, this, &ReviewView::closeQuickSort);
    });
    // The focus stays with this widget, whose `handleKey` forwards the keys; a view with its own
    // focus would take them past it.
    m_quickSortView->setFocusPolicy(Qt::NoFocus);
    m_stack->addWidget(m_quickSortView);
    m_stack->setCurrentWidget(m_quickSortView);
    setFocus(Qt::OtherFocusReason);
}

// Two quick presses of Escape can queue two calls. The first clears `m_quickSortView`, and the
// second returns here.
void ReviewView::closeQuickSort()
{
    if (!m_quickSortView)
        return;
    m_stack->removeWidget(m_quickSortView);
    m_quickSortView->hide();
    m_quickSortView->deleteLater();
    m_quickSortView = nullptr;
    // Ownership leaves the `unique_ptr`, so a sort opened again right away gets a fresh object
    // without destroying this one too early.
    QuickSort *sort = m_quickSort.release();
    QTimer::singleShot(0, [sort] { delete sort; }); // after the view that reads it
    m_stack->setCurrentWidget(m_columnPage);
    // Sorting may have changed the deck and the number of new words. This may run directly, as the
    // call arrives by timer and not from a button of the column.
    rebuildNow();
}

// Returns true when the key was used, and false to let it travel on. The keypad's flag is masked
// out so that its digits count like those of the top row; with Ctrl, Alt or Shift held the key is
// refused.
bool ReviewView::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Ahead of the card's keys: while the sort is open, a 1 must answer the sort and not grade the
    // card lying beneath it.
    if (m_quickSortView)
        return m_quickSortView->handleKey(key, modifiers);
    // An empty deck has no current card, and no key is used.
    const std::optional<SavedWord> w = m_session->current();
    if (!w)
        return false;
    // The key codes of the digits follow one another, so `Key_3 - Key_0` is the grade 3. The 0 is
    // handled apart below: it stands for a mere reading without a grade.
    if (key >= Qt::Key_1 && key <= Qt::Key_5) {
        m_session->answer({*w}, key - Qt::Key_0);
        return true;
    }
    switch (key) {
    case Qt::Key_0: m_session->answer({*w}, 0); return true;
    case Qt::Key_Space:
        // Space counts as used even when there is nothing left to reveal, so it goes no further.
        if (m_session->offersShowAll(*w))
            m_session->revealAll();
        return true;
    // Opens or closes the panel; nothing is thrown away until one of its buttons is clicked.
    case Qt::Key_Backspace: m_session->toggleThrowing(); return true;
    default: return false;
    }
}

void ReviewView::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

// Several changes within one turn lead to a single rebuild, since the flag stays set until
// `rebuildNow` clears it.
void ReviewView::rebuildLater()
{
    if (m_pending)
        return;
    m_pending = true;
    // Later, never inside the click or key that changed something: that
    // button is among the widgets replaced.
    QTimer::singleShot(0, this, &ReviewView::rebuildOnceReleased);
}

void ReviewView::rebuildOnceReleased()
{
    // A direct `rebuildNow`, as on closing the quick sort, may have done the work while this timer
    // was waiting.
    if (!m_pending)
        return;
    // A button held down (a click under way, or an assistive tool's press,
    // which releases it a moment later) keeps its page until it is let go: a
    // change that lands meanwhile (a theme sorted in the background) would
    // replace the button and lose the click.
    const QList<QAbstractButton *> buttons =
        m_column ? m_column->findChildren<QAbstractButton *>() : QList<QAbstractButton *>();
    // `m_pending` stays set during the wait, so further changes start no second timer and are
    // picked up by the same rebuild.
    if (std::any_of(buttons.cbegin(), buttons.cend(), [](const QAbstractButton *b) { return b->isDown(); })) {
        QTimer::singleShot(kHeldButtonRetryMs, this, &ReviewView::rebuildOnceReleased);
        return;
    }
    rebuildNow();
}

// Replaces the column as a whole: filters, then either the panel of an empty deck or the card with
// its rows. The flag is cleared at the start, so a change reported from here on asks for a new
// rebuild.
void ReviewView::rebuildNow()
{
    m_pending = false;
    // Hidden at once, so the old and the new column are not seen together; the deletion waits for
    // the event loop, as something in the old column may still be on the call stack.
    if (m_column) {
        m_column->hide();
        m_column->deleteLater();
    }
    m_column = new QWidget;
    m_column->setObjectName(QStringLiteral("reviewColumn"));
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    // Room between the rows, not more: a learner's card in Russian or Polish
    // fills the smallest words window to its last pixel.
    column->setSpacing(10);
    column->addWidget(filterBar());
    const QList<SavedWord> deck = m_session->deck();
    // A short-lived `QuickSort` is made just to ask for the new words; it is not the one a view
    // works on.
    const bool newWaiting = !QuickSort(m_store).newWords().isEmpty();
    // Returns early, because the rows further down need a current card.
    if (deck.isEmpty()) {
        column->addStretch(1);
        column->addWidget(emptyDeckPanel(), 0, Qt::AlignHCenter);
        column->addStretch(1);
        m_columnLayout->addWidget(m_column);
        return;
    }
    // The head of the deck is the card under review. The reference points into the local list, so
    // what outlives this method has to copy the word, as the card does.
    const SavedWord &w = deck.first();
    const CardReveal::Flags flags = m_session->currentFlags(w);
    column->addWidget(countRow(deck.size(), newWaiting));
    if (w.source)
        column->addWidget(ReviewParts::label(m_neighbours.emojiOfWork(*w.source) + u' ' + *w.source, 12,
                                             ReviewParts::secondary(this), QFont::Normal, QStringLiteral("workLine")));
    ReviewCardView::Services services;
    services.store = &m_store;
    services.state = m_card.get();
    services.translator = m_translator.get();
    services.ai = &m_ai;
    services.neighbours = &m_neighbours;
    ReviewSession *session = m_session.get();
    // Captures the session rather than the view, so the call needs nothing from the column it came
    // from.
    services.onCut = [session](const SavedWord &before, const std::optional<QUuid> &added) {
        session->noteCut(before, added);
    };
    auto *card = new ReviewCardView(w, flags, services);
    card->setToolTip(Loc::t(QStringLiteral("Clic sur la carte : l'étape suivante (contexte, pinyin, sens…)")));
    // The card just reports the click. The session moves to the next step, and its change brings a
    // new card built with other flags.
    connect(card, &ReviewCardView::clicked, session, &ReviewSession::advanceReveal);
    column->addWidget(card);
    column->addSpacing(-8);
    column->addWidget(answerRow());
    // A due time still ahead means the card is shown early, for example through a choice of colour
    // instead of today's deck.
    if (w.reviewDue && *w.reviewDue > RefDate::now())
        column->addWidget(ReviewParts::wrapped(
            Loc::t(QStringLiteral("Carte révisée en avance : 3, 4 et 5 gardent sa couleur (c'est le temps entre deux "
                                  "bonnes réponses qui la fait monter).")),
            11, ReviewParts::secondary(this), QFont::Normal, QStringLiteral("earlyNote")));
    column->addWidget(legend());
    if (m_session->throwing())
        column->addWidget(throwPanel());
    // `undoBanner` reads the last undo without a check, so it may be called only when there is
    // one.
    if (m_session->lastUndo())
        column->addWidget(undoBanner());
    column->addStretch(1);
    m_columnLayout->addWidget(m_column);
}

// Each control follows the same pattern: it shows the current settings when built and, when used,
// fetches them again, changes one field and stores them all. Fetching again matters, since writing
// back the copy taken here would undo a change made in the meantime.
QWidget *ReviewView::filterBar()
{
    ReviewSession *session = m_session.get();
    const ReviewSettings s = session->settings();
    QHBoxLayout *row = bareRow(8);

    // A `QButtonGroup` is exclusive by default, so checking one type releases the others. The
    // empty value stands for all types.
    auto *types = new QButtonGroup(row);
    const std::pair<const char *, const char *> entries[] = {
        {"", "Tout"}, {"mot", "Mots"}, {"phrase", "Phrases"}, {"structure", "Structures"}};
    auto *segments = bareRow(0);
    for (const auto &[value, title] : entries) {
        auto *b = new QToolButton;
        b->setText(Loc::t(QString::fromUtf8(title)));
        b->setCheckable(true);
        b->setChecked(s.type == QLatin1String(value));
        b->setFocusPolicy(Qt::NoFocus);
        b->setObjectName(QStringLiteral("type_") + QString::fromLatin1(value));
        types->addButton(b);
        const QString v = QString::fromLatin1(value);
        connect(b, &QToolButton::clicked, session, [session, v] {
            ReviewSettings next = session->settings();
            next.type = v;
            session->setSettings(next);
        });
        segments->addWidget(b);
    }
    row->addLayout(segments);

    const QStringList works = session->works();
    // Without a known work there is nothing to choose, and the menu is left out; the themes are
    // treated alike.
    if (!works.isEmpty()) {
        QComboBox *c = menu(QStringLiteral("workFilter"));
        c->addItem(QStringLiteral("🌐 ") + Loc::t(QStringLiteral("Toutes les œuvres")), QString());
        for (const QString &title : works)
            c->addItem(m_neighbours.emojiOfWork(title) + u' ' + title, title);
        // `findData` gives −1 for a work that is no longer listed, and the menu then shows its
        // first row, all works. The stored setting itself is not touched.
        c->setCurrentIndex(std::max(0, c->findData(s.source)));
        fitWidestRow(c);
        // `activated` comes from the user's choice and not from `setCurrentIndex`, so filling a
        // menu never writes the settings.
        connect(c, &QComboBox::activated, session, [session, c](int i) {
            ReviewSettings next = session->settings();
            next.source = c->itemData(i).toString();
            session->setSettings(next);
        });
        row->addWidget(c);
    }

    QComboBox *deck = menu(QStringLiteral("deckChoice"));
    deck->addItem(QStringLiteral("📅 ") + Loc::t(QStringLiteral("À relire aujourd'hui")), QStringLiteral("due"));
    // Counted over all kept words, whatever type, work or theme is chosen, so a deck can come out
    // smaller than the number in its row.
    const std::array<qint64, 6> counts = ReviewDeck::masteryCounts(m_store.words());
    // The rows carry "m0" to "m5" as their data, after "due" at index 0 and before "all" at index
    // 7. A stored "m3" is thus found at index 4.
    for (int k = 0; k <= 5; ++k) {
        const Mastery m = *MasteryLevel::fromRaw(k);
        deck->addItem(MasteryLevel::emoji(m) + u' ' + capitalized(MasteryLevel::label(m)) + QStringLiteral(" (")
                          + QString::number(counts[size_t(k)]) + u')',
                      QStringLiteral("m%1").arg(k));
    }
    deck->addItem(QStringLiteral("🗃 ") + Loc::t(QStringLiteral("Tout")) + QStringLiteral(" (")
                      + QString::number(m_store.words().size()) + u')',
                  QStringLiteral("all"));
    const int at = deck->findData(s.conf);
    if (at >= 0) {
        deck->setCurrentIndex(at);
    } else {
        // A stored choice that names no deck shows as itself until changed.
        deck->addItem(s.conf, s.conf);
        deck->setCurrentIndex(deck->count() - 1);
    }
    fitWidestRow(deck);
    connect(deck, &QComboBox::activated, session, [session, deck](int i) {
        ReviewSettings next = session->settings();
        next.conf = deck->itemData(i).toString();
        session->setSettings(next);
    });
    row->addWidget(deck);

    const QStringList themes = session->themes();
    // The row shows the theme's label but keeps its id as data, so the setting does not depend on
    // the language of the labels.
    if (!themes.isEmpty()) {
        QComboBox *c = menu(QStringLiteral("themeFilter"));
        c->addItem(QStringLiteral("🗂 ") + Loc::t(QStringLiteral("Tous les thèmes")), QString());
        for (const QString &id : themes)
            c->addItem(m_neighbours.labelOfTheme(id), id);
        c->setCurrentIndex(std::max(0, c->findData(s.theme)));
        fitWidestRow(c);
        connect(c, &QComboBox::activated, session, [session, c](int i) {
            ReviewSettings next = session->settings();
            next.theme = c->itemData(i).toString();
            session->setSettings(next);
        });
        row->addWidget(c);
    }
    row->addStretch(1);
    return holder(row, QStringLiteral("filterBar"));
}

QWidget *ReviewView::quickSortButton()
{
    QPushButton *b = ReviewParts::button(QStringLiteral("⚡ ") + Loc::t(QStringLiteral("Tri éclair")), 12,
                                         QStringLiteral("openQuickSort"));
    b->setToolTip(Loc::t(QStringLiteral("Trier les nouveaux mots : 1 je connais · 2 à apprendre · 3 pas utile")));
    connect(b, &QPushButton::clicked, this, &ReviewView::openQuickSort);
    return b;
}

// Says why there is no card and offers the ways on. The title puts work done today first, then a
// filter that leaves nothing, then a deck with nothing due. The lines below are each decided on
// their own, so several can stand together.
QWidget *ReviewView::emptyDeckPanel()
{
    const ReviewSession &session = *m_session;
    const bool filtered = session.settings().filtered();
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("emptyDeck"));
    auto *column = new QVBoxLayout(panel);
    column->setSpacing(8);
    column->setAlignment(Qt::AlignHCenter);
    QString title;
    if (session.doneToday() >= 1)
        title = QStringLiteral("🎉 ") + Loc::t(QStringLiteral("Tout est relu pour aujourd'hui."));
    else if (filtered)
        title = QStringLiteral("🔍 ") + Loc::t(QStringLiteral("Aucune phrase pour ce choix."));
    else
        title = QStringLiteral("☕️ ") + Loc::t(QStringLiteral("Rien à relire pour l'instant."));
    const QColor secondary = ReviewParts::secondary(this);
    column->addWidget(ReviewParts::label(title, 17, ReviewParts::text(this), QFont::Bold, QStringLiteral("emptyTitle")),
                      0, Qt::AlignHCenter);
    // Depends on the filter alone: after some reviews with a filter set, the title says that all
    // is reread while this line suggests another choice.
    column->addWidget(ReviewParts::label(
                          filtered ? Loc::t(QStringLiteral("Change le classement, le type, l'œuvre ou le thème."))
                                   : Loc::t(QStringLiteral("Les phrases reviennent le lendemain de leur ajout, puis de "
                                                           "plus en plus rarement quand tu les sais.")),
                          12, secondary, QFont::Normal, QStringLiteral("emptySubtitle")),
                      0, Qt::AlignHCenter);
    if (filtered) {
        QPushButton *all = ReviewParts::button(Loc::t(QStringLiteral("Tout afficher")), 12, QStringLiteral("showAll"));
        ReviewSession *s = m_session.get();
        connect(all, &QPushButton::clicked, s, &ReviewSession::showAll);
        column->addWidget(all, 0, Qt::AlignHCenter);
    }
    if (session.doneToday() >= 1)
        column->addWidget(ReviewParts::label(Loc::t(QStringLiteral("Relu aujourd'hui :")) + u' '
                                                 + QString::number(session.doneToday()),
                                             12, secondary, QFont::Normal, QStringLiteral("doneToday")),
                          0, Qt::AlignHCenter);
    // Cards held over to later days have a meaning only for the daily deck, and a zero is not
    // shown.
    if (session.settings().conf == QLatin1String("due")) {
        const qint64 waiting = ReviewDeck::waiting(m_store);
        if (waiting > 0)
            column->addWidget(ReviewParts::label(Loc::tf(QStringLiteral("%d cartes attendent les jours suivants (40 "
                                                                        "anciennes + 10 nouvelles par jour au plus)."),
                                                         {waiting}),
                                                 12, secondary, QFont::Normal, QStringLiteral("waiting")),
                              0, Qt::AlignHCenter);
    }
    if (session.upgraded() >= 1)
        column->addWidget(ReviewParts::label(QStringLiteral("✨ ")
                                                 + Loc::tf(QStringLiteral("%d mots ont changé de couleur"),
                                                           {session.upgraded()}),
                                             13, ReviewParts::text(this), QFont::DemiBold, QStringLiteral("upgraded")),
                          0, Qt::AlignHCenter);
    // Words kept today are not due before tomorrow: nothing to review yet,
    // but the new words are there to learn now.
    if (session.settings().conf == QLatin1String("due")) {
        // A copy of the settings with only the deck changed, so the chosen type, work and theme
        // still count. The deck is built once to learn its size, and the same copy is stored on a
        // click: the button opens what it has counted.
        ReviewSettings fresh = session.settings();
        fresh.conf = QStringLiteral("m0");
        const qsizetype newWords = ReviewDeck::build(m_store, fresh, {}, {}).size();
        if (newWords > 0) {
            QPushButton *learn = ReviewParts::button(
                QStringLiteral("⚪ ") + Loc::tf(QStringLiteral("Voir les %d nouveaux mots"), {qint64(newWords)}), 13,
                QStringLiteral("reviewNewWords"));
            ReviewSession *s = m_session.get();
            connect(learn, &QPushButton::clicked, s, [s, fresh] { s->setSettings(fresh); });
            column->addWidget(learn, 0, Qt::AlignHCenter);
        }
    }
    if (!QuickSort(m_store).newWords().isEmpty())
        column->addWidget(quickSortButton(), 0, Qt::AlignHCenter);
    // The banner appears here as well, because throwing away or cutting the last card can empty
    // the deck and must still be possible to undo.
    if (session.lastUndo())
        column->addWidget(undoBanner(), 0, Qt::AlignHCenter);
    return panel;
}

// Holds the number of cards, the switches for what the card shows, and the buttons that apply just
// now. A switch writes its field to the settings at once, and the card follows with the next
// rebuild.
QWidget *ReviewView::countRow(qsizetype cards, bool newWaiting)
{
    ReviewSession *session = m_session.get();
    const ReviewSettings s = session->settings();
    // The count, the switches and the quick sort wrap onto further rows when
    // the window is too narrow for them all (Russian at the first size).
    auto *row = new FlowBox(FlowBox::Kind::Flow, 12, 4);
    const QColor secondary = ReviewParts::secondary(this);
    QLabel *count = ReviewParts::label(ReviewDeck::countLine(cards), 12, secondary, QFont::Normal,
                                       QStringLiteral("countLine"));
    QLabel *show = ReviewParts::label(Loc::t(QStringLiteral("Afficher :")), 12, secondary);
    row->addWidget(count);
    row->addWidget(show);
    // Pairs each title with a pointer to its field in `ReviewSettings`, so one loop can both read
    // and write the five switches. The name serves as the widget's object name.
    const struct
    {
        const char *title;
        bool ReviewSettings::*field;
        const char *name;
    } options[] = {{"Mot", &ReviewSettings::showWord, "showWord"},
                   {"Pinyin / lecture", &ReviewSettings::showPinyin, "showPinyin"},
                   {"Contexte", &ReviewSettings::showContext, "showContext"},
                   {"Sens", &ReviewSettings::showMeaning, "showMeaning"},
                   {"Sens de la phrase", &ReviewSettings::showSentence, "showSentence"}};
    for (const auto &o : options) {
        auto *box = new QCheckBox(Loc::t(QString::fromUtf8(o.title)));
        box->setObjectName(QString::fromLatin1(o.name));
        box->setFont(ReviewParts::font(12));
        box->setChecked(s.*o.field);
        box->setFocusPolicy(Qt::NoFocus);
        if (o.field == &ReviewSettings::showContext)
            box->setToolTip(Loc::t(QStringLiteral("La phrase où tu as trouvé le mot : affichée, ou cachée jusqu'au clic")));
        // Copied out of the table, which is local to this method and gone when the switch is used.
        const auto field = o.field;
        // Connected after `setChecked`, which also emits `toggled`; the other way round, building
        // the row would store settings and ask for another rebuild.
        connect(box, &QCheckBox::toggled, session, [session, field](bool on) {
            ReviewSettings next = session->settings();
            next.*field = on;
            session->setSettings(next);
        });
        row->addWidget(box);
    }
    auto *tips = new QCheckBox(Loc::t(QStringLiteral("Astuces selon la couleur")));
    tips->setObjectName(QStringLiteral("autoTips"));
    tips->setFont(ReviewParts::font(12));
    tips->setChecked(s.autoTips);
    tips->setFocusPolicy(Qt::NoFocus);
    tips->setToolTip(Loc::t(QStringLiteral("🟠 🟡 : pinyin et sens cachés · 🟢 🔵 : phrase à trou ou écoute d'abord")));
    connect(tips, &QCheckBox::toggled, session, [session](bool on) {
        ReviewSettings next = session->settings();
        next.autoTips = on;
        session->setSettings(next);
    });
    row->addWidget(tips);
    const std::optional<SavedWord> w = session->current();
    // The same condition as for the Space key, so the button is there whenever the key has
    // something to reveal.
    if (w && session->offersShowAll(*w)) {
        QPushButton *all = ReviewParts::button(Loc::t(QStringLiteral("Tout voir")) + QStringLiteral(" (")
                                                   + Loc::t(QStringLiteral("Espace")) + u')',
                                               12, QStringLiteral("revealAll"));
        connect(all, &QPushButton::clicked, session, &ReviewSession::revealAll);
        row->addWidget(all);
    }
    if (newWaiting)
        row->addWidget(quickSortButton());
    // A row aligns its items' tops: the labels stand as high as a switch so
    // that their texts sit on the switches' line.
    for (QLabel *l : {count, show}) {
        l->setMinimumHeight(tips->sizeHint().height());
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return holder(row, QStringLiteral("countRow"));
}

// Needs a current card: it is dereferenced without a check, and `rebuildNow` calls this only for a
// deck that is not empty.
QWidget *ReviewView::answerRow()
{
    ReviewSession *session = m_session.get();
    const SavedWord w = *session->current();
    // The grades, the other answers and the keys' hint wrap onto a further
    // row when the window is too narrow for them all (Russian at the
    // smallest size cut the grades and "Клавиши 1–5 · 0").
    auto *row = new FlowBox(FlowBox::Kind::Flow, 8, 6);
    const QColor secondary = ReviewParts::secondary(this);
    row->addWidget(ReviewParts::label(Loc::t(QStringLiteral("À l'aise ?")), 12, secondary));
    // Taken once, so the five captions are reckoned from the same moment.
    const double now = RefDate::now();
    for (int g = 1; g <= 5; ++g) {
        // Works out what a grade would lead to without giving it. The text goes on the button, and
        // the tooltip adds the level the card would reach.
        const GradeTexts::Caption c = w.nextReviewCaption(g, now);
        auto *b = new QPushButton(QString::number(g) + u'\n' + c.text);
        b->setObjectName(QStringLiteral("grade%1").arg(g));
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumWidth(62);
        b->setFont(ReviewParts::font(11, QFont::Medium));
        b->setStyleSheet(QStringLiteral("QPushButton { %1 padding: 5px 4px; }")
                             .arg(ReviewParts::tileStyle(GradeTexts::gradeColor(g), 9)));
        b->setToolTip(GradeTexts::gradeHelp(g) + QStringLiteral(" → ") + MasteryLevel::label(c.level)
                      + QStringLiteral(", ") + c.text);
        // The slot holds the word this row was built for, so the answer goes to the card on screen
        // even if the session has moved on before the rebuild.
        connect(b, &QPushButton::clicked, session, [session, w, g] { session->answer({w}, g); });
        row->addWidget(b);
    }
    QPushButton *reread = ReviewParts::button(QStringLiteral("👁 ") + Loc::t(QStringLiteral("Juste relu")), 12,
                                              QStringLiteral("reread"));
    reread->setMinimumWidth(100);
    reread->setToolTip(Loc::t(QStringLiteral("Simple lecture, sans note : revient plus tard")));
    // Goes through the same call as the grades, with 0 for no grade.
    connect(reread, &QPushButton::clicked, session, [session, w] { session->answer({w}, 0); });
    row->addWidget(reread);
    QPushButton *toss = ReviewParts::button(QStringLiteral("🗑 ") + Loc::t(QStringLiteral("Jeter")), 12,
                                            QStringLiteral("throw"));
    toss->setToolTip(Loc::t(QStringLiteral("Ne plus revoir ce mot : je le connais, ou il n'est pas utile")));
    connect(toss, &QPushButton::clicked, session, &ReviewSession::toggleThrowing);
    row->addWidget(toss);
    QLabel *keys = ReviewParts::label(Loc::t(QStringLiteral("Touches 1–5 · 0")), 11, secondary);
    // As high as the grades, its text on their middle line.
    keys->setMinimumHeight(reread->sizeHint().height());
    keys->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(keys);
    return holder(row, QStringLiteral("answerRow"));
}

// Explains the captions under the grades and shows the mastery colours as a bar running from new
// to acquired.
QWidget *ReviewView::legend()
{
    QHBoxLayout *row = bareRow(6);
    const QColor secondary = ReviewParts::secondary(this);
    row->addWidget(ReviewParts::label(Loc::t(QStringLiteral("Sous chaque bouton : quand la carte reviendra."))
                                          + QStringLiteral("  ") + Loc::t(QStringLiteral("nouveau")),
                                      11, secondary));
    auto *capsule = new QWidget;
    capsule->setFixedSize(120, 6);
    QStringList stops;
    // Six levels spread evenly from 0 to 1: level 2 stands at 2 / 5.0 = 0.4. The divisor must stay
    // a floating-point number, as whole division would put the first five stops at 0.
    for (int i = 0; i <= 5; ++i)
        stops << QStringLiteral("stop:%1 %2").arg(i / 5.0).arg(MasteryLevel::color(*MasteryLevel::fromRaw(i)).name());
    capsule->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, %1); border-radius: 3px;")
                               .arg(stops.join(QStringLiteral(", "))));
    row->addWidget(capsule);
    row->addWidget(ReviewParts::label(Loc::t(QStringLiteral("acquis")) + QStringLiteral("  ·  ")
                                          + Loc::t(QStringLiteral("Clic sur la carte = étape suivante")),
                                      11, secondary));
    row->addStretch(1);
    return holder(row, QStringLiteral("legend"));
}

// Asks why the word should go before anything happens. Both answers end in `throwCurrent`, with
// true for a known word and false for a useless one, while the link closes the panel and leaves
// the word alone.
QWidget *ReviewView::throwPanel()
{
    ReviewSession *session = m_session.get();
    QHBoxLayout *row = bareRow(8);
    QPushButton *known = ReviewParts::button(QStringLiteral("✅ ") + Loc::t(QStringLiteral("Je le connais"))
                                                 + QStringLiteral(" → 🔵"),
                                             12, QStringLiteral("throwKnown"), true);
    connect(known, &QPushButton::clicked, session, [session] { session->throwCurrent(true); });
    QPushButton *useless = ReviewParts::button(QStringLiteral("🚫 ") + Loc::t(QStringLiteral("Pas utile : sortir de la révision")),
                                               12, QStringLiteral("throwUseless"));
    connect(useless, &QPushButton::clicked, session, [session] { session->throwCurrent(false); });
    QPushButton *cancel = ReviewParts::link(Loc::t(QStringLiteral("Annuler")), 12, QStringLiteral("cancelThrow"));
    connect(cancel, &QPushButton::clicked, session, &ReviewSession::closeThrowing);
    row->addWidget(known);
    row->addWidget(useless);
    row->addWidget(cancel);
    row->addStretch(1);
    return holder(row, QStringLiteral("throwPanel"));
}

// Needs a last undo to be present, which both callers check first. A kind other than "cut" is
// announced as a word taken out of the review. The link undoes the step through the session, whose
// change then rebuilds the page.
QWidget *ReviewView::undoBanner()
{
    ReviewSession *session = m_session.get();
    const bool cut = session->lastUndo()->what == QLatin1String("cut");
    QHBoxLayout *row = bareRow(8);
    row->addWidget(ReviewParts::label(cut ? QStringLiteral("✂️ ") + Loc::t(QStringLiteral("Phrase coupée"))
                                          : QStringLiteral("🗑 ") + Loc::t(QStringLiteral("Mot sorti de la révision")),
                                      12, ReviewParts::secondary(this)));
    QPushButton *undo = ReviewParts::link(QStringLiteral("↩︎ ") + Loc::t(QStringLiteral("Annuler")), 12,
                                          QStringLiteral("undo"));
    connect(undo, &QPushButton::clicked, session, &ReviewSession::undo);
    row->addWidget(undo);
    row->addStretch(1);
    return holder(row, QStringLiteral("undoBanner"));
}
