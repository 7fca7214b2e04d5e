#include "builtdata.h"
#include "orlynsession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <optional>

namespace {

// The niceness a thread's /proc stat file gives; none when unreadable.
std::optional<int> nicenessIn(const QString &statPath)
{
    QFile stat(statPath);
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    // After the name in parentheses: the state is the 3rd field, the
    // niceness the 19th.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 16 ? std::optional<int>(fields.at(16).toInt()) : std::nullopt;
}

// The niceness of each thread of process `pid` whose name begins with
// `prefix` (a thread's name is cut at 15 bytes).
QList<int> nicenessOfThreads(qint64 pid, const QByteArray &prefix)
{
    QList<int> out;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + u'/' + tid + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith(prefix))
            if (const std::optional<int> nice = nicenessIn(tasks + u'/' + tid + QStringLiteral("/stat")))
                out << *nice;
    }
    return out;
}

} // namespace

// What reads use beyond the Chinese dictionary (word lists, taggers,
// dictionary forms, the gazetteer) is prepared once that dictionary is in,
// before any word is read: each language the program reads has a sample word
// read on the data the build makes, and a language switched off is left
// alone.
class OrlynWarmUpTest : public QObject
{
    Q_OBJECT

private slots:
    void eachLanguageReadIsPreparedBeforeTheFirstWord_data()
    {
        QTest::addColumn<QVariantMap>("modes");
        QTest::addColumn<QStringList>("prepared");
        QTest::addRow("French and Polish")
            << QVariantMap{{"frMode", 0}, {"enMode", 2}, {"jaMode", 2}, {"ruMode", 2}, {"plMode", 0}, {"thMode", 2}}
            << QStringList{"fr", "pl"};
        QTest::addRow("English with its hold key, Japanese")
            << QVariantMap{{"frMode", 2}, {"enMode", 1}, {"jaMode", 0}, {"ruMode", 2}, {"plMode", 2}, {"thMode", 2}}
            << QStringList{"en", "ja"};
    }

    void eachLanguageReadIsPreparedBeforeTheFirstWord()
    {
        QFETCH(QVariantMap, modes);
        QFETCH(QStringList, prepared);
        const QString built = BuiltData::folder();
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"));
        OrlynSession s;
        modes.insert(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
        modes.insert(QStringLiteral("welcome181"), true);
        const QString missing = s.startDesktop({40, 40}, {QStringLiteral("我在图书馆看书。")}, modes);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(s.moveTo(QPointF(900, 600))); // over nothing: no word is read
        const QString output = s.startProgram({}, built);
        QVERIFY2(output.isEmpty(), qPrintable(output));
        const QRegularExpression line(QStringLiteral("lecture préparée :([^\\n]*)"));
        // The Chinese dictionary in, the readings of the other languages
        // follow by themselves, with no word read.
        QTRY_VERIFY2_WITH_TIMEOUT(line.match(QString::fromUtf8(s.log())).hasMatch(), s.log().constData(), 120000);
        const QString log = QString::fromUtf8(s.log());
        QCOMPARE(line.match(log).captured(1).split(u' ', Qt::SkipEmptyParts), prepared);
        QVERIFY(log.indexOf(QStringLiteral("Dictionnaire chinois chargé")) < log.indexOf(QStringLiteral("lecture préparée")));
        QVERIFY2(!log.contains(QRegularExpression(QStringLiteral("→ (?!rien)"))), qPrintable(log));
        // The threads the reads run on run at the program's priority, though
        // the preparations, which run below it, were the first to use them.
        const qint64 pid = s.orlyn.processId();
        const std::optional<int> program = nicenessIn(QStringLiteral("/proc/%1/stat").arg(pid));
        QVERIFY(program);
        for (const QByteArray &reads : {QByteArray("orlyn-hover-rea"), QByteArray("orlyn-hover-pix")})
            QCOMPARE(nicenessOfThreads(pid, reads), QList<int>{*program});
        s.stop();
    }

    // Only Chinese read: its first bubble recognises the language of the
    // word's senses, and finds the recogniser loaded before any rest.
    void theSensesRecogniserIsLoadedBeforeAnyRest()
    {
        const QString built = BuiltData::folder();
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"));
        OrlynSession s;
        const QVariantMap modes{{"zhMode", 0}, {"frMode", 2}, {"enMode", 2}, {"jaMode", 2}, {"ruMode", 2},
                                {"plMode", 2}, {"thMode", 2},
                                {"translationServer", QStringLiteral("http://127.0.0.1:1")}, {"welcome181", true}};
        const QString missing = s.startDesktop({40, 40}, {QStringLiteral("我在图书馆看书。")}, modes);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(s.moveTo(QPointF(900, 600))); // over nothing: no word is read
        const QString output = s.startProgram({}, built);
        QVERIFY2(output.isEmpty(), qPrintable(output));
        const auto recogniserLoaded = [&] {
            QFile maps(QStringLiteral("/proc/%1/maps").arg(s.orlyn.processId()));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("orlyn-cld2");
        };
        QTRY_VERIFY2_WITH_TIMEOUT(recogniserLoaded(), s.log().constData(), 120000);
        QVERIFY2(!QString::fromUtf8(s.log()).contains(QRegularExpression(QStringLiteral("→ (?!rien)"))), s.log().constData());
        s.stop();
    }
};

QTEST_GUILESS_MAIN(OrlynWarmUpTest)
#include "tst_orlynwarmup.moc"
