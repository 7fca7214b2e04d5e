#pragma once

#include <QString>
#include <optional>

// The folder update: a newer build of the program dropped, with its
// "Info.plist", into ~/Applications/Orlyn. Everything is read afresh at each
// call, so a build dropped while the program runs is seen at the next one.
class Updater
{
public:
    // `folder` holds "Info.plist"; `currentBuild` is the running build.
    Updater(QString folder, qint64 currentBuild);

    // Over the user's update folder and this build (AppInfo::build()).
    static const Updater &shared();
    // ~/Applications/Orlyn.
    static QString appFolder();
    // "+12" and "-3" are integers; "1.2", " 12", "121a" and "" are not.
    static std::optional<qint64> parseBuild(const QString &text);
    // The text value of the top-level "CFBundleVersion" of a property list;
    // none when the document is not a property list with a dictionary, or
    // when the value is missing or not a string.
    static std::optional<QString> bundleVersion(const QByteArray &plistXml);

    QString folder() const { return m_folder; }
    qint64 currentBuild() const { return m_currentBuild; }
    std::optional<qint64> folderBuild() const;
    bool updateReady() const;
    QString statusText() const;
    // Shows the update folder to the user, who runs its installer; the
    // program itself never runs a file from there.
    void install() const;

private:
    QString m_folder;
    qint64 m_currentBuild;
};
