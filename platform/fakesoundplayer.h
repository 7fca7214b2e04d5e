#pragma once

#include "soundplayer.h"

#include <QFile>
#include <QStringList>

// Records what it was asked to play; plays files that exist and decode.
class FakeSoundPlayer : public SoundPlayer
{
public:
    bool play(const QString &path) override
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !parseWav(f.readAll()))
            return false;
        played.append(path);
        playing = true;
        return true;
    }
    void stop() override { playing = false; }

    QStringList played;
    bool playing = false;
};
