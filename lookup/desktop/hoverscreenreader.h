#pragma once

#include "lookupports.h"

#include <QObject>

class CEDict;

// The screen read of the lookup, done by the hover read on its own thread.
// Answers come back on the main thread; those of a reader already gone are
// dropped.
class HoverScreenReader : public ScreenReader
{
public:
    explicit HoverScreenReader(const CEDict &dict);
    void read(const ReadRequest &request, std::function<void(ReadAnswer)> done) override;
    void prepare(QPointF point, const Snapshot &snapshot) override;

private:
    const CEDict &m_dict;
    QObject m_receiver;
};
