#include "x11screencapture.h"

#include "x11atoms.h"
#include "x11property.h"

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

QList<QRect> X11ScreenCapture::ownWindows()
{
    QMutexLocker lock(&m_lock);
    return ownWindowsLocked();
}

QList<QRect> X11ScreenCapture::ownWindowsLocked()
{
    QList<QRect> out;
    if (!m_connection || !m_pidAtom)
        return out;
    const quint32 pid = quint32(getpid());
    const XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return out;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());

    // Asks whether a window, or one of its children (a window manager's
    // frame holds the program's window), carries our process id.
    auto pidOf = [&](xcb_window_t w) -> xcb_get_property_cookie_t {
        return xcb_get_property(m_connection, 0, w, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    };
    auto isOurs = [&](xcb_get_property_cookie_t cookie) {
        return X11Property::first32(X11Property::reply(m_connection, cookie).get()) == pid;
    };
    std::vector<xcb_get_window_attributes_cookie_t> attributes;
    std::vector<xcb_get_property_cookie_t> pids;
    for (int i = 0; i < count; ++i) {
        attributes.push_back(xcb_get_window_attributes(m_connection, children[i]));
        pids.push_back(pidOf(children[i]));
    }
    for (int i = 0; i < count; ++i) {
        const XcbReply<xcb_get_window_attributes_reply_t> a(
            xcb_get_window_attributes_reply(m_connection, attributes[i], nullptr));
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        bool ours = isOurs(pids[i]);
        if (!viewable)
            continue;
        if (!ours) {
            const XcbReply<xcb_query_tree_reply_t> sub(
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, children[i]), nullptr));
            if (sub) {
                const xcb_window_t *inner = xcb_query_tree_children(sub.get());
                std::vector<xcb_get_property_cookie_t> innerPids;
                for (int j = 0; j < xcb_query_tree_children_length(sub.get()); ++j)
                    innerPids.push_back(pidOf(inner[j]));
                for (auto cookie : innerPids)
                    ours |= isOurs(cookie);
            }
        }
        if (!ours)
            continue;
        const XcbReply<xcb_get_geometry_reply_t> g(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, children[i]), nullptr));
        if (g)
            out << QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    }
    return out;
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

QImage X11ScreenCapture::grab(const QRect &r)
{
    const qsizetype bytes = qsizetype(r.width()) * r.height() * 4;
    if (m_shm && bytes > m_shmSize) {
        if (m_shmData) {
            xcb_shm_detach(m_connection, m_segment);
            shmdt(m_shmData);
            m_shmData = nullptr;
            m_shmSize = 0;
        }
        const int id = shmget(IPC_PRIVATE, size_t(bytes), IPC_CREAT | 0600);
        if (id >= 0) {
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
        } else {
            m_shm = false;
        }
    }
    if (m_shm) {
        const XcbReply<xcb_shm_get_image_reply_t> reply(xcb_shm_get_image_reply(
            m_connection,
            xcb_shm_get_image(m_connection, m_root, qint16(r.x()), qint16(r.y()), quint16(r.width()),
                              quint16(r.height()), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, m_segment, 0),
            nullptr));
        if (!reply)
            return {};
        return opaque(QImage(static_cast<const uchar *>(m_shmData), r.width(), r.height(), r.width() * 4,
                             QImage::Format_RGB32)
                          .copy());
    }
    const XcbReply<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(m_connection,
                            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, qint16(r.x()), qint16(r.y()),
                                          quint16(r.width()), quint16(r.height()), ~0u),
                            nullptr));
    if (!reply)
        return {};
    QImage image;
    if (xcb_get_image_data_length(reply.get()) >= int(bytes))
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
    // The server serves no other client from the pixels to the list of our
    // windows: one of ours that closes meanwhile (a notice at its end) would
    // be in the pixels and not in the list, and read as the page's text.
    xcb_grab_server(m_connection);
    QImage image = grab(pixels);
    const QList<QRect> own = image.isNull() ? QList<QRect>() : ownWindowsLocked();
    xcb_ungrab_server(m_connection);
    xcb_flush(m_connection);
    if (image.isNull())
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
