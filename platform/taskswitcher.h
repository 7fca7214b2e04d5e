#pragma once

// Whether the program's windows appear in the task switcher and taskbar while
// they are open. The setting covers windows open now and those opened later.
class TaskSwitcher
{
public:
    virtual ~TaskSwitcher() = default;
    virtual void setListed(bool listed) = 0;
    virtual bool isListed() const = 0;
};
