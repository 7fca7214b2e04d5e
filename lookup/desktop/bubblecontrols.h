#pragma once

#include <QString>
#include <functional>

class BubbleWindow;

// The controls of a bubble's top strip, each added once per panel and found
// again by its name: the drag handle ("orlyn.drag") over the strip, and at
// its right the close ("orlyn.close"), settings ("orlyn.settings") and word
// list ("orlyn.words") buttons. They follow the panel's width. Main thread.
namespace BubbleControls {

struct Actions
{
    std::function<void()> close;
    std::function<void()> settings;
    std::function<void()> words;
    // The label of the close-all shortcut ("Alt+Q"); empty when it is off.
    std::function<QString()> closeAllLabel;
};

// Adds what the panel lacks; a non-empty `title` is shown on the drag handle.
void add(BubbleWindow *panel, const QString &title, const Actions &actions);

}
