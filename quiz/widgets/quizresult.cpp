/*
 * Shows what follows an answer, from top to bottom: the verdict, the right answer if it was
 * missed, other examples, the sentence with its meaning, and the way on. The verdict text comes
 * from a static helper, which uses isNear to tell a close miss from a plain one. The last part has
 * two forms built around the same proposed grade: a row of grade buttons when the user grades, or
 * a single button that reports the grade itself. Either way the choice leaves through onGrade, and
 * this widget stores nothing.
 */
#include "quizresult.h"

#include "hovertextview.h"
#include "keycap.h"
#include "loc.h"
#include "quizgloss.h"
#include "quizgrade.h"
#include "quizlook.h"
#include "quizmarkedsentence.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// `keys` is the value that is compared with the current setting and handed to setKeys; `label` is
// only what the menu shows.
struct KeySet
{
    QString keys;
    QString label;
};

const QList<KeySet> &keySets()
{
    static const QList<KeySet> s{{QStringLiteral("cvbn"), QStringLiteral("C V B N")},
                                 {QStringLiteral("1234"), QStringLiteral("1 2 3 4")},
                                 {QStringLiteral("jkl;"), QStringLiteral("J K L ;")},
                                 {QStringLiteral("asdf"), QStringLiteral("A S D F")}};
    return s;
}

// One grade button, with its content laid out inside it: the key and the grade's name above, the
// wait below. `index` picks the colour and the name, so it must be within both lists.
QWidget *gradeButton(int index, const QString &key, const QString &wait, bool proposed, std::function<void()> action,
                     QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QStringLiteral("grade%1").arg(index));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFlat(true);
    const QColor tint = QuizGrade::colors().at(index);
    // The proposed grade gets a stronger fill and a visible border. The others keep a transparent
    // border of the same width, so all the buttons line up.
    b->setStyleSheet(QStringLiteral("QPushButton { background: rgba(%1,%2,%3,%4); border: 1.5px solid %5;"
                                    " border-radius: 8px; padding: 6px 8px; }")
                         .arg(tint.red()).arg(tint.green()).arg(tint.blue())
                         .arg(proposed ? 66 : 31)
                         .arg(proposed ? tint.name() : QStringLiteral("transparent")));
    // Lets other code read which grade is proposed without looking into the style sheet.
    b->setProperty("proposed", proposed);
    auto *col = new QVBoxLayout(b);
    col->setSpacing(3);
    col->setContentsMargins(8, 6, 8, 6);
    auto *top = new QHBoxLayout;
    top->setSpacing(6);
    // Anything but a single character falls back to the grade's number, so an empty key on the
    // first button shows 1.
    const QString shown = key.size() == 1 ? key : QString::number(index + 1);
    top->addStretch(1);
    top->addWidget(new KeyCap(shown.toUpper(), b));
    top->addWidget(QuizLook::label(QuizGrade::labels().at(index), 13, QFont::DemiBold, b));
    top->addStretch(1);
    col->addLayout(top);
    auto *w = QuizLook::label(wait, 11, QFont::Normal, b);
    w->setObjectName(QStringLiteral("wait"));
    w->setAlignment(Qt::AlignCenter);
    w->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
    col->addWidget(w);
    // Room for its key, its label and its wait: the button's own hint knows
    // nothing of what its layout holds.
    b->setMinimumSize(col->sizeHint().expandedTo(QSize(104, 0)));
    QObject::connect(b, &QPushButton::clicked, b, std::move(action));
    return b;
}

// Lower case, without tone marks, accents or spaces.
QString bare(const QString &s)
{
    QString out;
    // Decomposing splits a letter from its marks, which are then dropped: "Nǐ hǎo" becomes
    // "nihao". The two dots of "ü" go as well, so "lǜ" and "lù" both give "lu".
    for (const QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing && !c.isSpace())
            out += c.toLower();
    return out;
}

