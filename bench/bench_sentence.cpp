/*
 * Times three parts of the sentence bubble with Google Benchmark: building and sizing its panel,
 * detecting the language of a long text, and bringing a filled panel to the screen. The two panel
 * benchmarks each take one model from fullModel, made before the timed loop and kept for all its
 * passes, so filling in the answers is not measured. Each pass builds a new view on that model
 * and, with the clock paused, clears deferred deletions. The QApplication in main has to exist
 * before the benchmarks run, since they create widgets.
 */
#include "benchsetup.h"
#include "bubblewindow.h"
#include "bubblewindows.h"
#include "popup.h"
#include "sentencedetect.h"
#include "sentencemodel.h"
#include "sentenceview.h"

#include <QApplication>

namespace {

const QString kTwentyWords = QStringLiteral(
    "Il pleut depuis ce matin sur la ville, alors nous restons à la maison pour lire et boire du thé chaud ensemble.");

// A model with every tab's answer: offline rows, the AI reply with its
// pieces and expression, a break-down, a correction, a concept.
std::shared_ptr<SentenceModel> fullModel()
{
    auto services = std::make_shared<SentenceServices>();
    services->aiReady = [] { return true; };
    services->providerLabel = [] { return QStringLiteral("ChatGPT"); };
    services->activeLanguages = [] { return QStringList{"fr", "en", "ja", "zh-Hans"}; };
    auto m = std::make_shared<SentenceModel>(kTwentyWords, QStringLiteral("fr"), services);
    m->targets = {QStringLiteral("en"), QStringLiteral("ja")};
    // The keys are the two codes in targets, so both targets have an offline row.
    m->offline = {{"en", "It has been raining since this morning over the city, so we stay home to read."},
                  {"ja", "今朝から街に雨が降っているので、家で本を読みます。"}};
    m->cloud = QStringLiteral("anglais : It has been **raining** since this morning.\njaponais : 雨が**降って**いる。\n"
                              "Nuance : « alors » marque la conséquence.\n"
                              "Morceaux : il pleut = it rains · ce matin = this morning · du thé chaud = hot tea\n"
                              "Expression : il pleut depuis = it has been raining since");
    m->analysis = QStringLiteral("Structure : Il pleut + depuis ce matin + alors nous restons\n• pleuvoir = to rain · verbe\n"
                                 "Grammaire : depuis + présent.\nExpression : depuis ce matin = since this morning");
    m->correction = QStringLiteral("Il pleut depuis ce matin. ✓\n\nRien à corriger.");
    m->conceptText = QStringLiteral("Une journée de pluie.");
    return m;
}

// The panel built and laid out for a 20-word sentence, all tabs' data there.
void BM_SentencePanelBuilt(benchmark::State &state)
{
    benchPlatform();
    const auto model = fullModel();
    const int tab = int(state.range(0));
    for (auto _ : state) {
        // Set before the view is built, since the constructor is handed the model.
        model->tab = tab;
        SentenceView view(model, {});
        view.adjustSize();
        benchmark::DoNotOptimize(view.sizeHint());
        state.PauseTiming();
        // The loop never returns to an event loop, so objects passed to deleteLater would pile up
        // from pass to pass. The view itself is on the stack and dies after timing resumes, so its
        // destruction is counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
// Each Arg makes a separate run, read back through state.range(0) as the tab.
BENCHMARK(BM_SentencePanelBuilt)->Arg(SentenceModel::Translate)->Arg(SentenceModel::Breakdown)
    ->Arg(SentenceModel::Correct)->Unit(benchmark::kMillisecond);

// The language and the characters of a 400-character sentence.
void BM_DetectionOf400Characters(benchmark::State &state)
{
    benchPlatform();
    QString text;
    while (text.size() < 400)
        text += kTwentyWords + u' ';
    // The sentence and its space take 112 characters, so four copies give 448 and the cut drops
    // the last 48, ending inside a word.
    text.truncate(400);
    const SentenceDetect::Options o;
    for (auto _ : state)
        benchmark::DoNotOptimize(SentenceDetect::language(text, text, o));
}
BENCHMARK(BM_DetectionOf400Characters)->Unit(benchmark::kMicrosecond);

// From a filled model to the sentence panel on screen and painted.
void BM_ModelToPanelPainted(benchmark::State &state)
{
    benchPlatform();
    const auto model = fullModel();
    for (auto _ : state) {
        model->tab = SentenceModel::Translate;
        auto *content = new SentenceView(model, {});
        BubbleWindow *panel = Popup::show(content, QPointF(300, 500), 12);
        BubbleWindows::shared().setCurrent(panel);
        panel->show();
        // Paints at once rather than waiting for an event loop to deliver the paint event.
        panel->repaint();
        state.PauseTiming();
        // Closes the panel made current above, so each pass starts without the last one's.
        BubbleWindows::shared().closeCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ModelToPanelPainted)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // A platform already set in the environment is kept. This must come before QApplication, which
    // reads the variable when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
