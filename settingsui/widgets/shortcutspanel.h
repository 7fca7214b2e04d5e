#pragma once

#include "inputids.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

// A floating card listing the global shortcuts: each can be switched on or
// off and given another letter, which registers every shortcut again
// through the shell (with its conflict alert). One card at a time, made
// afresh at each showing; Escape and its close button close it.
class ShortcutsPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ShortcutsPanel(QWidget *parent = nullptr);

    static void showPanel();
    static void togglePanel();
    static void closePanel();
    // The card on screen, none when closed.
    static ShortcutsPanel *shown();

    QCheckBox *switchOf(HotKey id) const;
    QComboBox *letterOf(HotKey id) const;
    QLabel *markOf(HotKey id) const;
    QLabel *toggleRow() const { return m_toggleRow; }
    // Reads the preferences and the last registration again.
    void follow();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Row
    {
        HotKey id;
        QCheckBox *on;
        QComboBox *letter;
        QLabel *title;
        QLabel *mark;
    };
    const Row *row(HotKey id) const;

    QList<Row> m_rows;
    QLabel *m_refused;
    QLabel *m_toggleRow;
};
