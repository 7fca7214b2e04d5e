/*
 * Times the making of a word bubble, from its translation model to a sized widget, once for a
 * French word and once for a Chinese one. Each iteration makes its own model and view, sizes the
 * view and destroys both, so no widget carries over to the next. The widgets need the QApplication
 * that main creates before it runs the benchmarks.
 */
#include "benchsetup.h"
#include "definitionview.h"
#include "lookupview.h"
#include "popup/widgets/bubblefixturewords.h"
#include "translationmodel.h"

#include <QApplication>

namespace {

// The word bubble's content for a word with five senses, three essentials
// and two translation lines: widgets built and laid out at the bubble's width.
void BM_WordBubbleBuildAndLayout(benchmark::State &state)
{
    benchPlatform();
    DefinitionView::Input in;
    in.word = QStringLiteral("maisons");
    in.lang = QStringLiteral("fr");
    in.header = QStringLiteral("maison, nom féminin (pluriel)");
    in.def = ParsedDef{QStringLiteral("maison n.f."),
                       {"Bâtiment servant d'habitation.", "Les personnes qui vivent ensemble ; la famille.",
                        "Entreprise commerciale.", "Famille noble ou royale.", "Établissement de soins."}};
    in.essentials = {"bâtiment d'habitation", "famille", "entreprise"};
    for (auto _ : state) {
        auto model = TranslationModel::create();
        model->setItems({{"en", "Anglais", {}, {"houses", "homes", "households"}, {"firms"}, std::nullopt},
                         {"zh-Hans", "Chinois", {}, {"房子"}, {}, std::nullopt}});
        DefinitionView view(in, model, {});
        // The view is not shown, so adjustSize is what makes its layout work out a size; without
        // it the loop would time little more than construction.
        view.adjustSize();
        benchmark::DoNotOptimize(view.height());
    }
}
BENCHMARK(BM_WordBubbleBuildAndLayout)->Unit(benchmark::kMillisecond);

// The Chinese bubble of a three-character word with its character rows.
void BM_ChineseBubbleBuildAndLayout(benchmark::State &state)
{
    benchPlatform();
    for (auto _ : state) {
        auto model = TranslationModel::create();
        model->headword = QStringLiteral("图书馆");
        model->setItems({{"fr", "Français", {}, {"bibliothèque"}, {"médiathèque"}, std::nullopt}});
        // The fixture calls stand inside the loop, so making the word and its character rows is
        // timed too, unlike the French input above.
        LookupView view(QStringLiteral("图书馆"), tushuguanWord(), tushuguanCharacters(), std::nullopt, true, model,
                        {}, {}, {});
        view.adjustSize();
        benchmark::DoNotOptimize(view.height());
    }
}
BENCHMARK(BM_ChineseBubbleBuildAndLayout)->Unit(benchmark::kMillisecond);

}

int main(int argc, char **argv)
{
    // QApplication picks its platform plugin while it is constructed, so the variable is set
    // before that; a value given from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
