#include "wheelguard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

bool isValueBox(const QObject *o)
{
    return qobject_cast<const QComboBox *>(o) || qobject_cast<const QAbstractSpinBox *>(o)
        || (qobject_cast<const QAbstractSlider *>(o) && !qobject_cast<const QScrollBar *>(o));
}

void guardFocus(QWidget *box)
{
    // The default of these boxes takes the focus on a wheel turn, which
    // would hand the very next turn to the box.
    if (box->focusPolicy() == Qt::WheelFocus)
        box->setFocusPolicy(Qt::StrongFocus);
}

class Guard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if ((e->type() != QEvent::Wheel && e->type() != QEvent::Polish) || !isValueBox(o))
            return false;
        auto *box = static_cast<QWidget *>(o);
        if (e->type() == QEvent::Polish) {
            guardFocus(box);
            return false;
        }
        if (box->hasFocus())
            return false;
        // Handed up the way the toolkit hands an ignored turn on (which it
        // does for the window system's events only), to the page that
        // scrolls.
        const auto *wheel = static_cast<QWheelEvent *>(e);
        QPointF at = wheel->position();
        e->ignore();
        for (QWidget *w = box; !w->isWindow() && w->parentWidget(); ) {
            at += w->pos();
            w = w->parentWidget();
            QWheelEvent up(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                           wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source());
            QCoreApplication::sendEvent(w, &up);
            if (up.isAccepted()) {
                e->accept();
                break;
            }
        }
        return true;
    }
};

} // namespace

void WheelGuard::install()
{
    static Guard *guard = nullptr;
    if (guard || !qApp)
        return;
    guard = new Guard(qApp);
    qApp->installEventFilter(guard);
    for (QWidget *w : QApplication::allWidgets()) {
        if (isValueBox(w))
            guardFocus(w);
    }
}
