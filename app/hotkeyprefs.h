#pragma once

#include "inputids.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

// The table of hot keys, the user's letter and on/off choice for each, their
// labels in the desktop's notation ("Ctrl+Alt+D") and what the last
// registration did. Every hot key is Control+Alt+key: Alt+letter belongs to
// the applications (menu mnemonics, a browser's address bar). Main thread.
class HotKeyPrefs
{
public:
    struct Def
    {
        HotKey id;
        QString letter; // one lower-case character
        QString title;  // French, shown through Loc::t
    };

    // Every hot key but the on/off switch, in menu order.
    static const QList<Def> &all();
    static std::optional<Def> def(HotKey id);
    // The letters a hot key may be given.
    static const QString &letters();

    // The user's letter, else the table's; the on/off switch's letter comes
    // from the toggle-key setting.
    static QString letter(HotKey id);
    static bool hasCustomLetter(HotKey id);
    static void setLetter(HotKey id, const QString &letter);
    static bool isOn(HotKey id);
    static void setOn(HotKey id, bool on);
    // Whether a key `Settings::fieldChanged` tells of is a hot key's letter
    // or switch: setLetter and setOn tell of theirs there.
    static bool isPreference(const QString &key);

    // "Ctrl+Alt+D"; empty when switched off. Names the key actually
    // registered when it differs from the preferred letter.
    static QString label(HotKey id);
    // "Ctrl+Alt+": the modifiers every hot key is held with.
    static QString prefix();
    // The title, or the title, three blanks and the label.
    static QString withHint(const QString &title, HotKey id);

    // Bookkeeping of the last registration.
    static QMap<HotKey, QString> &registeredLabels();
    static QSet<HotKey> &refused();

    // "5a,8s": the refused ids with their letters; empty when none.
    static QString conflictSignature();
    // The alert's list of refused keys, one "• Ctrl+Alt+A — title" line each.
    static QString conflictLines();
    // Asks the user about refused keys, once per set of refusals.
    static void noteConflict();
    // The first-start introduction of the hot keys: the shortcuts list, once
    // shown, and not while the welcome is on screen.
    static void showIntroOnce();
    // Tells whether this start is the welcome's (it is, or was, on screen);
    // none: it never is.
    static void setWelcomeShown(std::function<bool()> shown);

    // Delays of the conflict alert and the introduction, in milliseconds.
    static constexpr qint64 kConflictAlertMs = 2000;
    static constexpr qint64 kIntroMs = 3000;
};
