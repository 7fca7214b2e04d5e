#include "platformsetup.h"

#include "datasafety.h"
#include "linuxplatform.h"

void installLinuxPlatform(std::shared_ptr<AlertSink> alerts)
{
    Platform::install(makeLinuxPlatform(&DataSafety::keepBrokenCopy, std::move(alerts)));
}
