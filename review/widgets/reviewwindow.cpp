/*
 * Keeps one review window for the whole program and brings it forward on request. open() builds it
 * on first use, then shows it and hands keyboard focus to the view inside the scroll area.
 * current() reads the same pointer without creating anything, so it can return null.
 */
#include "reviewwindow.h"

#include "desktopreviewservices.h"
#include "loc.h"
#include "platform.h"
#include "reviewsession.h"
#include "reviewview.h"
#include "wordstore.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QPointer<ReviewWindow> &instance()
{
    // QPointer clears itself when the window is destroyed, so the next open() builds a new one.
    static QPointer<ReviewWindow> window;
    return window;
}

} // namespace

ReviewWindow::ReviewWindow(const ReviewNeighbours &neighbours)
{
    setObjectName(QStringLiteral("reviewWindow"));
    setWindowTitle(QStringLiteral("Ruzera"));
    // The translation server and the AI live as long as the program.
    static ServerSentenceTranslator translator;
    static GrammarReviewAI ai;
    m_view = new ReviewView(WordStore::shared(), *Platform::get().clock, translator, ai, neighbours);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_view);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(scroll);
    resize(820, 640);
}

ReviewWindow *ReviewWindow::open(const ReviewNeighbours &neighbours)
{
    if (!instance())
        instance() = new ReviewWindow(neighbours);
    ReviewWindow *w = instance();
    // Must be tested before show(): a window already visible gets no new show event, so the
    // session is told here.
    if (w->isVisible())
        w->m_view->session().appear(); // shown again: counted and filters checked as at each opening
    w->show();
    w->raise();
    w->activateWindow();
    w->m_view->setFocus(Qt::ActiveWindowFocusReason);
    return w;
}

ReviewWindow *ReviewWindow::current()
{
    return instance();
}
