// The module "atspi": libatspi and GObject load with the first read, on the
// reading thread.
#include "atspidesktop.h"
#include "platformmodule.h"

ORLYN_MODULE_ENTRY AccessibleDesktop *orlyn_make_accessible_desktop()
{
    return new AtspiDesktop;
}
