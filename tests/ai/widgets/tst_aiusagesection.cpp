/*
 * Checks the rows that show AI use and cost for today, this month and last month, and the buttons
 * that open the providers' usage pages. A scripted reply feeds the stored counters through
 * CloudAI, and the section reads them again only when its refresh button is clicked. The clock and
 * the counters are set anew before each test.
 */
#include "ai/aitestenv.h"
#include "aiusagesection.h"
#include "cloudai.h"

#include <QPushButton>
#include <QToolButton>

class AIUsageSectionTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

private slots:
    void initTestCase() { env.install(); }
    void init()
    {
        env.reset();
        // On 1 February today's use and this month's are the same, and January is the previous
        // month that rowsAfterOneReply fills in by hand.
        env.platform.clock->setNow(QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
        for (const QString &k : env.platform.defaults->keys())
            if (k.startsWith(QStringLiteral("aiu.")))
                env.platform.defaults->remove(k);
    }

    // The three rows before and after one answered request, shown on refresh.
    void rowsAfterOneReply()
    {
        env.platform.defaults->setObject("aiu.m.2026-01", QVariantMap{{"calls", 2}, {"usd", 0.25}});
        AIUsageSection section;
        const QString none = QStringLiteral("rien pour l'instant");
        QCOMPARE(section.rowLines(), (QStringList{none, none, "2 questions · ≈ 0,25 $"}));

        env.secrets->set("claude", "k");
        // One million input and 200 000 output tokens must come to 2,00 $ in the rows below.
        env.server.reply("/v1/messages", 200,
                         R"({"model":"claude-haiku-4-5","content":[{"text":"ok"}],"usage":{"input_tokens":1000000,"output_tokens":200000}})");
        std::optional<QString> answer;
        CloudAI::makeRequest(AIProvider::claude, "Q", "S", 300, std::nullopt, false,
                             [&answer](const QString &t, bool) { answer = t; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000);
        // Pending events get their chance to run first, so the unchanged rows show that nothing
        // refreshes by itself.
        QCoreApplication::processEvents();
        QCOMPARE(section.rowLines(), (QStringList{none, none, "2 questions · ≈ 0,25 $"})); // not yet refreshed
        section.refreshButton()->click();
        // First of the month: today and this month read alike.
        QCOMPARE(section.rowLines(), (QStringList{"1 questions · ≈ 2,00 $", "1 questions · ≈ 2,00 $", "2 questions · ≈ 0,25 $"}));
    }

    void usagePages()
    {
        AIUsageSection section;
        QCOMPARE(section.providerButtons().size(), 3);
        for (int i = 0; i < 3; ++i)
            section.providerButtons()[i]->click();
        // The addresses are compared in order, so the buttons must follow the order of
        // usagePages().
        QCOMPARE(env.platform.urls->opened(), AIUsageSection::usagePages());
        for (const QUrl &u : AIUsageSection::usagePages()) {
            QCOMPARE(u.scheme(), QStringLiteral("https"));
            QCOMPARE(u.path(), QStringLiteral("/usage"));
        }
    }
};

QTEST_MAIN(AIUsageSectionTest)
#include "tst_aiusagesection.moc"
