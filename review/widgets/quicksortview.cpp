/*
 * Presents new words one at a time with three answers, by button or by key. The view holds no
 * sorting state: answers and undo go to `QuickSort`, whose `changed` signal leads to
 * `rebuildLater` and then to `rebuild`, which replaces the whole body from the current list.
 * Leaving, by Escape or by button, goes through `m_onDone`, which may be empty.
 */
#include "quicksortview.h"

#include "cardtranslator.h"
#include "loc.h"
#include "quicksort.h"
#include "reviewneighbours.h"
#include "reviewparts.h"
#include "shownword.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

QuickSortView::QuickSortView(QuickSort &sort, const ReviewNeighbours &neighbours, std::function<void()> onDone,
                             QWidget *parent)
    : QWidget(parent)
    , m_sort(sort)
    , m_neighbours(neighbours)
    , m_onDone(std::move(onDone))
{
    setObjectName(QStringLiteral("quickSort"));
    m_root = new QVBoxLayout(this);
    m_root->setContentsMargins(8, 8, 8, 8);
    // Connecting to `rebuildLater` rather than `rebuild` matters because the signal can come from
    // a click on a button that the rebuild discards.
    connect(&m_sort, &QuickSort::changed, this, &QuickSortView::rebuildLater);
    rebuild();
}

void QuickSortView::rebuildLater()
{
    // Several changes in one turn of the event loop lead to a single rebuild.
    if (m_pending)
        return;
    m_pending = true;
    // Passing `this` as context drops the call if the view is destroyed before the timer fires.
    QTimer::singleShot(0, this, [this] {
        // The flag is cleared first, so a change signalled during the rebuild can schedule another
        // one.
        m_pending = false;
        rebuild();
    });
}

bool QuickSortView::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is ignored so that digits typed on the numeric keypad count; with Ctrl, Alt
    // or Shift held the key is left to others.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // Escape counts as handled even without a callback, so it does not travel on to the parent.
    if (key == Qt::Key_Escape) {
        if (m_onDone)
            m_onDone();
        return true;
    }
    // Qt's digit codes are consecutive, so `Key_2 - Key_0` gives 2. The result is `answerKey`'s
    // own, and a refused digit is passed on like an unknown key.
    if (key >= Qt::Key_1 && key <= Qt::Key_3)
        return m_sort.answerKey(key - Qt::Key_0);
    return false;
}

void QuickSortView::keyPressEvent(QKeyEvent *event)
{
    // The base class ignores keys it does not use, which lets the parent widget receive them.
    if (!handleKey(event->key(), event->modifiers()))
        QWidget::keyPressEvent(event);
}

