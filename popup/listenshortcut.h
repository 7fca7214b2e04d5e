#pragma once

#include <QString>
#include <memory>

// The label of the hot key that speaks the shown word, in the desktop's
// notation ("Alt+L"), for the tooltips of the bubble's listen buttons. The
// shell registers where it comes from; without it, or with that hot key
// switched off, the label is empty. Main thread.
class ListenShortcut
{
public:
    virtual ~ListenShortcut() = default;
    virtual QString label() const = 0;

    static void install(std::shared_ptr<ListenShortcut> source);
    static QString currentLabel();
    // The word bubble's button: "Écouter (Alt+L)", or "Écouter" alone
    // without a label.
    static QString headerTooltip();
    // A dictionary row's button: "Écouter (Alt+L)"; without a label the
    // parentheses stay, empty.
    static QString rowTooltip();
};
