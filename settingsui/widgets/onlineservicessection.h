#pragma once

#include "onlineservices.h"

#include <QWidget>

class QCheckBox;
class QLabel;

// Each service on another machine that the program asks by itself, the
// address it is asked at and its switch: a learner sees what leaves the
// computer and can stop it. A change is stored at once and holds from the
// next request.
class OnlineServicesSection : public QWidget
{
    Q_OBJECT
public:
    explicit OnlineServicesSection(QWidget *parent = nullptr);

    QCheckBox *serviceSwitch(OnlineService service) const;
    QLabel *addressLine(OnlineService service) const;
};
