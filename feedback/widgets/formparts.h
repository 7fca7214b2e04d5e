#pragma once

#include <QString>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSlider;
class QVBoxLayout;
class QWidget;

// Small pieces the settings tabs share: a titled section, a note under a
// control, and a slider over a stored real value.
namespace FormParts {

// A section titled with the translation of `french`; its column layout.
QGroupBox *section(const QString &french, QWidget *parent, QVBoxLayout **column);
// A note in the small secondary style, wrapping.
QLabel *caption(const QString &text, QWidget *parent);
// A switch whose long text wraps on the tab's width (a check box's own text
// never wraps, and would make the whole tab wider than its window): the box
// and the text beside it, which toggles it too. `box` gets `text` as its
// accessible name.
QWidget *wrappedCheck(QCheckBox *box, const QString &text, QWidget *parent);

// A slider over [min, max] in `step`s. The stored value is clamped into the
// range before it becomes a position, so a hand-edited value far outside
// (1e300) never overflows; a value that is not a number sits at `min`.
struct RealRange
{
    double min;
    double max;
    double step;
    int position(double value) const;
    double value(int position) const;
    int steps() const;
    // The value clamped into the range (min when not a number).
    double clamped(double value) const;
};
QSlider *slider(const RealRange &range, QWidget *parent);
// value × factor, clamped first, truncated toward zero.
qint64 shownNumber(const RealRange &range, double value, int factor);

} // namespace FormParts
