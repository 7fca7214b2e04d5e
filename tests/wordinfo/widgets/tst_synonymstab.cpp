/*
 * Checks the tab that shows a word's synonyms and opposites, with the Chinese definition above
 * them for Chinese words. A click or request() sends a question through SynonymStore to HeldAI,
 * which keeps the callback until the test calls answer(), so the loading state can be observed
 * before the result. tabEnv() sets whether an AI is ready and how scripts are converted, while a
 * fake system dictionary with a single record serves the definitions. Lookups and answers may
 * arrive on a later turn of the event loop, so the tests poll for them before they check what is
 * absent.
 */
#include "fakesystemdictionaries.h"
#include "sentenceparts.h"
#include "synonymstab.h"
#include "synonymstore.h"
#include "testplatform.h"
#include "translationmodel.h"
#include "zhmonodef.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Not taken away: a widget just added is shown on the next turn of the event
// loop, one cleared away was hidden at once.
bool kept(const QWidget *w)
{
    // Both conditions are needed: a child never shown is hidden too, but without the explicit flag
    // that hide() sets.
    return !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

// The default name is a null string, which findChildren takes as "any name", so
// shown<QLabel>(root) returns the kept labels whatever they are called.
template <class T>
QList<T *> shown(const QWidget *root, const QString &name = {})
{
    QList<T *> out;
    for (T *w : root->findChildren<T *>(name))
        if (kept(w))
            out << w;
    return out;
}

QStringList labels(const QWidget *root)
{
    QStringList out;
    for (const QLabel *l : shown<QLabel>(root))
        out << l->text();
    return out;
}

// An AI that answers when the test says so.
struct HeldAI
{
    QStringList prompts;
    // Holds one question at a time: a second one asked before the answer replaces the first
    // callback, while prompts keeps both texts.
    std::function<void(std::optional<QString>)> pending;
    // The callback points back to this object, so the HeldAI must outlive the store; the tests
    // declare it first.
    SynonymStore::Env env()
    {
        SynonymStore::Env e;
        e.ask = [this](const QString &prompt, std::function<void(std::optional<QString>)> done) {
            prompts << prompt;
            pending = std::move(done);
        };
        e.interfaceLanguage = [] { return QStringLiteral("français"); };
        return e;
    }
    void answer(const QString &text)
    {
        // The callback is moved out and pending cleared before the call, so that a new question
        // asked from within done is not wiped afterwards. Calling answer() with nothing pending
        // would call an empty std::function, which throws, so the tests wait for the question
        // first.
        auto done = std::move(pending);
        pending = nullptr;
        done(text);
    }
};

SynonymsTab::Env tabEnv(bool ready)
{
    SynonymsTab::Env e;
    e.aiReady = [ready] { return ready; };
    e.providerLabel = [] { return QStringLiteral("Orlyn"); };
    e.aiUnavailableMessage = [] { return QStringLiteral("Aucune IA."); };
    // Knows one pair only, 學習 to 学习, and gives any other text back unchanged, in either direction.
    e.convert = [](const QString &text, bool toTraditional) -> std::optional<QString> {
        if (text == u"學習" && !toTraditional)
            return QStringLiteral("学习");
        return text;
    };
    return e;
}

} // namespace

class SynonymsTabTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        auto dicts = std::make_shared<FakeSystemDictionaries>();
        dicts->addDictionary(QStringLiteral("现代汉语规范词典"), QStringLiteral("zh1"), {QStringLiteral("zh-Hans")});
        // The only record there is: 书 has a definition, while 龍 has none although a Chinese
        // dictionary is installed. Two tests rest on that difference.
        dicts->addRecord(QStringLiteral("zh1"), QStringLiteral("书"),
                         {QStringLiteral("书"), QStringLiteral("<b>书</b> 装订成册的著作。")});
        SystemDictionaries::install(dicts);
    }

    void withoutAIAChineseWordShowsItsDefinitionAndTheSetupHint()
    {
        HeldAI ai;
        SynonymStore store(ai.env());
        auto model = std::make_shared<TranslationModel>();
        SynonymsTab tab(QStringLiteral("书"), QStringLiteral("zh"), QStringLiteral("我买了一本书。"), model, store,
                        tabEnv(false));
        tab.show();
        auto *def = tab.findChild<ZhMonoDef *>();
        QVERIFY(def);
        // The result means something only once the lookup is over, so looked() is awaited before
        // hasDefinition() is read.
        QTRY_VERIFY(def->looked());
        QVERIFY(def->hasDefinition());
        QVERIFY(labels(&tab).contains(QStringLiteral("📖 Définition en chinois")));
        // With no AI ready, the hint stands in place of the button that asks, never beside it.
        QCOMPARE(shown<AISetupHint>(&tab).size(), 1);
        QVERIFY(shown<QPushButton>(&tab, QStringLiteral("synonymsAsk")).isEmpty());
        // Shown again, it does not look again.
        tab.hide();
        tab.show();
        // A second lookup would show up here as a second header.
        QCOMPARE(shown<QLabel>(&tab, QStringLiteral("zhMonoDefHeader")).size(), 1);
    }

    void aWordTheDictionaryLacksShowsNothingThere()
    {
        HeldAI ai;
        SynonymStore store(ai.env());
        SynonymsTab tab(QStringLiteral("龍"), QStringLiteral("zh"), QString(), std::make_shared<TranslationModel>(),
                        store, tabEnv(true));
        tab.show();
        auto *def = tab.findChild<ZhMonoDef *>();
        // Without this wait the next check could pass merely because the lookup had not finished.
        QTRY_VERIFY(def->looked());
        QVERIFY(!def->hasDefinition());
        // A Chinese dictionary is installed: no hint either.
        QVERIFY(shown<QLabel>(&tab, QStringLiteral("zhMonoDefHint")).isEmpty());
    }

    void aNonChineseWordHasNoChineseDefinition()
    {
        HeldAI ai;
        SynonymStore store(ai.env());
        SynonymsTab tab(QStringLiteral("rapide"), QStringLiteral("fr"), QString(), std::make_shared<TranslationModel>(),
                        store, tabEnv(true));
        // The part for Chinese definitions is not even created for a French word, so there is
        // nothing to wait for.
        QVERIFY(!tab.findChild<ZhMonoDef *>());
    }

    void theButtonAsksThenTheAnswerShows()
    {
        HeldAI ai;
        SynonymStore store(ai.env());
        auto model = std::make_shared<TranslationModel>();
        int resized = 0;
        model->onResize = [&] { ++resized; };
        SynonymsTab tab(QStringLiteral("rapide"), QStringLiteral("fr"), QStringLiteral("Un train rapide."), model, store,
                        tabEnv(true));
        tab.show();
        const QList<QPushButton *> ask = shown<QPushButton>(&tab, QStringLiteral("synonymsAsk"));
        QCOMPARE(ask.size(), 1);
        QCOMPARE(ask.first()->text(), QStringLiteral("≈ Synonymes et contraires (Orlyn)"));
        ask.first()->click();
        QTRY_COMPARE(ai.prompts.size(), 1);
        // The sentence in which the word was met goes into the prompt, so the answer can fit its
        // sense there.
        QVERIFY(ai.prompts.first().contains(QStringLiteral("Un train rapide.")));
        QTRY_COMPARE(shown<QProgressBar>(&tab, QStringLiteral("synonymsLoading")).size(), 1);
        // The line after ≈ holds two synonyms parted by a semicolon and the line after ≠ one
        // opposite, which makes three word widgets. The last line has no mark and goes to the
        // remaining text.
        ai.answer(QStringLiteral("≈ vite (x) = quick ; prompt = swift\n≠ lent = slow\nUn mot courant."));
        QTRY_COMPARE(shown<QWidget>(&tab, QStringLiteral("conceptWord")).size(), 3);
        QVERIFY(labels(&tab).contains(QStringLiteral("≈ Synonymes")));
        QVERIFY(labels(&tab).contains(QStringLiteral("≠ Contraires")));
        QCOMPARE(shown<QWidget>(&tab, QStringLiteral("synonymsRest")).size(), 1);
        QVERIFY(shown<QProgressBar>(&tab, QStringLiteral("synonymsLoading")).isEmpty());
        QTRY_VERIFY(resized >= 2);
        // Asked again by force: the progress replaces the old answer.
        store.fetch(QStringLiteral("rapide"), QStringLiteral("fr"), QString(), true, {});
        QTRY_COMPARE(shown<QProgressBar>(&tab, QStringLiteral("synonymsLoading")).size(), 1);
        QVERIFY(shown<QWidget>(&tab, QStringLiteral("conceptWord")).isEmpty());
    }

    // Converted to simplified, the tab's word 學習 becomes 学习, the very word the answer offers, so
    // it must be left out.
    void theWordItselfInTheOtherScriptIsNoSynonym()
    {
        HeldAI ai;
        SynonymStore store(ai.env());
        SynonymsTab tab(QStringLiteral("學習"), QStringLiteral("zh"), QString(), std::make_shared<TranslationModel>(),
                        store, tabEnv(true));
        tab.show();
        tab.request();
        QTRY_VERIFY(ai.pending);
        ai.answer(QStringLiteral("≈ 学习 (xuéxí) = apprendre"));
        // The end of the loading shows that the answer was handled. Only then do the two absences
        // below prove anything.
        QTRY_VERIFY(shown<QProgressBar>(&tab, QStringLiteral("synonymsLoading")).isEmpty());
        // With its single word left out, the heading goes too rather than stand over an empty
        // group.
        QVERIFY(!labels(&tab).contains(QStringLiteral("≈ Synonymes")));
        QVERIFY(shown<QWidget>(&tab, QStringLiteral("conceptWord")).isEmpty());
    }

private:
    TestPlatform m_platform;
};

QTEST_MAIN(SynonymsTabTest)
#include "tst_synonymstab.moc"