void QuickSortView::rebuild()
{
    if (m_body) {
        // Deletion waits for the event loop, so the old body is hidden at once to keep it from
        // showing beside the new one. Once deleted, it leaves the layout by itself.
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = new QWidget;
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    // The counter and the card use the same list, so the remaining count includes the word on the
    // card: with three new words it reads 3 while the first is shown.
    const QList<SavedWord> words = m_sort.newWords();
    const QColor secondary = ReviewParts::secondary(this);

    auto *header = new QHBoxLayout;
    header->addWidget(ReviewParts::label(QStringLiteral("⚡ ") + Loc::t(QStringLiteral("Tri éclair")), 20,
                                         ReviewParts::text(this), QFont::Bold));
    header->addWidget(ReviewParts::label(Loc::tf(QStringLiteral("%d triés · %d restants"),
                                                 {m_sort.sortedNow(), qint64(words.size())}),
                                         13, secondary, QFont::Normal, QStringLiteral("sortCounter")));
    header->addStretch(1);
    QPushButton *finish = ReviewParts::button(Loc::t(QStringLiteral("Terminer")), 13, QStringLiteral("finish"));
    connect(finish, &QPushButton::clicked, this, [this] {
        if (m_onDone)
            m_onDone();
    });
    header->addWidget(finish);
    column->addLayout(header);

    if (words.isEmpty()) {
        column->addWidget(ReviewParts::label(QStringLiteral("🎉 ") + Loc::t(QStringLiteral("Tous les nouveaux mots sont triés.")),
                                             20, ReviewParts::text(this), QFont::Bold, QStringLiteral("allSorted")));
        QPushButton *back = ReviewParts::button(Loc::t(QStringLiteral("Revenir à Ruzera")), 14,
                                                QStringLiteral("backToReview"), true);
        connect(back, &QPushButton::clicked, this, [this] {
            if (m_onDone)
                m_onDone();
        });
        column->addWidget(back, 0, Qt::AlignLeft);
        column->addStretch(1);
        // This branch returns early, so it has to add the body to the root layout itself, as the
        // last line does for the card.
        m_root->addWidget(m_body);
        return;
    }

    const SavedWord w = words.first();
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("sortCard"));
    // The selector names the card, which keeps the background and rounded corners off the labels
    // inside it.
    card->setStyleSheet(QStringLiteral("QWidget#sortCard { background: %1; border-radius: 14px; }")
                            .arg(ReviewParts::rgba(secondary, 0.13)));
    auto *cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 16, 16, 16);
    cardColumn->setSpacing(8);
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    top->addWidget(ReviewParts::label(w.word, 40, ReviewParts::text(this), QFont::DemiBold, QStringLiteral("sortWord")),
                   0, Qt::AlignBaseline);
    if (const QString reading = ShownWord::reading(w); !reading.isEmpty())
        top->addWidget(ReviewParts::label(reading, 18, secondary, QFont::Medium, QStringLiteral("sortReading")), 0,
                       Qt::AlignBaseline);
    // A count of 1 gets no badge; a count of 3 reads "★ × 3".
    if (w.hitCount() >= 2)
        top->addWidget(ReviewParts::label(QStringLiteral("★ × ") + QString::number(w.hitCount()), 13,
                                          QColor(0xe8, 0x89, 0x0c), QFont::DemiBold, QStringLiteral("stars")),
                       0, Qt::AlignBaseline);
    top->addStretch(1);
    auto *speaker = new QToolButton;
    speaker->setText(QStringLiteral("🔊"));
    speaker->setAutoRaise(true);
    // Without focus on click, the speaker does not take the keyboard away from the answer keys.
    speaker->setFocusPolicy(Qt::NoFocus);
    const ReviewNeighbours *n = &m_neighbours;
    // The word is captured by copy because the click comes after this method has returned. `speak`
    // is looked up at each click, and an empty one leaves the button without effect.
    connect(speaker, &QToolButton::clicked, this, [n, w] {
        if (n->speak)
            n->speak(w.word, w.lang);
    });
    top->addWidget(speaker);
    cardColumn->addLayout(top);
    if (!w.definition.isEmpty())
        cardColumn->addWidget(ReviewParts::wrapped(
            ShownWord::meaning(w, CardTranslator::cardMeaning(w, 0, w.definition,
                                                              CardTranslator::frenchChineseDictionary())),
            16,
            ReviewParts::text(this), QFont::Normal, QStringLiteral("sortMeaning")));
    // A word kept with itself as context would only be repeated, so that case is left out along
    // with the empty one.
    if (!w.context.isEmpty() && w.context != w.word)
        cardColumn->addWidget(ReviewParts::wrapped(w.context, 14, secondary, QFont::Normal, QStringLiteral("sortSentence")));
    column->addWidget(card);

    auto *answers = new QHBoxLayout;
    answers->setSpacing(10);
    answers->addStretch(1);
    // The titles are French source texts in UTF-8; they go through `Loc::t` in the loop, so each
    // rebuild uses the language then in force.
    const struct
    {
        QuickSort::Answer answer;
        const char *title;
        QColor colour;
    } choices[] = {{QuickSort::Answer::Known, "Je connais", QColor(Qt::blue)},
                   {QuickSort::Answer::ToLearn, "À apprendre", QColor(255, 165, 0)},
                   {QuickSort::Answer::Useless, "Pas utile", QColor(Qt::gray)}};
    for (const auto &c : choices) {
        // The number shown is the answer's enum value, not its place in the table, and it also
        // forms the object name: value 2 gives "sort2".
        const QString title = QString::number(int(c.answer)) + QStringLiteral("  ") + Loc::t(QString::fromUtf8(c.title));
        QPushButton *b = ReviewParts::button(title, 14, QStringLiteral("sort%1").arg(int(c.answer)));
        b->setStyleSheet(QStringLiteral("QPushButton { %1 padding: 8px 18px; }").arg(ReviewParts::tileStyle(c.colour, 10)));
        // `c` refers into a local array that is gone by the time of the click, so the answer is
        // copied out. The word is captured too, which ties the answer to the word shown rather
        // than to whichever is first in the list at that moment.
        const QuickSort::Answer a = c.answer;
        connect(b, &QPushButton::clicked, this, [this, w, a] { m_sort.answer(w, a); });
        answers->addWidget(b);
    }
    answers->addStretch(1);
    column->addLayout(answers);
    // The link appears only while there is a last answer, and names its word. The click passes no
    // word: `undo` works from the state `QuickSort` holds.
    if (const std::optional<SavedWord> &last = m_sort.last()) {
        QPushButton *undo = ReviewParts::link(QStringLiteral("↩︎ ") + Loc::t(QStringLiteral("Annuler")) + QStringLiteral(" : ")
                                                  + last->word,
                                              12, QStringLiteral("undoSort"));
        connect(undo, &QPushButton::clicked, this, [this] { m_sort.undo(); });
        column->addWidget(undo, 0, Qt::AlignLeft);
    }
    column->addWidget(ReviewParts::wrapped(QuickSort::explanation(), 11, secondary));
    column->addStretch(1);
    m_root->addWidget(m_body);
}
