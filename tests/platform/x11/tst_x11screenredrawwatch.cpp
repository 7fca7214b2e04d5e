#include "headlessdesktoptest.h"
#include "x11screenredrawwatch.h"
#include "x11testclient.h"

#include <QGuiApplication>
#include <QTest>
#include <optional>
#include <xcb/xcb.h>

// Against a private X server (no window manager, no compositor): another
// program's window lies under a window that leaves the screen, as a player
// lies under the subtitle band. The departure is drawn again only once what
// lies under has been drawn there, by its program or by the server.
class X11ScreenRedrawWatchTest : public QObject
{
    Q_OBJECT

    const QRect m_area{200, 200, 400, 120};

    // A window of `client` at `r`, mapped: with no background of its own
    // (as toolkits make them: the screen keeps what was there until its
    // program draws) unless `background` gives its colour.
    static xcb_window_t openWindow(X11TestClient &client, QRect r, std::optional<uint32_t> background)
    {
        xcb_connection_t *c = client.connection();
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t values[] = {background.value_or(XCB_BACK_PIXMAP_NONE)};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, client.root(), int16_t(r.x()), int16_t(r.y()),
                          uint16_t(r.width()), uint16_t(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, background ? XCB_CW_BACK_PIXEL : XCB_CW_BACK_PIXMAP, values);
        xcb_map_window(c, w);
        client.sync();
        return w;
    }
    // Draws into `part` of window `w` (its own pixels) and waits until the
    // server has done so.
    static void draw(X11TestClient &client, xcb_window_t w, QRect part)
    {
        xcb_connection_t *c = client.connection();
        const xcb_gcontext_t gc = xcb_generate_id(c);
        const uint32_t white = 0xffffff;
        xcb_create_gc(c, gc, w, XCB_GC_FOREGROUND, &white);
        const xcb_rectangle_t r{int16_t(part.x()), int16_t(part.y()), uint16_t(part.width()), uint16_t(part.height())};
        xcb_poly_fill_rectangle(c, w, gc, 1, &r);
        xcb_free_gc(c, gc);
        client.sync();
    }

    // Another program's window under the band's place (none when
    // `under` is null), the band of ours over it, and the band's departure
    // watched.
    struct Scene
    {
        X11TestClient player{qgetenv("DISPLAY")};
        X11TestClient ours{qgetenv("DISPLAY")};
        std::optional<xcb_window_t> under;
        xcb_window_t band = 0;
        std::unique_ptr<ScreenRedrawWatch::Departure> departure;

        Scene(QRect area, std::optional<std::optional<uint32_t>> background)
        {
            if (!player.ok() || !ours.ok())
                return;
            if (background)
                under = openWindow(player, area.adjusted(-50, -50, 50, 50), *background);
            band = openWindow(ours, area, 0x303030);
            departure = X11ScreenRedrawWatch().watch(band, QRegion(area));
        }
        ~Scene()
        {
            if (under)
                xcb_destroy_window(player.connection(), *under);
            xcb_destroy_window(ours.connection(), band);
            player.sync();
            ours.sync();
        }
        // The band leaves the screen.
        void hideBand()
        {
            xcb_unmap_window(ours.connection(), band);
            ours.sync();
        }
    };

private slots:
    void aDepartureIsDrawnAgainOnceWhatLiesUnderIsDrawn()
    {
        Scene scene(m_area, std::optional<uint32_t>());
        QVERIFY(scene.departure);
        // Drawn over while it is still there: that drawing is the band's.
        draw(scene.player, *scene.under, QRect(QPoint(), m_area.size() + QSize(100, 100)));
        scene.hideBand();
        // Nothing answers within a short deadline: what lies under is not
        // drawn again (a failure here waits no longer than that).
        QVERIFY(!scene.departure->waitRedrawn(QDeadlineTimer(300)));
        // Half of it drawn.
        draw(scene.player, *scene.under, QRect(QPoint(50, 50), QSize(m_area.width() / 2, m_area.height())));
        QVERIFY(!scene.departure->waitRedrawn(QDeadlineTimer(300)));
        draw(scene.player, *scene.under,
             QRect(QPoint(50 + m_area.width() / 2, 50), QSize(m_area.width() / 2, m_area.height())));
        QVERIFY(scene.departure->waitRedrawn(QDeadlineTimer(20000)));
    }

    // A window with a background of its own is painted by the server as the
    // band leaves it; the desktop's own background too.
    void aBackgroundTheServerPaintsIsDrawnAtOnce_data()
    {
        QTest::addColumn<bool>("window");
        QTest::addRow("a window's background") << true;
        QTest::addRow("the desktop's background") << false;
    }
    void aBackgroundTheServerPaintsIsDrawnAtOnce()
    {
        QFETCH(bool, window);
        Scene scene(m_area, window ? std::optional<std::optional<uint32_t>>(0x101010) : std::nullopt);
        QVERIFY(scene.departure);
        scene.hideBand();
        QVERIFY(scene.departure->waitRedrawn(QDeadlineTimer(20000)));
    }

    // The band still on screen: no departure, however the screen is drawn.
    void aWindowThatStaysIsNoDeparture()
    {
        Scene scene(m_area, std::optional<uint32_t>());
        QVERIFY(scene.departure);
        draw(scene.ours, scene.band, QRect(QPoint(), m_area.size()));
        draw(scene.player, *scene.under, QRect(QPoint(), m_area.size() + QSize(100, 100)));
        QVERIFY(!scene.departure->waitRedrawn(QDeadlineTimer(300)));
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QGuiApplication, X11ScreenRedrawWatchTest>(argc, argv);
}

#include "tst_x11screenredrawwatch.moc"
