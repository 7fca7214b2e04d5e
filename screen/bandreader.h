#pragma once

#include <QRect>
#include <QStringList>

// Reads the text lines shown in a rectangle of the screen: captures it and
// recognises its lines, top to bottom. Blocking; called off the main thread,
// never on it. An empty list when nothing could be captured or read.
class BandReader
{
public:
    virtual ~BandReader() = default;
    // `rect` in desktop pixels (origin top-left of the first screen).
    virtual QStringList readLines(const QRect &rect) = 0;
    // Readies what a read needs (its recognition models) while the band is
    // up and not yet clicked, so that the first read pays for none. Same
    // threads as a read.
    virtual void prepare() {}
    // Gives back what `prepare` and the reads loaded, once the band is put
    // away. Same threads as a read.
    virtual void release() {}
};
