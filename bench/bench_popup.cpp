#include "benchsetup.h"
#include "bubblewindows.h"
#include "dicthtml.h"
#include "bubblewindow.h"
#include "popup.h"
#include "popup/widgets/bubblefixtures.h"
#include "translationmodel.h"

#include <QApplication>
#include <QFile>

namespace {

QString entryOfAbout(int bytes)
{
    QFile f(QStringLiteral(ORLYN_TEST_DATA "/popup/entry-en.html"));
    const QString one = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    QString html;
    while (html.toUtf8().size() < bytes)
        html += one;
    return html;
}

// A 5 KB dictionary entry rendered for the word bubble.
void BM_DictHtmlRender5KB(benchmark::State &state)
{
    benchPlatform();
    const QString html = entryOfAbout(5 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(DictHTML::render(html, 1.0));
    state.SetLabel(QStringLiteral("%1 bytes").arg(html.toUtf8().size()).toStdString());
}
BENCHMARK(BM_DictHtmlRender5KB)->Unit(benchmark::kMillisecond);

// Large entries under the length cap, of the shapes that cost most: line
// breaks (the first argument's count of <br>), bold never closed, boxes
// nested. The work grows as the entry does, not as its square.
void BM_DictHtmlRenderLarge(benchmark::State &state)
{
    benchPlatform();
    const int count = int(state.range(1));
    QString html;
    switch (state.range(0)) {
    case 0: html = QStringLiteral("a<br>").repeated(count / 2) + QStringLiteral("<br>").repeated(count / 2); break;
    case 1: html = QStringLiteral("<b>w ").repeated(count); break;
    default:
        html = QStringLiteral("<div>").repeated(count) + u'w' + QStringLiteral("</div>").repeated(count);
        break;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(DictHTML::render(html, 1.0));
    state.SetLabel(QStringLiteral("%1 characters").arg(html.size()).toStdString());
}
BENCHMARK(BM_DictHtmlRenderLarge)
    ->ArgNames({"shape", "count"})
    ->Args({0, 6000})
    ->Args({0, 60000})
    ->Args({1, 2000})
    ->Args({1, 20000})
    ->Args({2, 1000})
    ->Args({2, 10000})
    ->Unit(benchmark::kMillisecond);

// From a filled model to a word bubble on screen and painted: the entry
// rendered, the panel built, placed, shown and drawn.
void BM_ModelReadyToPanelPainted(benchmark::State &state)
{
    benchPlatform();
    const QString html = entryOfAbout(2 * 1024);
    for (auto _ : state) {
        auto model = TranslationModel::create();
        model->headword = QStringLiteral("house");
        auto *content = new DocumentContent(DictHTML::render(html, 1.0), 420);
        BubbleWindow *panel = Popup::show(content, QPointF(300, 500), 12);
        BubbleWindows::shared().setCurrent(panel);
        panel->show();
        panel->repaint();
        state.PauseTiming();
        BubbleWindows::shared().closeCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ModelReadyToPanelPainted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
