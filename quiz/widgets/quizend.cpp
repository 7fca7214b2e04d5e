/*
 * Builds the closing page of a series as one centred column: a score line led by the mode's emoji,
 * a note when there is one, and the button that asks for another series. The note and the emoji
 * come from static helpers that work on plain numbers, so they can be used without a widget.
 */
#include "quizend.h"

#include "loc.h"
#include "quizlook.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString QuizEnd::note(int score, int total, bool missedComesBack)
{
    // A full score comes first, so the flag is not looked at then; 0 out of 0 counts as full too.
    if (score == total)
        return Loc::t(QStringLiteral("Parfait !"));
    // The reminder only when a missed word was put back on the ladder: a
    // conversion, or a miss graded otherwise, comes back at no set time.
    if (missedComesBack)
        return Loc::t(QStringLiteral("Les mots ratés reviennent dans 10 min dans Ruzera."));
    return {};
}

QString QuizEnd::emoji(int mode)
{
    switch (mode) {
    case 1: return QStringLiteral("🔊");
    case 3: return QStringLiteral("🧮");
    case 4: return QStringLiteral("🧪");
    default: return QStringLiteral("🎯");
    }
}

QuizEnd::QuizEnd(int mode, int score, int total, bool missedComesBack, std::function<void()> again,
                 QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("quizEnd"));
    auto *col = new QVBoxLayout(this);
    col->setSpacing(10);
    col->setContentsMargins(0, 30, 0, 0);
    // Mode 3 with 7 right out of 10 reads "🧮 7 / 10".
    auto *s = QuizLook::label(QStringLiteral("%1 %2 / %3").arg(emoji(mode)).arg(score).arg(total), 34, QFont::Bold, this);
    s->setObjectName(QStringLiteral("score"));
    col->addWidget(s, 0, Qt::AlignHCenter);
    const QString n = note(score, total, missedComesBack);
    if (!n.isEmpty()) {
        auto *l = QuizLook::label(n, 13, QFont::Normal, this);
        l->setObjectName(QStringLiteral("endNote"));
        l->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
        col->addWidget(l, 0, Qt::AlignHCenter);
    }
    auto *b = new QPushButton(Loc::t(QStringLiteral("Encore une série")), this);
    b->setObjectName(QStringLiteral("again"));
    b->setFocusPolicy(Qt::NoFocus);
    b->setDefault(true);
    // `again` is called untested, so it must hold a function: calling an empty one throws.
    connect(b, &QPushButton::clicked, this, [again] { again(); });
    col->addWidget(b, 0, Qt::AlignHCenter);
    col->addStretch(1);
}
