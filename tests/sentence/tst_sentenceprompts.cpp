/*
 * Checks word for word the prompt that the model sends for one two-character fragment: once for a
 * translation, once for a break-down and once for a correction. Each data row pairs a tab number
 * with an expected text file, and the fixture records the request in `asked`, where the test reads
 * the prompt back.
 */
#include "sentencefixture.h"
#include "sentenceprompts.h"

#include <QFile>
#include <QTest>

namespace {

QString golden(const QString &name)
{
    QFile f(QStringLiteral(ORLYN_TEST_DATA "/sentence/") + name);
    // A file that can't be opened gives an empty string, so the comparison with a non-empty prompt
    // fails.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

// The prompts a traditional-Chinese fragment sends, against checked-in
// copies: what the AI is asked is part of the reply format the panel reads.
class SentencePromptsTest : public QObject
{
    Q_OBJECT

private slots:
    void promptsAsSent_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("file");
        // -1 is below every tab number tested here and selects translateWithAI instead of
        // selectTab.
        QTest::addRow("translation") << -1 << "prompt-translation.txt";
        QTest::addRow("break-down") << int(SentenceModel::Breakdown) << "prompt-breakdown.txt";
        QTest::addRow("correction") << int(SentenceModel::Correct) << "prompt-correction.txt";
    }
    void promptsAsSent()
    {
        QFETCH(int, tab);
        QFETCH(QString, file);
        SentenceFixture f;
        auto m = f.model(QStringLiteral("子氣"), QStringLiteral("zh-Hant"), {"fr", "zh-Hans"});
        m->fullLine = QStringLiteral("他真是小家子氣。");
        if (tab < 0)
            m->translateWithAI(QString());
        else
            m->selectTab(tab);
        QCOMPARE(f.asked.size(), size_t(1));
        const QString sent = f.asked.front().request.prompt;
        const QString expected = golden(file);
        // This comes before QCOMPARE, which leaves the function on a mismatch: the prompt actually
        // sent is kept in the temp folder under the expected file's name.
        if (sent != expected) {
            QFile out(QDir::temp().filePath(file));
            if (out.open(QIODevice::WriteOnly))
                out.write(sent.toUtf8());
        }
        QCOMPARE(sent, expected);
        // Only the correction prompt must leave out the surrounding line.
        if (tab == SentenceModel::Correct)
            QVERIFY(!sent.contains(m->fullLine));
        else
            QVERIFY(sent.contains(m->fullLine));
    }
};

QTEST_GUILESS_MAIN(SentencePromptsTest)
#include "tst_sentenceprompts.moc"
