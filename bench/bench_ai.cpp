#include "aiavailability.h"
#include "aiservices.h"
#include "answerlanguage.h"
#include "benchsetup.h"
#include "cld2languagerecognizer.h"
#include "memorysecretstore.h"
#include "models.h"

#include <QThread>

namespace {

// The answer-language test runs on every controlled answer, before it is shown.
void installRecognizer()
{
    benchPlatform();
    static bool done = [] {
        AIServices s;
        s.recognizer = std::make_shared<Cld2LanguageRecognizer>();
        AIServices::install(std::move(s));
        return true;
    }();
    (void)done;
}

QString longAnswer()
{
    QString a;
    for (int i = 0; i < 12; ++i)
        a += QStringLiteral("**Sens** : le mot « partir » veut dire quitter un endroit ; ici il est employé avec le sujet elle.\n");
    return a; // about 1,300 characters
}

void BM_GuardEnglishInterface(benchmark::State &state)
{
    installRecognizer();
    benchPlatform().defaults->setString(QStringLiteral("uiLang"), QStringLiteral("en"));
    const QString a = longAnswer();
    for (auto _ : state)
        benchmark::DoNotOptimize(AI::answerLanguageGuard(a));
}
BENCHMARK(BM_GuardEnglishInterface);

void BM_GuardChineseInterface(benchmark::State &state)
{
    installRecognizer();
    benchPlatform().defaults->setString(QStringLiteral("uiLang"), QStringLiteral("zh"));
    const QString a = longAnswer();
    for (auto _ : state)
        benchmark::DoNotOptimize(AI::answerLanguageGuard(a));
}
BENCHMARK(BM_GuardChineseInterface);

// Whether the AI can be used: asked once per target of every bubble, on the
// main thread. The secret store answers slowly (a real keyring: about 3 ms);
// the keys are read once and kept in memory. Target: 10 µs.
void BM_CanUseAI(benchmark::State &state)
{
    benchPlatform();
    struct SlowStore : MemorySecretStore
    {
        QString get(const QString &account) const override
        {
            QThread::usleep(3000);
            return MemorySecretStore::get(account);
        }
    };
    static const bool done = [] {
        auto store = std::make_shared<SlowStore>();
        store->set(QStringLiteral("claude"), QStringLiteral("sk-bench"));
        AIServices s;
        s.secrets = store;
        AIServices::install(std::move(s));
        return true;
    }();
    (void)done;
    benchPlatform().defaults->setInteger(QStringLiteral("aiProvider"), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Grammar::canUseAI());
}
BENCHMARK(BM_CanUseAI)->Repetitions(5)->ReportAggregatesOnly(false);

// A full Anthropic page of 100 models, parsed and sorted.
void BM_ModelListParse(benchmark::State &state)
{
    QByteArray body = "{\"data\":[";
    for (int i = 0; i < 100; ++i)
        body += (i ? "," : "") + QByteArray("{\"id\":\"claude-model-") + QByteArray::number(i)
                + "\",\"created_at\":\"2025-" + QByteArray::number(1 + i % 12).rightJustified(2, '0') + "-01T00:00:00Z\"}";
    body += "]}";
    for (auto _ : state)
        benchmark::DoNotOptimize(Models::parse(200, body, AIProvider::claude));
}
BENCHMARK(BM_ModelListParse);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
