#pragma once

#include <QObject>
#include <memory>

class UrlOpener;

// Shows a file, selected in its folder, or opens a folder itself, in the
// desktop's file manager through org.freedesktop.FileManager1 (ShowItems,
// ShowFolders) on the session bus; when no file manager answers, opens the
// folder (the file's, or the folder itself) with the URL opener.
class FileManagerShower : public QObject
{
    Q_OBJECT
public:
    explicit FileManagerShower(std::shared_ptr<UrlOpener> fallback, QObject *parent = nullptr);

    // Returns at once; the bus call and any fallback follow on the main thread.
    void showItem(const QString &path);

signals:
    // After each request: whether the file manager took it.
    void done(bool byFileManager);

private:
    std::shared_ptr<UrlOpener> m_fallback;
};
