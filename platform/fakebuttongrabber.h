#pragma once

#include "buttongrabber.h"

// A button grabber for tests: records what is held, can be told to refuse,
// and presses on request.
class FakeButtonGrabber : public ButtonGrabber
{
public:
    bool refuse = false;
    int button = 0; // 0 when nothing is held
    bool withAlt = false;

    bool grab(int b, bool alt) override
    {
        release();
        if (refuse)
            return false;
        button = b;
        withAlt = alt;
        return true;
    }
    void release() override { button = 0; }
    void press()
    {
        if (button && pressed)
            pressed();
    }
};
