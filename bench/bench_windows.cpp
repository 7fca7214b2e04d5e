// The windows a user opens from the tray menu, built with the views the
// program gives them and painted: the settings window with its real tabs,
// the words window over 2,000 kept words, the review on the same window
// (target 300 ms each, the first time in a process). Each benchmark reports
// the first opening of the process apart from the later ones, with the median
// and p95 of those.
#include "benchsetup.h"
#include "cedict.h"
#include "feedbackwiring.h"
#include "knowledgestore.h"
#include "knowledgeview.h"
#include "settings.h"
#include "settingstabviews.h"
#include "settingswindow.h"
#include "shellhooks.h"
#include "updater.h"
#include "wordstore.h"
#include "wordsview.h"
#include "wordswindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTabWidget>

namespace {

const Updater &updater()
{
    static const Updater u(benchPlatform().home.filePath(QStringLiteral("updates")), 1);
    return u;
}

SettingsTabViews programTabs()
{
    SettingsTabViews views;
    ShellHooks hooks;
    GeneralTabServices general;
    general.accessibility = benchPlatform().accessibility;
    general.loginItem = benchPlatform().loginItem;
    general.relaunch = [] {};
    FeedbackWiring::install(hooks, views, general, nullptr);
    views.words = [] { return new WordsView; };
    views.highlights = [] { return new HighlightsSettingsTab(KnowledgeStore::shared(), [] {}); };
    return views;
}

WordStore &store()
{
    static WordStore *s = [] {
        // Written once, then loaded: keeping 2,000 words one by one would
        // save the growing file 2,000 times before any measurement.
        const QStringList hanzi = {"大", "家", "今", "天", "看", "书", "朋", "友", "学", "生"};
        QList<SavedWord> words;
        for (int i = 0; i < 2000; ++i) {
            const QString text = hanzi[i % 10] + hanzi[(i / 10) % 10] + hanzi[(i / 100) % 10];
            words << SavedWord::make(text, QStringLiteral("zh"), QStringLiteral("meaning %1").arg(i),
                                     QStringLiteral("我们今天%1。").arg(text));
        }
        const QString path = Platform::get().dataDir + QStringLiteral("/mots.json");
        QDir().mkpath(Platform::get().dataDir);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(SavedWordFile::encode(words));
        f.close();
        auto *w = new WordStore(path);
        WordsWindow::setServices(w, [](const QString &, const QString &) {});
        return w;
    }();
    return *s;
}

// Shown, every pending layout and paint done, its picture taken.
void painted(QWidget *w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(w->grab());
}

// The settings window on the tab chosen last, first opened.
void BM_SettingsWindowOpened(benchmark::State &state)
{
    benchPlatform();
    Settings::shared();
    const SettingsTabViews views = programTabs();
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        auto *w = new SettingsWindow(views, updater());
        w->show();
        painted(w);
        ms.push_back(t.nsecsElapsed() / 1e6);
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
    reportFirstMedianP95(state, ms);
}
BENCHMARK(BM_SettingsWindowOpened)->Unit(benchmark::kMillisecond)->Iterations(20);

// The words window (`review`: on its review segment), built anew each time
// as at the first opening of a session.
void openWords(benchmark::State &state, bool review)
{
    benchPlatform();
    Settings::shared();
    store();
    std::vector<double> ms;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        WordsWindow::open(false, review);
        painted(WordsWindow::instance());
        ms.push_back(t.nsecsElapsed() / 1e6);
        state.PauseTiming();
        delete WordsWindow::instance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    reportFirstMedianP95(state, ms);
}

void BM_WordsWindowOpened(benchmark::State &state)
{
    openWords(state, false);
}
BENCHMARK(BM_WordsWindowOpened)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ReviewWindowOpened(benchmark::State &state)
{
    openWords(state, true);
}
BENCHMARK(BM_ReviewWindowOpened)->Unit(benchmark::kMillisecond)->Iterations(20);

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
