/*
 * Runs modal file dialogs over the program's active window, starting in the documents folder, and
 * hands the opening of a folder to the shower without waiting for its outcome.
 */
#include "qtexportdesktop.h"

#include "filemanagershower.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QWidget>

QtExportDesktop::QtExportDesktop(std::shared_ptr<UrlOpener> fallback)
    : m_shower(std::make_unique<FileManagerShower>(std::move(fallback)))
{
}

// Defined here because the unique_ptr needs the complete FileManagerShower to delete it, and the
// header only declares that class.
QtExportDesktop::~QtExportDesktop() = default;

void QtExportDesktop::raise()
{
    // Null when no window of the program is active; nothing is raised then.
    if (QWidget *w = QApplication::activeWindow()) {
        w->raise();
        w->activateWindow();
    }
}

QString QtExportDesktop::chooseFolder(const QString &acceptLabel)
{
    // Built by hand because the static getExistingDirectory takes no text for the accept button.
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setLabelText(QFileDialog::Accept, acceptLabel);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QString QtExportDesktop::chooseSaveFile(const QString &proposedName, const QString &filter)
{
    // A full path makes the dialog open in that folder with the name already filled in.
    const QString start =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(proposedName);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), start, filter);
}

void QtExportDesktop::openFolder(const QString &folder)
{
    m_shower->showItem(folder);
}
