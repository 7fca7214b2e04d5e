#pragma once

#include "alertsink.h"

#include <memory>

// Installs the Linux desktop's platform services, with unreadable preference
// files set aside like every other unreadable data file.
void installLinuxPlatform(std::shared_ptr<AlertSink> alerts);
