#pragma once

#include "loginitem.h"

#include <QString>

// The login item of freedesktop sessions: a desktop entry "orlyn.desktop" in
// the autostart folder ($XDG_CONFIG_HOME/autostart) that starts the program.
class XdgAutostartLoginItem : public LoginItem
{
public:
    // `executable` empty: the running program's own file.
    explicit XdgAutostartLoginItem(QString autostartDir, QString executable = {});

    bool isEnabled() const override;
    bool enable() override;
    bool disable() override;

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
    const QString m_executable;
};
