/*
 * Shows one quiz mode by rebuilding its whole content from a `QuizSession`, and passes clicks and
 * keys back to that session. The session's `changed` signal leads to `rebuild`, which picks the
 * empty message, the end of the series or the card of the current question. What must outlive a
 * rebuild is therefore kept in the session or in members of the view, not in the content's
 * widgets. Keys arrive through a filter on the application and go to `handleKey`. Once a question
 * is answered, `showGrades` scrolls so that the grade buttons are in view.
 */
#include "quizview.h"

#include "loc.h"
#include "cedict.h"
#include "quizcard.h"
#include "quiztables.h"
#include "quizcardinput.h"
#include "quizend.h"
#include "quizlook.h"
#include "quizoptionsbar.h"
#include "quizresult.h"
#include "quizstate.h"
#include "wordlog.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kSoundPromptDelayMs = 250;
constexpr int kDictionaryRetryMs = 500;

// A field the user types into: quiz keys leave it alone.
bool isTextField(const QWidget *w)
{
    // A read-only field does not count: the quiz keys still work while it has the focus.
    if (const auto *l = qobject_cast<const QLineEdit *>(w))
        return !l->isReadOnly();
    if (const auto *t = qobject_cast<const QTextEdit *>(w))
        return !t->isReadOnly();
    if (const auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return !p->isReadOnly();
    // A null pointer fails each cast and ends here too, so the keys work when no widget has the
    // focus.
    return false;
}
} // namespace

QuizView::Services QuizView::Services::program(std::function<void(const QString &, const QString &)> speak,
                                               std::function<void(const QStringList &, const QString &)> speakSequence)
{
    Services s;
    s.session = QuizSession::Services::program();
    // Set after `session` is assigned as a whole, which would overwrite it.
    s.session.speakSequence = std::move(speakSequence);
    s.speak = std::move(speak);
    s.streak = [] { return WordLog::shared().streak(); };
    s.keptToday = [] { return WordLog::shared().stats(JournalFigures::Period::Day, QString()).fav; };
    // Both stages count as pending: with the dictionary settled, word questions still need the
    // tables built from it.
    s.dictionaryPending = [] { return !CEDict::shared().settled() || QuizTables::building(); };
    return s;
}

QuizView::QuizView(int mode, QuizState &state, Services services, std::unique_ptr<QuizRandom> random, QWidget *parent)
    : QWidget(parent), m_services(std::move(services))
{
    setObjectName(QStringLiteral("quizView"));
    m_session = std::make_unique<QuizSession>(mode, state, m_services.session, std::move(random));
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(12);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // A question with its answer, its examples, its sentence and the grade
    // buttons is taller than a small window: it scrolls whole rather than
    // have its tiles and lines squeezed over each other.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("quizScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_layout->addWidget(m_scroll);
    connect(m_session.get(), &QuizSession::changed, this, &QuizView::rebuild);
    connect(&state, &QuizState::idsChanged, this, &QuizView::rebuild);
    // The quiz keys come before the focused widget's own: a mode tab or a
    // button that has the focus would take Space for a click, and the window
    // sees a key only after its focused widget let it go.
    qApp->installEventFilter(this);
    rebuild();
}

// The filter on the application needs no removal: Qt drops a filter object when it is destroyed.
QuizView::~QuizView() = default;

void QuizView::showEvent(QShowEvent *e)
{
    // A spontaneous show comes from the window system, such as a window restored after being
    // minimised: the running series then goes on.
    QWidget::showEvent(e);
    // Coming back to the page starts a new series.
    if (!e->spontaneous())
        m_session->newSeries();
}

