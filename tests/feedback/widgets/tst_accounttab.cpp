/*
 * Makes an account tab, reports damaged files from another thread and reads the label that lists
 * them. DataDamage holds its list for the whole process, so it is emptied before each row. The tab
 * is built before the reports, which shows that it follows them and does not merely read the list
 * once. The label changes through the event loop, so the checks let events run before they look.
 */
#include "accessibilityfakes.h"
#include "accounttab.h"
#include "datadamage.h"
#include "foundation/settingsfixture.h"
#include "updater.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

// The account tab's diagnostics: the damaged data files the loaders told of,
// shown as they are told, from whichever thread loaded the table.
class AccountTabTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;
    // The updater's directory, removed with the test object.
    QTemporaryDir updates;

    GeneralTabServices services()
    {
        GeneralTabServices s;
        s.accessibility = platform.accessibility;
        s.screenProbe = std::make_shared<FakeScreenCaptureProbe>();
        s.loginItem = platform.loginItem;
        s.relaunch = [] {};
        return s;
    }

private slots:
    void initTestCase() { platform.install(); }
    void init()
    {
        applySettings(platform, {});
        DataDamage::clearForTesting();
    }

    void damagedFilesShowAsTheyAreTold_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("shown");
        QTest::addRow("none") << QStringList() << QStringList();
        QTest::addRow("one") << QStringList{QStringLiteral("/data/cedict.txt")}
                             << QStringList{QStringLiteral("cedict.txt : fichier vide")};
        // A file told twice gives one line, at the place where it was first told, and the folder
        // is left out.
        QTest::addRow("two, one told twice")
            << QStringList{QStringLiteral("/data/unihan.tsv"), QStringLiteral("/data/ru-dict.tsv"),
                           QStringLiteral("/data/unihan.tsv")}
            << QStringList{QStringLiteral("unihan.tsv : fichier vide"), QStringLiteral("ru-dict.tsv : fichier vide")};
    }
    void damagedFilesShowAsTheyAreTold()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, shown);
        const Updater updater(updates.path(), 5);
        AccountTab tab(services(), updater);
        auto *label = tab.findChild<QLabel *>(QStringLiteral("damagedData"));
        QVERIFY(label);
        // isHidden() and not isVisible(): the tab itself is not shown, so isVisible() would be
        // false for every label in it.
        QVERIFY(label->isHidden());
        // Told on a loader's thread, after the tab was made.
        std::thread loader([&] {
            for (const QString &p : paths)
                DataDamage::report(p, QStringLiteral("fichier vide"));
        });
        // After the join every report has been made; only the label's own update is still to come.
        loader.join();
        if (shown.isEmpty()) {
            QCoreApplication::processEvents();
            QVERIFY(label->isHidden());
            return;
        }
        QTRY_VERIFY(!label->isHidden());
        QCOMPARE(label->textFormat(), Qt::PlainText);
        const QStringList lines = label->text().split(u'\n');
        // The first line is a heading, so the files start at the second.
        QCOMPARE(lines.mid(1), shown);
    }
};

QTEST_MAIN(AccountTabTest)
#include "tst_accounttab.moc"
