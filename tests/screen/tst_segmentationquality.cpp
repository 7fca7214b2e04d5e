// How well words are found in running text, on the data the build makes:
// Chinese segmentation against text segmented by hand (precision and recall
// of the words, punctuation aside), and the dictionary form of Japanese forms
// of running text and talk at the pointer. Each score has a floor that the
// finder reaches today; the figures are printed for the record.

#include "builtdata.h"
#include "cedict.h"
#include "hoverlookup.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

namespace {

// (start, end) of each word, in characters of the text without spaces.
using Spans = QSet<std::pair<qsizetype, qsizetype>>;

// True when no character is a letter or a number, so for an empty word too. One letter or digit is
// enough to make it false.
bool isPunctuation(const QString &word)
{
    return std::none_of(word.cbegin(), word.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// Words are compared by place, so the same word at two places counts twice: 我, ， and 你好 give (0,
// 1) and (2, 4).
Spans spans(const QStringList &words)
{
    Spans out;
    qsizetype at = 0;
    for (const QString &w : words) {
        if (!isPunctuation(w))
            out.insert({at, at + w.size()});
        // Punctuation moves the position too, or the words after it would be placed too early.
        at += w.size();
    }
    return out;
}

// With 8 right out of 10 found and 16 wanted, precision is 0.8 and recall 0.5. A count of zero
// below the line gives 0, which fails the floors.
struct Score
{
    qsizetype right = 0, found = 0, wanted = 0;
    double precision() const { return found ? double(right) / double(found) : 0; }
    double recall() const { return wanted ? double(right) / double(wanted) : 0; }
};

} // namespace

class SegmentationQualityTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WikiDict> m_japanese;

private slots:
    void initTestCase()
    {
        // Has to come before the loads, which read these three files.
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"), QStringLiteral("unihan.tsv"), QStringLiteral("ja-dict.tsv"));
        CEDict::shared().load(QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt"),
                              QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv"));
        QVERIFY(CEDict::shared().loaded());
        m_japanese = std::make_unique<WikiDict>(QStringLiteral("ja-dict"), QStringLiteral(ORLYN_BUILT_DATA "/ja-dict.tsv"));
        // A table that is missing or nearly empty stops the run here, before its scores are taken
        // for the finder's.
        QVERIFY(m_japanese->lineCount() > 1000);
    }

    void chineseRunningText_data()
    {
        QTest::addColumn<QStringList>("gold");
        QTest::addColumn<double>("precisionFloor");
        QTest::addColumn<double>("recallFloor");
        QFile f(QStringLiteral(ORLYN_TEST_DATA "/dictionaries/zh-running-text.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
        const QHash<QString, std::pair<double, double>> floors = {
            {QStringLiteral("news"), {0.88, 0.8}},
            {QStringLiteral("dialogue"), {0.84, 0.74}},
            {QStringLiteral("novel"), {0.81, 0.77}},
        };
        QString kind;
        // A line in square brackets names the kind of the passages after it; any other line that
        // is not blank or a # comment is one passage, its words set apart by blanks.
        while (!f.atEnd()) {
            const QString line = QString::fromUtf8(f.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            if (line.startsWith(u'[')) {
                kind = line.mid(1, line.size() - 2);
                continue;
            }
            // Catches a passage before the first heading or under an unknown one. Without this its
            // floors would default to 0 and the row would pass whatever was found.
            QVERIFY(floors.contains(kind));
            QTest::addRow("%s", qPrintable(kind))
                << line.split(u' ', Qt::SkipEmptyParts) << floors[kind].first << floors[kind].second;
        }
    }
    void chineseRunningText()
    {
        QFETCH(QStringList, gold);
        QFETCH(double, precisionFloor);
        QFETCH(double, recallFloor);
        // The words are joined without blanks, so the segmenter gets no hint of where they end.
        const QStringList found = CEDict::shared().segment(gold.join(QString()));
        // Both lists must spell the same text, or their positions could not be compared.
        QCOMPARE(found.join(QString()), gold.join(QString()));
        // A word is right when both its ends agree. Where 中国人 is wanted, finding 中国 and 人 gives
        // (0, 2) and (2, 3) against (0, 3): two found, none right.
        const Spans want = spans(gold), got = spans(found);
        Score s{(want & got).size(), got.size(), want.size()};
        QStringList missed;
        // Goes by spelling, not place, and serves the printed message alone: a word cut wrongly
        // here but present elsewhere in the passage is not listed.
        for (const QString &w : found)
            if (!isPunctuation(w) && !gold.contains(w))
                missed << w;
        qInfo("%s: %lld words by hand, %lld found, %lld right: precision %.3f, recall %.3f; not by hand: %s",
              QTest::currentDataTag(), qlonglong(s.wanted), qlonglong(s.found), qlonglong(s.right), s.precision(),
              s.recall(), qPrintable(missed.join(u' ')));
        QVERIFY2(s.precision() >= precisionFloor, qPrintable(QString::number(s.precision())));
        QVERIFY2(s.recall() >= recallFloor, qPrintable(QString::number(s.recall())));
    }

    // Forms of running text and talk, the pointer on their first character:
    // how many reach their dictionary form.
    void japaneseRunningForms()
    {
        QFile table(QStringLiteral(ORLYN_TEST_DATA "/screen/ja-forms-running.tsv"));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        int right = 0, all = 0;
        QStringList wrong;
        while (!table.atEnd()) {
            const QString line = QString::fromUtf8(table.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            // The form comes first and its dictionary form last; a middle column, where there is
            // one, is not used.
            const QStringList f = line.split(u'\t');
            QVERIFY(f.size() == 2 || f.size() == 3);
            ++all;
            // The stop gives the form an end in running text, and index 0 puts the pointer on its
            // first character.
            const auto hit = HoverLookup::japaneseWordAt(f[0] + QStringLiteral("。"), 0, m_japanese.get());
            // The whole form has to be covered as well as the right entry found: a shorter surface
            // with the expected key still counts as wrong.
            if (hit && hit->surface == f[0] && hit->key == f.last())
                ++right;
            else
                wrong << f[0] + QStringLiteral(" → ") + (hit ? hit->surface + u'/' + hit->key : QStringLiteral("∅"));
        }
        qInfo("Japanese running forms: %d of %d right; wrong: %s", right, all, qPrintable(wrong.join(QStringLiteral("; "))));
        QVERIFY(all >= 20);
        // The floor is a number of forms, not a share of the rows, so it stays at 28 when the
        // table grows.
        QVERIFY2(right >= 28, qPrintable(QString::number(right)));
    }
};

QTEST_GUILESS_MAIN(SegmentationQualityTest)
#include "tst_segmentationquality.moc"
