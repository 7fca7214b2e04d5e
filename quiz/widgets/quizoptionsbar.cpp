/*
 * Reads the saved options once while building the bar, then writes each change straight back to
 * the defaults and, for some of them, emits a signal so that the owner can react. The controls sit
 * in one row, with a second row below that starts empty. A resize moves the self-grading box
 * between the two rows, and the width calculations give the same answer whichever row holds it, so
 * the bar does not flip back and forth.
 */
#include "quizoptionsbar.h"

#include "fitwidestrow.h"
#include "loc.h"
#include "quizlook.h"
#include "quizoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

QuizOptionsBar::QuizOptionsBar(UserDefaults &defaults, bool showPick, bool showContextToggle, QWidget *parent)
    : QWidget(parent)
{
    QuizOptions o(defaults);
    auto *lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    lines->addLayout(row);
    m_under = new QHBoxLayout;
    // The stretch comes first, so a box added later ends up on the right.
    m_under->addStretch(1);
    lines->addLayout(m_under);
    m_line = row;
    const QFont font = QuizLook::font(12.5);
    const auto box = [&](const QString &name, const QString &text, bool on, std::function<void(bool)> set) {
        auto *c = new QCheckBox(text, this);
        c->setObjectName(name);
        c->setFont(font);
        c->setFocusPolicy(Qt::NoFocus);
        // Set before the signal is connected; otherwise building the bar would write the stored
        // value back and could emit optionsChanged.
        c->setChecked(on);
        connect(c, &QCheckBox::toggled, this, [set](bool v) { set(v); });
        return c;
    };
    // The handlers outlive the local `o`, so they keep this pointer and make a new QuizOptions at
    // each change. The defaults must therefore live as long as the bar.
    UserDefaults *d = &defaults;
    if (showPick) {
        auto *pick = new QComboBox(this);
        pick->setObjectName(QStringLiteral("pick"));
        pick->setFont(font);
        pick->setFocusPolicy(Qt::NoFocus);
        pick->addItem(QStringLiteral("📅 ") + Loc::t(QStringLiteral("Répétition espacée")), 0);
        pick->addItem(QStringLiteral("★ ") + Loc::t(QStringLiteral("Souvent gardés")), 1);
        pick->addItem(QStringLiteral("🔴 ") + Loc::t(QStringLiteral("Les plus fragiles")), 2);
        fitWidestRow(pick);
        // The stored number is matched against the item's data, not its row; a value without an
        // item gives -1, which leaves nothing selected.
        pick->setCurrentIndex(pick->findData(o.pick()));
        pick->setToolTip(Loc::t(QStringLiteral("Répétition espacée : les mots à revoir aujourd'hui d'abord. Souvent "
                                               "gardés : ceux que tu croises souvent mais oublies.")));
        // `activated` comes only from the user's choice, so setting the index above saves nothing.
        // It also comes when the same entry is chosen again.
        connect(pick, &QComboBox::activated, this, [this, pick, d](int i) {
            QuizOptions(*d).setPick(pick->itemData(i).toInt());
            emit pickChanged();
        });
        row->addWidget(pick);
    }
    auto *speech = new QHBoxLayout;
    speech->setSpacing(8);
    // The two speech boxes only store their value: neither changes what is on screen, so no signal
    // follows.
    auto *word = box(QStringLiteral("speakWord"), QStringLiteral("🔊 ") + Loc::t(QStringLiteral("Son du mot")), o.speakOn(),
                     [d](bool v) { QuizOptions(*d).setSpeakOn(v); });
    auto *sentence = box(QStringLiteral("speakSentence"), QStringLiteral("💬 ") + Loc::t(QStringLiteral("La phrase")),
                         o.speakSentence(), [d](bool v) { QuizOptions(*d).setSpeakSentence(v); });
    auto *swap = new QToolButton(this);
    swap->setObjectName(QStringLiteral("swap"));
    swap->setAutoRaise(true);
    swap->setFocusPolicy(Qt::NoFocus);
    swap->setIcon(QuizLook::symbol(QStringLiteral("swap"), palette().color(QPalette::Text), 11));
    swap->setToolTip(Loc::t(QStringLiteral("Inverser l'ordre : le mot d'abord, ou la phrase d'abord")));
    // Only the stored order is turned round here. The boxes are placed once, in the constructor,
    // so the new order shows in a bar built afterwards.
    connect(swap, &QToolButton::clicked, this, [this, d] {
        QuizOptions(*d).setSentenceFirst(!QuizOptions(*d).sentenceFirst());
        emit optionsChanged();
    });
    if (o.sentenceFirst()) {
        speech->addWidget(sentence);
        speech->addWidget(swap);
        speech->addWidget(word);
    } else {
        speech->addWidget(word);
        speech->addWidget(swap);
        speech->addWidget(sentence);
    }
    row->addLayout(speech);
    if (showContextToggle) {
        auto *gap = box(QStringLiteral("soundContext"), QStringLiteral("📝 ") + Loc::t(QStringLiteral("Phrase à trou")),
                        o.soundContext(), [this, d](bool v) {
                            QuizOptions(*d).setSoundContext(v);
                            emit optionsChanged();
                        });
        gap->setToolTip(Loc::t(QStringLiteral("Montrer la phrase où tu as trouvé le mot, avec un trou à la place du "
                                              "caractère")));
        row->addWidget(gap);
    }
    row->addStretch(1);
    auto *self = box(QStringLiteral("selfGrade"), QStringLiteral("✍️ ") + Loc::t(QStringLiteral("Je note moi-même")),
                     o.selfGrade(), [this, d](bool v) {
                         QuizOptions(*d).setSelfGrade(v);
                         emit optionsChanged();
                     });
    self->setToolTip(Loc::t(QStringLiteral("Décoché : Orlyn note à ta place (juste = Bien, faux = À revoir) et tu "
                                           "passes au suivant d'une touche.")));
    // Last in the row, after the stretch: resizeEvent can take it out and append it again and it
    // returns to the same place.
    row->addWidget(self);
    m_selfGrade = self;
}

// The width the row needs with self-grading in it, even while that box is below. With a row of
// 500, a spacing of 14 and a box of 120 this is 634 in both states; without the addition it would
// drop to 500 once the box had moved, and the box would jump back at once.
int QuizOptionsBar::oneLineWidth() const
{
    const int line = m_line->minimumSize().width();
    return m_selfGradeUnder ? line + m_line->spacing() + m_selfGrade->minimumSizeHint().width() : line;
}

// Takes self-grading out of the width: in the example of 634, 634 - 14 - 120 gives 500. The
// layout's own hint would ask for the full line, and the parent's layout would then not make the
// bar narrow enough for the box to move. The box's own width is the lower limit, as it may have a
// row to itself.
QSize QuizOptionsBar::minimumSizeHint() const
{
    const int withoutSelfGrade = m_selfGradeUnder ? m_line->minimumSize().width()
                                                  : oneLineWidth() - m_line->spacing()
                                                        - m_selfGrade->minimumSizeHint().width();
    return {std::max(withoutSelfGrade, m_selfGrade->minimumSizeHint().width()), QWidget::minimumSizeHint().height()};
}

void QuizOptionsBar::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // In modes with the gap sentence the line is wider than the smallest
    // words window: self-grading then goes under it, on the right.
    const bool under = width() < oneLineWidth();
    // Moving the box starts a new layout pass, so nothing is touched unless the state really
    // changes.
    if (under == m_selfGradeUnder)
        return;
    m_selfGradeUnder = under;
    (under ? m_line : m_under)->removeWidget(m_selfGrade);
    (under ? m_under : m_line)->addWidget(m_selfGrade);
}
