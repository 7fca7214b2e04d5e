#pragma once

#include "lookupports.h"

#include <QElapsedTimer>
#include <QPointF>
#include <memory>
#include <optional>

class X11Windows;

// The program's own windows as the X server stacks them: the window on top at
// a point is ours when it names this process. Main thread (one connection).
class DesktopWindowStacking : public WindowStacking
{
public:
    DesktopWindowStacking();
    ~DesktopWindowStacking() override;
    bool ownWindowAt(QPointF p) const override;
    QString frontAppName() const override;

private:
    std::unique_ptr<X11Windows> m_windows;
    static constexpr qint64 kAnswerKeptMs = 1000;
    // The latest point the server was asked about, and its answer.
    struct Asked
    {
        QPointF point;
        bool own = false;
    };
    mutable std::optional<Asked> m_asked;
    mutable QElapsedTimer m_askedAt;
};
