/*
 * Builds ToolTabs from a ToolTabsInput and a ToolTabsEnv, presses its tabs, and checks which tabs
 * it offers, which model actions a press starts and what lands in the model. Recorder supplies
 * both the environment and the model: its callbacks append to lists, and work meant for later
 * waits in a queue until runQueued lets it go. The recorder therefore has to outlive the tabs and
 * the model that call into it. The synonyms plugin sits in a registry outside any one ToolTabs, so
 * a test that adds it leaves the removal to cleanup.
 */
#include "tooltabs.h"

#include <QTest>

using Strip = QList<int>;

namespace {

// Records what the tabs ask of the program and of the model's actions.
struct Recorder
{
    // Model actions in the order they were called; a save is written as "save:" followed by the
    // text it was given.
    QStringList calls;
    QStringList bumps;
    QStringList toasts;
    // Work handed to `later`, held so that a test can look at the state before it runs.
    QList<std::function<void()>> queued;
    bool aiReady = false;
    bool cloud = false;
    // What saveStructure answers; false plays a save that was refused.
    bool keepAnswer = true;

    // The callbacks capture the recorder, not its values: aiReady and cloud are read at each call,
    // so a test may change them after the tabs are built.
    ToolTabsEnv env()
    {
        ToolTabsEnv e;
        e.aiReady = [this] { return aiReady; };
        e.canUseCloudAI = [this] { return cloud; };
        e.providerLabel = [] { return QStringLiteral("Claude"); };
        e.bump = [this](const QString &n) { bumps << n; };
        e.later = [this](std::function<void()> f) { queued << std::move(f); };
        e.toast = [this](const QString &t, double) { toasts << t; };
        return e;
    }
    // Makes a model whose actions only leave their name in `calls`. Nothing but loadExamples
    // changes the model, so a test that needs a loading state or an answer sets it by hand.
    std::shared_ptr<TranslationModel> model(const QString &lang = QStringLiteral("fr"))
    {
        auto m = TranslationModel::create();
        m->lang = lang;
        m->headword = QStringLiteral("allaient");
        // The closure is stored in the model it works on, so it holds a weak pointer: a shared one
        // would make the model own itself and never be freed. The empty list is set at once,
        // within the call.
        m->loadExamples = [this, w = std::weak_ptr<TranslationModel>(m)] {
            calls << QStringLiteral("loadExamples");
            if (auto mm = w.lock())
                mm->setExamples(QList<ExampleRow>{});
        };
        m->askAI = [this] { calls << QStringLiteral("askAI"); };
        m->askOrigin = [this] { calls << QStringLiteral("askOrigin"); };
        m->askConcept = [this] { calls << QStringLiteral("askConcept"); };
        m->translateExamples = [this] { calls << QStringLiteral("translateExamples"); };
        m->onResize = [this] { calls << QStringLiteral("onResize"); };
        // The call is recorded before the answer is given, so a refused save shows in `calls` too.
        m->saveStructure = [this](const QString &s) {
            calls << QStringLiteral("save:") + s;
            return keepAnswer;
        };
        return m;
    }
    void runQueued()
    {
        // The queue is emptied before its work runs: whatever that work queues in turn goes to the
        // new list and waits for the next runQueued, and the list being walked does not change.
        const auto q = std::exchange(queued, {});
        for (const auto &f : q)
            f();
    }
};

// Makes a root with the given number of placeholder components, all alike because the tests vary
// only how many there are; 0 leaves the list empty.
RootInfo root(const QString &c, const QString &radical, int components)
{
    RootInfo r;
    r.character = c;
    r.radical = radical;
    for (int i = 0; i < components; ++i)
        r.components << qMakePair(QStringLiteral("x"), QString());
    return r;
}

} // namespace

class ToolTabsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row. A plugin left behind would show up in the
    // strip of the next row, and its callback could write to a local list of a test that has
    // ended.
    void cleanup() { ToolTabPlugins::remove(ToolTab::Synonyms); }

    // Each row gives the whole strip in order. Grammar and Examples stand in all of them;
    // Conjugation and Synonyms come between the two, Concept goes first and Origin last.
    void strip_data()
    {
        QTest::addColumn<bool>("conj");
        QTest::addColumn<bool>("roots");
        QTest::addColumn<bool>("ai");
        QTest::addColumn<bool>("synonyms");
        QTest::addColumn<Strip>("expected");
        QTest::addRow("plain word, no AI") << false << false << false << false << Strip{ToolTab::Grammar, ToolTab::Examples};
        QTest::addRow("verb, no AI") << true << false << false << false << Strip{ToolTab::Grammar, ToolTab::Conjugation, ToolTab::Examples};
        QTest::addRow("verb, no AI, synonyms registered")
            << true << false << false << true << Strip{ToolTab::Grammar, ToolTab::Conjugation, ToolTab::Synonyms, ToolTab::Examples};
        // Roots alone bring the Origin tab, with no AI to ask.
        QTest::addRow("Chinese word, no AI") << false << true << false << false << Strip{ToolTab::Grammar, ToolTab::Examples, ToolTab::Origin};
        QTest::addRow("plain word, AI") << false << false << true << false
                                        << Strip{ToolTab::Concept, ToolTab::Grammar, ToolTab::Examples, ToolTab::Origin};
        QTest::addRow("verb, AI, synonyms") << true << false << true << true
                                            << Strip{ToolTab::Concept, ToolTab::Grammar, ToolTab::Conjugation, ToolTab::Synonyms, ToolTab::Examples, ToolTab::Origin};
    }
    void strip()
    {
        QFETCH(bool, conj);
        QFETCH(bool, roots);
        QFETCH(bool, ai);
        QFETCH(bool, synonyms);
        QFETCH(Strip, expected);
        Recorder r;
        r.aiReady = ai;
        // Registered before the tabs are built, with its callbacks left empty: the strip needs the
        // plugin to be there, not to do anything.
        if (synonyms)
            ToolTabPlugins::add({ToolTab::Synonyms, QStringLiteral("Synonymes"), QStringLiteral("s"), {}, {}, {}});
        ToolTabsInput in;
        in.model = r.model();
        // The infinitive is enough for the tab to be offered; the rest of the conjugation stays
        // empty.
        if (conj)
            in.conj = Conjugation{QStringLiteral("aller"), {}, {}};
        if (roots)
            in.roots << root(QStringLiteral("字"), QStringLiteral("子"), 1);
        QCOMPARE(ToolTabs(in, r.env()).strip(), expected);
    }

    // The first press on a tab opens it and counts one use; the second closes it and counts
    // nothing.
    void selectOpensAndCloses()
    {
        Recorder r;
        ToolTabsInput in;
        in.model = r.model();
        ToolTabs tabs(in, r.env());
        tabs.selectTab(ToolTab::Conjugation);
        QCOMPARE(in.model->tab(), ToolTab::Conjugation);
        QCOMPARE(r.bumps, QStringList{QStringLiteral("conjugaison")});
        tabs.selectTab(ToolTab::Conjugation);
        QCOMPARE(in.model->tab(), ToolTab::None);
        QCOMPARE(r.bumps.size(), 1);
        // Resizing goes through `later`, so nothing has been resized while the presses themselves
        // run. The queue then gives two resizes, one for the opening and one for the closing.
        QVERIFY(!r.calls.contains(QStringLiteral("onResize")));
        r.runQueued();
        QCOMPARE(r.calls.count(QStringLiteral("onResize")), 2);
    }

    // Three presses open, close and open again: two uses counted, one load. The recorder answers
    // that load with an empty list, so having no examples must not be taken for not having loaded
    // them.
    void examplesLoadOnceCountTwice()
    {
        Recorder r;
        ToolTabsInput in;
        in.model = r.model();
        ToolTabs tabs(in, r.env());
        tabs.selectTab(ToolTab::Examples);
        tabs.selectTab(ToolTab::Examples);
        tabs.selectTab(ToolTab::Examples);
        QCOMPARE(r.calls.count(QStringLiteral("loadExamples")), 1);
        QCOMPARE(r.bumps, (QStringList{QStringLiteral("exemples"), QStringLiteral("exemples")}));
    }

    // One row per tab and kind of model. The recorder reports the AI as ready in all of them, so
    // `cloud` alone separates a tab that asks on opening from one that waits.
    void aiRequests_data()
    {
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("roots");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("cloud: grammar asks") << true << ToolTab::Grammar << false << QStringList{"askAI"};
        QTest::addRow("cloud: concept asks") << true << ToolTab::Concept << false << QStringList{"askConcept"};
        QTest::addRow("cloud: origin asks") << true << ToolTab::Origin << false << QStringList{"askOrigin"};
        // With roots to show, opening Origin sends no question even when the cloud could answer
        // it.
        QTest::addRow("cloud: Chinese origin asks nothing") << true << ToolTab::Origin << true << QStringList{};
        QTest::addRow("local model: grammar asks nothing") << false << ToolTab::Grammar << false << QStringList{};
        QTest::addRow("local model: concept asks nothing") << false << ToolTab::Concept << false << QStringList{};
        QTest::addRow("local model: origin asks nothing") << false << ToolTab::Origin << false << QStringList{};
    }
    void aiRequests()
    {
        QFETCH(bool, cloud);
        QFETCH(int, tab);
        QFETCH(bool, roots);
        QFETCH(QStringList, expected);
        Recorder r;
        r.aiReady = true;
        r.cloud = cloud;
        QStringList synonymCalls;
        // Notes whether each fetch was forced. The callback writes to a local list by reference,
        // which holds because the plugin is removed once the row ends.
        ToolTabPlugins::add({ToolTab::Synonyms, QStringLiteral("Synonymes"), QStringLiteral("s"), {},
                             [&](const ToolTabsInput &, bool forced, std::function<void()>) {
                                 synonymCalls << (forced ? QStringLiteral("forced") : QStringLiteral("fetch"));
                             },
                             {}});
        ToolTabsInput in;
        in.model = r.model();
        if (roots)
            in.roots << root(QStringLiteral("字"), QStringLiteral("子"), 1);
        ToolTabs tabs(in, r.env());
        tabs.selectTab(tab);
        // The whole list can be compared because the resize is still queued; calling runQueued
        // before this would add "onResize" to it.
        QCOMPARE(r.calls, expected);
        // Goes straight from the open tab to Synonyms: the plugin is asked once, unforced, and
        // only with a cloud model.
        tabs.selectTab(ToolTab::Synonyms);
        QCOMPARE(synonymCalls, cloud ? QStringList{QStringLiteral("fetch")} : QStringList{});
    }

    // Opens Grammar while a request is running, closes it, then opens it again with an answer in
    // place; neither opening may ask.
    void noSecondRequestWhileLoadingOrAnswered()
    {
        Recorder r;
        r.aiReady = r.cloud = true;
        ToolTabsInput in;
        in.model = r.model();
        ToolTabs tabs(in, r.env());
        // Set by hand, since the recorder's askAI never marks the model as loading.
        in.model->setAiLoading(true);
        tabs.selectTab(ToolTab::Grammar);
        tabs.selectTab(ToolTab::Grammar);
        in.model->setAiLoading(false);
        in.model->setAiText(QStringLiteral("answer"));
        tabs.selectTab(ToolTab::Grammar);
        QVERIFY(!r.calls.contains(QStringLiteral("askAI")));
        // A refresh asks although an answer is there, and drops that answer first. The recorder's
        // askAI writes no text, so the empty aiText below can only come from the refresh.
        tabs.refreshAI();
        QCOMPARE(r.calls.count(QStringLiteral("askAI")), 1);
        QCOMPARE(in.model->aiText(), std::nullopt);
    }

    // Refreshing acts on the open tab: with Synonyms open it goes to the plugin with `forced` set,
    // where opening the tab had fetched unforced.
    void refreshSynonymsIsForced()
    {
        Recorder r;
        r.aiReady = r.cloud = true;
        QStringList synonymCalls;
        ToolTabPlugins::add({ToolTab::Synonyms, QStringLiteral("Synonymes"), QStringLiteral("s"), {},
                             [&](const ToolTabsInput &, bool forced, std::function<void()>) {
                                 synonymCalls << (forced ? QStringLiteral("forced") : QStringLiteral("fetch"));
                             },
                             {}});
        ToolTabsInput in;
        in.model = r.model();
        ToolTabs tabs(in, r.env());
        tabs.selectTab(ToolTab::Synonyms);
        tabs.refreshAI();
        QCOMPARE(synonymCalls, (QStringList{QStringLiteral("fetch"), QStringLiteral("forced")}));
    }

    // The value is what follows the first colon, trimmed: "Structure : a : b" gives "a : b". A
    // line without a colon, or with nothing after it, is kept whole.
    void keepStructure_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("value");
        QTest::addRow("heading") << "Structure : sujet + verbe" << "sujet + verbe";
        QTest::addRow("no colon") << "sujet + verbe" << "sujet + verbe";
        QTest::addRow("colon last") << "Structure :" << "Structure :";
        QTest::addRow("several colons") << "Structure : a : b" << "a : b";
    }
    void keepStructure()
    {
        QFETCH(QString, line);
        QFETCH(QString, value);
        Recorder r;
        ToolTabsInput in;
        in.model = r.model();
        ToolTabs tabs(in, r.env());
        QVERIFY(tabs.keepStructure(line));
        // The save and the toast get the value without its heading, while the model remembers the
        // full line; that line is what the second press is matched against.
        QCOMPARE(r.calls, QStringList{QStringLiteral("save:") + value});
        QCOMPARE(r.toasts, QStringList{QStringLiteral("☆  ") + value});
        QVERIFY(in.model->savedStructures().contains(line));
        // Pressed again while it shows as kept: nothing is kept twice.
        QVERIFY(!tabs.keepStructure(line));
        QCOMPARE(r.calls.size(), 1);
        QCOMPARE(r.toasts.size(), 1);
    }

    // A refused save leaves no trace: the line is not marked as kept and no toast claims that it
    // was.
    void keepStructureRefused()
    {
        Recorder r;
        r.keepAnswer = false;
        ToolTabsInput in;
        in.model = r.model();
        ToolTabs tabs(in, r.env());
        QVERIFY(!tabs.keepStructure(QStringLiteral("Structure : x")));
        QVERIFY(in.model->savedStructures().isEmpty());
        QVERIFY(r.toasts.isEmpty());
    }

    // On a fresh model one press brings the number shown to 8 and asks for the translations at
    // once; the resize waits in the queue.
    void showMoreExamples()
    {
        Recorder r;
        ToolTabsInput in;
        in.model = r.model();
        ToolTabs tabs(in, r.env());
        tabs.showMoreExamples();
        QCOMPARE(in.model->exShown(), 8);
        QCOMPARE(r.calls, QStringList{QStringLiteral("translateExamples")});
        r.runQueued();
        QCOMPARE(r.calls.last(), QStringLiteral("onResize"));
    }

    void resizeAfterTheModelIsGone()
    {
        Recorder r;
        ToolTabsInput in;
        in.model = r.model();
        ToolTabs tabs(in, r.env());
        tabs.selectTab(ToolTab::Grammar);
        // The input's reference goes first, then the tabs are replaced by ones built without a
        // model, which lets go of what the old ones held. The resize queued by the press must
        // neither keep the model alive nor call into it.
        in.model.reset();
        tabs = ToolTabs(in, r.env());
        r.runQueued();
        QVERIFY(!r.calls.contains(QStringLiteral("onResize")));
    }

    // Five roots give nothing, although the last has a radical and components. Of the three in the
    // second list two are shown: one root there has a component, one a radical, and one neither.
    void shownRoots()
    {
        const QList<RootInfo> roots{root("a", "", 0), root("b", "", 0), root("c", "", 0), root("d", "", 0),
                                    root("e", "k", 2)};
        QVERIFY(ToolTabs::shownRoots(roots).isEmpty());
        const QList<RootInfo> some{root("a", "", 1), root("b", "k", 0), root("c", "", 0)};
        QCOMPARE(ToolTabs::shownRoots(some).size(), 2);
    }

    // Unlike selectTab, a second call leaves the tab open. With no AI ready nothing is asked
    // either.
    void openOriginTabStaysOpen()
    {
        Recorder r;
        ToolTabsInput in;
        in.model = r.model();
        ToolTabs tabs(in, r.env());
        tabs.openOriginTab();
        tabs.openOriginTab();
        QCOMPARE(in.model->tab(), ToolTab::Origin);
        QVERIFY(r.calls.isEmpty());
    }

    // A sentence that is just the headword counts as none. The limit is 160 characters: 161 are
    // cut to 160 and the ellipsis is added after them.
    void readSentence_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("aiSentence");
        QTest::addColumn<QString>("expected");
        QTest::addRow("grammar, nothing sent") << ToolTab::Grammar << "" << "";
        QTest::addRow("grammar, headword only") << ToolTab::Grammar << "allaient" << "";
        QTest::addRow("grammar") << ToolTab::Grammar << "Ils allaient." << "Ils allaient.";
        QTest::addRow("160 kept") << ToolTab::Concept << QString(160, u'a') << QString(160, u'a');
        QTest::addRow("161 cut") << ToolTab::Concept << QString(161, u'a') << QString(160, u'a') + "…";
        // The Examples tab does not fall back on the AI's sentence when it has no examples.
        QTest::addRow("examples: none") << ToolTab::Examples << "Ils allaient." << "";
    }
    void readSentence()
    {
        QFETCH(int, tab);
        QFETCH(QString, aiSentence);
        QFETCH(QString, expected);
        Recorder r;
        ToolTabsInput in;
        in.model = r.model();
        // Sets the tab on the model directly, so no press is counted and no request is started.
        in.model->setTab(tab);
        in.model->setAiSentence(aiSentence);
        QCOMPARE(ToolTabs(in, r.env()).readSentence({}), expected);
    }
};

// Runs without a GUI application, so nothing these tests reach may need a window.
QTEST_GUILESS_MAIN(ToolTabsTest)
#include "tst_tooltabs.moc"
