#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Backends whose libraries the start need not pay for (language recognition,
// MeCab, Hunspell, the secret store, the desktop's settings) are built as
// small shared modules of the program's own, "orlyn-<name>.so", opened at
// their first use. They are looked for only in the program's own folders,
// never in a folder named by the environment or in the current one; a module
// that cannot be opened is reported once and its service answers as
// unavailable.
class PlatformModule
{
public:
    // The function `symbol` of the module `name`, or null when the module is
    // missing, cannot be opened or lacks it. Opened once and kept open for the
    // rest of the run; any thread.
    static void *resolve(const QString &name, const char *symbol);

    // The folders searched, in order: the program's own folder, then the
    // module folder of an installed copy beside it.
    static QStringList folders();
    // Tests point the search at the build's module folder (or at none).
    static void setFoldersForTesting(const QStringList &folders);
    // Where a module that cannot be opened is told (the diagnostic log); a
    // warning on the standard error is written in any case.
    static void setReporter(std::function<void(const QString &)> report);
};

// A module's entry: a plain name the program finds with PlatformModule::resolve.
#define ORLYN_MODULE_ENTRY extern "C" __attribute__((visibility("default")))
