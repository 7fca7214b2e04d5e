#pragma once

#include <QString>
#include <QStringList>

// The plug points of the running program that nothing fills, named
// "group.plug" ("lookup.terms", "bubble.picture"). Each subsystem notes its
// own group as it is wired, replacing what it noted before; the start-up
// writes them all in one line, which the program's tests compare with the
// list of what is not built yet. Main thread.
namespace OpenPlugs {

void note(const QString &group, const QStringList &plugs);
// Every open plug point, sorted.
QStringList all();
// The start-up's line: "Orlyn: open plug points: a b c".
QString line();

} // namespace OpenPlugs
