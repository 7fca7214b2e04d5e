/*
 * Shows a small window at the top of the primary screen with a button that takes back recent
 * changes. show() moves the pending entries of the toast on screen into a new one, adds its own at
 * the end and starts a timer to close it; undo() empties the list, closes the window and runs what
 * has not expired. One shared pointer tells which toast is current.
 */
#include "undotoast.h"

#include "loc.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {
// Becomes null by itself when the toast is deleted, so current() cannot return a dangling pointer.
QPointer<UndoToast> &currentToast()
{
    static QPointer<UndoToast> toast;
    return toast;
}
} // namespace

UndoToast::UndoToast(const QString &text, QList<Undo> undos)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint
                           | Qt::WindowDoesNotAcceptFocus),
      m_text(text), m_undos(std::move(undos))
{
    setObjectName(QStringLiteral("undoToast"));
    setWindowTitle(QStringLiteral("Orlyn — ") + Loc::t(QStringLiteral("Annuler")));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("UndoToast { background: rgba(0,0,0,200); border-radius: 12px; }"
                                 "QLabel { color: white; font-size: 15pt; font-weight: 600; }"
                                 "QPushButton { color: white; font-size: 13pt; font-weight: 600; padding: 6px 14px;"
                                 " border: 1px solid rgba(255,255,255,150); border-radius: 8px; }"));
    // A QWidget subclass paints its style sheet's background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 8, 8, 8);
    layout->setSpacing(16);
    auto *label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText); // names the word taken away
    layout->addWidget(label);
    m_button = new QPushButton(Loc::t(QStringLiteral("Annuler")), this);
    m_button->setObjectName(QStringLiteral("undo"));
    m_button->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_button);
    connect(m_button, &QPushButton::clicked, this, &UndoToast::undo);
    adjustSize();
}

UndoToast *UndoToast::current()
{
    return currentToast().data();
}

UndoToast *UndoToast::show(const QString &text, std::function<void()> undo, double seconds)
{
    QList<Undo> undos;
    if (UndoToast *old = currentToast().data()) {
        // Its changes can still be taken back, each until its own end.
        undos = std::exchange(old->m_undos, {});
        old->close();
    }
    undos.removeIf([](const Undo &u) { return u.until.hasExpired() || !u.run; });
    // With the default time, a change at 0 s and one at 4 s share a toast that closes at 14 s: a
    // click at 9 s takes back both, a click at 12 s only the second.
    undos.append({std::move(undo), QDeadlineTimer(qint64(seconds * 1000))});
    auto *toast = new UndoToast(text, std::move(undos));
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect v = screen->availableGeometry();
        // QRect's centre falls one short on an even width: from 0 to 1919 it is 959, so 1 is
        // added, and a toast 400 wide starts at 760.
        toast->move(v.center().x() + 1 - toast->width() / 2, v.top() + 40);
    }
    currentToast() = toast;
    // Qualified, as the static show() hides the inherited one.
    toast->QWidget::show();
    QTimer::singleShot(qint64(seconds * 1000), toast, [toast] {
        if (currentToast() == toast)
            currentToast().clear();
        toast->close();
    });
    return toast;
}

bool UndoToast::undoCurrent()
{
    UndoToast *toast = current();
    if (!toast)
        return false;
    toast->undo();
    return true;
}

void UndoToast::undo()
{
    // Once only: a second click finds nothing left to undo.
    const QList<Undo> undos = std::exchange(m_undos, {});
    // Cleared before the entries run, so that current() no longer returns this closing toast while
    // they do.
    if (currentToast() == this)
        currentToast().clear();
    close();
    for (auto it = undos.crbegin(); it != undos.crend(); ++it)
        if (it->run && !it->until.hasExpired())
            it->run();
}
