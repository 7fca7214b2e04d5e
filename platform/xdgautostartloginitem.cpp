#include "xdgautostartloginitem.h"

#include "durablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

XdgAutostartLoginItem::XdgAutostartLoginItem(QString autostartDir, QString executable)
    : m_dir(std::move(autostartDir)), m_executable(std::move(executable))
{
}

QString XdgAutostartLoginItem::entryPath() const
{
    return m_dir + QStringLiteral("/orlyn.desktop");
}

QString XdgAutostartLoginItem::executable() const
{
    if (!m_executable.isEmpty())
        return m_executable;
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

bool XdgAutostartLoginItem::isEnabled() const
{
    return QFile::exists(entryPath());
}

QString XdgAutostartLoginItem::execArgument(const QString &path)
{
    // Inside double quotes the Exec rules reserve ", `, $ and \; "%" starts a
    // field code everywhere. The string escape of the file format applies on
    // top, so every backslash of the quoted argument is doubled once more.
    QString quoted;
    quoted.reserve(path.size() + 8);
    quoted += u'"';
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    return quoted.replace(u'\\', QStringLiteral("\\\\"));
}

QString XdgAutostartLoginItem::entryText(const QString &executable)
{
    if (executable.isEmpty())
        return {};
    for (const QChar c : executable)
        if (c.category() == QChar::Other_Control)
            return {};
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Orlyn\n"
                          "Comment=Reading assistant for language learners\n"
                          "Exec=")
           + execArgument(executable)
           + QStringLiteral("\n"
                            "Icon=orlyn\n"
                            "Terminal=false\n"
                            "X-GNOME-Autostart-enabled=true\n");
}

bool XdgAutostartLoginItem::enable()
{
    const QString text = entryText(executable());
    if (text.isEmpty() || !QDir().mkpath(m_dir))
        return false;
    return DurableFile::write(entryPath(), text.toUtf8());
}

bool XdgAutostartLoginItem::disable()
{
    return !QFile::exists(entryPath()) || QFile::remove(entryPath());
}
