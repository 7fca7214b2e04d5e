#pragma once

#include <QHash>
#include <QString>

// Which languages are read at one pointer-rest tick, copied from the settings
// and the hold key so that a lookup running elsewhere keeps its tick's view.
struct Snapshot
{
    bool zh = false;
    bool fr = false;
    bool en = false;
    bool th = false;
    QHash<QString, QString> dicts; // "fr", "en", "th", "ja", "ru" -> chosen dictionary
    bool conj = false;
    bool ja = false;
    bool ru = false;
    bool pl = false;
    QString prefLatin;
    QString prefHan;

    bool anyLanguageOn() const { return zh || anyNonChinese(); }
    bool anyNonChinese() const { return fr || en || th || ja || ru || pl; }
};
