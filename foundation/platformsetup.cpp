/*
 * Builds the Linux platform with the data-safety handlers, lets the caller extend that local copy,
 * and only then installs the finished result.
 */
#include "platformsetup.h"

#include "datasafety.h"
#include "linuxplatform.h"

void installLinuxPlatform(std::shared_ptr<AlertSink> alerts, std::function<void(Platform &)> addDesktop)
{
    Platform p = makeLinuxPlatform(&DataSafety::keepBrokenCopy, std::move(alerts), &DataSafety::reportUnopenable,
                                   &DataSafety::reportUnwritableSettings);
    if (addDesktop)
        addDesktop(p);
    Platform::install(std::move(p));
}
