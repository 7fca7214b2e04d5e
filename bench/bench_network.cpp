// The cost of one small request through the program's HTTP client, against a
// server on 127.0.0.1: the deadline, the byte limit read as the reply arrives
// and the redirect check must cost nothing a user could notice.

#include "ai/fakeaiserver.h"
#include "benchsetup.h"
#include "qthttpclient.h"

#include <QElapsedTimer>
#include <algorithm>
#include <numeric>

namespace {

// 1,000 GETs of a 200-byte reply one after another: the first, the median and
// the p95 in microseconds.
void BM_SmallRequest(benchmark::State &state)
{
    FakeAIServer server;
    server.reply("/rates", 200, QByteArray(200, 'x'));
    QtHttpClient client;
    HttpRequest request;
    request.url = QUrl(server.base() + QStringLiteral("/rates"));
    request.timeoutMs = 8000;
    QList<double> micros;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            QElapsedTimer clock;
            clock.start();
            bool done = false;
            int status = 0;
            client.send(request, [&](const HttpResponse &r) {
                status = r.status;
                done = true;
            });
            while (!done)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            micros << clock.nsecsElapsed() / 1000.0;
            if (status != 200)
                state.SkipWithError("a request failed");
        }
        state.SetIterationTime(std::accumulate(micros.cbegin(), micros.cend(), 0.0) / 1e6);
    }
    const double first = micros.value(0);
    std::sort(micros.begin(), micros.end());
    state.counters["first_us"] = first;
    state.counters["median_us"] = micros.value(micros.size() / 2);
    state.counters["p95_us"] = micros.value(qsizetype(micros.size() * 0.95));
}
BENCHMARK(BM_SmallRequest)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv);
}
