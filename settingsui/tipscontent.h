#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The ten tips of the guide. Three of them name the user's current keys: the
// on/off key (tip 1), the screen-zone key (tips 4 and 5) and the list of the
// hot keys switched on (tip 10); the texts are built afresh at each call.
namespace TipsContent {

struct Tip
{
    QString symbol; // the name of its icon
    QString title;
    QString body;
};

struct Keys
{
    QString onOff; // "Ctrl+Alt+X"
    QString zone;  // the screen-zone key's label, empty while it is off
    // The hot keys switched on, in menu order: label and French title.
    QList<QPair<QString, QString>> on;
};

QList<Tip> tips(const Keys &keys);

} // namespace TipsContent
