/*
 * Compares each AI console with a table of hosts written in the test and with the translation
 * tables, where the console's instructions and button label serve as lookup keys.
 */
#include "aiconsole.h"
#include "loctable.h"

#include <QTest>

class AIConsoleTest : public QObject
{
    Q_OBJECT

private slots:
    // Every console text is translated in every table, and every button opens
    // the provider's own key page over HTTPS.
    void consoles()
    {
        const QList<AIConsole> &consoles = aiConsoles();
        QCOMPARE(consoles.size(), 3);
        const QHash<QString, QString> hosts{{"claude", "console.anthropic.com"},
                                            {"openai", "platform.openai.com"},
                                            {"deepseek", "platform.deepseek.com"}};
        for (const AIConsole &c : consoles) {
            QCOMPARE(c.page.scheme(), QStringLiteral("https"));
            // An account that hosts doesn't list gives an empty host here, so a new console needs
            // its entry above as well as a new count.
            QCOMPARE(c.page.host(), hosts.value(c.account));
            for (const QString &code : LocTable::codes()) {
                const LocTable::Table &t = *LocTable::forCode(code);
                QVERIFY2(!t.value(c.instructions).isEmpty(), qPrintable(code + u' ' + c.account));
                QVERIFY2(!t.value(c.buttonLabel).isEmpty(), qPrintable(code + u' ' + c.account));
                // A translation keeps the line breaks of its key, so steps set on separate lines
                // stay separate.
                QCOMPARE(t.value(c.instructions).count(u'\n'), c.instructions.count(u'\n'));
            }
        }
    }
};

QTEST_GUILESS_MAIN(AIConsoleTest)
#include "tst_aiconsole.moc"
