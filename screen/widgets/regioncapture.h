#pragma once

#include "regionrecognizer.h"
#include "regiontextsink.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QThreadPool>
#include <memory>

class CEDict;
class RegionOverlay;

// Translating a chosen screen region: the rubber band over every screen,
// then (the band hidden) a capture of the rectangle, its recognition off the
// main thread and the word or sentence bubble for what was read. One
// capture at a time; the clipboard is never used.
class RegionCapture : public QObject
{
    Q_OBJECT
public:
    // How long the screens get to repaint what the band covered before the
    // capture.
    static constexpr int kRepaintMs = 120;

    RegionCapture(std::shared_ptr<RegionRecognizer> recognizer, std::shared_ptr<RegionTextSink> sink,
                  const CEDict &dict, QObject *parent = nullptr);
    ~RegionCapture() override;

    // Shows the band; does nothing while a capture runs. Main thread.
    void start();
    bool running() const { return m_running; }

signals:
    // The capture ended (chosen and shown, cancelled or failed).
    void finished();

private:
    void closeOverlays();
    void chosen(QRect rect, QPoint release);
    void recognise(QImage image, QPoint release);
    void show(const QString &text, const QString &line);
    void end();

    std::shared_ptr<RegionRecognizer> m_recognizer;
    std::shared_ptr<RegionTextSink> m_sink;
    const CEDict &m_dict;
    QList<QPointer<RegionOverlay>> m_overlays;
    QPoint m_start;
    bool m_running = false;
    // The read's own thread (see recognise); its end is waited for.
    QThreadPool m_reading;
};
