#pragma once

#include <QPointer>
#include <QWidget>

class HoverTextView;
class QLabel;
class QPushButton;
class WelcomeState;

// The welcome: a small floating card under the tray icon that greets a new
// user, leads them to switch the desktop's accessibility on (the screen
// reading depends on it), then shows a line to hover, the on/off key and
// where the settings are. It follows the accessibility switch every second
// while open. One card at a time, replaced at each showing.
class WelcomePanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kShowDelayMs = 1200;
    // At a later start the accessibility answer may still be on its way:
    // it is read once more, this much later, before the card opens.
    static constexpr qint64 kConfirmMs = 1000;
    static constexpr double kInviteSeconds = 5.0;
    static constexpr int kWidth = 360;

    // Start-up: decides whether the welcome opens and schedules it.
    static void showIfNeeded();
    static void showPanel();
    static void closePanel();
    static WelcomePanel *shown();
    // Whether this start is the program's first, the welcome's own.
    static bool firstStart();
    // The shared accessibility watch.
    static WelcomeState &state();
    // Shows the invitation to the guide through `toast` when it is due.
    static void inviteToTipsIfDue(const std::function<void(const QString &text, double seconds)> &toast);

    bool showsReadyPage() const;
    QString demoText() const;
    QPushButton *allowButton() const { return m_allow; }
    QPushButton *laterButton() const { return m_later; }
    QPushButton *goButton() const { return m_go; }
    QPushButton *guideButton() const { return m_guide; }
    QLabel *keyChip() const { return m_keyChip; }
    // Whether the pointer to the tray icon hangs under the card (the tray is
    // below) rather than standing on it.
    bool pointerDown() const { return m_pointerDown; }
    void setPointerDown(bool down);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    WelcomePanel();
    QWidget *welcomePage();
    QWidget *readyPage();
    void follow();
    // Resized to its page, the top edge kept.
    void fit();
    // The card without the pointer's strip.
    QRect cardRect() const;
    // The window's shape: the card and its pointer.
    void updateShape();

    QWidget *m_welcome = nullptr;
    QWidget *m_ready = nullptr;
    QPushButton *m_allow = nullptr;
    QPushButton *m_later = nullptr;
    QPushButton *m_go = nullptr;
    QPushButton *m_guide = nullptr;
    QLabel *m_keyChip = nullptr;
    HoverTextView *m_demo = nullptr;
    QString m_demoText;
    bool m_pointerDown = false;
};
