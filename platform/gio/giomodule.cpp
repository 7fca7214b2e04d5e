// The module "gio": GIO and its settings backends load with the first zoom asked.
#include "gsettingsmagnifier.h"
#include "platformmodule.h"

ORLYN_MODULE_ENTRY ScreenMagnifier *orlyn_make_screen_magnifier()
{
    return new GSettingsMagnifier;
}
