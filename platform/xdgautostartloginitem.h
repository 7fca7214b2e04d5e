#pragma once

#include "loginitem.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The login item of freedesktop sessions: a desktop entry "orlyn.desktop" in
// the autostart folder ($XDG_CONFIG_HOME/autostart) that starts the program.
// Once there, the entry is the user's: the desktop's startup settings switch
// it off with "Hidden=true" or "X-GNOME-Autostart-enabled=false", and it is
// never rewritten.
class XdgAutostartLoginItem : public LoginItem
{
public:
    // Writes a whole file safely; false when it could not.
    using Writer = std::function<bool(const QString &path, const QByteArray &bytes)>;

    // `executable` empty: the running program's own file. Without a writer
    // no entry is ever written.
    XdgAutostartLoginItem(QString autostartDir, Writer writer, QString executable = {});

    State state() const override;
    bool enable() override;
    bool disable() override;

    // The state a desktop entry's text describes.
    static State stateOf(const QByteArray &entry);

    QString entryPath() const;
    // The desktop entry that starts `executable`; empty when the path cannot
    // be written in one (a line break or another control character).
    static QString entryText(const QString &executable);
    // `path` as one argument of an Exec line, quoted and escaped so that no
    // character of it is read as anything but itself.
    static QString execArgument(const QString &path);

private:
    QString executable() const;

    const QString m_dir;
    const Writer m_write;
    const QString m_executable;
};
