#pragma once

#include "lookupports.h"

#include <QPointer>

class QWidget;

// The chip offered beside a selection in another application: a 26 × 26
// button with the application's icon that floats above every window and
// never takes the keyboard from the application the user works in.
class SelectionChipWindow : public SelectionChipHost
{
public:
    static constexpr int kSize = 26;
    static constexpr int kIconSize = 22;

    ~SelectionChipWindow() override;

    void show(QPointF point, std::function<void()> fire) override;
    void hide() override;

    // The chip's window while it is shown.
    QWidget *window() const;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_fire;
};
