#pragma once

#include <QWidget>
#include <functional>

// The tabs other subsystems own, each made by its subsystem's factory when
// the window is built. A factory left empty gets a plain placeholder.
struct SettingsTabViews
{
    using Factory = std::function<QWidget *()>;

    Factory general;    // interface language, permissions, start at login, bubble heights
    Factory words;      // the kept-word list and its export choices
    Factory highlights; // the kept passages
    Factory ai;         // empty: the window's own AI tab
    Factory account;    // guide, version, support, credits, diagnostic log
};
