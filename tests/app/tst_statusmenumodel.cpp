/*
 * Checks the tray menu as plain data, before any widget is made from it. Each test fills a
 * StatusMenuState, has StatusMenuModel::build turn it into a tree of entries, and looks entries up
 * by action or compares their titles. Texts are expected in French, set once at the start, and the
 * test that needs English puts French back before it checks anything.
 */
#include "settings.h"
#include "statusmenumodel.h"
#include "testplatform.h"

#include <QTest>

namespace {

// Searches depth first and gives the first match in menu order, or nullptr. Only entries of kind
// Item count, so a header or separator is not returned for the action it happens to hold. The
// pointer leads into the list passed in, which must outlive it.
const MenuEntry *find(const QList<MenuEntry> &entries, MenuAction action)
{
    for (const MenuEntry &e : entries) {
        if (e.kind == MenuEntry::Kind::Item && e.action == action)
            return &e;
        if (const MenuEntry *inner = find(e.children, action))
            return inner;
    }
    return nullptr;
}

// Counts through the submenus as well. It serves where one action may stand behind two entries, of
// which find() would show only the first.
int count(const QList<MenuEntry> &entries, MenuAction action)
{
    int n = 0;
    for (const MenuEntry &e : entries)
        n += (e.kind == MenuEntry::Kind::Item && e.action == action) + count(e.children, action);
    return n;
}

// Titles of one level only: a submenu gives its own title and its children need a second call.
// Separators become "---" so that their places are compared too.
QStringList titles(const QList<MenuEntry> &entries)
{
    QStringList out;
    for (const MenuEntry &e : entries)
        out << (e.kind == MenuEntry::Kind::Separator ? QStringLiteral("---") : e.title);
    return out;
}

// Relies on the MenuAction values running without a gap from Toggle to Quit. The other fields keep
// their defaults, which the whole menu below shows to be switched on with the letter X.
StatusMenuState allAvailable()
{
    StatusMenuState s;
    for (int a = int(MenuAction::Toggle); a <= int(MenuAction::Quit); ++a)
        s.available.insert(MenuAction(a));
    s.versionLine = QStringLiteral("Orlyn 0.1.0");
    return s;
}

} // namespace

