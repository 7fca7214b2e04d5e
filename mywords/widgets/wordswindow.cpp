/*
 * Keeps one window whose content follows an integer stored under kTabKey. open() and the segment
 * buttons write that integer, then followStoredTab() compares it with m_tab and lets showTab()
 * replace the content when they differ. A timer makes the same comparison while the window is
 * shown, which picks up values written elsewhere. setServices() has to come before the first
 * open(), since the window takes its store and speech at construction and keeps them.
 */
#include "wordswindow.h"

#include "loc.h"
#include "platform.h"
#include "userdefaults.h"
#include "wheelguard.h"
#include "wordstore.h"
#include "wordtableview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QStackedLayout>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

const QString kTabKey = QStringLiteral("myWordsTab");

struct Services
{
    WordStore *store = nullptr;
    WordDetailCard::Speak speak;
};
Services &services()
{
    static Services s;
    return s;
}
// The QPointer turns null if the window is destroyed, so instance() then returns nullptr and
// open() builds a new one.
QPointer<WordsWindow> &theWindow()
{
    static QPointer<WordsWindow> w;
    return w;
}

struct SegmentButton
{
    WordsSegments::Segment segment;
    const char16_t *emoji;
    const char16_t *label;
};
// In the order shown; each carries its stored tag.
constexpr SegmentButton kSegments[] = {
    {WordsSegments::Segment::AllWords, u"☆", u"Tous mes mots"},
    {WordsSegments::Segment::Review, u"🔁", u"Ruzera"},
    {WordsSegments::Segment::Seen, u"👁", u"Vus"},
    {WordsSegments::Segment::Chengyu, u"📜", u"Chengyu"},
    {WordsSegments::Segment::Highlights, u"📌", u"Surlignés"},
};

} // namespace

void WordsWindow::setServices(WordStore *store, WordDetailCard::Speak speak)
{
    services() = {store, std::move(speak)};
}

WordsWindow *WordsWindow::instance()
{
    return theWindow().data();
}

// Leaves 40 pixels free each way, up to the maximum: 1440 by 900 gives 1180 by 760, and 1024 by
// 700 gives 984 by 660. There is no lower bound here; resize() raises a smaller result to the
// window's minimum size.
QSize WordsWindow::firstSize(const QSize &visible)
{
    return {std::min(visible.width() - 40, kMaxWidth), std::min(visible.height() - 40, kMaxHeight)};
}

WordsWindow::WordsWindow(WordStore &store, WordDetailCard::Speak speak)
    : QWidget(nullptr, Qt::Window), m_store(store), m_speak(std::move(speak)), m_segments(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("wordsWindow"));
    WheelGuard::install();
    // The extra 20 make up for the 10-pixel margins on both sides.
    setMinimumSize(kMinWidth + 20, kMinHeight + 20);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("segments"));
    bar->setMaximumWidth(620);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const SegmentButton &s : kSegments) {
        auto *b = new QPushButton(QString::fromUtf16(s.emoji) + u' ' + Loc::t(QString::fromUtf16(s.label)), bar);
        b->setCheckable(true);
        b->setObjectName(QStringLiteral("segment%1").arg(int(s.segment)));
        // The button's id is the stored tag, not its place in the row: the second button has tag 2
        // and the fourth has tag 1.
        m_segments->addButton(b, int(s.segment));
        row->addWidget(b);
    }
    // One height for the whole bar: an emoji drawn from a taller fallback
    // font would otherwise make its segment stand out of the row.
    int height = 0;
    for (QAbstractButton *b : m_segments->buttons())
        height = std::max(height, b->sizeHint().height());
    for (QAbstractButton *b : m_segments->buttons())
        b->setFixedHeight(height);
    column->addWidget(bar, 0, Qt::AlignHCenter);
    m_stack = new QStackedLayout;
    column->addLayout(m_stack, 1);

    // idClicked comes from clicks and not from setChecked(), so showTab() can set the buttons
    // without writing the setting again.
    connect(m_segments, &QButtonGroup::idClicked, this, [](int tag) {
        Platform::get().defaults->setInteger(kTabKey, tag);
        if (WordsWindow *w = instance())
            w->followStoredTab();
    });
}

void WordsWindow::open(bool chengyu, bool review)
{
    // The review wins when both flags are set. The tab is stored first because followStoredTab()
    // below reads it back; if it is already shown, its content is kept.
    const int tab = review ? 2 : (chengyu ? 1 : 0);
    Platform::get().defaults->setInteger(kTabKey, tab);
    if (!theWindow()) {
        WordStore &store = services().store ? *services().store : WordStore::shared();
        auto *w = new WordsWindow(store, services().speak);
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect visible = screen->availableGeometry();
            w->resize(firstSize(visible.size()));
            // width() and height() are read after resize(), so a size raised to the minimum is
            // still centred.
            w->move(visible.center() - QPoint(w->width() / 2, w->height() / 2));
        }
        theWindow() = w;
    }
    WordsWindow *w = theWindow();
    w->setWindowTitle(QStringLiteral("☆ ") + Loc::t(QStringLiteral("Mes mots")));
    w->followStoredTab();
    w->show();
    w->raise();
    w->activateWindow();
}

void WordsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event also arrives when a minimised window is restored. Without this test a second
    // timer would start and the first one's id would be lost.
    if (!m_watch)
        m_watch = startTimer(kWatchMs);
}

void WordsWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Zero marks that no timer runs, which lets the next show event start one.
    if (m_watch)
        killTimer(std::exchange(m_watch, 0));
}

void WordsWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_watch)
        followStoredTab();
    else
        QWidget::timerEvent(event);
}

// Without the comparison the timer would rebuild the content four times a second and lose its
// state. m_tab starts at -1, a tag no segment has, so a stored 0 counts as a change too.
void WordsWindow::followStoredTab()
{
    const qint64 tab = Platform::get().defaults->integer(kTabKey);
    if (tab != m_tab)
        showTab(tab);
}

void WordsWindow::showTab(qint64 tab)
{
    // The raw value is kept even when unknown: a stored 7 shows the table once, and the next ticks
    // find it equal.
    m_tab = tab;
    const bool known = tab >= 0 && tab <= 4;
    // A value outside the segments shows the table, with no segment chosen.
    m_segments->setExclusive(false);
    // An exclusive group won't let its checked button be unchecked, so exclusivity is off during
    // this loop.
    for (QAbstractButton *b : m_segments->buttons())
        b->setChecked(known && m_segments->id(b) == tab);
    m_segments->setExclusive(true);

    // The content is built anew at each change of segment.
    if (m_content) {
        m_stack->removeWidget(m_content);
        m_content->deleteLater();
    }
    const auto segment = known ? WordsSegments::Segment(tab) : WordsSegments::Segment::AllWords;
    QWidget *content = segment == WordsSegments::Segment::AllWords ? new WordTableView(m_store, m_speak, this)
                                                                    : WordsSegments::make(segment, m_store, this);
    m_content = content;
    m_stack->addWidget(content);
    m_stack->setCurrentWidget(content);
}
