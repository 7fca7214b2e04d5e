#include "regioncapture.h"

#include "cedict.h"
#include "debuglog.h"
#include "linemodels.h"
#include "loc.h"
#include "regionoverlay.h"
#include "regionrecognition.h"
#include "regionroute.h"
#include "remoteconfig.h"
#include "usage.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

RegionCapture::RegionCapture(std::shared_ptr<RegionRecognizer> recognizer, std::shared_ptr<RegionTextSink> sink,
                             const CEDict &dict, QObject *parent)
    : QObject(parent), m_recognizer(std::move(recognizer)), m_sink(std::move(sink)), m_dict(dict)
{
    m_reading.setMaxThreadCount(1);
}

RegionCapture::~RegionCapture()
{
    closeOverlays();
}

void RegionCapture::start()
{
    if (m_running)
        return;
    if (RemoteConfig::isDisabled(QStringLiteral("ocr"))) {
        m_sink->toast(QStringLiteral("⏸ ") + Loc::t(QStringLiteral("Fonction en pause pour le moment.")));
        return;
    }
    m_running = true;
    Usage::bump(QStringLiteral("zone d'écran"));
    m_sink->closeUnpinnedBubble();
    m_start = QCursor::pos();
    for (QScreen *screen : QGuiApplication::screens()) {
        auto *overlay = new RegionOverlay(screen);
        connect(overlay, &RegionOverlay::chosen, this, &RegionCapture::chosen);
        connect(overlay, &RegionOverlay::cancelled, this, [this] {
            closeOverlays();
            end();
        });
        m_overlays << overlay;
        overlay->show();
    }
}

void RegionCapture::closeOverlays()
{
    for (const QPointer<RegionOverlay> &overlay : std::as_const(m_overlays)) {
        if (overlay) {
            overlay->releaseKeyboard();
            overlay->close();
        }
    }
    m_overlays.clear();
}

void RegionCapture::chosen(QRect rect, QPoint release)
{
    closeOverlays();
    // The band is gone from the screen only once the windows under it have
    // repainted; the X server gives no signal for that.
    QTimer::singleShot(kRepaintMs, this, [this, rect, release] {
        double scale = 1.0;
        if (QScreen *screen = QGuiApplication::screenAt(rect.center()))
            scale = screen->devicePixelRatio();
        QPointer<RegionCapture> self(this);
        // The image may come on any thread: it is handed to the main thread,
        // where a capture deleted meanwhile is noticed.
        m_recognizer->capture(QRectF(rect), scale, [self, release](std::optional<QImage> image) {
            QMetaObject::invokeMethod(
                qApp, [self, image = std::move(image), release] {
                    if (!self)
                        return;
                    if (!image || image->isNull()) {
                        self->end();
                        return;
                    }
                    self->recognise(*image, release);
                },
                Qt::QueuedConnection);
        });
    });
}

void RegionCapture::recognise(QImage image, QPoint release)
{
    // The models the reader's languages read, as the pointer and the band.
    const QStringList languages = LineModels::ofLanguagesReadNow();
    std::shared_ptr<RegionRecognizer> recognizer = m_recognizer;
    const CEDict *dict = &m_dict;
    QPointer<RegionCapture> self(this);
    // Not on the global pool: the read holds its thread while the passes
    // run, and Qt's image conversions and smooth scaling, which each pass
    // calls on its own thread, hand their parts to the global pool and wait
    // for them. With the read holding a thread of that pool, the parts
    // queue behind it; on a single core, where the pool has one thread,
    // they never run and the capture never ends.
    m_reading.start([=] {
        const QImage padded = RegionRecognition::padSmallImage(image);
        const QString text = RegionRecognition::cleanRegionText(
            RegionRecognition::recognizeRegion(padded, *recognizer, *dict, languages));
        DebugLog::log(QStringLiteral("zone : lu %1").arg(RegionRoute::logged(text)));
        const QString line = text.isEmpty() ? QString() : RegionRecognition::lineAround(text, release, *recognizer, languages);
        recognizer->release();
        QMetaObject::invokeMethod(
            qApp, [self, text, line] {
                if (self)
                    self->show(text, line);
            },
            Qt::QueuedConnection);
    });
}

void RegionCapture::show(const QString &text, const QString &line)
{
    RegionRoute::showRegionText(*m_sink, text, line, m_start, m_dict);
    end();
}

void RegionCapture::end()
{
    m_running = false;
    emit finished();
}
