#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

// The window in front on the desktop and the program it belongs to.
struct FrontWindow
{
    QString appName; // the program's name as the desktop shows it
    QString appId;   // a stable identifier of the program, empty when unknown
    QString title;   // the window's title, empty when it has none
    bool ownProgram = false; // the window is one of this program's own
    quint64 window = 0;      // the desktop's id of the window, 0 when unknown
};

// Which window the user is working in, asked when a word is kept.
class ActiveWindow
{
public:
    virtual ~ActiveWindow() = default;
    // Nothing when no window is in front or the desktop cannot tell.
    virtual std::optional<FrontWindow> front() const = 0;
    // The window on top at a point of the screen (device pixels): the one a
    // word read there came from, whichever has the keyboard focus. Nothing
    // when no client window is there or the desktop cannot tell.
    virtual std::optional<FrontWindow> at(QPoint point) const = 0;
    // Brings the window back to the front with the keyboard focus, as a
    // switch by the user would; false when the desktop refused or cannot.
    virtual bool activate(quint64 window) = 0;
};

// For tests and for desktops that cannot tell: answers what it is given.
class FixedActiveWindow : public ActiveWindow
{
public:
    explicit FixedActiveWindow(std::optional<FrontWindow> window = std::nullopt) : window(std::move(window)) {}
    std::optional<FrontWindow> front() const override { return window; }
    std::optional<FrontWindow> at(QPoint point) const override
    {
        return pointed && pointedArea.contains(point) ? pointed : std::nullopt;
    }
    bool activate(quint64 id) override
    {
        activated.append(id);
        return true;
    }
    std::optional<FrontWindow> window;
    // The window that covers `pointedArea`; none elsewhere.
    std::optional<FrontWindow> pointed;
    QRect pointedArea;
    QList<quint64> activated;
};
