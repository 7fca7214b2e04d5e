#pragma once

#include <QString>

// The desktop's clipboard (the one pasted with Ctrl+V). Main thread.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;
};
