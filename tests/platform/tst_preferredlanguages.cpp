/*
 * Checks how POSIX locale names become language tags, in what order the environment's variables
 * are read, and what system name is taken from an os-release file. The conversion is a plain table
 * of names, while the order test sets real process variables and builds a new EnvironmentLanguages
 * for each reading.
 */
#include "linuxplatform.h"
#include "preferredlanguages.h"

#include <QTemporaryDir>
#include <QTest>

class PreferredLanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void tagFromPosix_data()
    {
        QTest::addColumn<QString>("posix");
        QTest::addColumn<QString>("tag");
        QTest::addRow("language and region") << "fr_FR.UTF-8" << "fr-FR";
        QTest::addRow("traditional Chinese") << "zh_TW.UTF-8" << "zh-TW";
        QTest::addRow("language only") << "pl" << "pl";
        QTest::addRow("script modifier") << "sr_RS@latin" << "sr-Latn-RS";
        QTest::addRow("C locale") << "C.UTF-8" << "";
        QTest::addRow("POSIX") << "POSIX" << "";
        QTest::addRow("garbage") << "../../etc" << "";
    }
    void tagFromPosix()
    {
        QFETCH(QString, posix);
        QTEST(EnvironmentLanguages::tagFromPosix(posix), "tag");
    }

    void environmentOrder()
    {
        qputenv("LANGUAGE", "zh_TW:en");
        qputenv("LC_ALL", "");
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", "fr_FR.UTF-8");
        // LANGUAGE is a colon-separated list and comes before LANG. The empty LC_ALL and
        // LC_MESSAGES count as unset, otherwise they would hide LANG.
        QCOMPARE(EnvironmentLanguages().languages(), (QStringList{"zh-TW", "en", "fr-FR"}));
        qputenv("LC_ALL", "C");
        // The C locale in LC_ALL asks for no language at all, so the result is empty although
        // LANGUAGE and LANG are still set.
        QCOMPARE(EnvironmentLanguages().languages(), QStringList());
    }

    void osRelease()
    {
        QTemporaryDir dir;
        auto write = [&](const QByteArray &text) {
            QFile f(dir.filePath("os-release"));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(text);
        };
        write("NAME=\"Debian GNU/Linux\"\nVERSION=\"12 (bookworm)\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
        QCOMPARE(osVersionFromOsRelease(dir.filePath("os-release")), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
        write("NAME=Fedora\nVERSION='40'\n");
        // Without PRETTY_NAME the text is NAME and VERSION joined by a blank, the quotes removed.
        QCOMPARE(osVersionFromOsRelease(dir.filePath("os-release")), QStringLiteral("Fedora 40"));
        QCOMPARE(osVersionFromOsRelease(dir.filePath("missing")), QStringLiteral("Linux"));
    }
};

QTEST_GUILESS_MAIN(PreferredLanguagesTest)
#include "tst_preferredlanguages.moc"
