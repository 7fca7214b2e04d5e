/*
 * Builds the whole quiz card in its constructor from one `QuizCardInput`: header, prompt, context
 * sentence, option tiles, then either the "don't know" button or the result, and a footer. The
 * static helpers choose the texts and the tile states. Whether the question is answered is read
 * only while building, so showing an answer takes a new card. Clicks change nothing here: they go
 * out through the `onAnswer` and `speak` callbacks.
 */
#include "quizcard.h"

#include "graphemes.h"
#include "keycap.h"
#include "loc.h"
#include "quizlook.h"
#include "quizmarkedsentence.h"
#include "quizresult.h"
#include "quizring.h"
#include "quiztile.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// In mode 1 the title depends on the prompt's length in graphemes: a single one asks for a
// character, two or more ask for a word. Any mode not tested here gets the meaning question.
QString QuizCard::promptTitle(int mode, const QString &prompt)
{
    if (mode == 4)
        return QStringLiteral("🔊 ") + Loc::t(QStringLiteral("Quel mot entends-tu ?"));
    if (mode == 3)
        return QStringLiteral("🧮 ") + Loc::t(QStringLiteral("Combien ça fait ?"));
    if (mode == 1)
        return Graphemes::count(prompt) < 2 ? QStringLiteral("🔊 ") + Loc::t(QStringLiteral("Quel caractère entends-tu ?"))
                                            : QStringLiteral("🔊 ") + Loc::t(QStringLiteral("Quel mot entends-tu ?"));
    return QStringLiteral("🎯 ") + Loc::t(QStringLiteral("Quel mot veut dire…"));
}

// Mode 3 has its own label whatever `pick` is. Otherwise, any pick but 1 and 2 falls back to
// spaced repetition.
QString QuizCard::pickLabel(int mode, int pick)
{
    if (mode == 3)
        return Loc::t(QStringLiteral("Unités et monnaies"));
    if (pick == 1)
        return Loc::t(QStringLiteral("Souvent gardés"));
    if (pick == 2)
        return Loc::t(QStringLiteral("Les plus fragiles"));
    return Loc::t(QStringLiteral("Répétition espacée"));
}

// The right tile is tested first, so it shows as right whatever was answered. With `correct` 2 and
// answer 0, tile 2 is Right, tile 0 Wrong and the others Neutral. An answer of -1 matches no tile,
// so none is Wrong.
int QuizCard::tileState(const QuizCardInput &in, int index)
{
    if (!in.answered)
        return QuizTile::Neutral;
    if (index == in.q.correct)
        return QuizTile::Right;
    return index == *in.answered ? QuizTile::Wrong : QuizTile::Neutral;
}

