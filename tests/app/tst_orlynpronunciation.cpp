#include "audiosession.h"
#include "jsonuserdefaults.h"
#include "orlynsession.h"

#include <QDeadlineTimer>
#include <QTest>
#include <xcb/xcb.h>

namespace {

constexpr int kWaitMs = 60000;

// The program's windows docked by the tray host (its icon).
QList<quint32> dockedWindows(const QString &display, qint64 pid)
{
    QList<quint32> found;
    const QByteArray name = display.toLatin1();
    xcb_connection_t *c = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return found;
    }
    const QByteArray pidName = "_NET_WM_PID";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(pidName.size()), pidName.constData()), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    QList<xcb_window_t> pending{root};
    while (atom && !pending.isEmpty()) {
        const xcb_window_t w = pending.takeFirst();
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!tree)
            continue;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            pending << children[i];
            if (w == root)
                continue;
            xcb_get_property_reply_t *p = xcb_get_property_reply(
                c, xcb_get_property(c, 0, children[i], atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            if (p && xcb_get_property_value_length(p) == 4
                && *static_cast<const quint32 *>(xcb_get_property_value(p)) == quint32(pid))
                found << children[i];
            free(p);
        }
        free(tree);
    }
    free(atom);
    xcb_disconnect(c);
    return found;
}

// The button named `name`, once the window that holds it has stopped moving
// (a bubble re-fits to its content after it shows). A checkable button (the
// guide's segments) is told as a toggle button or a check box.
std::optional<QRect> waitForButton(const OrlynSession &s, const QString &name, int ms)
{
    return s.stillRect(
        [&]() -> std::optional<QRect> {
            for (const char *role : {"push button", "toggle button", "check box"})
                if (const std::optional<QRect> r = s.controlRect(QLatin1String(role), name))
                    return r;
            return std::nullopt;
        },
        ms);
}

bool clickAt(const OrlynSession &s, QPoint p)
{
    return s.moveTo(p) && s.xdotool({QStringLiteral("click"), QStringLiteral("1")})
        && s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                      QStringLiteral("0")});
}

// Whether the program plays into the session's sound server now.
bool programPlays(const OrlynSession &s)
{
    return s.run(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")})
        .value_or(QByteArray())
        .contains("application.name = \"Orlyn\"");
}

// What the session's sound server plays, recorded from its null sink's
// monitor: a stream left open by the speech server plays silence, speech
// does not.
class SinkRecorder
{
public:
    bool start()
    {
        m_parec.start(QStringLiteral("parec"), {QStringLiteral("--device=null.monitor"), QStringLiteral("--raw"),
                                                QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                                QStringLiteral("--rate=8000")});
        return m_parec.waitForStarted(10000);
    }
    ~SinkRecorder()
    {
        m_parec.kill();
        m_parec.waitForFinished(5000);
    }
    // Drops what was recorded so far.
    void drain()
    {
        m_parec.waitForReadyRead(100);
        m_parec.readAllStandardOutput();
    }
    // Whether a sound (not silence) was recorded since the last call.
    bool heard()
    {
        m_parec.waitForReadyRead(100);
        const QByteArray pcm = m_parec.readAllStandardOutput();
        const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
        for (qsizetype i = 0; i < pcm.size() / 2; ++i)
            if (qAbs(int(samples[i])) > 300)
                return true;
        return false;
    }

private:
    QProcess m_parec;
};

// The program beside a text window of `line`, French read, playing into the
// audio session this process has started; empty once it runs, else why not.
QString startWithSound(OrlynSession &s, const QString &line, bool autoSpeak, bool withTray)
{
    const QString missing = s.startDesktop(QPoint(40, 40), {line},
                                           {{QStringLiteral("uiLang"), QStringLiteral("fr")},
                                            {QStringLiteral("frMode"), qint64(0)},
                                            {QStringLiteral("enMode"), qint64(0)},
                                            {QStringLiteral("autoSpeak"), autoSpeak},
                                            {QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}},
                                           withTray);
    if (!missing.isEmpty())
        return missing;
    s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    s.environment.insert(QStringLiteral("PULSE_SERVER"), qEnvironmentVariable("PULSE_SERVER"));
    s.environment.insert(QStringLiteral("SPEECHD_ADDRESS"), qEnvironmentVariable("SPEECHD_ADDRESS"));
    // The small Chinese dictionary of the word-information fixtures; the
    // French lexicon and the recordings from the built data.
    return s.startProgram({}, QStringLiteral(ORLYN_TEST_DATA "/wordinfo/app"));
}

} // namespace

