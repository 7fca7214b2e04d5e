/*
 * Serves the report form with image files from a dialog and with pixels from a zone drawn on
 * screen. The zone's path runs from the overlays through a short timer to a pool thread that
 * captures, then back to the main thread, where done receives the image.
 */
#include "reportdesktop.h"

#include "loc.h"
#include "regionoverlay.h"
#include "screencapture.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

QtReportDesktop::QtReportDesktop(std::shared_ptr<ScreenCapture> capture) : m_capture(std::move(capture)) {}

QStringList QtReportDesktop::chooseImageFiles(QWidget *parent)
{
    QStringList patterns;
    // With the formats png and jpg, the filter ends in "(*.png *.jpg)".
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QFileDialog::getOpenFileNames(parent, Loc::t(QStringLiteral("Choisir une image…")), QString(),
                                         Loc::t(QStringLiteral("Images")) + QStringLiteral(" (")
                                             + patterns.join(u' ') + u')');
}

void QtReportDesktop::captureZone(std::function<void(QImage)> done)
{
    // One band per screen; the first answer closes them all.
    auto overlays = std::make_shared<QList<QPointer<RegionOverlay>>>();
    // Shared because each connection below holds its own copy of finish; a plain bool would be
    // separate in each.
    auto finished = std::make_shared<bool>(false);
    auto finish = [overlays, finished, done, capture = m_capture](std::optional<QRect> rect) {
        if (*finished)
            return;
        *finished = true;
        // finish runs inside a signal of one of these overlays, so they are deleted later, not on
        // the spot.
        for (const QPointer<RegionOverlay> &o : std::as_const(*overlays))
            if (o)
                o->deleteLater();
        if (!rect || !capture || !capture->captureAllowed()) {
            done(QImage());
            return;
        }
        // The band must be off the screen before its pixels are read.
        QTimer::singleShot(120, qApp, [capture, done, r = *rect] {
            // The capture runs off the main thread; done is queued back onto it.
            QThreadPool::globalInstance()->start([capture, done, r] {
                const QImage image = capture->capture(QRectF(r), 1.0);
                QMetaObject::invokeMethod(qApp, [done, image] { done(image); }, Qt::QueuedConnection);
            });
        });
    };
    for (QScreen *screen : QGuiApplication::screens()) {
        auto *overlay = new RegionOverlay(screen);
        overlays->append(overlay);
        QObject::connect(overlay, &RegionOverlay::chosen, overlay, [finish](QRect rect, QPoint) { finish(rect); });
        QObject::connect(overlay, &RegionOverlay::cancelled, overlay, [finish] { finish(std::nullopt); });
        overlay->show();
    }
    // Without a screen no overlay can answer, so done gets its null image at once, before
    // captureZone() returns.
    if (overlays->isEmpty())
        finish(std::nullopt);
}
