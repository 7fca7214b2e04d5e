#include "credits.h"
#include "jsonuserdefaults.h"
#include "orlynsession.h"
#include "trayicon.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QTest>
#include <algorithm>

namespace {

constexpr int kWaitMs = 60000;


// OrlynSession::controlRect(), asked again until it is there or `ms` have passed: each
// question takes a while, so the wait is timed by the clock.
std::optional<QRect> waitForControl(const OrlynSession &s, const QString &role, const QString &name, int ms)
{
    const QDeadlineTimer deadline(ms);
    std::optional<QRect> r;
    while (!(r = s.controlRect(role, name)) && !deadline.hasExpired())
        QTest::qWait(200);
    return r;
}

// waitForControl() of a control read once the window that holds it has
// stopped moving: the welcome card slides in from the tray icon and re-fits
// to the page it shows.
std::optional<QRect> stillControl(const OrlynSession &s, const QString &role, const QString &name)
{
    return s.stillRect([&] { return s.controlRect(role, name); }, kWaitMs);
}

// A left click at the centre of `r`, then a move as a mouse makes, since a
// warp alone wakes nothing.
bool clickAt(const OrlynSession &s, QPoint p)
{
    return s.moveTo(p) && s.xdotool({QStringLiteral("click"), QStringLiteral("1")})
        && s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                      QStringLiteral("0")});
}

// The option after the one a picker shows: a click gives the picker the
// focus and opens its list under the pointer, Escape closes the list, Down
// chooses the next option as a user's arrow key does. The list is a window
// of its own over the picker, shown a moment after the click on a busy
// machine: a key sent before it shows reaches the picker, and the list then
// opens over it.
bool chooseNextOption(const OrlynSession &s, const QRect &picker)
{
    QSet<QByteArray> before;
    for (const OrlynSession::Shown &w : s.windows())
        before.insert(w.id);
    QByteArray list;
    const auto listShown = [&] {
        for (const OrlynSession::Shown &w : s.windows())
            if (!before.contains(w.id) && w.frame.contains(picker.center()))
                list = w.id;
        return !list.isEmpty();
    };
    const auto listGone = [&] {
        const QList<OrlynSession::Shown> shown = s.windows();
        return std::none_of(shown.cbegin(), shown.cend(), [&](const OrlynSession::Shown &w) { return w.id == list; });
    };
    return clickAt(s, picker.center()) && QTest::qWaitFor(listShown, kWaitMs)
        && s.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}) && QTest::qWaitFor(listGone, kWaitMs)
        && s.xdotool({QStringLiteral("key"), QStringLiteral("Down")});
}

std::optional<QVariantMap> stored(const OrlynSession &s)
{
    return JsonUserDefaults::peek(s.desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"));
}

using TrayIcon::shown;

// A desktop with a tray and the line "Bonjour", the program started there
// with `preferences` and read by a screen reader: empty, or what went wrong.
QString startReadable(OrlynSession &s, const QVariantMap &preferences)
{
    if (const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("Bonjour")}, preferences, true);
        !missing.isEmpty())
        return missing;
    s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    return s.startProgram();
}

// A control of the settings tab `tab` brought inside the window by the wheel,
// turned over the page's left margin (over a picker it would change it):
// Accessibility counts a control scrolled out of view as shown, and only one
// inside the window's lower edge takes a click.
std::optional<QRect> scrolledTo(const OrlynSession &s, const QRect &tab, const QString &role, const QString &name)
{
    QRect window;
    for (const OrlynSession::Shown &w : s.windows())
        if (w.title == u"Réglages de Orlyn")
            window = w.frame;
    if (window.isEmpty() || !s.moveTo(QPoint(tab.left() + 2, tab.center().y() + 250)))
        return std::nullopt;
    const auto inView = [&window](const std::optional<QRect> &r) {
        return r && r->bottom() < window.bottom() - 20 && r->top() > window.top();
    };
    std::optional<QRect> found;
    const QDeadlineTimer scrollLimit(kWaitMs);
    while (!inView(found = s.controlRect(role, name)) && !scrollLimit.hasExpired())
        if (!s.xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("3"), QStringLiteral("5")}))
            return std::nullopt;
    return inView(found) ? found : std::nullopt;
}

} // namespace

