/*
 * Checks the exact list of sections that AiTabSections::visible returns for a provider id and a
 * backup id. Qt Test runs visible() once for each row of visible_data(), and the whole lists are
 * compared, so a wrong order or a section listed twice fails just like a missing one.
 */
#include "aitabsections.h"

#include <QTest>

// Lets a data column carry the list and QFETCH read it back.
Q_DECLARE_METATYPE(QList<AiSection>)

// Which sections of the AI tab show for the chosen AI (P) and its backup (B).
class AiTabSectionsTest : public QObject
{
    Q_OBJECT

private slots:
    void visible_data()
    {
        using S = AiSection;
        QTest::addColumn<qint64>("provider");
        QTest::addColumn<qint64>("backup");
        QTest::addColumn<QList<AiSection>>("sections");
        // The ids are cast because a value streamed into a row must have exactly its column's
        // type; a plain int would not match qint64.
        QTest::addRow("first start: local model, no backup") << qint64(0) << qint64(0)
                                                             << QList<S>{S::Provider, S::Local};
        QTest::addRow("Claude") << qint64(1) << qint64(0)
                                << QList<S>{S::Provider, S::Backup, S::Claude, S::Usage, S::Test};
        QTest::addRow("Claude, DeepSeek backup")
            << qint64(1) << qint64(3) << QList<S>{S::Provider, S::Backup, S::Claude, S::DeepSeek, S::Usage, S::Test};
        QTest::addRow("ChatGPT twice: its keys once")
            << qint64(2) << qint64(2) << QList<S>{S::Provider, S::Backup, S::OpenAI, S::Usage, S::Test};
        QTest::addRow("product service") << qint64(4) << qint64(0) << QList<S>{S::Provider, S::Backup, S::Usage, S::Test};
        QTest::addRow("product service, Claude backup")
            << qint64(4) << qint64(1) << QList<S>{S::Provider, S::Backup, S::Claude, S::Usage, S::Test};
        // A local provider drops Backup and Test, yet the stored backup 2 still brings its own
        // section and Usage. With backup 0, as in the first row, Usage goes too.
        QTest::addRow("local model, earlier ChatGPT backup")
            << qint64(0) << qint64(2) << QList<S>{S::Provider, S::Local, S::OpenAI, S::Usage};
        QTest::addRow("hand-edited provider") << qint64(9) << qint64(0)
                                              << QList<S>{S::Provider, S::Backup, S::Usage, S::Test};
        QTest::addRow("hand-edited provider, DeepSeek backup")
            << qint64(-1) << qint64(3) << QList<S>{S::Provider, S::Backup, S::DeepSeek, S::Usage, S::Test};
    }

    void visible()
    {
        QFETCH(qint64, provider);
        QFETCH(qint64, backup);
        QFETCH(QList<AiSection>, sections);
        QCOMPARE(AiTabSections::visible(provider, backup), sections);
    }
};

QTEST_GUILESS_MAIN(AiTabSectionsTest)
#include "tst_aitabsections.moc"
