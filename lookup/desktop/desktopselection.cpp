#include "desktopselection.h"

#include "accessibleselection.h"
#include "debuglog.h"
#include "desktoplookup.h"
#include "lookup.h"
#include "lookuptexthost.h"
#include "outsidemouse.h"
#include "screenselectioncontext.h"
#include "selectionchipwindow.h"
#include "selectionwatcher.h"
#include "x11activewindow.h"
#include "x11inputmonitor.h"

#include <QCoreApplication>

void DesktopSelection::fill(LookupServices &services)
{
    services.chip = std::make_shared<SelectionChipWindow>();
    // Read when PRIMARY holds nothing new: an element's own selection.
    services.accessibleSelection = std::make_shared<AccessibleSelection>();
    services.selectionContext = std::make_shared<ScreenSelectionContext>();
    // Words and selections in the sentence view open through the lookup.
    if (!HoverTextHost::get())
        HoverTextHost::install(std::make_shared<LookupTextHost>());
}

void DesktopSelection::watch()
{
    static OutsideMouse *mouse = nullptr;
    if (mouse || !qApp)
        return;
    mouse = new OutsideMouse(std::make_shared<X11InputMonitor>(), std::make_shared<X11ActiveWindow>());
    if (!mouse->start())
        DebugLog::log(QStringLiteral("sélection : aucune surveillance de la souris sur ce bureau"));
    // Let go before the toolkit's X connection closes.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        delete mouse;
        mouse = nullptr;
    });
}

void DesktopSelection::lookupSelection()
{
    DesktopLookup::shared().selection().lookupSelection();
}
