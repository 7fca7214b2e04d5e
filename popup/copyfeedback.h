#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Copying from the program: the text goes to the clipboard and a toast says
// so. The time of the program's own last copy lets the selection reader tell
// its own clipboard changes from the user's. Main thread.
namespace CopyFeedback {

void copyToPasteboard(const QString &text);
std::optional<QDateTime> lastOwnCopy();

}
