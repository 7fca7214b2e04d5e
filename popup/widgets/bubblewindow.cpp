#include "bubblewindow.h"

#include "bubblepopover.h"
#include "bubblewindows.h"
#include "panelgeometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <algorithm>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {
// How long a bubble shown may go unpainted before it counts as painted. A
// window the display never exposes (on another desktop, under a full-screen
// one, unmapped by the window manager) is never painted, and the work put
// off until the bubble is seen would wait for ever; a bubble exposed paints
// within some tens of milliseconds, a few hundred on a loaded machine.
constexpr qint64 kPaintPatienceMs = 1500;

double firstScreenHeight()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.isEmpty() ? 0 : screens.first()->geometry().height();
}
}

BubbleWindow::BubbleWindow(QWidget *content, double strip, const PanelLook &look)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_content(nullptr),
      m_scroll(new QScrollArea(this)), m_strip(strip), m_look(look)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    // Each window made sends its icon to the display at every size the icon
    // has: the program's, 256 px, would be converted and sent (a quarter of a
    // megabyte) on the path of every bubble. A bubble stays out of task lists;
    // a small picture of the same icon is all a desktop would show of it.
    if (const QIcon icon = QApplication::windowIcon(); !icon.isNull())
        setWindowIcon(QIcon(icon.pixmap(QSize(kIconPixels, kIconPixels))));
    if (m_look.translucent())
        setAttribute(Qt::WA_TranslucentBackground);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(int(std::lround(strip)));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The content keeps its own height (never squeezed into the viewport)
    // and takes the viewport's width: taller content scrolls.
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setAutoFillBackground(false);
    setContent(content);
    // A content without a layout of its own reports a new size to its parent.
    m_scroll->viewport()->installEventFilter(this);
    layout->addWidget(m_scroll, 1);
    // Shown without the focus; a click anywhere in it gives it the focus, so
    // that Escape then reaches it.
    qApp->installEventFilter(this);
    connect(this, &BubbleWindow::escaped, this, [this] { BubbleWindows::shared().remove(this); });
}

void BubbleWindow::setContent(QWidget *content)
{
    dropContent();
    shownHeight = 0;
    wordRect.reset();
    m_content = content;
    if (!content)
        return;
    m_scroll->setWidget(content);
    content->setAutoFillBackground(false);
    content->installEventFilter(this);
}

void BubbleWindow::dropContent()
{
    QWidget *old = std::exchange(m_content, nullptr);
    if (!old)
        return;
    old->removeEventFilter(this);
    if (m_scroll->widget() == old)
        m_scroll->takeWidget();
    old->hide();
    old->deleteLater();
}

void BubbleWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The small card opened from a row of the bubble shows a word that is no
    // longer on screen.
    BubblePopover::closeWithin(this);
    if (!BubbleWindows::shared().keepClosed(this))
        return; // gone, as the panel deletes itself once closed
    // Kept for the next bubble: only hidden, since a window closed through
    // the toolkit loses its window on the display, which the next bubble
    // would then make again.
    event->ignore();
    hide();
}

void BubbleWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_painted = false;
    m_shownAt.start();
    // The widget hears of its showing before its window is on screen; those
    // who follow the bubble need the window visible, so they hear it from
    // the window itself, each time it comes back on screen.
    QWindow *window = windowHandle();
    if (m_followsWindow || !window)
        return;
    m_followsWindow = true;
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            BubbleWindows::panelShown(this);
    });
}

QSizeF BubbleWindow::fittingSize() const
{
    if (!m_content)
        return {};
    const QSize hint = m_content->sizeHint().expandedTo(m_content->minimumSizeHint());
    const int w = std::clamp(hint.width(), m_content->minimumWidth(), m_content->maximumWidth());
    const int h = m_content->hasHeightForWidth() ? m_content->heightForWidth(w) : hint.height();
    return QSizeF(w, std::max(h, 0));
}

double BubbleWindow::leastHeight() const
{
    return std::max(minimumHeight(), minimumSizeHint().height());
}

double BubbleWindow::scrollerAllowance() const
{
    return m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
}

void BubbleWindow::fitToContent()
{
    const double P = firstScreenHeight();
    PanelGeometry::FitInput in;
    in.frame = PanelGeometry::fromWindow(QRectF(geometry()), P);
    in.fitting = fittingSize();
    in.shownHeight = shownHeight;
    in.strip = m_strip;
    in.limits = {minHeight, maxHeight};
    in.scroller = scrollerAllowance();
    in.least = leastHeight();
    if (QScreen *s = screen())
        in.visible = PanelGeometry::fromWindow(QRectF(s->availableGeometry()), P);
    if (wordRect)
        in.word = PanelGeometry::fromWindow(*wordRect, P);
    const std::optional<QRectF> frame = PanelGeometry::fitToContent(in);
    if (!frame)
        return;
    setGeometry(PanelGeometry::toWindow(*frame, P).toRect());
}

std::function<void()> BubbleWindow::refitter(BubbleWindow *panel)
{
    return [weak = QPointer<BubbleWindow>(panel)] {
        if (weak && weak->isVisible())
            weak->fitToContent();
    };
}

bool BubbleWindow::awaitsPaint() const
{
    return isVisible() && !m_painted && !m_shownAt.hasExpired(kPaintPatienceMs);
}

void BubbleWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit escaped();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BubbleWindow::paintEvent(QPaintEvent *)
{
    m_painted = true;
    QPainter p(this);
    QColor fill = m_look.background.isValid() ? m_look.background : palette().color(QPalette::Window);
    if (m_look.translucent())
        fill.setAlphaF(fill.alphaF() * m_look.opacity);
    else
        fill.setAlphaF(1);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), fill);
}

bool BubbleWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Quit && watched == qApp)
        BubbleWindows::shared().quitting();
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this && !isActiveWindow())
        activateWindow();
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        layoutContent();
    const bool contentChanged =
        (watched == m_content && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
        || (watched == m_scroll->viewport() && event->type() == QEvent::LayoutRequest);
    if (contentChanged && !m_reportPending) {
        // Reported on the next turn, once the content has settled.
        m_reportPending = true;
        QTimer::singleShot(0, this, [this] {
            m_reportPending = false;
            reportHeight();
        });
    }
    return QWidget::eventFilter(watched, event);
}

int BubbleWindow::contentHeight(int width) const
{
    if (!m_content)
        return 0;
    return m_content->hasHeightForWidth() && width > 0 ? m_content->heightForWidth(width)
                                                       : m_content->sizeHint().height();
}

void BubbleWindow::layoutContent()
{
    if (!m_content)
        return;
    const int width =
        std::clamp(m_scroll->viewport()->width(), m_content->minimumWidth(), m_content->maximumWidth());
    const QSize size(width, std::max(contentHeight(width), m_content->minimumSizeHint().height()));
    if (m_content->size() != size)
        m_content->resize(size);
}

void BubbleWindow::reportHeight()
{
    if (!m_content)
        return;
    layoutContent();
    const double h = contentHeight(m_content->width());
    if (std::abs(h - shownHeight) < 1)
        return;
    shownHeight = h;
    if (isVisible())
        fitToContent();
}
