/*
 * Builds the settings tabs' shared widgets and converts between stored real values and whole
 * slider positions, clamping on the way in and out.
 */
#include "formparts.h"

#include "loc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

namespace FormParts {

QGroupBox *section(const QString &french, QWidget *parent, QVBoxLayout **column)
{
    auto *box = new QGroupBox(Loc::t(french), parent);
    // The untranslated title stays the same whatever the interface language, unlike the visible
    // one.
    box->setProperty("sectionKey", french);
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(6);
    if (column)
        *column = layout;
    return box;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    label->setFont(f);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

namespace {
class CheckText : public QLabel
{
public:
    CheckText(const QString &text, QCheckBox *box, QWidget *parent) : QLabel(text, parent), m_box(box)
    {
        setWordWrap(true);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Releasing outside the text cancels, as on a real button. click() toggles the box and emits
    // its signals as a direct click would.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_box->isEnabled())
            m_box->click();
    }

private:
    QCheckBox *m_box;
};
} // namespace

// The row takes over the box as its child. The box's object name has to be set beforehand, as the
// text's name is built from it.
QWidget *wrappedCheck(QCheckBox *box, const QString &text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    box->setParent(row);
    box->setText(QString());
    box->setAccessibleName(text);
    h->addWidget(box, 0, Qt::AlignTop);
    auto *label = new CheckText(text, box, row);
    label->setObjectName(box->objectName() + QStringLiteral("Text"));
    h->addWidget(label, 1);
    return row;
}

double RealRange::clamped(double v) const
{
    // std::clamp would hand a NaN back unchanged, and rounding it to an integer has no defined
    // result.
    if (std::isnan(v))
        return min;
    return std::clamp(v, min, max);
}

int RealRange::steps() const
{
    return int(std::lround((max - min) / step));
}

int RealRange::position(double v) const
{
    // Rounded, since a quotient of reals can fall just under a whole number. Over 0.7 to 2.0 by
    // 0.05, 1.0 gives 0.3 / 0.05, position 6.
    return int(std::lround((clamped(v) - min) / step));
}

double RealRange::value(int position) const
{
    // The clamp removes any rounding excess at the last position.
    return std::clamp(min + position * step, min, max);
}

QSlider *slider(const RealRange &range, QWidget *parent)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setRange(0, range.steps());
    s->setSingleStep(1);
    s->setPageStep(5);
    return s;
}

qint64 shownNumber(const RealRange &range, double v, int factor)
{
    // A little slack so 0.29 × 100 shows 29, not 28.999….
    return qint64(std::trunc(range.clamped(v) * factor + 1e-9));
}

} // namespace FormParts