QuizCard::QuizCard(const QuizCardInput &in, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("quizCard"));
    // The rule names the card's object name, so the border and background stay off the labels
    // inside, which are its children and would otherwise pick them up.
    setStyleSheet(QStringLiteral("#quizCard { border-radius: 18px; border: 1px solid rgba(255,149,0,64);"
                                 " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 palette(window),"
                                 " stop:1 rgba(255,149,0,26)); }"));
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(20);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 20));
    setGraphicsEffect(shadow);
    auto *col = new QVBoxLayout(this);
    col->setSpacing(12);
    col->setContentsMargins(18, 18, 18, 18);
    // `correct` must be a valid index into the options. This is a reference into `in`, so the
    // click handlers below copy the text they need from it.
    const QuizOption &right = in.q.options.at(in.q.correct);

    // Header.
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    // Without a total there is no progress to show, and the titles take the full width.
    if (in.total >= 1)
        header->addWidget(new QuizRing(in.done, in.total, this));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = QuizLook::label(promptTitle(in.mode, in.q.prompt), 16, QFont::Bold, this);
    title->setObjectName(QStringLiteral("promptTitle"));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(QuizLook::accent().name()));
    titles->addWidget(title);
    auto *sub = new QHBoxLayout;
    sub->setSpacing(6);
    auto *pick = QuizLook::label(pickLabel(in.mode, in.pick), 12, QFont::Normal, this);
    pick->setObjectName(QStringLiteral("pickLabel"));
    pick->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
    sub->addWidget(pick);
    // A streak is shown from the second day on.
    if (in.streak >= 2) {
        auto *streak = QuizLook::label(QStringLiteral("· 🔥 ") + Loc::tf(QStringLiteral("%d jours d'affilée"), {in.streak}),
                                       12, QFont::Normal, this);
        streak->setObjectName(QStringLiteral("streak"));
        streak->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
        sub->addWidget(streak);
    }
    sub->addStretch(1);
    titles->addLayout(sub);
    header->addLayout(titles, 1);
    col->addLayout(header);

    // Prompt.
    const auto speak = in.speak;
    // A copy, like `speak`: the handlers run long after the constructor has returned, when `in`
    // may be gone.
    const QString lang = in.q.lang;
    // The sound modes show no prompt text, since reading it would give the answer away; the button
    // plays the right option again.
    if (in.mode == 1 || in.mode == 4) {
        auto *prompt = new QPushButton(this);
        prompt->setObjectName(QStringLiteral("soundPrompt"));
        // Without focus, a click on the button leaves the keyboard focus where it was. The other
        // buttons of the card do the same.
        prompt->setFocusPolicy(Qt::NoFocus);
        prompt->setText(QStringLiteral("🔊\n") + Loc::t(QStringLiteral("Réécouter")) + QStringLiteral(" · R"));
        prompt->setFont(QuizLook::font(12, QFont::DemiBold));
        const QColor a = QuizLook::accent();
        prompt->setStyleSheet(QStringLiteral("QPushButton { color: white; padding: 16px 34px; border-radius: 18px;"
                                             " background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %1,"
                                             " stop:1 rgba(%2,%3,%4,191)); }")
                                  .arg(a.name()).arg(a.red()).arg(a.green()).arg(a.blue()));
        const QString text = right.speak;
        // The button is also the connection's context, so the handler goes away with it. `speak`
        // may be left unset, and a click then does nothing.
        connect(prompt, &QPushButton::clicked, prompt, [speak, text, lang] {
            if (speak)
                speak(text, lang);
        });
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(prompt);
        row->addStretch(1);
        col->addLayout(row);
    } else if (in.mode == 3) {
        // Here the amount is shown in writing, so listening is only an extra, on a small button
        // beside it.
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->addStretch(1);
        auto *amount = QuizLook::label(in.q.prompt + QStringLiteral(" ≈ ?"), 30, QFont::Bold, this);
        amount->setObjectName(QStringLiteral("prompt"));
        row->addWidget(amount);
        auto *listen = new QToolButton(this);
        listen->setObjectName(QStringLiteral("listen"));
        listen->setFocusPolicy(Qt::NoFocus);
        listen->setAutoRaise(true);
        listen->setIcon(QuizLook::symbol(QStringLiteral("speaker-wave"), QuizLook::accent(), 16));
        listen->setIconSize(QSize(16, 16));
        listen->setToolTip(Loc::t(QStringLiteral("Écouter")) + QStringLiteral(" · R"));
        const QString text = right.speak;
        connect(listen, &QToolButton::clicked, listen, [speak, text, lang] {
            if (speak)
                speak(text, lang);
        });
        row->addWidget(listen);
        row->addStretch(1);
        col->addLayout(row);
    } else {
        auto *prompt = QuizLook::label(QStringLiteral("« ") + in.q.prompt + QStringLiteral(" »"), 26, QFont::Bold, this);
        prompt->setObjectName(QStringLiteral("prompt"));
        prompt->setAlignment(Qt::AlignCenter);
        prompt->setWordWrap(true);
        col->addWidget(prompt);
    }

    // The sentence needs both a context and the caller's consent through `showContext`.
    if (!in.q.context.isEmpty() && in.showContext) {
        bool kanaOrHan = false;
        // The range runs from hiragana to the end of the main Han block. One such character is
        // enough to give the whole sentence the larger size, 23 instead of 19, as dense characters
        // are harder to read small.
        for (const QChar ch : in.q.context)
            kanaOrHan = kanaOrHan || (ch.unicode() >= 0x3040 && ch.unicode() <= 0x9FFF);
        col->addWidget(QuizMarkedSentence::make(in.q.context, in.q.mark, kanaOrHan ? 23 : 19, true, this));
    }

    auto *tiles = new QHBoxLayout;
    tiles->setSpacing(10);
    for (int i = 0; i < in.q.options.size(); ++i) {
        // The tile is given its place in the options and its state for good; the same index comes
        // back through `answer` and is compared with `correct`.
        auto *tile = new QuizTile(i, in.q.options.at(i), in.mode, tileState(in, i), in.answered.has_value(), this);
        const auto onAnswer = in.onAnswer;
        connect(tile, &QuizTile::answer, tile, [onAnswer](int index) { onAnswer(index); });
        // Each tile sends its own text to be spoken, always in the question's language.
        connect(tile, &QuizTile::speak, tile, [speak, lang](const QString &text) {
            if (speak)
                speak(text, lang);
        });
        tiles->addWidget(tile);
    }
    col->addLayout(tiles);

    // Before the answer this place offers a way to give up; afterwards the result takes it.
    if (!in.answered) {
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        auto *dontKnow = new QPushButton(this);
        dontKnow->setObjectName(QStringLiteral("dontKnow"));
        dontKnow->setFocusPolicy(Qt::NoFocus);
        dontKnow->setStyleSheet(QStringLiteral("QPushButton { padding: 6px 12px; border-radius: 9px;"
                                               " border: 1px dashed rgba(%1,%2,%3,115); }")
                                    .arg(QuizLook::accent().red()).arg(QuizLook::accent().green())
                                    .arg(QuizLook::accent().blue()));
        auto *inner = new QHBoxLayout(dontKnow);
        inner->setSpacing(6);
        inner->setContentsMargins(12, 6, 12, 6);
        inner->addWidget(new KeyCap(QStringLiteral("5"), dontKnow));
        inner->addWidget(QuizLook::label(QStringLiteral("🤷 ") + Loc::t(QStringLiteral("Je ne sais pas du tout")), 13,
                                         QFont::Medium, dontKnow));
        // A push button sizes itself from its own text, which is empty here, and not from a layout
        // inside it. Without this minimum the key and label would be cut off.
        dontKnow->setMinimumSize(inner->sizeHint());
        const auto onAnswer = in.onAnswer;
        // -1 stands for no option: it counts as an answer, but never equals a tile's index.
        connect(dontKnow, &QPushButton::clicked, dontKnow, [onAnswer] { onAnswer(-1); });
        row->addWidget(dontKnow);
        row->addStretch(1);
        col->addLayout(row);
    } else {
        col->addWidget(new QuizResult(in, this));
    }

    auto *footer = new QHBoxLayout;
    // Tells who grades the answer, the user or the app, as `selfGrade` says.
    auto *who = QuizLook::label(in.selfGrade ? QStringLiteral("✍️ ") + Loc::t(QStringLiteral("Je note moi-même"))
                                             : QStringLiteral("🤖 ") + Loc::t(QStringLiteral("Orlyn note à ma place")),
                                12, QFont::Normal, this);
    who->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
    footer->addWidget(who);
    footer->addStretch(1);
    auto *today = QuizLook::label(QStringLiteral("★ ") + Loc::tf(QStringLiteral("%d mots aujourd'hui"), {in.keptToday}),
                                  12, QFont::DemiBold, this);
    today->setStyleSheet(QStringLiteral("color: rgb(255,149,0);"));
    footer->addWidget(today);
    col->addLayout(footer);
}
