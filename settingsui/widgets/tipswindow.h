#pragma once

#include <QWidget>

class QTextBrowser;

// The guide: ten short tips, three of them naming the user's current keys.
// One window for the whole session, made at the first opening and hidden
// when closed; each opening counts as the guide seen ("tipsOpened"), which
// ends the welcome's invitations.
class TipsWindow : public QWidget
{
    Q_OBJECT
public:
    // The window's one size, and the margin around what it holds.
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 720;
    static constexpr int kMargin = 22;

    static void showWindow();
    static void closeWindow();
    // The window once made, nullptr before.
    static TipsWindow *window();

    // The titles and texts shown, top to bottom.
    QStringList titles() const;
    QStringList bodies() const;
    // The list as it reads on screen.
    QString shownText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TipsWindow();
    // The tips again, with the keys as they are now.
    void fill();

    QTextBrowser *m_list = nullptr;
    QStringList m_titles;
    QStringList m_bodies;
};