// The settings window in the real program: opened from the tray, it changes
// what the running program reads.
class OrlynSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void trayOpensSettingsAndFrenchGetsRead()
    {
        OrlynSession s;
        const QString line = QStringLiteral("Il pleut. Viens vite !");
        // French not read; the window opens on the Languages tab; no
        // translation server, so the bubble's lines stop at the dictionaries.
        const QString missing = s.startDesktop(QPoint(40, 40), {line},
                                               {{QStringLiteral("frMode"), qint64(2)},
                                                {QStringLiteral("enMode"), qint64(0)},
                                                {QStringLiteral("settingsTab"), qint64(1)},
                                                // Answered: the consent window stays away.
                                                {QStringLiteral("consent.stats"), false},
                                                {QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")}},
                                               true);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The window's controls are found through Accessibility.
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString notStarted = s.startProgram();
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));

        QTRY_VERIFY_WITH_TIMEOUT(TrayIcon::docked(s.desktop.display()) != 0, kWaitMs);
        QVERIFY(!shown(s, QStringLiteral("Réglages de Orlyn")));

        // A left click on the tray icon opens the settings window; on a loaded
        // machine, soon after the start, a user may have to click again.
        QVERIFY(TrayIcon::openSettings(s));

        // French switched on with its check box in the Languages tab.
        QCOMPARE(stored(s).value_or(QVariantMap()).value(QStringLiteral("frMode")), QVariant(qint64(2)));
        const std::optional<QRect> french =
            waitForControl(s, QStringLiteral("check box"), QStringLiteral("Français"), kWaitMs);
        QVERIFY(french);
        QVERIFY(clickAt(s, french->center()));
        QTRY_COMPARE_WITH_TIMEOUT(stored(s).value_or(QVariantMap()).value(QStringLiteral("frMode")),
                                  QVariant(qint64(0)), kWaitMs);

        // The language's page holds the offline-translation note and the
        // mode picker; the next option chosen with the keys is stored.
        QVERIFY(waitForControl(s, QStringLiteral("label"),
                               QStringLiteral("Traductions hors ligne avec le serveur de traduction local "
                                              "(LibreTranslate). Ajoute ses langues une fois ; la vérification "
                                              "ci-dessous dit ce qu'il sait faire."),
                               kWaitMs));
        const QVariantMap before = stored(s).value_or(QVariantMap());
        // A picker is named by the option it shows: the page's language is read on hover.
        const std::optional<QRect> mode =
            waitForControl(s, QStringLiteral("combo box"), QStringLiteral("Au simple survol"), kWaitMs);
        QVERIFY(mode);
        QVERIFY(chooseNextOption(s, *mode));
        const auto changedMode = [&s, &before]() -> QString {
            const QVariantMap now = stored(s).value_or(QVariantMap());
            for (auto it = now.cbegin(); it != now.cend(); ++it)
                // The seven reading modes: "zhMode" … "plMode".
                if (it.key().size() == 6 && it.key().endsWith(QLatin1String("Mode"))
                    && before.value(it.key()) != it.value())
                    return it.key();
            return QString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!changedMode().isEmpty(), kWaitMs);
        const QString modeKey = changedMode();
        QCOMPARE(stored(s).value_or(QVariantMap()).value(modeKey).toLongLong(),
                 before.value(modeKey, qint64(0)).toLongLong() + 1);

        // The General tab's money picker: the row after the automatic one.
        const std::optional<QRect> general =
            waitForControl(s, QStringLiteral("page tab"), QStringLiteral("Général"), kWaitMs);
        QVERIFY(general);
        QVERIFY(clickAt(s, general->center()));
        // The program runs under the C locale: the automatic currency is the
        // euro. The section is near the tab's end: the wheel scrolls to it.
        const QString automatic = QStringLiteral("Automatique (celle du système) · EUR");
        const std::optional<QRect> money = scrolledTo(s, *general, QStringLiteral("combo box"), automatic);
        QVERIFY(money);
        QCOMPARE(stored(s).value_or(QVariantMap()).value(QStringLiteral("uiLang")),
                 before.value(QStringLiteral("uiLang")));
        QVERIFY(chooseNextOption(s, *money));
        QTRY_COMPARE_WITH_TIMEOUT(stored(s).value_or(QVariantMap()).value(QStringLiteral("currency")),
                                  QVariant(QStringLiteral("EUR")), kWaitMs);
        QVERIFY(waitForControl(s, QStringLiteral("combo box"), QStringLiteral("EUR · € euro"), kWaitMs));

        // Without a restart, a rest on "Viens" reads it in French.
        const bool read = s.restOnce(s.text.centreOf(line.indexOf(QStringLiteral("Viens")) + 1), "→ fr:venir", kWaitMs);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(read, (s.log() + s.err).constData());
        QVERIFY(s.stopProgram());
    }

    // The General tab lists each outside service at its address; a service
    // switched off there is stored off for the running program.
    void onlineServicesSwitchedOffInTheSettings_data()
    {
        QTest::addColumn<QString>("addressKey");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("label");
        QTest::addRow("translation server") << "translationServer" << "http://127.0.0.1:1"
                                            << "Serveur de traduction";
        QTest::addRow("the central bank's rates") << "ratesServer" << "http://127.0.0.1:1/eurofxref-daily.xml"
                                                  << "Taux de change de la banque centrale";
        QTest::addRow("the remote configuration")
            << "remoteConfigServer" << "http://127.0.0.1:1"
            << "Configuration à distance (version minimale, fonctions en pause, message)";
    }
    void onlineServicesSwitchedOffInTheSettings()
    {
        QFETCH(QString, addressKey);
        QFETCH(QString, address);
        QFETCH(QString, label);
        OrlynSession s;
        const QString notStarted = startReadable(s, {{QStringLiteral("settingsTab"), qint64(0)},
                                                     {QStringLiteral("hkIntro143"), true},
                                                     {addressKey, address}});
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));
        QVERIFY(TrayIcon::openSettings(s));

        const std::optional<QRect> general =
            waitForControl(s, QStringLiteral("page tab"), QStringLiteral("Général"), kWaitMs);
        QVERIFY(general);
        const std::optional<QRect> server = scrolledTo(s, *general, QStringLiteral("check box"), label);
        QVERIFY(server);
        QVERIFY(waitForControl(s, QStringLiteral("label"), address, kWaitMs));
        const QString switchKey = addressKey + QStringLiteral("On");
        QVERIFY(!stored(s).value_or(QVariantMap()).contains(switchKey));
        QVERIFY(clickAt(s, server->center()));
        QTRY_COMPARE_WITH_TIMEOUT(stored(s).value_or(QVariantMap()).value(switchKey), QVariant(false), kWaitMs);
        QVERIFY(s.stopProgram());
    }

    // The General tab says what is true on this desktop and now, in the
    // French and the Russian interfaces: the work summaries' address with
    // the interface language put in, the glass bubble named for what it
    // shows here, and the subtitle band's shortcut, gone from its
    // description as soon as its hot key is switched off in the shortcuts
    // card.
    void theGeneralTabSaysWhatIsTrueNow_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("settings");  // the window's title
        QTest::addColumn<QString>("shortcuts"); // the shortcuts card's title
        QTest::addColumn<QString>("band");      // the band's hot key in the card
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("glass");
        QTest::addColumn<QString>("sentence"); // the band's shortcut sentence
        QTest::addRow("French") << "fr" << "Réglages de Orlyn" << "Raccourcis clavier"
                                << "Bande sous-titres (masquer / lire)" << "https://fr.wikipedia.org"
                                << "Verre (translucide, clair ou sombre comme le bureau)"
                                << "Raccourci : Ctrl+Alt+S.";
        QTest::addRow("Russian") << "ru" << "Настройки Orlyn" << u"Сочетания клавиш"_qs
                                 << u"Полоса субтитров (скрыть / прочитать)"_qs << "https://ru.wikipedia.org"
                                 << u"Стекло (полупрозрачное, светлое или тёмное, как рабочий стол)"_qs
                                 << u"Сочетание клавиш: Ctrl+Alt+S."_qs;
    }
    void theGeneralTabSaysWhatIsTrueNow()
    {
        QFETCH(QString, ui);
        QFETCH(QString, settings);
        QFETCH(QString, shortcuts);
        QFETCH(QString, band);
        QFETCH(QString, address);
        QFETCH(QString, glass);
        QFETCH(QString, sentence);
        OrlynSession s;
        const QString notStarted = startReadable(s, {{QStringLiteral("uiLang"), ui},
                                                     // The summaries' own address: none chosen. Nothing
                                                     // asks for a summary while no work is chosen.
                                                     {QStringLiteral("workSummaryServer"), QVariant()},
                                                     {QStringLiteral("settingsTab"), qint64(0)},
                                                     {QStringLiteral("hkIntro143"), true}});
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));
        QVERIFY(TrayIcon::openSettings(s, settings));
        QString texts;
        // The addresses shown, for a failure (QtTest cuts a long message).
        const auto addresses = [&texts] {
            return texts.split(u'\n').filter(QStringLiteral("://")).join(QStringLiteral(" | "));
        };
        QVERIFY2(QTest::qWaitFor([&] { return (texts = s.shownTexts()).contains(address); }, kWaitMs),
                 qPrintable(addresses()));
        QVERIFY2(!texts.contains(QStringLiteral("%1.wikipedia")), qPrintable(addresses()));
        QVERIFY2(texts.contains(glass), qPrintable(texts));
        QVERIFY2(!texts.contains(QStringLiteral("Mac)")), qPrintable(texts));
        QVERIFY2(texts.contains(sentence), qPrintable(texts));

        // The band's hot key switched off in the shortcuts card, the
        // settings window still open.
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+k")}));
        QTRY_VERIFY_WITH_TIMEOUT(shown(s, shortcuts), kWaitMs);
        const std::optional<QRect> on = waitForControl(s, QStringLiteral("check box"), band, kWaitMs);
        QVERIFY2(on, qPrintable(s.shownTexts()));
        QVERIFY(clickAt(s, on->center()));
        QTRY_VERIFY_WITH_TIMEOUT(stored(s).value_or(QVariantMap()).keys().join(u' ').contains(QStringLiteral("hk.off")),
                                 kWaitMs);
        QVERIFY2(QTest::qWaitFor([&] { return !(texts = s.shownTexts()).contains(sentence); }, kWaitMs),
                 qPrintable(texts));
        QVERIFY2(shown(s, settings), qPrintable(s.describeWindows()));
        QVERIFY(s.stopProgram());
    }

    // The Compte tab's credits name every source the shipped data is made
    // from, each followed by its licence as its package's copyright file
    // gives it: among them the dictionaries the Russian list is glossed
    // through, the German-English one under GPL 3 or later.
    void theCreditsNameEachSourceWithItsLicence()
    {
        OrlynSession s;
        const QString notStarted = startReadable(s, {{QStringLiteral("settingsTab"), qint64(4)}, // Compte
                                                     // Answered: the consent window stays away.
                                                     {QStringLiteral("consent.stats"), false},
                                                     {QStringLiteral("hkIntro143"), true}});
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));
        QVERIFY(TrayIcon::openSettings(s));
        const QString german = QStringLiteral("FreeDict deu-eng (Frank Richter, Einhard Leichtfuß)");
        QString texts;
        QVERIFY2(QTest::qWaitFor([&] { return (texts = s.shownTexts()).contains(german); }, kWaitMs),
                 qPrintable(texts));
        // Each row's source, then its licence before the next row's source.
        QStringList wanted;
        for (const CreditRow &row : creditRows())
            wanted << row.source << row.licence;
        QVERIFY(wanted.contains(QStringLiteral("GPL 3+")));
        const QStringList lines = texts.split(u'\n');
        qsizetype at = 0;
        for (const QString &text : std::as_const(wanted)) {
            at = lines.indexOf(text, at);
            QVERIFY2(at >= 0, qPrintable(text + QStringLiteral(" is not shown in its place among: ") + texts));
            ++at;
        }
        const qsizetype from = lines.indexOf(german);
        const qsizetype to = lines.indexOf(QStringLiteral("FreeDict pol-eng (WikDict, from Wiktionary)"), from);
        QVERIFY2(from >= 0 && to > from && lines.mid(from, to - from).contains(QStringLiteral("GPL 3+")), qPrintable(texts));
        QVERIFY2(texts.contains(QStringLiteral("deu-rus, ita-rus, nld-rus, swe-rus, ell-rus, ell-eng")), qPrintable(texts));
        QVERIFY(s.stopProgram());
    }

    // A new letter chosen in the shortcuts card: the new key works at once.
    void shortcutLetterChangedInTheCard()
    {
        OrlynSession s;
        const QString missing =
            s.startDesktop(QPoint(40, 40), {QStringLiteral("Bonjour")},
                           {{QStringLiteral("hkIntro143"), true}, {QStringLiteral("autoSpeak"), false}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString notStarted = s.startProgram();
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));

        // The list shortcut opens the card.
        const auto cardShown = [&s] {
            for (const OrlynSession::Shown &w : s.windows())
                if (w.title == u"Raccourcis clavier")
                    return true;
            return false;
        };
        // The keys are grabbed before the program says it started.
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+k")}));
        QTRY_VERIFY_WITH_TIMEOUT(cardShown(), kWaitMs);

        // The automatic sound's letter, C, becomes J. Accessibility names a
        // letter box by the letter it shows, the only C of the card.
        const std::optional<QRect> letter = waitForControl(s, QStringLiteral("combo box"), QStringLiteral("C"), kWaitMs);
        QVERIFY2(letter, s.shownTexts().toUtf8().constData());
        QVERIFY(clickAt(s, letter->center()));
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("j")}));
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        const auto storedLetter = [&s] {
            const QVariantMap v = stored(s).value_or(QVariantMap());
            for (auto it = v.cbegin(); it != v.cend(); ++it)
                if (it.key().startsWith(QLatin1String("hk.letter.")) && it.value() == QVariant(QStringLiteral("j")))
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(storedLetter(), kWaitMs);

        // The new key switches the automatic sound on.
        QCOMPARE(stored(s).value_or(QVariantMap()).value(QStringLiteral("autoSpeak")), QVariant(false));
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+j")}));
        QTRY_COMPARE_WITH_TIMEOUT(stored(s).value_or(QVariantMap()).value(QStringLiteral("autoSpeak")), QVariant(true),
                                  kWaitMs);
        QVERIFY(s.stopProgram());
    }

    // The first start: the welcome opens by itself under the tray icon, on its
    // ready page once accessibility answers; "Voir le guide" opens the guide,
    // which ends the invitations. The settings then place the kept passages.
    void welcomeAtFirstStartLeadsToTheGuide()
    {
        OrlynSession s;
        QVERIFY(startAtFirstRun(s));
        // The first run is written once; the shortcuts' introduction waits
        // for a later start, and is not marked seen.
        const QVariantMap flags = stored(s).value_or(QVariantMap());
        QCOMPARE(flags.value(QStringLiteral("welcome181")), QVariant(true));
        QVERIFY(!flags.value(QStringLiteral("hkIntro143")).toBool());
        QVERIFY(flags.value(QStringLiteral("welcome.date")).toDouble() > 0);
        QVERIFY(!shown(s, QStringLiteral("Raccourcis clavier")));

        // Accessibility is on in this session: the ready page comes with its guide button.
        const std::optional<QRect> guide =
            stillControl(s, QStringLiteral("push button"), QStringLiteral("Voir le guide"));
        QVERIFY(guide);
        QVERIFY(clickAt(s, guide->center()));
        QTRY_VERIFY_WITH_TIMEOUT(shown(s, QStringLiteral("Guide et astuces")), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!shown(s, QStringLiteral("Bienvenue dans Orlyn")), kWaitMs);
        // « Tes langues »: the seven boxes inside the guide, none over another.
        {
            const std::optional<QRect> guideFrame =
                s.stillWindow(TrayIcon::windowTitled(s, QStringLiteral("Guide et astuces")));
            QVERIFY(guideFrame);
            QList<QRect> boxes;
            for (const char *name : {"中文", "Français", "Anglais", "Thaï", "日本語", "Русский", "Polski"}) {
                const std::optional<QRect> box =
                    waitForControl(s, QStringLiteral("check box"), QString::fromUtf8(name), kWaitMs);
                QVERIFY2(box, name);
                QVERIFY2(guideFrame->contains(*box), name);
                for (const QRect &other : boxes)
                    QVERIFY2(!other.intersects(*box), name);
                boxes << *box;
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(stored(s).value_or(QVariantMap()).value(QStringLiteral("tipsOpened")),
                                  QVariant(true), kWaitMs);

        // The settings window opens on the highlights tab, placed by the kept passages.
        const std::optional<QRect> go = stillControl(s, QStringLiteral("push button"), QStringLiteral("C'est parti"));
        QVERIFY(go);
        QVERIFY(clickAt(s, go->center()));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(s, QStringLiteral("Guide et astuces")), kWaitMs);
        QVERIFY(TrayIcon::openSettings(s));
        QVERIFY(waitForControl(s, QStringLiteral("push button"), QStringLiteral("Ouvrir dans Mes mots…"), kWaitMs));
        // The first start left the shortcuts list to a later one.
        QVERIFY(!shown(s, QStringLiteral("Raccourcis clavier")));
        QVERIFY(!stored(s).value_or(QVariantMap()).value(QStringLiteral("hkIntro143")).toBool());
        QVERIFY(s.stopProgram());

        // The next start shows it, and only then counts it as seen.
        s.err.clear();
        const QString again = s.startProgram();
        QVERIFY2(again.isEmpty(), qPrintable(again));
        const QDeadlineTimer listLimit(kWaitMs);
        while (!shown(s, QStringLiteral("Raccourcis clavier")) && !listLimit.hasExpired())
            QTest::qWait(200);
        QVERIFY(shown(s, QStringLiteral("Raccourcis clavier")));
        QCOMPARE(stored(s).value_or(QVariantMap()).value(QStringLiteral("hkIntro143")), QVariant(true));
        QVERIFY(s.stopProgram());
    }

    // The card's demo word opens its small bubble; the first click on
    // "C'est parti" then both closes that bubble and presses the button,
    // which closes the card.
    void welcomeButtonPressedWhileItsDemoBubbleIsOpen()
    {
        OrlynSession s;
        QVERIFY(startAtFirstRun(s));
        // The demo text stands right under the line that invites to try it
        // (its characters are about 30 pixels high); resting on its first
        // word opens the word's bubble.
        const std::optional<QRect> invite =
            stillControl(s, QStringLiteral("label"),
                         QStringLiteral("Survole un mot, n'importe où : la orlyn s'ouvre. Essaie ici :"));
        QVERIFY(invite);
        const QPoint firstWord(invite->left() + 30, invite->bottom() + 12 + 20);
        // One rest, ending with a move inside the text as a hand makes,
        // which wakes its rest timer.
        QVERIFY(restAt(s.desktop, firstWord));
        // The small bubble is the program's one accessible frame.
        const std::optional<QRect> bubble = waitForControl(s, QStringLiteral("frame"), QString(), kWaitMs);
        QVERIFY2(bubble, "the demo word's bubble did not open");
        const std::optional<QRect> go = s.controlRect(QStringLiteral("push button"), QStringLiteral("C'est parti"));
        QVERIFY(go);
        // The button's lower edge, which the small bubble above never covers.
        const QPoint onButton(go->center().x(), go->bottom() - 3);
        QVERIFY2(!bubble->contains(onButton), "the small bubble covers the button");
        QVERIFY(clickAt(s, onButton));
        QTRY_VERIFY_WITH_TIMEOUT(!shown(s, QStringLiteral("Bienvenue dans Orlyn")), kWaitMs);
        QVERIFY(!s.controlRect(QStringLiteral("frame"), QString()));
        QVERIFY(s.stopProgram());
    }

private:
    // A first start in a session with accessibility on: the welcome card
    // opens by itself, and is written as seen once.
    static bool startAtFirstRun(OrlynSession &s)
    {
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("Bonjour")},
                                               {{QStringLiteral("welcome181"), false},
                                                {QStringLiteral("hkIntro143"), false},
                                                {QStringLiteral("settingsTab"), qint64(6)}},
                                               true);
        if (!missing.isEmpty()) {
            qWarning().noquote() << missing;
            return false;
        }
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString notStarted = s.startProgram();
        if (!notStarted.isEmpty()) {
            qWarning().noquote() << notStarted;
            return false;
        }
        const QDeadlineTimer deadline(kWaitMs);
        while (!shown(s, QStringLiteral("Bienvenue dans Orlyn")) && !deadline.hasExpired())
            QTest::qWait(100);
        return shown(s, QStringLiteral("Bienvenue dans Orlyn"));
    }
};

QTEST_GUILESS_MAIN(OrlynSettingsTest)
#include "tst_orlynsettings.moc"
