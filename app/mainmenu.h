#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QMenu;

// The commands every window of the program answers: quit (Ctrl+Q) and the
// editing commands (undo, cut, copy, paste, select all), which act on the
// focused text field. Linux has no menu bar shared by all windows, so the
// commands are added to each top-level window when it is first shown. Built
// once, main thread.
class MainMenu : public QObject
{
    Q_OBJECT
public:
    explicit MainMenu(std::function<void()> quit, QObject *parent = nullptr);
    ~MainMenu() override;

    QMenu *applicationMenu() const { return m_app.get(); }
    QMenu *editMenu() const { return m_edit.get(); }
    QList<QAction *> commands() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<QMenu> m_app;
    std::unique_ptr<QMenu> m_edit;
};
