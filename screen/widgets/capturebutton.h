#pragma once

#include <QToolButton>
#include <functional>

// A flat button that starts a region capture, for any panel that wants one.
class CaptureButton : public QToolButton
{
    Q_OBJECT
public:
    // `start` begins the capture; `hotKeyLabel` is the region hot key's
    // label ("" when that hot key is off), shown in the tooltip.
    CaptureButton(std::function<void()> start, const QString &hotKeyLabel, double scale = 1.0,
                  QWidget *parent = nullptr);

    static QString toolTipFor(const QString &hotKeyLabel);
};
