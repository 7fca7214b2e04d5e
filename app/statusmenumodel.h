#pragma once

#include "inputids.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>

// What an entry of the status menu does when chosen.
enum class MenuAction {
    None,
    Toggle,
    CheckUpdates,
    CaptureRegion,
    ToggleSubtitleBand,
    SpeakCurrent,
    StarCurrent,
    SavePassage,
    OpenWords,
    OpenReview,
    OpenHighlights,
    OpenGrammarGuide,
    OpenSettings,
    OpenTips,
    ShowShortcuts,
    ToggleAutoSpeak,
    CloseAllBubbles,
    OpenContact,
    OpenReport,
    Relaunch,
    Quit,
};

// One entry of the status menu, as the view shows it.
struct MenuEntry
{
    enum class Kind { Item, Separator, Header, Submenu };
    Kind kind = Kind::Item;
    QString title;
    MenuAction action = MenuAction::None;
    QString icon;     // a freedesktop icon name
    QString shortcut; // a key sequence shown beside the title ("Ctrl+Q")
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
    QList<MenuEntry> children; // of a submenu
};

// Everything the status menu shows, taken at the moment it opens.
struct StatusMenuState
{
    bool enabled = true;
    bool updateReady = false;
    bool subtitleBandShown = false;
    bool autoSpeak = false;
    QString toggleLetter = QStringLiteral("X");
    QString todaySummary; // empty: no summary entry
    qint64 reviewCount = 0;
    QString versionLine;
    // The label of a hot key ("Alt+D"), empty when it is off or unknown.
    std::function<QString(HotKey id)> hotKeyLabel;
    // Actions that lead somewhere now; the others are shown disabled.
    QSet<MenuAction> available;
};

// The status menu, built anew from the state each time it opens.
namespace StatusMenuModel {
QList<MenuEntry> build(const StatusMenuState &state);
// The title, or the title, three blanks and the hot key's label.
QString withHint(const QString &title, HotKey hotKey, const StatusMenuState &state);
// The on/off entry's hint naming the actual toggle key.
QString toggleHint(const QString &toggleLetter);
}
