#include "x11capturerequests.h"

#include "x11atoms.h"
#include "xcbreply.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

X11ScreenCapture::X11ScreenCapture()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
    } else {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        m_root = it.data->root;
        m_rootWidth = it.data->width_in_pixels;
        m_rootHeight = it.data->height_in_pixels;
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(m_connection, &xcb_shm_id);
        m_shm = ext && ext->present;
        m_pidAtom = X11Atoms::intern(m_connection, "_NET_WM_PID");
    }
    followScreens();
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *s) {
            connect(s, &QScreen::geometryChanged, this, [this] { followScreens(); });
            followScreens();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] { followScreens(); });
        for (QScreen *s : QGuiApplication::screens())
            connect(s, &QScreen::geometryChanged, this, [this] { followScreens(); });
    }
}

X11ScreenCapture::~X11ScreenCapture()
{
    if (m_connection) {
        if (m_shmData) {
            xcb_shm_detach(m_connection, m_segment);
            xcb_flush(m_connection);
            shmdt(m_shmData);
        }
        xcb_disconnect(m_connection);
    }
}

void X11ScreenCapture::followScreens()
{
    QList<QRectF> displays;
    if (qGuiApp)
        for (QScreen *s : QGuiApplication::screens())
            displays << QRectF(s->geometry());
    QMutexLocker lock(&m_screensLock);
    m_displays = displays;
}

QList<QRectF> X11ScreenCapture::displays() const
{
    QMutexLocker lock(&m_screensLock);
    return m_displays;
}

bool X11ScreenCapture::isWaylandSession()
{
    return qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool X11ScreenCapture::captureAllowed() const
{
    return m_connection && !isWaylandSession();
}

namespace {

// The server leaves the byte above a 24-bit pixel's colour undefined (zero
// here), where the toolkit's opaque 32-bit format wants 0xff: painted onto an
// image with alpha, such pixels become colour over no coverage, which turns
// every grey into nonsense and reads out of the colour tables' bounds.
QImage opaque(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] |= 0xff000000u;
    }
    return image;
}

} // namespace

void X11ScreenCapture::prepareSegment(const QRect &r)
{
    const qsizetype bytes = qsizetype(r.width()) * r.height() * 4;
    if (!m_shm || bytes <= m_shmSize)
        return;
    if (m_shmData) {
        xcb_shm_detach(m_connection, m_segment);
        shmdt(m_shmData);
        m_shmData = nullptr;
        m_shmSize = 0;
    }
    const int id = shmget(IPC_PRIVATE, size_t(bytes), IPC_CREAT | 0600);
    if (id < 0) {
        m_shm = false;
        return;
    }
    void *data = shmat(id, nullptr, 0);
    m_segment = xcb_generate_id(m_connection);
    xcb_void_cookie_t attach = xcb_shm_attach_checked(m_connection, m_segment, quint32(id), 0);
    xcb_generic_error_t *error = xcb_request_check(m_connection, attach);
    // Marked for removal at once: it goes when both sides let go.
    shmctl(id, IPC_RMID, nullptr);
    if (data != reinterpret_cast<void *>(-1) && !error) {
        m_shmData = data;
        m_shmSize = bytes;
    } else {
        if (data != reinterpret_cast<void *>(-1))
            shmdt(data);
        m_shm = false; // a remote X server: plain requests from now on
    }
    free(error);
}

X11ScreenCapture::ImageRequest X11ScreenCapture::requestImage(const QRect &r)
{
    ImageRequest request;
    request.shared = m_shm;
    if (m_shm)
        request.sharedCookie = xcb_shm_get_image(m_connection, m_root, qint16(r.x()), qint16(r.y()), quint16(r.width()),
                                                 quint16(r.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, m_segment, 0);
    else
        request.plainCookie = xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(r.x()), qint16(r.y()),
                                            quint16(r.width()), quint16(r.height()), ~0u);
    return request;
}

QImage X11ScreenCapture::readImage(const ImageRequest &request, const QRect &r)
{
    if (request.shared) {
        const XcbReply<xcb_shm_get_image_reply_t> reply(
            xcb_shm_get_image_reply(m_connection, request.sharedCookie, nullptr));
        if (!reply)
            return {};
        return opaque(QImage(static_cast<const uchar *>(m_shmData), r.width(), r.height(), r.width() * 4,
                             QImage::Format_RGB32)
                          .copy());
    }
    const XcbReply<xcb_get_image_reply_t> reply(xcb_get_image_reply(m_connection, request.plainCookie, nullptr));
    if (!reply)
        return {};
    QImage image;
    if (xcb_get_image_data_length(reply.get()) >= int(qsizetype(r.width()) * r.height() * 4))
        image = opaque(
            QImage(xcb_get_image_data(reply.get()), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32).copy());
    return image;
}

QImage X11ScreenCapture::capture(const QRectF &rect, double scale)
{
    if (!captureAllowed() || rect.isEmpty() || scale <= 0)
        return {};
    QMutexLocker lock(&m_lock);
    const QRect wanted(int(std::floor(rect.left() * scale)), int(std::floor(rect.top() * scale)),
                       int(rect.width() * scale), int(rect.height() * scale));
    const QRect pixels = wanted.intersected(QRect(0, 0, m_rootWidth, m_rootHeight));
    if (pixels.isEmpty())
        return {};
    // The server serves no other client from the pixels to the state of our
    // windows: one of ours that closes meanwhile (a notice at its end) would
    // be in the pixels and not in the list, and read as the page's text.
    QImage image;
    QList<QRect> own;
    if (!grabWithOwnWindows(pixels, image, own))
        return {};
    if (pixels != wanted) {
        // Outside the root there is nothing: a blank border keeps the
        // image the size asked for.
        QImage whole(wanted.size(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        QPainter(&whole).drawImage(pixels.topLeft() - wanted.topLeft(), image);
        image = whole;
    }
    if (!own.isEmpty()) {
        // The ground colour: the commonest of a sparse sample of what our
        // windows leave visible, so that the patch blends into the page.
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) {
                const QPoint onRoot = wanted.topLeft() + QPoint(x, y);
                if (std::none_of(own.cbegin(), own.cend(), [&](const QRect &w) { return w.contains(onRoot); }))
                    ++counts[image.pixel(x, y)];
            }
        QRgb ground = qRgb(255, 255, 255);
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                ground = it.key();
            }
        QPainter p(&image);
        for (const QRect &w : own)
            p.fillRect(w.translated(-wanted.topLeft()), QColor(ground));
    }
    return image;
}
