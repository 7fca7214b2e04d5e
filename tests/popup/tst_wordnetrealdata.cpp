/*
 * Takes a word through the steps behind a short definition, on the installed WordNet data: its
 * first record is rendered to a document, turned back into plain text, parsed, then reduced to its
 * essentials. The rows pair a word with the start of its first expected definition. Where the
 * index file is absent the case is skipped, so a run on such a machine tells nothing about the
 * parsing.
 */
#include "defformat.h"
#include "dictddictionaries.h"
#include "dicthtml.h"
#include "testplatform.h"

#include <QFile>
#include <QTest>
#include <QTextDocument>

// The short definitions a bubble shows, read from the real WordNet data the
// system's dictd package installs: the record as the bubble renders it, cut
// into its senses.
class WordNetRealDataTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void essentials_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("first"); // how the first short definition starts

        QTest::addRow("ft, one sense with synonyms") << "ft" << "a linear unit of length equal to 12 inches";
        QTest::addRow("Paris, senses with synonyms") << "Paris" << "the capital and largest city of France";
        QTest::addRow("quickly, synonyms and antonyms") << "quickly" << "with rapid movements";
        QTest::addRow("go, an antonym under the first sense") << "go" << "functioning correctly and ready for action";
    }

    void essentials()
    {
        QFETCH(QString, word);
        QFETCH(QString, first);
        if (!QFile::exists(QStringLiteral("/usr/share/dictd/wn.index")))
            QSKIP("the WordNet dictd data is not installed");
        DictdDictionaries dicts;
        const auto records = dicts.records(QStringLiteral("/usr/share/dictd/wn"), word);
        QVERIFY(records && !records->isEmpty());
        // The record's text is dereferenced just below, so the case has to stop here when there is
        // none.
        QVERIFY(records->first().text);
        const std::unique_ptr<QTextDocument> doc = DictHTML::render(*records->first().text, 1.0);
        QVERIFY(doc);
        const QStringList shown = DefFormat::essentials(DefFormat::parse(DictHTML::plainText(*doc), word));
        QVERIFY(!shown.isEmpty());
        QVERIFY2(shown.first().startsWith(first), qPrintable(shown.join(QStringLiteral(" | "))));
        // Every definition is searched, not only the first, since a label line can end up joined
        // to any of them.
        for (const QString &s : shown) {
            for (const char *label : {"synonyms", "antonyms", "see also"})
                QVERIFY2(!s.contains(QLatin1String(label)), qPrintable(s));
        }
    }

private:
    TestPlatform m_platform;
};

QTEST_MAIN(WordNetRealDataTest)
#include "tst_wordnetrealdata.moc"
