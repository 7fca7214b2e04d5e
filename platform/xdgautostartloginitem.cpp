/*
 * Keeps the login start in a desktop entry on disk, which is the only record: state reads the file
 * anew at each call. enable asks state first and writes an entry only when there is none; stateOf
 * judges on or off from the text alone, and entryText builds a new entry with execArgument quoting
 * the path.
 */
#include "xdgautostartloginitem.h"


#include <QCoreApplication>
#include <QDir>
#include <QFile>

XdgAutostartLoginItem::XdgAutostartLoginItem(QString autostartDir, Writer writer, QString executable)
    : m_dir(std::move(autostartDir)), m_write(std::move(writer)), m_executable(std::move(executable))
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
    // applicationFilePath needs an application object; without one the path is empty, entryText
    // gives no text and enable returns false.
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

LoginItem::State XdgAutostartLoginItem::stateOf(const QByteArray &entry)
{
    // Only the main group counts; keys of actions and other groups do not.
    bool mainGroup = false;
    for (const QByteArray &raw : entry.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            mainGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!mainGroup || eq < 0)
            continue;
        // Spaces around the key and the value, and the value's case, do not count: "Hidden = TRUE"
        // gives Off. A text with neither switch, even an empty one, gives On.
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed().toLower();
        if (key == "Hidden" && value == "true")
            return State::Off;
        if (key == "X-GNOME-Autostart-enabled" && value == "false")
            return State::Off;
    }
    return State::On;
}

LoginItem::State XdgAutostartLoginItem::state() const
{
    QFile f(entryPath());
    if (!f.exists())
        return State::Missing;
    // An entry that cannot be read is still the user's: it is there.
    if (!f.open(QIODevice::ReadOnly))
        return State::On;
    return stateOf(f.readAll());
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
    // Must follow the loop, so that the backslashes added there are doubled too: for a$b the loop
    // gives "a\$b" and this step "a\\$b", and a single backslash in the path ends as four.
    return quoted.replace(u'\\', QStringLiteral("\\\\"));
}

QString XdgAutostartLoginItem::entryText(const QString &executable)
{
    if (executable.isEmpty())
        return {};
    // A line break in the path would end the Exec line and start a line of its own in the entry.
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
    // An entry switched off is left alone and gives false; one already on gives true without a
    // write.
    if (const State now = state(); now != State::Missing)
        return now == State::On;
    const QString text = entryText(executable());
    if (text.isEmpty() || !m_write)
        return false;
    return m_write(entryPath(), text.toUtf8());
}

bool XdgAutostartLoginItem::disable()
{
    // With no entry there is nothing to remove, which counts as success.
    return !QFile::exists(entryPath()) || QFile::remove(entryPath());
}
