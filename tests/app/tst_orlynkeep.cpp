#include "orlynsession.h"
#include "savedword.h"

#include <QScopeGuard>
#include <QTest>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// What a window manager does when a window comes to the front.
bool setActiveWindow(const QByteArray &display, xcb_window_t window)
{
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const QByteArray name = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    const bool ok = atom && screen;
    if (ok) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, atom->atom, XCB_ATOM_WINDOW, 32, 1, &window);
        xcb_flush(c);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the change has reached the server
    }
    free(atom);
    xcb_disconnect(c);
    return ok;
}

// A browser's window that holds the keyboard focus but not the pointer: made
// on a connection the test keeps open, so the window lives until the end.
xcb_window_t makeBrowserWindow(xcb_connection_t *c)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const QByteArray cls("Navigator\0firefox-esr\0", 22);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, uint32_t(cls.size()),
                        cls.constData());
    xcb_flush(c);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return w;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Keeping a word read in another program's window, with the real program:
// the record holds the entry shown (reading, both written forms) and the
// program the word was read in, as its window names itself (WM_CLASS), even
// while another program's window has the keyboard focus.
class OrlynKeepTest : public QObject
{
    Q_OBJECT

private slots:
    void aKeptWordHoldsItsEntryAndItsProgram()
    {
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")},
                                               {{QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString started = s.startProgram();
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");

        // Rest on 图 until the program has read 图书馆 and shows its bubble.
        // The last step is a move, as a mouse makes (a warp alone is no
        // pointer motion the program hears of).
        const QPointF word = s.text.centreOf(2);
        const QDeadlineTimer readLimit(60000);
        while (!s.log().contains("→ zh:图书馆") && !readLimit.hasExpired()) {
            QVERIFY(s.moveTo(word - QPointF(1, 0)));
            QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                               QStringLiteral("0")}));
            s.orlyn.waitForReadyRead(2000);
            s.err += s.orlyn.readAllStandardError();
        }
        QVERIFY2(s.log().contains("→ zh:图书馆"), (s.log() + s.err).constData());
        QTRY_VERIFY_WITH_TIMEOUT(!s.windows().isEmpty(), 30000);

        // The desktop has no window manager: say which window is in front, as
        // one would: a browser clicked a moment before, not the text window
        // the word was read in.
        xcb_connection_t *browserConnection = xcb_connect(s.desktop.display().toUtf8().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(browserConnection));
        const auto closeBrowser = qScopeGuard([browserConnection] { xcb_disconnect(browserConnection); });
        const xcb_window_t browser = makeBrowserWindow(browserConnection);
        const QByteArray textWindow = s.run(QStringLiteral("xdotool"),
                                            {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Texte")})
                                          .value_or(QByteArray())
                                          .split('\n')
                                          .value(0)
                                          .trimmed();
        QVERIFY(!textWindow.isEmpty());
        QVERIFY(setActiveWindow(s.desktop.display().toUtf8(), browser));
        const QByteArray wmClass = s.run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::fromLatin1(textWindow),
                                                                   QStringLiteral("WM_CLASS")})
                                       .value_or(QByteArray());
        // WM_CLASS(STRING) = "instance", "Class": the class names the program.
        const QList<QByteArray> classParts = wmClass.split('"');
        QVERIFY2(classParts.size() >= 4, wmClass.constData());
        const QString programClass = QString::fromUtf8(classParts.at(3));

        // The keep hot key.
        const QDeadlineTimer keepLimit(60000);
        while (!readAll(words).contains("图书馆") && !keepLimit.hasExpired()) {
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+f")}));
            QTest::qWait(1000);
        }
        QVERIFY2(s.stopProgram(), "the program did not end");
        const auto kept = SavedWordFile::decode(readAll(words));
        QVERIFY2(kept && kept->size() == 1, (readAll(words) + s.log()).constData());
        const SavedWord &w = kept->first();
        QCOMPARE(w.word, QStringLiteral("图书馆"));
        QCOMPARE(w.lang, QStringLiteral("zh"));
        QCOMPARE(w.pinyin, QStringLiteral("tú shū guǎn"));
        QCOMPARE(w.simp, QStringLiteral("图书馆"));
        QCOMPARE(w.trad, QStringLiteral("圖書館"));
        QCOMPARE(w.app.value_or(QStringLiteral("(none)")), programClass);
        QVERIFY(w.place && !w.place->isEmpty());
    }
};

QTEST_GUILESS_MAIN(OrlynKeepTest)
#include "tst_orlynkeep.moc"