// The number of single-character insertions, deletions and replacements that turn `a` into `b`,
// kept in one row instead of a full table. After step i, row[j] is the distance between the first
// i characters of `a` and the first j of `b`. "chat" and "chut" give 1.
int editDistance(const QString &a, const QString &b)
{
    QList<int> row(b.size() + 1);
    // From an empty `a`, reaching j characters takes j insertions.
    for (int j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        // `diagonal` holds the previous row's value at j - 1, which the loop is about to
        // overwrite. That is why `up` is saved before row[j] changes.
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= b.size(); ++j) {
            const int up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

bool isHan(QChar c)
{
    return c.script() == QChar::Script_Han;
}

} // namespace

// Tells whether a wrong choice deserves "almost". A shared Han character is enough, then the same
// sound without tones; spelling is compared only when the choice has no Han characters.
bool QuizResult::isNear(const QuizOption &chosen, const QuizOption &right)
{
    bool han = false;
    for (const QChar c : chosen.text) {
        if (!isHan(c))
            continue;
        han = true;
        if (right.text.contains(c))
            return true;
    }
    // Tones are ignored: "mǎi" and "mài" both become "mai" and count as near. Two options without
    // pinyin must not match on emptiness, hence the first test.
    const QString sound = bare(chosen.pinyin);
    if (!sound.isEmpty() && sound == bare(right.pinyin))
        return true;
    // Edit distance means nothing for such short words: "茶" and "水" are one replacement apart and
    // would pass.
    if (han)
        return false;
    const QString a = bare(chosen.text);
    const QString b = bare(right.text);
    // One slip is allowed, or a quarter of the right answer's length if that is more: 10 letters
    // allow 2. Without the test on `a`, an empty choice would pass against a one-letter answer.
    return !a.isEmpty() && editDistance(a, b) <= std::max<qsizetype>(1, b.size() / 4);
}

QString QuizResult::verdict(const QuizCardInput &in)
{
    if (isRight(in))
        return QStringLiteral("✓ ") + Loc::t(QStringLiteral("Bravo !")) + u' ' + in.q.explain;
    // No answer becomes -1 and takes the same path as an index outside the options: the user did
    // not know, so no option is named.
    const int chosen = in.answered.value_or(-1);
    if (chosen < 0 || chosen >= in.q.options.size())
        return QStringLiteral("🤷 ") + Loc::t(QStringLiteral("Pas grave, la voilà :"));
    const QuizOption &o = in.q.options.at(chosen);
    // The range is tested before at(), which must not be given an index outside the list. With no
    // valid right option the miss is simply not near.
    const bool near = in.q.correct >= 0 && in.q.correct < in.q.options.size()
                      && isNear(o, in.q.options.at(in.q.correct));
    QString v = (near ? Loc::t(QStringLiteral("Presque !")) : QStringLiteral("✗ ") + Loc::t(QStringLiteral("Non :")))
                + u' ' + o.text;
    // Left out when it would only repeat the text. A full line reads "✗ Non : 茶 chá = thé", and a
    // near miss has no "✗".
    if (!o.pinyin.isEmpty() && o.pinyin != o.text)
        v += u' ' + o.pinyin;
    if (!o.meaning.isEmpty())
        v += QStringLiteral(" = ") + o.meaning;
    return v;
}

QuizResult::QuizResult(const QuizCardInput &in, QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("quizResult"));
    const bool right = isRight(in);
    // The selector names this frame, so the labels and buttons inside do not take the background
    // too.
    setStyleSheet(QStringLiteral("#quizResult { background: %1; border-radius: 10px; }")
                      .arg(right ? QStringLiteral("rgba(52,199,89,26)") : QStringLiteral("rgba(255,59,48,26)")));
    auto *col = new QVBoxLayout(this);
    col->setSpacing(10);
    col->setContentsMargins(12, 12, 12, 12);

    auto *v = QuizLook::label(verdict(in), 14, right ? QFont::DemiBold : QFont::Normal, this);
    v->setObjectName(QStringLiteral("verdict"));
    v->setWordWrap(true);
    col->addWidget(v);
    // A right verdict already ends with the explanation, so this line is needed only after a miss.
    if (!right) {
        auto *line = QuizLook::label(Loc::t(QStringLiteral("La bonne réponse :")) + u' ' + in.q.explain, 14,
                                     QFont::DemiBold, this);
        line->setObjectName(QStringLiteral("answerLine"));
        line->setWordWrap(true);
        col->addWidget(line);
    }

    if (!in.examples.isEmpty()) {
        auto *row = new QHBoxLayout;
        row->setSpacing(12);
        auto *also = QuizLook::label(Loc::t(QStringLiteral("Aussi :")), 12, QFont::Normal, this);
        also->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
        row->addWidget(also);
        for (const QuizExample &e : in.examples) {
            // The scroll marks words of exactly four characters; the gloss is added only when
            // there is one.
            QString text = (e.word.size() == 4 ? QStringLiteral("📜 ") : QString()) + e.word + u' ' + e.pinyin;
            // Cut as the tiles' glosses are: two examples share one line.
            if (!e.gloss.isEmpty())
                text += QStringLiteral(" · ") + QuizGloss::shortGloss(e.gloss, 28);
            auto *b = new QPushButton(text, this);
            b->setObjectName(QStringLiteral("example"));
            b->setFlat(true);
            b->setFocusPolicy(Qt::NoFocus);
            b->setToolTip(Loc::t(QStringLiteral("Écouter")));
            b->setIcon(QuizLook::symbol(QStringLiteral("speaker-wave"), QuizLook::secondary(this), 11));
            // Puts the speaker icon after the text instead of before it.
            b->setLayoutDirection(Qt::RightToLeft);
            // The click may come long after `in` is gone, so the callback and the word are copied.
            // An empty `speak` makes the click do nothing.
            const auto speak = in.speak;
            const QString word = e.word;
            QObject::connect(b, &QPushButton::clicked, b, [speak, word] {
                if (speak)
                    speak(word, QStringLiteral("zh"));
            });
            row->addWidget(b);
        }
        row->addStretch(1);
        col->addLayout(row);
    }

    const QuizOption &rightOption = in.q.options.at(in.q.correct);
    // Skipped when the sentence is just what the right option speaks, as the box would add nothing
    // new.
    if (!in.q.sentence.isEmpty() && in.q.sentence != rightOption.speak) {
        auto *box = new QFrame(this);
        box->setObjectName(QStringLiteral("sentenceBox"));
        box->setStyleSheet(QStringLiteral("#sentenceBox { background: rgba(128,128,128,10); border-radius: 8px; }"));
        auto *bcol = new QVBoxLayout(box);
        bcol->setSpacing(3);
        bcol->setContentsMargins(8, 8, 8, 8);
        bcol->addWidget(QuizMarkedSentence::make(in.q.sentence, rightOption.text, 17, false, box));
        // "…" stands in while no meaning is set; one that is set but empty shows as an empty line.
        auto *meaning = QuizLook::label(in.sentenceMeaning.value_or(QStringLiteral("…")), 13, QFont::Normal, box);
        meaning->setObjectName(QStringLiteral("sentenceMeaning"));
        meaning->setWordWrap(true);
        meaning->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
        bcol->addWidget(meaning);
        col->addWidget(box);
    }

    // Worked out before the branch because both forms use it: as the highlighted button and the
    // Space hint, or as the grade noted and sent.
    const int prop = proposed(in);
    if (selfGrading(in)) {
        auto *head = QuizLook::label(Loc::t(QStringLiteral("Je m'en souvenais :")), 12, QFont::Normal, this);
        head->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
        col->addWidget(head, 0, Qt::AlignHCenter);
        auto *row = new QHBoxLayout;
        row->setSpacing(10);
        row->addStretch(1);
        // There must be a key for each grade, since at() is used below. The waits may be fewer:
        // value() gives an empty text for a missing one.
        const QStringList keys = QuizOptions::keyList(in.keyset);
        for (int i = 0; i < QuizGrade::kCount; ++i) {
            const auto onGrade = in.onGrade;
            row->addWidget(gradeButton(i, keys.at(i), in.waits.value(i), i == prop, [onGrade, i] { onGrade(i); }, this));
        }
        row->addStretch(1);
        col->addLayout(row);
        auto *keysLine = new QHBoxLayout;
        keysLine->setSpacing(5);
        keysLine->addStretch(1);
        keysLine->addWidget(new KeyCap(Loc::t(QStringLiteral("Espace")), this));
        auto *eq = QuizLook::label(QStringLiteral("= ") + QuizGrade::labels().at(prop), 11.5, QFont::Normal, this);
        eq->setObjectName(QStringLiteral("spaceGrade"));
        eq->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
        keysLine->addWidget(eq);
        keysLine->addWidget(QuizLook::label(QStringLiteral("·"), 11.5, QFont::Normal, this));
        auto *menuButton = new QToolButton(this);
        menuButton->setObjectName(QStringLiteral("keysMenu"));
        menuButton->setFocusPolicy(Qt::NoFocus);
        menuButton->setAutoRaise(true);
        menuButton->setPopupMode(QToolButton::InstantPopup);
        menuButton->setText(QStringLiteral("⌨︎ ") + Loc::t(QStringLiteral("Touches")));
        menuButton->setFont(QuizLook::font(11.5));
        menuButton->setToolTip(
            Loc::t(QStringLiteral("Touches de réponse, comme dans Anki (les chiffres 1 à 4 marchent toujours)")));
        // setMenu does not take ownership, so the button is made the menu's parent and deletes it.
        auto *menu = new QMenu(menuButton);
        for (const KeySet &k : keySets()) {
            // Unticked entries start with spaces instead, to keep the labels roughly in line.
            const QString title = (k.keys == in.keyset ? QStringLiteral("✓ ") : QStringLiteral("    ")) + k.label;
            const auto setKeys = in.setKeys;
            const QString keysText = k.keys;
            menu->addAction(title, menu, [setKeys, keysText] {
                if (setKeys)
                    setKeys(keysText);
            });
        }
        menuButton->setMenu(menu);
        keysLine->addWidget(menuButton);
        keysLine->addStretch(1);
        col->addLayout(keysLine);
    } else {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        // Says which grade the button will send. If grading is not possible there is nothing to
        // announce and only the button remains.
        if (in.canGrade) {
            auto *noted = QuizLook::label(Loc::t(QStringLiteral("Noté :")) + u' ' + QuizGrade::labels().at(prop)
                                              + QStringLiteral(" · ") + in.waits.value(prop),
                                          11.5, QFont::Normal, this);
            noted->setObjectName(QStringLiteral("noted"));
            noted->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
            row->addWidget(noted);
        }
        row->addStretch(1);
        auto *next = new QPushButton(Loc::t(QStringLiteral("Suivant")) + QStringLiteral(" · ")
                                         + Loc::t(QStringLiteral("Espace")),
                                     this);
        next->setObjectName(QStringLiteral("next"));
        next->setFocusPolicy(Qt::NoFocus);
        next->setDefault(true);
        const auto onGrade = in.onGrade;
        // -1 tells the receiver to move on without a grade. The value is fixed now, so a click
        // sends just what the line above announced.
        const int value = in.canGrade ? prop : -1;
        QObject::connect(next, &QPushButton::clicked, next, [onGrade, value] { onGrade(value); });
        row->addWidget(next);
        col->addLayout(row);
    }
}
