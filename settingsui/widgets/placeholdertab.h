#pragma once

#include <QWidget>

// What a tab shows while the subsystem that owns it is not built.
class PlaceholderTab : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderTab(QWidget *parent = nullptr);
};
