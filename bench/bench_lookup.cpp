// The lookup on the main thread: one pass of the 30 ms tick that starts no
// read (target 0.2 ms), and a read result to a shown bubble (target 40 ms),
// through the lookup alone and through the real panels.

#include "benchsetup.h"
#include "bubblepresenter.h"
#include "lookup/lookupfakes.h"
#include "popuppanelhost.h"

#include <QApplication>

namespace {

HoverResult chineseResult()
{
    return HoverResult::chinese(QStringLiteral("图书馆"),
                                {Entry{QStringLiteral("圖書館"), QStringLiteral("图书馆"), QStringLiteral("tu2 shu1 guan3"),
                                       {QStringLiteral("library"), QStringLiteral("CL:家[jia1],個|个[ge4]")}}},
                                QStringLiteral("我在图书馆看书。"));
}

void BM_TickWithoutRead(benchmark::State &state)
{
    benchPlatform();
    LookupRig rig;
    rig.moveTo({100, 100});
    rig.run(300); // the read at this point is done; further passes only check
    for (auto _ : state)
        rig.lookup->tick().tick();
    if (rig.reader->requests.size() != 1)
        state.SkipWithError("a pass started a read");
}
BENCHMARK(BM_TickWithoutRead);

void BM_ResultToBubbleCore(benchmark::State &state)
{
    benchPlatform();
    LookupRig rig;
    const HoverResult result = chineseResult();
    for (auto _ : state)
        rig.lookup->bubbles().showResult(result, false, {100, 100});
}
BENCHMARK(BM_ResultToBubbleCore)->Unit(benchmark::kMicrosecond);

void BM_ResultToPanelShown(benchmark::State &state)
{
    benchPlatform();
    LookupRig rig;
    LookupServices services = rig.lookup->services();
    services.panels = std::make_shared<PopupPanelHost>();
    rig.lookup = Lookup::create(services);
    const HoverResult result = chineseResult();
    for (auto _ : state) {
        rig.lookup->bubbles().showResult(result, false, {300, 300});
        QCoreApplication::processEvents();
    }
    rig.lookup->closeAllBubbles();
}
BENCHMARK(BM_ResultToPanelShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
