#include "builtdata.h"
#include "credits.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QUrl>

// The one credits table: its rows, the files it credits, and the README's
// table made from it.
class CreditsTest : public QObject
{
    Q_OBJECT

    // Every file the data build made, as a path under its folder: the steps'
    // version stamps ("NAME.version", a folder's "version") and files aside (a
    // dot before their names) left out.
    static QStringList builtFiles()
    {
        QStringList out;
        const QDir root(BuiltData::folder());
        QDirIterator it(BuiltData::folder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = root.relativeFilePath(it.next());
            if (!it.fileName().startsWith(QLatin1Char('.')) && !path.endsWith(QLatin1String(".version"))
                && it.fileName() != u"version")
                out << path;
        }
        out.sort();
        return out;
    }

private slots:
    void everyLineIsARow()
    {
        QFile file(QStringLiteral(":/credits/credits.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        int lines = 0;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
            if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
                ++lines;
                QVERIFY2(line.count(QLatin1Char('\t')) == 5, qPrintable(line));
            }
        QCOMPARE(creditRows().size(), lines);
        QVERIFY(lines > 0);
        for (const CreditRow &r : creditRows()) {
            const QUrl link(r.link);
            QVERIFY2(link.isValid() && !link.isRelative() && !link.host().isEmpty(), qPrintable(r.link));
            QVERIFY2(!r.files.isEmpty() && !r.source.isEmpty() && !r.licence.isEmpty() && !r.packages.isEmpty(),
                     qPrintable(r.source));
        }
    }

    void uncredited_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("uncredited");
        QTest::addRow("the Chinese dictionary") << QStringList{"cedict.txt"} << QStringList{};
        QTest::addRow("a sound card") << QStringList{"ipa-sounds/ipa_07.wav"} << QStringList{};
        QTest::addRow("a file no row names") << QStringList{"en-zh.tsv", "de-dict.tsv"} << QStringList{"de-dict.tsv"};
        QTest::addRow("a name is matched whole") << QStringList{"ru-morph.tsv.old"} << QStringList{"ru-morph.tsv.old"};
        QTest::addRow("a pattern stays in its folder")
            << QStringList{"ipa-sounds/extra/ipa_1.wav"} << QStringList{"ipa-sounds/extra/ipa_1.wav"};
    }
    void uncredited()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, uncredited);
        QCOMPARE(Credits::uncredited(files), uncredited);
    }

    void unmatched()
    {
        const QStringList none = Credits::unmatched({});
        QVERIFY(none.contains(QStringLiteral("cedict.txt")));
        QVERIFY(!Credits::unmatched({QStringLiteral("cedict.txt")}).contains(QStringLiteral("cedict.txt")));
        QVERIFY(!Credits::unmatched({QStringLiteral("ipa-sounds/ipa_00.wav")})
                     .contains(QStringLiteral("ipa-sounds/ipa_*.wav")));
    }

    // What the build makes is what the credits name: a new data file without
    // its source's row, or a row for data the build no longer makes, fails.
    void builtDataIsCredited()
    {
        REQUIRE_BUILT_DATA("cedict.txt");
        const QStringList files = builtFiles();
        QVERIFY2(Credits::uncredited(files).isEmpty(),
                 qPrintable(QStringLiteral("no credit row for: ") + Credits::uncredited(files).join(u' ')));
        QVERIFY2(Credits::unmatched(files).isEmpty(),
                 qPrintable(QStringLiteral("credited but not built: ") + Credits::unmatched(files).join(u' ')));
    }

    void languagesLine()
    {
        const QString line = Credits::line();
        for (const char *part : {"CC-CEDICT (CC BY-SA 4.0)", "JMdict (CC BY-SA 3.0)", "FreeDict (GPL 2+)",
                                 "WordNet (WordNet License)", "OpenCorpora (CC BY-SA 3.0)"})
            QVERIFY2(line.contains(QString::fromUtf8(part)), qPrintable(line));
        // Rows without a short name stay off the line.
        QVERIFY2(!line.contains(QStringLiteral("jieba")), qPrintable(line));
    }

    // The README's credits table is the table itself.
    void readmeTable()
    {
        QFile readme(QStringLiteral(ORLYN_TEST_DATA "/../../README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        const QString begin = QStringLiteral("<!-- credits: made from foundation/credits.tsv -->\n");
        const QString end = QStringLiteral("<!-- end of credits -->");
        const qsizetype from = text.indexOf(begin);
        const qsizetype to = text.indexOf(end);
        QVERIFY2(from >= 0 && to > from, "the README has no credits table");
        // The first line that differs is named: a whole table is too long
        // for a failure's message.
        const QStringList shown = text.mid(from + begin.size(), to - from - begin.size()).split(u'\n');
        const QStringList wanted = Credits::markdownTable().split(u'\n');
        for (qsizetype i = 0; i < std::max(shown.size(), wanted.size()); ++i)
            QVERIFY2(shown.value(i) == wanted.value(i),
                     qPrintable(QStringLiteral("the README's credits table, line %1, should read: ").arg(i + 1)
                                + wanted.value(i)));
    }
};

QTEST_GUILESS_MAIN(CreditsTest)
#include "tst_credits.moc"
