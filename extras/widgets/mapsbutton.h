#pragma once

#include <QPushButton>

// "📍 Voir sur la carte : <place>": opens the maps service's web link.
class MapsButton : public QPushButton
{
    Q_OBJECT
public:
    MapsButton(const QString &place, double size = 13, QWidget *parent = nullptr);
};