// Throws the old content away and makes it anew, so it may be called at any moment, several times
// for one question. Anything that must happen once per question needs its own guard, as the spoken
// prompt has with `m_spokenFor`.
void QuizView::rebuild()
{
    // The old content may be running the handler that asked for this.
    if (QWidget *old = m_scroll->takeWidget())
        old->deleteLater();
    m_content = new QWidget;
    m_content->setAutoFillBackground(false);
    auto *col = new QVBoxLayout(m_content);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(12);
    QuizSession &s = *m_session;
    UserDefaults *defaults = m_services.session.defaults;
    if (defaults) {
        auto *bar = new QuizOptionsBar(*defaults, s.mode() != 3, s.mode() == 1 || s.mode() == 4, m_content);
        connect(bar, &QuizOptionsBar::pickChanged, this, [this] { m_session->newSeries(); });
        // Queued, because the rebuild takes away the very bar that is emitting the signal.
        connect(bar, &QuizOptionsBar::optionsChanged, this, &QuizView::rebuild, Qt::QueuedConnection);
        col->addWidget(bar);
    }
    if (s.questions().isEmpty()) {
        if (s.mode() != 3 && m_services.dictionaryPending && m_services.dictionaryPending()) {
            // The retry belongs to this moment: it starts a new series only if the number is still
            // the same and there are still no questions. Otherwise a late timer would throw away a
            // series already begun.
            const quint64 shown = s.questionShown();
            QTimer::singleShot(kDictionaryRetryMs, this, [this, shown] {
                if (m_session->questionShown() == shown && m_session->questions().isEmpty())
                    m_session->newSeries();
            });
        }
        auto *msg = QuizLook::label(s.emptyMessage(), 13, QFont::Normal, m_content);
        msg->setObjectName(QStringLiteral("emptyMessage"));
        msg->setWordWrap(true);
        msg->setStyleSheet(QStringLiteral("color: palette(placeholder-text); padding-top: 20px;"));
        col->addWidget(msg);
    } else if (s.atEnd()) {
        col->addWidget(new QuizEnd(s.mode(), s.score(), int(s.questions().size()), s.missedComesBack(),
                                   [this] { m_session->newSeries(); }, m_content));
    } else {
        const QuizOptions o = s.options();
        QuizCardInput in;
        // The branches above have ruled out an empty series and its end, so there is a current
        // question to read.
        in.q = *s.current();
        in.mode = s.mode();
        in.answered = s.answered();
        in.waits = s.gradeWaits();
        // A question with no current word cannot be graded: the card is told so here, and
        // `handleKey` sends -1 for it on Space.
        in.canGrade = s.currentWord().has_value();
        in.examples = s.examples();
        in.selfGrade = o.selfGrade();
        // Only modes 1 and 4 let the user hide the context; elsewhere it is shown whatever the
        // option says.
        in.showContext = (s.mode() == 1 || s.mode() == 4) ? o.soundContext() : true;
        in.sentenceMeaning = s.sentenceMeaning();
        in.done = s.index();
        in.total = int(s.questions().size());
        in.pick = o.pick();
        in.keyset = o.keys();
        in.streak = m_services.streak ? m_services.streak() : 0;
        in.keptToday = m_services.keptToday ? m_services.keptToday() : 0;
        in.onAnswer = [this](int i) { m_session->answer(i); };
        in.onGrade = [this](int p) { m_session->grade(p); };
        in.speak = m_services.speak;
        in.setKeys = [this, defaults](const QString &keys) {
            QuizOptions(*defaults).setKeys(keys);
            // Put off to the event loop, so the card that called this is not replaced while its
            // own handler runs.
            QTimer::singleShot(0, this, &QuizView::rebuild);
        };
        col->addWidget(new QuizCard(in, m_content));
        // A listening question speaks by itself shortly after it shows.
        if ((s.mode() == 1 || s.mode() == 4) && m_spokenFor != s.questionShown()) {
            // Noted before the timer fires: the rebuild that follows the answer or a changed
            // option finds the same number and does not speak the question again.
            m_spokenFor = s.questionShown();
            QTimer::singleShot(kSoundPromptDelayMs, this, &QuizView::speakPrompt);
        }
    }
    if (const auto &ids = s.state().ids()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        auto *count = QuizLook::label(Loc::tf(QStringLiteral("Sur ta liste : %d mots"), {qint64(ids->size())}), 10,
                                      QFont::Normal, m_content);
        count->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
        row->addWidget(count);
        auto *all = new QPushButton(Loc::t(QStringLiteral("Tous mes mots")), m_content);
        all->setObjectName(QStringLiteral("allWords"));
        all->setFlat(true);
        all->setFocusPolicy(Qt::NoFocus);
        all->setCursor(Qt::PointingHandCursor);
        all->setStyleSheet(QStringLiteral("color: %1;").arg(QuizLook::accent().name()));
        // Queued, so that the button's click is over before the row it sits in can be replaced.
        connect(all, &QPushButton::clicked, this, [this] { m_session->allWords(); }, Qt::QueuedConnection);
        row->addWidget(all);
        row->addStretch(1);
        col->addLayout(row);
    }
    col->addStretch(1);
    m_scroll->setWidget(m_content);
    if (s.answered()) {
        showGrades();
        // Once the new content has its final size.
        QTimer::singleShot(0, this, &QuizView::showGrades);
    }
}

