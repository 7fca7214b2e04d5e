/*
 * Copies a character and compares the clipboard, the recorded time of the copy and the single
 * toast, worded in the interface language. Both rows use one platform, so state left by the first
 * has to be cleared before the second copies.
 */
#include "copyfeedback.h"
#include "testplatform.h"

#include <QTest>

class CopyFeedbackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void copyingWritesTheClipboardAndSaysSo_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QString>("toast");
        QTest::addRow("French") << "fr" << QStringLiteral("📋 Copié");
        QTest::addRow("English") << "en" << QStringLiteral("📋 Copied");
    }

    void copyingWritesTheClipboardAndSaysSo()
    {
        QFETCH(QString, uiLang);
        QFETCH(QString, toast);
        m_platform.defaults->setString(QStringLiteral("uiLang"), uiLang);
        // Without this the second row would count two toasts.
        m_platform.toasts->clear();
        // Moves the time on, so a copy time left by the previous row cannot pass for this one.
        m_platform.clock->advance(1000);
        CopyFeedback::copyToPasteboard(QStringLiteral("字"));
        QCOMPARE(m_platform.clipboard->text(), QStringLiteral("字"));
        QCOMPARE(CopyFeedback::lastOwnCopy().value_or(QDateTime()), m_platform.clock->now());
        QCOMPARE(m_platform.toasts->shown().size(), 1);
        QCOMPARE(m_platform.toasts->shown().first().text, toast);
        QCOMPARE(m_platform.toasts->shown().first().seconds, 1.4);
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(CopyFeedbackTest)
#include "tst_copyfeedback.moc"
