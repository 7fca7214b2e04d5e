#pragma once

#include "settingstabviews.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QTabWidget;
class UpdateBanner;
class Updater;

// The settings window: a header with the program's icon, name and version,
// the update banner while a newer build waits, and the tabs. One window
// serves the whole session: closing it only hides it, and it comes back
// where the user left it.
class SettingsWindow : public QWidget
{
    Q_OBJECT
public:
    // How often the window reads again what can change behind its back: the
    // update folder and the stored tab.
    static constexpr qint64 kRefreshMs = 2000;
    // Once the window has shown, the tabs not yet chosen are built one at a
    // time while the program has nothing else to do, so that the first
    // switch to any of them only shows it.
    static constexpr int kPrebuildDelayMs = 400;
    static constexpr int kPrebuildStepMs = 40;

    SettingsWindow(const SettingsTabViews &views, const Updater &updater, QWidget *parent = nullptr);
    ~SettingsWindow() override;

    // The tabs and updater the shared window is built with, set once by the
    // program before the first opening.
    static void install(SettingsTabViews views, const Updater &updater);
    // Opens the shared window, on the tab carrying `tag` when one is given
    // (stored for later openings too), else on the tab chosen last.
    static void open(std::optional<int> tag);
    // As `open`, then scrolls the tab so that its part named `section`
    // (an object name) shows at the top.
    static void openAt(int tag, const QString &section);
    // The shared window, none before the first opening.
    static SettingsWindow *shared();

    // Selects the tab carrying `tag` and stores the choice; a tag no tab
    // carries changes nothing.
    void showTab(qint64 tag);
    // The tag of the tab shown.
    qint64 currentTag() const;
    QTabWidget *tabs() const { return m_tabs; }
    UpdateBanner *banner() const { return m_banner; }
    QString headerName() const;
    // The view a tab holds, built now if it was not yet: a tab's view is
    // made when the tab is first shown, so the window opens quickly.
    QWidget *tabContent(int index);
    // Scrolls every scroll area of the tab shown so that its part named
    // `section` starts at the top of what shows; false when it has none.
    bool scrollToSection(const QString &section);
    // Reads the update folder and the stored tab again.
    void refresh();
    // Whether the view of the tab at `index` is made.
    bool isBuilt(int index) const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fitHeight();
    void build(int index);
    void prebuildNext();

    const Updater &m_updater;
    QLabel *m_name;
    UpdateBanner *m_banner;
    QTabWidget *m_tabs;
    QList<std::function<QWidget *()>> m_builders; // emptied once built
    quint64 m_timer = 0;
    bool m_prebuildStarted = false;
    QPointer<QWidget> m_toDraw; // built while idle, to be drawn at the next idle step
};