void QuizView::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // A new size moves the rows, so the place to scroll to is worked out again once this event is
    // done.
    QTimer::singleShot(0, this, &QuizView::showGrades);
}

// Scrolls to the first row start from which the bottom of the grade area still fits in the
// viewport. With a viewport of 400, row starts at 0, 60, 200 and 320, the verdict at 320 and the
// line of keys ending at 590, a start of at least 190 is needed: 200 is taken, and 200 to 600 is
// in view. When everything fits, the bound is negative and 0 wins, so nothing scrolls.
void QuizView::showGrades()
{
    QWidget *content = m_scroll->widget();
    // Also reached from timers, by which time the content may be new or its question no longer
    // answered.
    if (!content || !m_session->answered() || !content->layout())
        return;
    // Fresh content may not be laid out yet: this settles the positions read below.
    content->layout()->activate();
    // Gives the lowest edge among the named widgets that are visible, or -1 if there is none. They
    // are found by object name, so renaming one drops it from the sum without any error.
    const auto bottomOf = [content](const QStringList &names) {
        int bottom = -1;
        for (const QString &n : names)
            if (const auto *w = content->findChild<QWidget *>(n); w && w->isVisibleTo(content))
                bottom = std::max(bottom, w->mapTo(content, QPoint(0, w->height())).y());
        return bottom;
    };
    const int grades = bottomOf({QStringLiteral("grade0"), QStringLiteral("grade1"), QStringLiteral("grade2"),
                                 QStringLiteral("grade3"), QStringLiteral("next")});
    if (grades < 0)
        return;
    const int keys = bottomOf({QStringLiteral("keysMenu"), QStringLiteral("spaceGrade")});
    const auto *result = content->findChild<QWidget *>(QStringLiteral("quizResult"));
    // The rows that may come first in view: a row above them is scrolled
    // away whole, never cut across its text.
    QList<int> tops{0};
    for (const QWidget *box : {static_cast<const QWidget *>(content->findChild<QWidget *>(QStringLiteral("quizCard"))),
                               result}) {
        if (!box || !box->layout())
            continue;
        tops << box->mapTo(content, QPoint(0, 0)).y();
        for (int i = 0; i < box->layout()->count(); ++i)
            if (const QRect r = box->layout()->itemAt(i)->geometry(); r.isValid())
                tops << box->mapTo(content, r.topLeft()).y();
    }
    std::sort(tops.begin(), tops.end());
    const int room = m_scroll->viewport()->height();
    // The verdict stays in view when it can: the grade buttons with the
    // line of keys under them, else the buttons alone.
    const int verdict = result ? result->mapTo(content, QPoint(0, 0)).y() : grades;
    // Used when no row start suits either bottom: the buttons then touch the lower edge, even if
    // that cuts a row at the top.
    int top = std::max(0, grades - room);
    for (const int bottom : {keys, grades}) {
        const auto first = std::find_if(tops.cbegin(), tops.cend(), [&](int t) { return t >= bottom - room; });
        // `keys` is -1 when its line is absent. Without the test on `bottom`, that would match the
        // start at 0 and leave the buttons out of view.
        if (bottom >= 0 && first != tops.cend() && *first <= verdict) {
            top = *first;
            break;
        }
    }
    // A row near the end comes first in view only with room under the card.
    if (top + room > content->height())
        content->setMinimumHeight(top + room);
    m_scroll->verticalScrollBar()->setValue(top);
}

