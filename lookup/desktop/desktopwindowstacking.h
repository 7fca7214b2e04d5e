#pragma once

#include "lookupports.h"

#include <QElapsedTimer>
#include <QPointF>
#include <memory>
#include <optional>

class X11Windows;

// The program's own windows as the X server stacks them: the window on top at
// a point is ours when it names this process, or when it is one of the
// program's windows that stay on top. Main thread (one connection).
class DesktopWindowStacking : public WindowStacking
{
public:
    DesktopWindowStacking();
    ~DesktopWindowStacking() override;
    bool ownWindowAt(QPointF p) const override;
    QString frontAppName() const override;
    // A window of these flags stands over every ordinary window where it
    // takes input.
    static bool staysOnTop(Qt::WindowFlags flags);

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
