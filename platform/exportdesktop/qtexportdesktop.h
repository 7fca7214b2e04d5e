#pragma once

#include "exportdesktop.h"

#include <memory>

class FileManagerShower;
class UrlOpener;

// The export's dialogs as the toolkit's file dialogs, and the file manager.
class QtExportDesktop : public ExportDesktop
{
public:
    explicit QtExportDesktop(std::shared_ptr<UrlOpener> fallback);
    ~QtExportDesktop() override;

    void raise() override;
    QString chooseFolder(const QString &acceptLabel) override;
    QString chooseSaveFile(const QString &proposedName, const QString &filter) override;
    void openFolder(const QString &folder) override;

private:
    std::unique_ptr<FileManagerShower> m_shower;
};