void QuizView::speakPrompt()
{
    // The timer may fire after the question has changed or gone, so the current one is looked up
    // afresh and may be null.
    const QuizQuestion *q = m_session->current();
    if (q && m_services.speak)
        m_services.speak(q->options.value(q->correct).speak, q->lang);
}

bool QuizView::eventFilter(QObject *watched, QEvent *e)
{
    // The filter sees the events of the whole application: the type is tested first, and a hidden
    // view takes no keys.
    if ((e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) || !isVisible())
        return QWidget::eventFilter(watched, e);
    const auto *target = qobject_cast<const QWidget *>(watched);
    // Seen at the focused widget, or at the window itself; the parents in
    // between a declined key passes through are not asked again.
    if (!target || target->window() != window()
        || (target != QApplication::focusWidget() && target != window()))
        return QWidget::eventFilter(watched, e);
    // The test is on the focused widget, not on the target: a key that a text field lets through
    // reaches the window next, and must not answer a question there.
    if (!isTextField(QApplication::focusWidget()))
        return handleKey(static_cast<QKeyEvent *>(e));
    return QWidget::eventFilter(watched, e);
}

// Returns true when the key is used up, which keeps it from the focused widget. The checks go from
// the state of the series to that of the question, so one key can mean different things: Space
// starts a new series at the end, does nothing before an answer and grades after it.
bool QuizView::handleKey(QKeyEvent *e)
{
    // Digits may come from the keypad, or need Shift as on a French AZERTY keyboard, so these two
    // modifiers are ignored.
    const Qt::KeyboardModifiers mods = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier)
        return false;
    if (e->type() == QEvent::KeyRelease) {
        // Some platforms send a release with each repeat; those do not free a key that is still
        // held down.
        if (!e->isAutoRepeat())
            m_heldAtAnswer.remove(e->key());
        return false;
    }
    QuizSession &s = *m_session;
    const QString text = e->text().toLower();
    const bool space = e->key() == Qt::Key_Space;
    if (s.questions().isEmpty() || (text.isEmpty() && !space))
        return false;
    // A held key repeats: only its first press counts.
    if (e->isAutoRepeat() || m_heldAtAnswer.contains(e->key()))
        return true;
    if (s.atEnd()) {
        if (!space)
            return false;
        s.newSeries();
        return true;
    }
    const QuizQuestion &q = *s.current();
    // Placed before the grade keys, so outside mode 2 "r" repeats the sound and is never a grade.
    if (text == u"r" && s.mode() != 2) {
        speakPrompt();
        return true;
    }
    if (!s.answered()) {
        bool ok = false;
        const int digit = text.toInt(&ok);
        // -2 stands for a key with no meaning here, -1 for an answer that picks no option. With
        // four options "3" gives index 2, while "5" is out of range and gives -1.
        int chosen = -2;
        if (ok && text.size() == 1 && digit >= 1 && digit <= q.options.size())
            chosen = digit - 1;
        else if (text == u"5" || text == u"0")
            chosen = -1;
        if (chosen == -2)
            return false;
        // The key that answered must be let go before it can grade.
        m_heldAtAnswer.insert(e->key());
        s.answer(chosen);
        return true;
    }
    const bool canGrade = s.currentWord().has_value();
    const bool selfGrade = canGrade && s.options().selfGrade();
    // Space takes the proposed grade even when the user grades by hand.
    if (space) {
        s.grade(canGrade ? s.proposedPosition() : -1);
        return true;
    }
    if (!selfGrade)
        return false;
    // The chosen key set is looked up first, and the digits 1 to 4 are the fallback: "3" gives
    // position 2 unless the set holds "3" elsewhere.
    int position = int(QuizOptions::keyList(s.options().keys()).indexOf(text));
    if (position < 0 && text.size() == 1 && text >= u"1" && text <= u"4")
        position = text.toInt() - 1;
    if (position < 0)
        return false;
    s.grade(position);
    return true;
}
