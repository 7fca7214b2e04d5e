#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Copying from the program: the text goes to the clipboard and a toast says
// so. The time of the program's own last copy lets the selection reader tell
// its own clipboard changes from the user's. Main thread.
namespace CopyFeedback {

void copyToPasteboard(const QString &text);
// The same copy, stamped as the program's own, with a toast of its own text.
void copyWithToast(const QString &text, const QString &toast);
std::optional<QDateTime> lastOwnCopy();

}
