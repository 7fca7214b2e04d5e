#pragma once

#include "jsonuserdefaults.h"
#include "platform.h"

// The services of a Linux desktop: user defaults in
// $XDG_CONFIG_HOME/Orlyn/defaults.json, stores in $XDG_DATA_HOME/Orlyn,
// notifications over D-Bus, QtNetwork, the locale environment.
Platform makeLinuxPlatform(JsonUserDefaults::UnreadableFileHandler onUnreadableDefaults,
                           std::shared_ptr<AlertSink> alerts,
                           JsonUserDefaults::UnopenableFileHandler onUnopenableDefaults = {},
                           JsonUserDefaults::UnwritableFileHandler onUnwritableDefaults = {});

// PRETTY_NAME of an os-release file, else NAME and VERSION, else "Linux".
QString osVersionFromOsRelease(const QString &path = QStringLiteral("/etc/os-release"));
