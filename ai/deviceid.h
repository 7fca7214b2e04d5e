#pragma once

#include <QString>

// The anonymous identifier of this installation sent to the product server:
// a random UUID kept in the preferences under "deviceId", made at first use.
// Nothing about the machine goes into it.
namespace DeviceId {
QString get();
}
