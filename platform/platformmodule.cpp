/*
 * Finds, opens and remembers the program's shared modules, and looks up functions in them.
 * resolve() works out the folders, opens the module at its first request and keeps the result,
 * failure included, in a registry shared by all threads. One mutex guards that registry and stays
 * held while a library loads, so two threads cannot open the same module twice.
 */
#include "platformmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <mutex>
#include <optional>

#ifndef ORLYN_PROGRAM_TO_MODULES
#define ORLYN_PROGRAM_TO_MODULES "../lib/orlyn"
#endif

namespace {

struct Registry
{
    std::mutex lock;
    std::optional<QStringList> folders;
    std::function<void(const QString &)> report;
    QHash<QString, QLibrary *> opened; // null: tried and failed
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Opens the module from the first folder that has it; the reason when none does.
QLibrary *open(const QString &name, const QStringList &folders, QString &why)
{
    const QString file = QStringLiteral("orlyn-%1.so").arg(name);
    for (const QString &folder : folders) {
        const QString path = QDir(folder).absoluteFilePath(file);
        if (!QFileInfo(path).isAbsolute() || !QFileInfo::exists(path))
            continue;
        // An absolute path: the loader searches no other folder for it.
        auto *library = new QLibrary(path);
        library->setLoadHints(QLibrary::PreventUnloadHint);
        // The first file found decides: if it does not load, later folders are not tried.
        if (library->load())
            return library;
        why = library->errorString();
        delete library;
        return nullptr;
    }
    why = QStringLiteral("no %1 in %2").arg(file, folders.join(QStringLiteral(", ")));
    return nullptr;
}

} // namespace

QStringList PlatformModule::folders()
{
    Registry &r = registry();
    {
        const std::lock_guard guard(r.lock);
        if (r.folders)
            return *r.folders;
    }
    // The executable's own folder from the kernel, not from argv[0] or the
    // environment.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (program.isEmpty())
        return {};
    const QDir own = QFileInfo(program).absoluteDir();
    // With the default path, a program in /usr/bin searches /usr/bin and then /usr/lib/orlyn.
    return {own.absolutePath(), QDir::cleanPath(own.absoluteFilePath(QStringLiteral(ORLYN_PROGRAM_TO_MODULES)))};
}

void PlatformModule::setFoldersForTesting(const QStringList &folders)
{
    Registry &r = registry();
    const std::lock_guard guard(r.lock);
    r.folders = folders;
    // Deleting the QLibrary objects leaves the code mapped, so functions already resolved stay
    // callable.
    qDeleteAll(r.opened); // kept loaded: PreventUnloadHint
    r.opened.clear();
}

void PlatformModule::setReporter(std::function<void(const QString &)> report)
{
    Registry &r = registry();
    const std::lock_guard guard(r.lock);
    r.report = std::move(report);
}

void *PlatformModule::resolve(const QString &name, const char *symbol)
{
    // Called before locking, since folders() takes the same non-recursive mutex.
    const QStringList searched = folders();
    Registry &r = registry();
    std::unique_lock guard(r.lock);
    QString why;
    if (!r.opened.contains(name)) {
        QLibrary *library = open(name, searched, why);
        // A null is stored as well, so later requests for this module return null without another
        // search or report.
        r.opened.insert(name, library);
        if (!library) {
            const QString message = QStringLiteral("module %1 indisponible : %2").arg(name, why);
            const auto report = r.report;
            // The reporter is copied and then called unlocked, so it may use this class itself
            // without deadlocking.
            guard.unlock();
            qWarning("Orlyn: cannot open the module %s: %s", qPrintable(name), qPrintable(why));
            if (report)
                report(message);
            return nullptr;
        }
    }
    QLibrary *library = r.opened.value(name);
    if (!library)
        return nullptr;
    void *function = reinterpret_cast<void *>(library->resolve(symbol));
    // Unlike a failed opening, a missing symbol is not remembered: each request for it warns and
    // reports again.
    if (!function) {
        const QString message = QStringLiteral("module %1 sans %2").arg(name, QString::fromLatin1(symbol));
        const auto report = r.report;
        guard.unlock();
        qWarning("Orlyn: the module %s has no %s", qPrintable(name), symbol);
        if (report)
            report(message);
    }
    return function;
}
