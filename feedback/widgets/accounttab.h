#pragma once

#include "generaltabservices.h"

#include <QWidget>

class Updater;

// The settings' Compte tab: the guide, the version, support, credits and
// anonymous statistics, and the diagnostic log switch.
class AccountTab : public QWidget
{
    Q_OBJECT
public:
    AccountTab(const GeneralTabServices &services, const Updater &updater, QWidget *parent = nullptr);
};
