#pragma once

#include "alertsink.h"

#include <functional>
#include <memory>

struct Platform;

// Installs the Linux desktop's platform services, with unreadable preference
// files set aside like every other unreadable data file. `addDesktop` may add
// the services that need the GUI before they are installed.
void installLinuxPlatform(std::shared_ptr<AlertSink> alerts, std::function<void(Platform &)> addDesktop = {});
