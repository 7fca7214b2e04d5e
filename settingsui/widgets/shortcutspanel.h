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
    QCheckBox *gestureSwitch(Gesture g) const;

    // The bubble's own actions: key and text, in order.
    static QList<QPair<QString, QString>> bubbleActions();
    struct GestureText
    {
        Gesture gesture;
        QString label; // the key cap
        QString text;
    };
    // The gestures this desktop has, each with its switch.
    static QList<GestureText> gestures();
    // Reads the preferences and the last registration again.
    void follow();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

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
    struct GestureRow
    {
        Gesture gesture;
        QCheckBox *on;
        QLabel *text;
    };
    static constexpr qreal kRadius = 16;

    QList<Row> m_rows;
    QList<GestureRow> m_gestures;
    QLabel *m_refused;
    QLabel *m_toggleRow;
};
