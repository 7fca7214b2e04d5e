#pragma once

#include "plugpoints.h"

#include <QStringList>
#include <functional>
#include <memory>

class AccessibilityStatus;
class LoginItem;
class ScreenCaptureProbe;
class QWidget;

// What the General and Compte tabs reach beyond the settings: the desktop's
// permissions and login entry, the program's windows and its relaunch.
// An empty member hides the control that would call it.
struct GeneralTabServices
{
    std::shared_ptr<AccessibilityStatus> accessibility;
    std::shared_ptr<ScreenCaptureProbe> screenProbe;
    std::shared_ptr<LoginItem> loginItem;
    // Restarts the program (its own file, its argument list, no shell).
    std::function<void()> relaunch;
    std::function<qint64()> reviewCount;
    std::function<void()> openReview;
    std::function<void()> openGrammarGuide;
    std::function<void()> showShortcuts;
    std::function<void()> openTips;
    std::function<void()> openReport;
    // The label of a hot key by its number ("Ctrl+Alt+D"), empty when off.
    std::function<QString(quint32 hotKey)> hotKeyLabel;
    // The subtitle band's own section.
    std::function<QWidget *(QWidget *parent)> subtitleBandSection;
};

#define ORLYN_GENERAL_TAB_SERVICES(X)                                                                              \
    X(accessibility) X(screenProbe) X(loginItem) X(relaunch) X(reviewCount) X(openReview) X(openGrammarGuide)      \
    X(showShortcuts) X(openTips) X(openReport) X(hotKeyLabel) X(subtitleBandSection)
ORLYN_PLUG_POINTS(GeneralTabServices, ORLYN_GENERAL_TAB_SERVICES)
