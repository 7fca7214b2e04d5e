/*
 * Makes a frameless, transparent text view that looks like a label but still reacts to the words
 * under the pointer. The sentence is first written into a temporary document, in one or three
 * pieces, then handed to the view, whose height is fixed from the result.
 */
#include "quizmarkedsentence.h"

#include "hovertextview.h"
#include "quizlook.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

QWidget *QuizMarkedSentence::make(const QString &text, const QString &mark, double size, bool centred, QWidget *parent)
{
    HoverTextView::Flags flags;
    flags.tapWords = true;
    flags.hoverAlways = true;
    auto *view = new HoverTextView(flags, parent);
    view->setObjectName(QStringLiteral("markedSentence"));
    view->setFocusPolicy(Qt::NoFocus);
    view->setFrameShape(QFrame::NoFrame);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->viewport()->setAutoFillBackground(false);
    view->setStyleSheet(QStringLiteral("background: transparent;"));

    QTextDocument doc;
    QTextCursor c(&doc);
    QTextBlockFormat block;
    block.setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
    c.setBlockFormat(block);
    QTextCharFormat plain;
    plain.setFont(QuizLook::font(size));
    QColor ink = view->palette().color(QPalette::Text);
    ink.setAlphaF(0.85f);
    plain.setForeground(ink);
    // An empty mark would be found at 0, so it is sent to the plain branch. With "我喜欢茶" and "喜欢",
    // `at` is 1: "我" is plain, "喜欢" marked, and mid(3) gives "茶".
    const qsizetype at = mark.isEmpty() ? -1 : text.indexOf(mark);
    if (at < 0) {
        c.insertText(text, plain);
    } else {
        QTextCharFormat marked = plain;
        marked.setFont(QuizLook::font(size, QFont::Bold));
        marked.setForeground(QuizLook::accent());
        c.insertText(text.left(at), plain);
        c.insertText(mark, marked);
        c.insertText(text.mid(at + mark.size()), plain);
    }
    view->setRich(doc);
    // The height depends on where lines break, so a width must be set before it is read. With the
    // scroll bars off, this minimum is what keeps the text visible.
    view->document()->setTextWidth(480);
    view->setMinimumHeight(int(view->document()->size().height()) + 6);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    return view;
}
