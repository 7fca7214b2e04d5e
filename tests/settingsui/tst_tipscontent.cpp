/*
 * Builds the guide's tips from a set of keys and checks that the texts follow those keys. Each
 * test copies the factory set, changes one member and looks at the tip that names it. Tips are
 * found by their place in the list, so a new or moved tip means changing the indexes here.
 */
#include "settings.h"
#include "testplatform.h"
#include "tipscontent.h"

#include <QTest>

namespace {

using KeyList = QList<QPair<QString, QString>>;

// Ctrl+Alt+A appears twice, as the zone key and in the list of shortcuts. A test that changes one
// leaves the other as it was.
const TipsContent::Keys kFactory{QStringLiteral("Ctrl+Alt+X"), QStringLiteral("Ctrl+Alt+A"),
                                 {{QStringLiteral("Ctrl+Alt+D"), QStringLiteral("Garder le texte surligné (avec une catégorie)")},
                                  {QStringLiteral("Ctrl+Alt+A"), QStringLiteral("Traduire une zone de l'écran")}}};

} // namespace

// The guide's ten tips and the three that name the user's keys.
class TipsContentTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

private slots:
    void initTestCase()
    {
        m_platform.install();
        // The expected titles and bodies are French, so the language is fixed once for all the
        // tests.
        Settings::shared().uiLang.set(QStringLiteral("fr"));
    }

    void tenTipsInOrder()
    {
        const QList<TipsContent::Tip> tips = TipsContent::tips(kFactory);
        QCOMPARE(tips.size(), 10);
        QCOMPARE(tips.at(0).title, QStringLiteral("Survole un mot"));
        QCOMPARE(tips.at(9).symbol, QStringLiteral("keyboard"));
        for (const TipsContent::Tip &t : tips) {
            QVERIFY(!t.symbol.isEmpty());
            QVERIFY(!t.title.isEmpty());
            QVERIFY(!t.body.isEmpty());
        }
    }

    // The first tip names the on/off key the user has now, not the factory one.
    void firstTipNamesTheCurrentOnOffKey()
    {
        TipsContent::Keys keys = kFactory;
        keys.onOff = QStringLiteral("Ctrl+Alt+E");
        const QString body = TipsContent::tips(keys).at(0).body;
        QVERIFY2(body.contains(QStringLiteral("Ctrl+Alt+E allume ou éteint Orlyn")), qPrintable(body));
        // The key must not also remain in its symbol form somewhere in the text.
        QVERIFY(!body.contains(QStringLiteral("⌥X")));
    }

    void zoneKey_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("aimEnd");
        QTest::addRow("factory") << "Ctrl+Alt+A" << "Ctrl+Alt+A : une zone de l'écran" << "utilise Ctrl+Alt+A.";
        QTest::addRow("another letter") << "Ctrl+Alt+Z" << "Ctrl+Alt+Z : une zone de l'écran" << "utilise Ctrl+Alt+Z.";
        // Without a key the title drops the " : " too and starts at the words themselves.
        QTest::addRow("switched off") << "" << "une zone de l'écran" << "utilise .";
    }
    void zoneKey()
    {
        QFETCH(QString, zone);
        QFETCH(QString, title);
        QFETCH(QString, aimEnd);
        TipsContent::Keys keys = kFactory;
        keys.zone = zone;
        const QList<TipsContent::Tip> tips = TipsContent::tips(keys);
        // Index 3 is the tip with the zone key in its title, index 4 the one that names it at the
        // end of its body.
        QCOMPARE(tips.at(3).title, title);
        QVERIFY2(tips.at(4).body.endsWith(aimEnd), qPrintable(tips.at(4).body));
        QVERIFY(!tips.at(4).body.contains(QStringLiteral("⌃⌥A")));
    }

    void shortcutList_data()
    {
        QTest::addColumn<KeyList>("on");
        QTest::addColumn<QString>("body");
        // Each entry is the key followed by its label with a small first letter, "Garder" becoming
        // "garder"; entries are joined by " · " and the last is closed by a full stop.
        QTest::addRow("two on") << kFactory.on
                                << "Ctrl+Alt+D garder le texte surligné (avec une catégorie) · Ctrl+Alt+A traduire "
                                   "une zone de l'écran.";
        QTest::addRow("none on") << KeyList{} << ".";
    }
    void shortcutList()
    {
        // The alias KeyList is needed here: QFETCH is a macro, and the comma inside QPair<QString,
        // QString> would split its arguments.
        QFETCH(KeyList, on);
        QFETCH(QString, body);
        TipsContent::Keys keys = kFactory;
        keys.on = on;
        // The last tip lists what is in the "on" member, whatever the other two keys are.
        QCOMPARE(TipsContent::tips(keys).at(9).body, body);
    }
};

QTEST_GUILESS_MAIN(TipsContentTest)
#include "tst_tipscontent.moc"
