/*
 * Builds a quit menu and an edit menu once, then filters the application's events to hang their
 * actions on windows as they appear. A triggered edit action looks up the focused widget at that
 * moment and calls its slot by name. The menus own the actions; the windows only share them.
 */
#include "mainmenu.h"

#include "loc.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

namespace {

// The focused field's own slot of that name, when it has one.
void sendToFocus(const char *slot)
{
    if (QWidget *w = QApplication::focusWidget(); w && w->metaObject()->indexOfSlot(slot) >= 0) {
        // The lookup above needs the full signature, the call only the bare name: "undo()" is cut
        // at the parenthesis to "undo".
        const QByteArray name(slot);
        QMetaObject::invokeMethod(w, name.left(name.indexOf('(')).constData());
    }
}

} // namespace

MainMenu::MainMenu(std::function<void()> quit, QObject *parent)
    : QObject(parent), m_app(std::make_unique<QMenu>()), m_edit(std::make_unique<QMenu>(QStringLiteral("Édition")))
{
    QAction *q = m_app->addAction(Loc::t(QStringLiteral("Quitter Orlyn")));
    q->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(q, &QAction::triggered, this, [quit] {
        if (quit)
            quit();
    });

    struct Command
    {
        const char *title;
        const char *slot;
        QKeySequence keys;
    };
    const Command commands[] = {
        {"Annuler", "undo()", QKeySequence(QStringLiteral("Ctrl+Z"))},
        {nullptr, nullptr, {}},
        {"Couper", "cut()", QKeySequence(QStringLiteral("Ctrl+X"))},
        {"Copier", "copy()", QKeySequence(QStringLiteral("Ctrl+C"))},
        {"Coller", "paste()", QKeySequence(QStringLiteral("Ctrl+V"))},
        {"Tout sélectionner", "selectAll()", QKeySequence(QStringLiteral("Ctrl+A"))},
    };
    for (const Command &c : commands) {
        if (!c.title) {
            m_edit->addSeparator();
            continue;
        }
        // The edit commands have their own context: "Annuler" is Undo here,
        // Cancel on a button.
        QAction *a = m_edit->addAction(Loc::t(QString::fromUtf8(c.title), QStringLiteral("EditMenu")));
        a->setShortcut(c.keys);
        // Only the pointer is captured: it names a string literal, which outlives the local table.
        connect(a, &QAction::triggered, this, [slot = c.slot] { sendToFocus(slot); });
    }
    if (qApp)
        qApp->installEventFilter(this);
}

MainMenu::~MainMenu() = default;

QList<QAction *> MainMenu::commands() const
{
    // Quit comes first; eventFilter tests for that action alone to tell whether a window has the
    // set.
    QList<QAction *> all = m_app->actions();
    for (QAction *a : m_edit->actions())
        if (!a->isSeparator())
            all << a;
    return all;
}

bool MainMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // Popups and tooltips have other types and get nothing. A window hidden and shown again
        // already holds the quit action, so nothing is added twice.
        const Qt::WindowType type = w->windowType();
        // A text field's own key handling comes first; these commands reach
        // only what the field does not take.
        if (w->isWindow() && (type == Qt::Window || type == Qt::Dialog) && !w->actions().contains(m_app->actions().first()))
            w->addActions(commands());
    }
    // The event goes on to its widget.
    return false;
}
