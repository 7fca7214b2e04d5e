#include "datafiles.h"

#include "datadamage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList DataFiles::folders()
{
    QStringList out;
    const QString env = qEnvironmentVariable("ORLYN_DATA_DIR");
    if (!env.isEmpty())
        out << env;
    if (QCoreApplication::instance())
        out << installedFolder();
    out << QStringLiteral(ORLYN_SOURCE_DATA_DIR);
    return out;
}

QString DataFiles::installedFolder()
{
    if (!QCoreApplication::instance())
        return {};
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/orlyn/data"));
}

bool DataFiles::replacedWhole(const QString &path)
{
    const QString folder = QFileInfo(QFileInfo(path).canonicalPath()).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    for (const QString &whole : {installedFolder(), QStringLiteral(ORLYN_SOURCE_DATA_DIR)}) {
        const QString canonical = whole.isEmpty() ? QString() : QFileInfo(whole).canonicalFilePath();
        if (!canonical.isEmpty() && canonical == folder)
            return true;
    }
    return false;
}

QString DataFiles::path(const QString &fileName)
{
    // A name is one file in a data folder, never a path out of it.
    if (fileName.isEmpty() || fileName.contains(u'/') || fileName == u"." || fileName == u"..")
        return {};
    for (const QString &folder : folders()) {
        const QFileInfo f(QDir(folder).filePath(fileName));
        if (!f.isFile())
            continue;
        // An empty file (a copy that never finished) would empty its table:
        // the next folder's file is taken in its place.
        if (f.size() == 0) {
            DataDamage::report(f.absoluteFilePath(), QStringLiteral("fichier vide, pris dans un autre dossier s'il s'y trouve"));
            continue;
        }
        return f.absoluteFilePath();
    }
    return {};
}
