#pragma once

#include "generaltabservices.h"

#include <memory>

struct SettingsTabViews;
struct ShellHooks;
class ScreenCapture;

// How the program plugs in the statistics consent, the weekly report, the
// report window and the settings' General and Compte tabs.
namespace FeedbackWiring {

// Fills the shell's `showConsent`, `pingStats` and `openReport`, and the
// tab factories `general` and `account`. `capture` reads the zone the report
// window captures.
void install(ShellHooks &hooks, SettingsTabViews &views, GeneralTabServices services,
             std::shared_ptr<ScreenCapture> capture);
// What the General and Compte tabs are given once the shell has started.
GeneralTabServices generalServices();

} // namespace FeedbackWiring
