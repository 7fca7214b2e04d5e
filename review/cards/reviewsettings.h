#pragma once

#include <QString>

class UserDefaults;

// The review window's stored choices: the deck, its three filters, which
// parts of a card show at once and the colour tips. Read and written through
// the user defaults, so a choice survives restarts.
struct ReviewSettings
{
    QString type;   // "", "mot", "phrase" or "structure"
    QString source; // "" or a work's title
    QString theme;  // "" or a theme id
    QString conf = QStringLiteral("due"); // "due", "all" or "m0" … "m5"
    bool showWord = true;
    bool showPinyin = true;
    bool showMeaning = true;
    bool showSentence = true;
    bool showContext = true;
    bool autoTips = true;

    bool operator==(const ReviewSettings &) const = default;

    // The deck is not today's whole review.
    bool filtered() const;
    // Whether any display option hides a part of every card.
    bool anyOptionOff() const;

    static ReviewSettings load(const UserDefaults &defaults);
    void save(UserDefaults &defaults) const;
};
