#pragma once

#include "tooltabs.h"

#include <QTimer>
#include <QWidget>

class QVBoxLayout;

// The tool tabs under a word's bubble: the roots row of a Chinese word, the
// tab strip and the open tab's panel. Redrawn from the model whenever one of
// the fields it shows changes; it keeps no state of its own.
class ToolTabsView : public QWidget
{
    Q_OBJECT

public:
    ToolTabsView(ToolTabsInput in, ToolTabsEnv env = ToolTabsEnv::program(), QWidget *parent = nullptr);

    const ToolTabs &tabs() const { return m_tabs; }
    // The factory of the bubble's tool-tab place: a view for the bubble view
    // being built, none outside one.
    static QWidget *forCurrentBubble();

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    QWidget *strip();
    void logPlaces();

    ToolTabs m_tabs;
    QVBoxLayout *m_root;
    QTimer m_logLater;
};