// The pronunciation guides in the real program: the IPA line of a French
// word's bubble, a sound's card heard through the sound server, and the
// grammar guide opened from the tray menu, its language remembered.
class OrlynPronunciationTest : public QObject
{
    Q_OBJECT

private slots:
    void ipaCardSoundAndGrammarGuide()
    {
        AudioSession audio;
        const QString noAudio = audio.start();
        QVERIFY2(noAudio.isEmpty(), qPrintable(noAudio));
        OrlynSession s;
        const QString line = QStringLiteral("Le chat dort.");
        const QString notStarted = startWithSound(s, line, false, true);
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));

        // A rest on "chat": the bubble shows /ʃa/ with its sounds as buttons.
        const bool read = s.restOnce(s.text.centreOf(line.indexOf(QStringLiteral("chat")) + 1), "→ fr:chat", kWaitMs);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(read, (s.log() + s.err).constData());
        const std::optional<QRect> sound = waitForButton(s, QStringLiteral("ʃ"), kWaitMs);
        QVERIFY2(sound, qPrintable(s.shownTexts()));

        // Its card with the mouth drawing; the card is a popup, outside the
        // accessible tree, so the program's log tells what it shows.
        QVERIFY(clickAt(s, sound->center()));
        QTRY_VERIFY2_WITH_TIMEOUT(s.log().contains("IPA card ʃ: mouth"), s.log().constData(), kWaitMs);

        // The sound alone (the card's focused button, Space) reaches the
        // sound server; a short one, so played again until the server is
        // seen playing it.
        QVERIFY(!programPlays(s));
        bool heard = false;
        const QDeadlineTimer soundLimit(kWaitMs);
        while (!heard && !soundLimit.hasExpired()) {
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("space")}));
            const QDeadlineTimer playing(1500);
            while (!(heard = programPlays(s)) && !playing.hasExpired())
                QTest::qWait(20);
        }
        QVERIFY(s.log().contains("IPA sound ʃ: playing"));
        QVERIFY2(heard, (s.log() + s.err).constData());
        if (const QString shots = qEnvironmentVariable("ORLYN_SHOTS"); !shots.isEmpty())
            s.run(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(ORLYN_TEST_DATA "/app/screenshot.py"), shots + QStringLiteral("/card.png")});

        // The grammar guide from the tray menu; English picked and remembered.
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QList<quint32> icons;
        QTRY_VERIFY_WITH_TIMEOUT(!(icons = dockedWindows(s.desktop.display(), s.orlyn.processId())).isEmpty(),
                                 kWaitMs);
        const auto guideShown = [&s] {
            for (const OrlynSession::Shown &w : s.windows())
                if (w.title == u"📖 Repères de grammaire")
                    return true;
            return false;
        };
        const QDeadlineTimer opened(120000);
        while (!guideShown() && !opened.hasExpired()) {
            QVERIFY(s.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(icons.first()),
                               QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("click"), QStringLiteral("3")}));
            s.run(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ORLYN_TEST_DATA "/app/menuchoose.py"),
                                                       QString::number(s.orlyn.processId()),
                                                       QStringLiteral("Repères de grammaire")});
            const QDeadlineTimer shown(5000);
            while (!guideShown() && !shown.hasExpired())
                QTest::qWait(200);
        }
        QVERIFY2(guideShown(), (s.log() + s.err).constData());
        const std::optional<QRect> english = waitForButton(s, QStringLiteral("English"), kWaitMs);
        QVERIFY2(english, qPrintable(s.shownTexts()));
        const QString defaults = s.desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json");
        QVERIFY(!JsonUserDefaults::peek(defaults).value_or(QVariantMap()).contains(QStringLiteral("guideLang")));
        QVERIFY(clickAt(s, english->center()));
        QTRY_COMPARE_WITH_TIMEOUT(
            JsonUserDefaults::peek(defaults).value_or(QVariantMap()).value(QStringLiteral("guideLang")),
            QVariant(QStringLiteral("en")), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(s.shownTexts().contains(QStringLiteral("I watch TV.")), kWaitMs);
        if (const QString shots = qEnvironmentVariable("ORLYN_SHOTS"); !shots.isEmpty())
            s.run(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(ORLYN_TEST_DATA "/app/screenshot.py"), shots + QStringLiteral("/guide.png")});
        QVERIFY(s.stopProgram());
    }

    // "Son automatique" on: a word's bubble says its word by itself, through
    // speech-dispatcher into the session's sound server. The bubble's
    // capture button, among its action buttons, starts the region capture.
    void aBubbleSpeaksByItselfAndStartsACapture()
    {
        AudioSession audio;
        const QString noAudio = audio.start();
        QVERIFY2(noAudio.isEmpty(), qPrintable(noAudio));
        OrlynSession s;
        const QString line = QStringLiteral("Le chat dort.");
        const QString notStarted = startWithSound(s, line, true, false);
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));
        SinkRecorder sink;
        QVERIFY(sink.start());
        sink.drain();

        // One rest on "chat": its bubble speaks the word as it shows, once
        // the speech engine, which may still be starting on a loaded
        // machine, has started.
        const bool read = s.restOnce(s.text.centreOf(line.indexOf(QStringLiteral("chat")) + 1), "→ fr:chat", kWaitMs);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(read, (s.log() + s.err).constData());
        bool heard = false;
        const QDeadlineTimer playing(kWaitMs);
        while (!(heard = sink.heard()) && !playing.hasExpired())
            QTest::qWait(20);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(heard, (s.log() + s.err).constData());

        // The capture button of the bubble on screen: the rubber band covers the screen.
        const std::optional<QRect> capture =
            waitForButton(s, QStringLiteral("Traduire une zone de l'écran (image, vidéo…)"), kWaitMs);
        QVERIFY2(capture, qPrintable(s.shownTexts()));
        const auto bandShown = [&s] {
            for (const OrlynSession::Shown &w : s.windows())
                if (w.frame.width() >= 1280 && w.frame.height() >= 800)
                    return true;
            return false;
        };
        QVERIFY(!bandShown());
        QVERIFY(clickAt(s, capture->center()));
        QTRY_VERIFY2_WITH_TIMEOUT(bandShown(), (s.log() + s.err).constData(), kWaitMs);
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY_WITH_TIMEOUT(!bandShown(), kWaitMs);
        QVERIFY(s.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynPronunciationTest)
#include "tst_orlynpronunciation.moc"
