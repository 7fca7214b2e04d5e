#pragma once

#include <QString>
#include <functional>
#include <memory>

class QToolButton;
class SentenceWork;

// The versions menu of a work term's line in the sentence panel: the
// translations the current work knows for the term (the refused ones left
// out). Choosing one makes it the term's official translation in that work;
// `chosen` runs after the work stored it, so the panel shows the new
// translation. Main thread.
namespace TermVersionsMenu {

// The menu's label: the number of versions and the word "versions".
QString label(int count);
// An item's title: the check mark before the line's own translation, four
// blanks before the others, so the versions stay aligned.
QString itemTitle(const QString &version, const QString &translation);
// Null when the work knows fewer than two versions of the term.
QToolButton *make(const QString &term, const QString &translation, std::shared_ptr<SentenceWork> work, double k,
                  std::function<void()> chosen);

} // namespace TermVersionsMenu
