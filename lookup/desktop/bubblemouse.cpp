#include "bubblemouse.h"

#include "bubblepresenter.h"
#include "desktoplookup.h"
#include "draghandle.h"
#include "hovertextview.h"
#include "lookup.h"
#include "popuppanelhost.h"
#include "sensematching.h"

#include <QApplication>
#include <QLabel>
#include <QLineF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

namespace {

PopupPanelHost *panelHost()
{
    return dynamic_cast<PopupPanelHost *>(DesktopLookup::shared().services().panels.get());
}

// The bubble an event of `window` belongs to; none for the program's other windows.
std::optional<PanelHost::PanelId> bubbleOf(QWindow *window)
{
    PopupPanelHost *host = panelHost();
    QWidget *widget = window ? QWidget::find(window->winId()) : nullptr;
    if (!host || !widget)
        return std::nullopt;
    return host->idOf(widget->window());
}

// The text selected in the widget under `global`: a text view that looks up
// its own selections, or no selection at all, gives none; with `readOnly`, a
// field the user edits gives none too. The widget's own selection is read;
// the clipboard is never touched.
std::optional<QString> selectionUnder(QPoint global, bool readOnly = false)
{
    for (QWidget *w = QApplication::widgetAt(global); w; w = w->parentWidget()) {
        if (qobject_cast<HoverTextView *>(w))
            return std::nullopt;
        if (auto *edit = qobject_cast<QTextEdit *>(w)) {
            if (readOnly && !edit->isReadOnly())
                return std::nullopt;
            return edit->textCursor().selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        }
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->selectedText();
        if (auto *line = qobject_cast<QLineEdit *>(w))
            return readOnly && !line->isReadOnly() ? std::nullopt : std::optional<QString>(line->selectedText());
        if (w->isWindow())
            break;
    }
    return std::nullopt;
}

} // namespace

void BubbleMouse::install()
{
    static QPointer<BubbleMouse> installed;
    if (installed || !qApp)
        return;
    installed = new BubbleMouse;
    installed->setParent(qApp);
    qApp->installEventFilter(installed);
}

bool BubbleMouse::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseMove)
        return false;
    // Each press reaches the window once, before any of its widgets.
    auto *window = qobject_cast<QWindow *>(watched);
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (!window || (type == QEvent::MouseMove ? !(mouse->buttons() & Qt::LeftButton) : mouse->button() != Qt::LeftButton))
        return false;
    const std::optional<PanelHost::PanelId> bubble = bubbleOf(window);
    if (!bubble) {
        otherWindow(window, type, mouse->globalPosition());
        return false;
    }
    const QPointF global = mouse->globalPosition();
    BubblePresenter &bubbles = DesktopLookup::shared().bubbles();
    switch (type) {
    case QEvent::MouseMove:
        // Dragged by its handle beyond a small slip: the live bubble stays where it is dropped.
        if (m_grip && QLineF(*m_grip, global).length() > kGripSlop) {
            m_grip.reset();
            if (DesktopLookup::shared().state().panel == *bubble)
                bubbles.detach();
        }
        break;
    case QEvent::MouseButtonPress: {
        m_doubleClick = false;
        // The handle drags the bubble; a press there does not lock it.
        QWidget *top = QWidget::find(window->winId());
        QWidget *hit = top ? top->childAt(top->mapFromGlobal(global.toPoint())) : nullptr;
        for (QWidget *w = hit; w && w != top; w = w->parentWidget())
            if (qobject_cast<DragHandle *>(w))
                m_grip = global;
        if (!m_grip)
            bubbles.pressed(*bubble, global);
        break;
    }
    case QEvent::MouseButtonDblClick:
        m_doubleClick = true;
        bubbles.pressed(*bubble, global);
        break;
    default:
        if (m_grip) {
            m_grip.reset();
            break;
        }
        if (bubbles.releaseSelects(global, m_doubleClick ? 2 : 1)) {
            // After the view has finished its own selection.
            QPointer<BubbleMouse> self(this);
            QTimer::singleShot(BubblePresenter::kOwnSelectionDelayMs, this, [self, global] {
                if (self)
                    self->lookUpSelectionAt(global);
            });
        }
        break;
    }
    return false;
}

void BubbleMouse::otherWindow(QWindow *window, QEvent::Type type, QPointF global)
{
    // Popovers (the mini card among them) and other transient windows keep
    // their selections to themselves.
    QWidget *top = QWidget::find(window->winId());
    if (!top || top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip)
        return;
    switch (type) {
    case QEvent::MouseButtonPress:
        m_otherDown = global;
        m_doubleClick = false;
        break;
    case QEvent::MouseButtonDblClick:
        m_otherDown = global;
        m_doubleClick = true;
        break;
    case QEvent::MouseButtonRelease: {
        const bool selects =
            m_otherDown && (m_doubleClick || QLineF(*m_otherDown, global).length() > kSelectSlop);
        m_otherDown.reset();
        if (!selects)
            break;
        QPointer<BubbleMouse> self(this);
        QTimer::singleShot(BubblePresenter::kOwnSelectionDelayMs, this, [self, global] {
            if (self)
                self->miniCardAt(global);
        });
        break;
    }
    default:
        break;
    }
}

void BubbleMouse::miniCardAt(QPointF global)
{
    const std::optional<QString> text = selectionUnder(global.toPoint(), true);
    if (!text)
        return;
    const QString trimmed = SenseMatching::trimPunctuation(*text);
    const auto &miniCard = DesktopLookup::shared().services().miniCard;
    if (!trimmed.isEmpty() && miniCard)
        miniCard(trimmed, QString(), global);
}

void BubbleMouse::lookUpSelectionAt(QPointF global)
{
    PopupPanelHost *host = panelHost();
    if (!host)
        return;
    // The bubble under the release, else the live one.
    Lookup &lookup = DesktopLookup::shared();
    std::optional<PanelHost::PanelId> bubble = host->idAt(global);
    if (!bubble)
        bubble = lookup.state().panel;
    if (!bubble)
        return;
    if (const std::optional<QString> text = selectionUnder(global.toPoint()))
        lookup.bubbles().lookupOwnSelection(*bubble, *text, global);
}