class StatusMenuModelTest : public QObject
{
    Q_OBJECT
    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        m_platform.install();
        Settings::shared().uiLang.set(QStringLiteral("fr"));
    }

    void wholeMenuInFrench()
    {
        StatusMenuState s = allAvailable();
        // A summary that is not empty adds its own line under "APPRENDRE", and this moves the
        // entries after it down by one.
        s.todaySummary = QStringLiteral("Aujourd'hui : 4 mots");
        const QList<MenuEntry> menu = StatusMenuModel::build(s);
        QCOMPARE(titles(menu), (QStringList{
                                   "🫧 Orlyn activée   (Ctrl+Alt+X allume ou éteint)", "---", "LIRE", "Une zone de l'écran",
                                   "Bande sous-titres", "Écouter le mot affiché", "GARDER", "Garder le mot affiché",
                                   "Garder le texte surligné", "APPRENDRE", "Aujourd'hui : 4 mots", "Mes mots…",
                                   "Ruzera…", "Mes surlignés…", "Repères de grammaire…", "---", "Réglages…", "Aide",
                                   "---", "Quitter Orlyn"}));
        // 17 is the place of "Aide" in the list above, counted from 0 with headers, separators and
        // the summary line included.
        QCOMPARE(titles(menu.at(17).children),
                 (QStringList{"Guide et astuces…", "Raccourcis clavier", "Son automatique oui / non",
                              "Fermer les orlyns", "---", "Vérifier les mises à jour…", "Nous écrire…",
                              "Signaler un problème…", "Relancer Orlyn", "Orlyn 0.1.0"}));
        // The version line is for reading only: it stays disabled even though all actions are
        // available here.
        QVERIFY(!menu.at(17).children.constLast().enabled);
        QCOMPARE(find(menu, MenuAction::Quit)->shortcut, QStringLiteral("Ctrl+Q"));
        QCOMPARE(find(menu, MenuAction::OpenSettings)->shortcut, QStringLiteral("Ctrl+,"));
        QCOMPARE(count(menu, MenuAction::OpenWords), 2); // the summary and "Mes mots…"
    }

    void englishInterface()
    {
        // The language matters only while the menu is built, as the entries keep finished texts.
        // French is put back before the checks because a failing check leaves the function at
        // once, and the later tests would then run in English.
        Settings::shared().uiLang.set(QStringLiteral("en"));
        const QList<MenuEntry> menu = StatusMenuModel::build(allAvailable());
        Settings::shared().uiLang.set(QStringLiteral("fr"));
        QCOMPARE(find(menu, MenuAction::Quit)->title, QStringLiteral("Quit Orlyn"));
        QVERIFY(find(menu, MenuAction::Toggle)->title.contains(QStringLiteral("(Ctrl+Alt+X turns it on or off)")));
    }

    void updateEntryTakesThePlaceOfTheCheck_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::addRow("update waiting") << true;
        QTest::addRow("nothing waiting") << false;
    }

    // The update entry uses the same action as the check in the help menu. The count must
    // therefore be 1 in both rows: one entry replaces the other, and they never stand together.
    void updateEntryTakesThePlaceOfTheCheck()
    {
        QFETCH(bool, ready);
        StatusMenuState s = allAvailable();
        s.updateReady = ready;
        const QList<MenuEntry> menu = StatusMenuModel::build(s);
        QCOMPARE(count(menu, MenuAction::CheckUpdates), 1);
        // Compares two truth values, so one line covers both rows: with nothing waiting, the
        // second place must not hold this title.
        QCOMPARE(menu.at(1).title == QStringLiteral("⬆︎ Mettre à jour maintenant"), ready);
        QStringList help;
        // Finds the help menu by its kind, since its index depends on which optional entries stand
        // above it.
        for (const MenuEntry &e : menu)
            if (e.kind == MenuEntry::Kind::Submenu)
                help = titles(e.children);
        QCOMPARE(help.contains(QStringLiteral("Vérifier les mises à jour…")), !ready);
    }

    void reviewCount_data()
    {
        // The rows spell out qint64(0) and qint64(3) because Qt Test requires the type of each
        // value to match its column exactly.
        QTest::addColumn<qint64>("due");
        QTest::addColumn<QString>("title");
        QTest::addRow("none due") << qint64(0) << QStringLiteral("Ruzera…");
        QTest::addRow("three due") << qint64(3) << QStringLiteral("Ruzera…   (3 à relire)");
    }

    void reviewCount()
    {
        QFETCH(qint64, due);
        QFETCH(QString, title);
        StatusMenuState s = allAvailable();
        s.reviewCount = due;
        // The built list is a temporary, but it lives to the end of this whole expression, so the
        // pointer from find() is still valid when the title is read.
        QCOMPARE(find(StatusMenuModel::build(s), MenuAction::OpenReview)->title, title);
    }

    // The band is the opposite of the automatic sound in both rows, so a model that mixed up the
    // two check marks would fail. The second row turns every flag over and changes the letter.
    void stateOfEntries_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("band");
        QTest::addColumn<bool>("autoSpeak");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("toggleTitle");
        QTest::addRow("on, key X") << true << false << true << "X"
                                   << QStringLiteral("🫧 Orlyn activée   (Ctrl+Alt+X allume ou éteint)");
        QTest::addRow("off, key G") << false << true << false << "G"
                                    << QStringLiteral("🫧 Orlyn éteinte   (Ctrl+Alt+G allume ou éteint)");
    }

    void stateOfEntries()
    {
        QFETCH(bool, on);
        QFETCH(bool, band);
        QFETCH(bool, autoSpeak);
        QFETCH(QString, letter);
        QFETCH(QString, toggleTitle);
        StatusMenuState s = allAvailable();
        s.enabled = on;
        s.subtitleBandShown = band;
        s.autoSpeak = autoSpeak;
        s.toggleLetter = letter;
        const QList<MenuEntry> menu = StatusMenuModel::build(s);
        QCOMPARE(find(menu, MenuAction::Toggle)->title, toggleTitle);
        QCOMPARE(find(menu, MenuAction::ToggleSubtitleBand)->checked, band);
        QCOMPARE(find(menu, MenuAction::ToggleAutoSpeak)->checked, autoSpeak);
    }

    void hotKeyHints()
    {
        StatusMenuState s = allAvailable();
        // An empty label stands for a shortcut that is not set, and its entry must then show the
        // bare title, with no trailing spaces. A label that is set follows the title after three
        // spaces.
        s.hotKeyLabel = [](HotKey id) {
            return id == HotKey::AutoSpeak       ? QString()
                   : id == HotKey::CaptureRegion ? QStringLiteral("Ctrl+Alt+A")
                                                 : QStringLiteral("Alt+?");
        };
        const QList<MenuEntry> menu = StatusMenuModel::build(s);
        QCOMPARE(find(menu, MenuAction::CaptureRegion)->title, QStringLiteral("Une zone de l'écran   Ctrl+Alt+A"));
        QCOMPARE(find(menu, MenuAction::ToggleAutoSpeak)->title, QStringLiteral("Son automatique oui / non"));
    }

    // An entry whose action is not available stays in the menu and is only disabled: find() must
    // still return it for the checks below.
    void missingSubsystemsAreDisabled()
    {
        StatusMenuState s;
        s.available = {MenuAction::Toggle, MenuAction::Quit, MenuAction::Relaunch};
        const QList<MenuEntry> menu = StatusMenuModel::build(s);
        QVERIFY(find(menu, MenuAction::Toggle)->enabled);
        QVERIFY(find(menu, MenuAction::Quit)->enabled);
        // This entry sits in the help submenu, so availability must be applied to the children as
        // well as to the top level.
        QVERIFY(find(menu, MenuAction::Relaunch)->enabled);
        QVERIFY(!find(menu, MenuAction::OpenSettings)->enabled);
        QVERIFY(!find(menu, MenuAction::OpenReview)->enabled);
        QVERIFY(!find(menu, MenuAction::CaptureRegion)->enabled);
        QCOMPARE(count(menu, MenuAction::OpenWords), 1); // no summary without the word log
    }
};

// Runs with a QCoreApplication only, so building the model must not come to need widgets, fonts or
// a screen.
QTEST_GUILESS_MAIN(StatusMenuModelTest)
#include "tst_statusmenumodel.moc"
