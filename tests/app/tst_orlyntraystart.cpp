#include "orlynsession.h"
#include "processmemory.h"
#include "trayicon.h"

#include <QTest>
#include <cstring>
#include <xcb/xcb.h>

namespace {

constexpr int kWaitMs = 60000;
const QByteArray kModelsLoading("modèles en chargement");

} // namespace

// The program started as a user starts it on a desktop with a window
// manager and a tray host, no window to read: the tray host is the
// desktop's furniture, not a window of pixels, so the start loads no
// recognition model nor its library, and a rest on the tray reads nothing.
// A window of pixels shown later has its models prepared as the pointer
// moves onto it, and a rest there reads its word.
class OrlynTrayStartTest : public QObject
{
    Q_OBJECT

    // Where the window of the tray host's own is (a dock: the panel), and
    // where the icon it holds; empty ones when not found.
    static std::pair<QRect, QRect> trayAndIcon(const OrlynSession &s)
    {
        const QByteArray display = s.desktop.display().toLatin1();
        xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
        std::pair<QRect, QRect> found;
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return found;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const auto atom = [c](const char *name) {
            xcb_intern_atom_reply_t *r =
                xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
            const xcb_atom_t a = r ? r->atom : XCB_NONE;
            free(r);
            return a;
        };
        const auto rectOf = [c, root](xcb_window_t w) {
            xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
            xcb_translate_coordinates_reply_t *t =
                xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
            const QRect r = g && t ? QRect(t->dst_x, t->dst_y, g->width, g->height) : QRect();
            free(g);
            free(t);
            return r;
        };
        const xcb_atom_t type = atom("_NET_WM_WINDOW_TYPE");
        const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
        // The dock among the root's children and theirs (a window
        // manager's frame may hold it).
        QList<xcb_window_t> pending{root};
        for (int level = 0; level < 3; ++level) {
            QList<xcb_window_t> next;
            for (const xcb_window_t w : std::as_const(pending)) {
                xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
                if (!tree)
                    continue;
                const xcb_window_t *kids = xcb_query_tree_children(tree);
                for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
                    next << kids[i];
                    xcb_get_property_reply_t *p = xcb_get_property_reply(
                        c, xcb_get_property(c, 0, kids[i], type, XCB_ATOM_ATOM, 0, 8), nullptr);
                    const auto *types = p ? static_cast<const xcb_atom_t *>(xcb_get_property_value(p)) : nullptr;
                    // The tray host's biggest dock is its panel; the others
                    // are its helpers, a pixel wide.
                    for (int k = 0; types && k < xcb_get_property_value_length(p) / 4; ++k)
                        if (const QRect r = types[k] == dock ? rectOf(kids[i]) : QRect();
                            r.width() * r.height() > found.first.width() * found.first.height())
                            found.first = r;
                    free(p);
                }
                free(tree);
            }
            pending = next;
        }
        if (const quint32 icon = TrayIcon::docked(s.desktop.display()))
            found.second = rectOf(icon);
        xcb_disconnect(c);
        return found;
    }

private slots:
    void aTrayIsNoWindowOfPixels()
    {
        OrlynSession s;
        s.windowManager = true;
        QString missing = s.startDesktop(QPoint(), {},
                                         {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                          {QStringLiteral("welcome181"), true}},
                                         true);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        missing = s.startProgram({}, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const qint64 pid = s.orlyn.processId();
        QVERIFY2(QTest::qWaitFor([&] { return TrayIcon::docked(s.desktop.display()) != 0; }, kWaitMs),
                 "the tray icon did not dock");
        QVERIFY2(QTest::qWaitFor([&] { return s.log().contains("lecture préparée"); }, kWaitMs), s.log().constData());

        // The pointer across the tray host's panel, beside the icon it
        // holds, then at rest on the desktop's background: the moves were
        // taken before that rest's read. Nothing loads for the tray.
        const auto [tray, icon] = trayAndIcon(s);
        QVERIFY2(!tray.isEmpty() && !icon.isEmpty(), "the tray host or the icon it holds is not found");
        QList<QPointF> besideIcon;
        for (const QPoint p : {QPoint(tray.right(), tray.center().y()), QPoint(tray.left(), tray.center().y()),
                               QPoint(icon.center().x(), tray.bottom())})
            if (tray.contains(p) && !icon.contains(p))
                besideIcon << QPointF(p);
        QVERIFY2(!besideIcon.isEmpty(), "the icon covers the whole tray");
        for (const QPointF p : std::as_const(besideIcon)) {
            QVERIFY(s.moveTo(QPointF(640, 400)));
            QVERIFY(s.glide(QPointF(640, 400), p));
            // Up and down the panel's height, as a hand that lingers there.
            QStringList lingering;
            for (int i = 0; i < 6; ++i)
                lingering << QStringLiteral("mousemove") << QString::number(qRound(p.x()))
                          << QString::number(i % 2 ? tray.top() + 2 : tray.bottom() - 2) << QStringLiteral("sleep")
                          << QStringLiteral("0.15");
            QVERIFY(s.xdotool(lingering));
            QVERIFY(s.glide(p, QPointF(640, 400)));
        }
        QVERIFY2(s.restOnce(QPointF(700, 450), "→ rien", kWaitMs), s.log().constData());
        QVERIFY2(!s.log().contains(kModelsLoading), s.log().constData());
        QVERIFY2(!ProcessMemory::mapsFile(pid, "libtesseract.so"), qPrintable(ProcessMemory::largestMappings(pid)));

        // A window of pixels, then the pointer onto it: its models are
        // prepared on the way, the rest reads its word.
        const QString line = QStringLiteral("我在图书馆看书。 Il fait beau.");
        QProcessEnvironment offTheBus = s.desktop.environment();
        offTheBus.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        // An application's own window, which the window manager manages.
        offTheBus.insert(QStringLiteral("ORLYN_MANAGED_WINDOW"), QStringLiteral("1"));
        const qsizetype labelAt = s.log().size();
        const AtspiSession::Window label = s.atspi.openWindow(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(ORLYN_TEST_DATA "/screen/windows/gtkwindow.py"), line, QStringLiteral("28"),
             QStringLiteral("100"), QStringLiteral("300"), QStringLiteral("900")},
            offTheBus);
        QVERIFY2(label.process && label.chars.size() == line.size(), "the label did not show (python3-gi is needed)");
        const QPointF library = label.chars.at(line.indexOf(QStringLiteral("图书馆")) + 1).center();
        // From the desktop left of the window along the line, over its
        // first words and on: the models are prepared on the way.
        const QPointF offWindow(40, library.y());
        const QPointF along = label.chars.at(line.indexOf(QStringLiteral("Il"))).center();
        QVERIFY(s.moveTo(offWindow));
        QVERIFY(s.glide(offWindow, along));
        QVERIFY2(QTest::qWaitFor([&] { return s.log().indexOf("pixels en vue : " + kModelsLoading, labelAt) >= 0; },
                                 kWaitMs),
                 s.log().right(1500).constData());
        const bool read = s.restOnce(library, "→ zh:图书馆", kWaitMs);
        if (!read)
            qInfo().noquote() << s.log().right(4000);
        QVERIFY(read);
        const QByteArray log = s.log();
        if (log.indexOf(kModelsLoading) <= labelAt)
            qInfo().noquote() << log;
        // Every load of models the session told of came with the label.
        QVERIFY2(log.indexOf(kModelsLoading) > labelAt, log.constData());
        QVERIFY2(log.indexOf("pixels en vue : " + kModelsLoading) > labelAt, log.constData());
        QVERIFY(s.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynTrayStartTest)

#include "tst_orlyntraystart.moc"
