/*
 * Runs CommandLine::parse() on a table of argument lists and checks the action chosen, the exit
 * code and the text to print. The parser is handed a list and returns a plain result, so no window
 * or running program is needed. Known options give code 0; arguments it does not know give 2 and a
 * message meant for standard error.
 */
#include "commandline.h"

#include <QTest>

// The command line, read before anything starts.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("toStandardError");
        QTest::addColumn<QString>("printed"); // a part of the printed text; empty: nothing printed
        // The enum values go through the table as int, which QTest can store and print without the
        // enum being made known to it.
        const int run = int(CommandLine::Action::Run);
        const int lookup = int(CommandLine::Action::LookupSelection);
        const int exit = int(CommandLine::Action::Exit);
        QTest::addRow("nothing: start") << QStringList{"orlyn"} << run << 0 << false << "";
        // An empty list has no first entry to skip, so the parser must not count on a program
        // name.
        QTest::addRow("no program name") << QStringList{} << run << 0 << false << "";
        QTest::addRow("desktop shortcut") << QStringList{"orlyn", "--lookup-selection"} << lookup << 0 << false << "";
        QTest::addRow("review page") << QStringList{"orlyn", "--review"} << int(CommandLine::Action::OpenReview) << 0
                                     << false << "";
        QTest::addRow("--help") << QStringList{"orlyn", "--help"} << exit << 0 << false << "--lookup-selection";
        QTest::addRow("--help names --review") << QStringList{"orlyn", "--help"} << exit << 0 << false << "--review";
        QTest::addRow("-h") << QStringList{"orlyn", "-h"} << exit << 0 << false << "--version";
        // ORLYN_TEST_VERSION has to be a string literal: the compiler joins it to the text before
        // it.
        QTest::addRow("--version") << QStringList{"orlyn", "--version"} << exit << 0 << false << "Orlyn " ORLYN_TEST_VERSION;
        QTest::addRow("-v") << QStringList{"orlyn", "-v"} << exit << 0 << false << "Orlyn " ORLYN_TEST_VERSION;
        QTest::addRow("help wins over the shortcut")
            << QStringList{"orlyn", "--lookup-selection", "--help"} << exit << 0 << false << "--help";
        QTest::addRow("unknown option") << QStringList{"orlyn", "--bogus"} << exit << 2 << true << "bogus";
        QTest::addRow("unknown option: usage") << QStringList{"orlyn", "--bogus"} << exit << 2 << true << "Usage:";
        QTest::addRow("unknown short option") << QStringList{"orlyn", "-x"} << exit << 2 << true << "Usage:";
        QTest::addRow("stray argument") << QStringList{"orlyn", "file.txt"} << exit << 2 << true << "file.txt";
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(int, exitCode);
        QFETCH(bool, toStandardError);
        QFETCH(QString, printed);
        const CommandLine got = CommandLine::parse(arguments);
        QCOMPARE(int(got.action), action);
        QCOMPARE(got.exitCode, exitCode);
        // Rows that print nothing stop here, so their toStandardError value is never compared.
        if (printed.isEmpty()) {
            QVERIFY(got.output.isEmpty());
            return;
        }
        QCOMPARE(got.toStandardError, toStandardError);
        QVERIFY2(got.output.contains(printed), qPrintable(got.output));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
