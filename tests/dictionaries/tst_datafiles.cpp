// Checks the data files that scripts/data/ builds: valid UTF-8, no carriage
// returns or empty lines, the expected number of fields per line and, for the
// lists the program searches by bisection, keys in byte order.
//
// One row per data file in kRules below; a file the data build makes fails
// its row when missing, one it does not make is checked when present.

#include "builtdata.h"

#include <QByteArrayList>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTest>

namespace {

enum class Format {
    Tsv,    // fields separated by tabs
    Cedict, // "trad simp [pin1 yin1] /gloss/…/", "#" comment lines allowed
};

struct DataFileRule
{
    const char *file;
    Format format = Format::Tsv;
    int minFields = 1; // Tsv: fields per line (empty fields count)
    int maxFields = 1;
    bool sortedKeys = false; // first field non-decreasing in byte order
    bool uniqueKeys = false;
    int minLines = 1; // a release far smaller than this is a broken build
    bool made = true; // false: no package supplies it, the data build does not make it
};

const QList<DataFileRule> kRules{
    {"cedict.txt", Format::Cedict, 0, 0, false, false, 100000},
    {"unihan.tsv", Format::Tsv, 3, 3, true, true, 20000},
    // Read into a table: rows in order of use, the commonest characters
    // first; a tenth field holds the readings, commonest first, an
    // eleventh how often a frequency dictionary met each.
    {"hanzi.tsv", Format::Tsv, 8, 11, false, true, 20000},
    // Word lists searched by bisection: five fields, one line per headword.
    {"ja-dict.tsv", Format::Tsv, 5, 5, true, true, 100000},
    {"fr-dict.tsv", Format::Tsv, 5, 5, true, true, 5000},
    {"pl-dict.tsv", Format::Tsv, 5, 5, true, true, 20000},
    {"en-zh.tsv", Format::Tsv, 5, 5, true, true, 20000},
    {"ru-dict.tsv", Format::Tsv, 5, 5, true, true, 1},
    // Read when a user puts them among the data files (see README.md).
    {"fr-zh.tsv", Format::Tsv, 5, 5, true, true, 1, false},
    {"th-dict.tsv", Format::Tsv, 5, 5, false, false, 1, false},
    {"cfdict.txt", Format::Cedict, 0, 0, false, false, 1, false},
};

bool cedictLineOk(const QByteArray &line)
{
    if (line.startsWith('#'))
        return true;
    const qsizetype open = line.indexOf('[');
    const qsizetype close = open < 0 ? -1 : line.indexOf(']', open + 1);
    if (close < 0)
        return false;
    const QByteArrayList heads = line.left(open).split(' ');
    int words = 0;
    for (const QByteArray &h : heads)
        words += h.isEmpty() ? 0 : 1;
    const QByteArray glosses = line.mid(close + 1).trimmed();
    return words == 2 && glosses.startsWith('/') && glosses.endsWith('/');
}

// Every problem of one file against its rule, at most a few per kind.
QStringList check(const QByteArray &bytes, const DataFileRule &rule)
{
    QStringList problems;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8.decode(bytes));
    if (utf8.hasError())
        problems << QStringLiteral("not valid UTF-8");
    if (bytes.contains('\r'))
        problems << QStringLiteral("carriage return");
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        problems << QStringLiteral("last line not ended");

    const QByteArrayList lines = bytes.split('\n');
    const qsizetype count = bytes.endsWith('\n') ? lines.size() - 1 : lines.size();
    if (count < rule.minLines)
        problems << QStringLiteral("only %1 lines").arg(count);
    QByteArray previousKey;
    int reported = 0;
    const auto report = [&](qsizetype i, const QString &what) {
        if (reported++ < 5)
            problems << QStringLiteral("line %1: %2").arg(i + 1).arg(what);
    };
    for (qsizetype i = 0; i < count; ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty()) {
            report(i, QStringLiteral("empty line"));
            continue;
        }
        if (rule.format == Format::Cedict) {
            if (!cedictLineOk(line))
                report(i, QStringLiteral("not a dictionary line"));
            continue;
        }
        const QByteArrayList fields = line.split('\t');
        if (fields.size() < rule.minFields || fields.size() > rule.maxFields)
            report(i, QStringLiteral("%1 fields").arg(fields.size()));
        const QByteArray &key = fields.first();
        if (i > 0 && rule.sortedKeys && key < previousKey)
            report(i, QStringLiteral("key not in byte order"));
        if (i > 0 && rule.uniqueKeys && key == previousKey)
            report(i, QStringLiteral("repeated key"));
        previousKey = key;
    }
    return problems;
}

QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class DataFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // The checker itself, on small files with one fault each.
    void checker_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("cedict");
        QTest::addColumn<QString>("problem"); // empty: none
        QTest::addRow("good") << "good.tsv" << false << "";
        QTest::addRow("carriage returns") << "crlf.tsv" << false << "carriage return";
        QTest::addRow("broken UTF-8") << "badutf8.tsv" << false << "not valid UTF-8";
        QTest::addRow("keys out of order") << "unsorted.tsv" << false << "line 2: key not in byte order";
        QTest::addRow("byte order, not letter order")
            << "bytes-vs-letters.tsv" << false << "line 3: key not in byte order";
        QTest::addRow("missing field") << "fields.tsv" << false << "line 2: 2 fields";
        QTest::addRow("repeated key") << "duplicate.tsv" << false << "line 2: repeated key";
        QTest::addRow("empty line") << "emptyline.tsv" << false << "line 2: empty line";
        QTest::addRow("good dictionary") << "good-cedict.txt" << true << "";
        QTest::addRow("dictionary line without brackets")
            << "bad-cedict.txt" << true << "line 2: not a dictionary line";
    }

    void checker()
    {
        QFETCH(QString, file);
        QFETCH(bool, cedict);
        QFETCH(QString, problem);
        const QByteArray bytes = read(QStringLiteral(ORLYN_TEST_DATA "/dictionaries/datacheck/") + file);
        QVERIFY(!bytes.isEmpty());
        const DataFileRule rule = cedict ? DataFileRule{"x", Format::Cedict, 0, 0, false, false, 1}
                                         : DataFileRule{"x", Format::Tsv, 3, 3, true, true, 1};
        const QStringList problems = check(bytes, rule);
        if (problem.isEmpty())
            QCOMPARE(problems, QStringList{});
        else
            QVERIFY2(problems.contains(problem), qPrintable(problems.join(QStringLiteral(" | "))));
    }

    // The files the data build made.
    void builtData_data()
    {
        QTest::addColumn<int>("rule");
        for (int i = 0; i < kRules.size(); ++i)
            QTest::addRow("%s", kRules[i].file) << i;
    }

    void builtData()
    {
        QFETCH(int, rule);
        const DataFileRule &r = kRules[rule];
        if (!r.made && !QFileInfo::exists(BuiltData::path(QString::fromLatin1(r.file))))
            QSKIP("the data build does not make it; checked when present");
        REQUIRE_BUILT_DATA(QString::fromLatin1(r.file));
        const QString path = BuiltData::path(QString::fromLatin1(r.file));
        const QStringList problems = check(read(path), r);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral(" | "))));
    }
};

QTEST_GUILESS_MAIN(DataFilesTest)
#include "tst_datafiles.moc"
