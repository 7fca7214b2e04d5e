/*
 * Puts a prepared answer in a TranslationModel, builds a ToolTabsView on it and looks up the
 * resulting widgets by object name. The model's tab number chooses the panel, and readyEnv()
 * supplies an environment where the AI is available and deferred work runs at once. The views are
 * never shown, so the checks rely on which widgets exist and what they hold, not on what is
 * visible. The platform fakes serve the whole class, so what one test leaves in them reaches the
 * next.
 */
#include "hovertextview.h"
#include "testplatform.h"
#include "tooltabsview.h"
#include "translationmodel.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Searches at every depth below `root`, without `root` itself. An empty list is a normal result:
// the tests use its size to check that a widget is absent.
template<typename T>
QList<T *> named(const QWidget &root, const QString &name)
{
    QList<T *> out;
    for (T *w : root.findChildren<T *>())
        if (w->objectName() == name)
            out << w;
    return out;
}

ToolTabsEnv readyEnv()
{
    ToolTabsEnv e;
    e.aiReady = [] { return true; };
    e.canUseCloudAI = [] { return true; };
    e.providerLabel = [] { return QStringLiteral("Claude"); };
    e.bump = [](const QString &) {};
    // Runs the work on the spot instead of later, so its effects are there when the call returns
    // and no test has to wait for them.
    e.later = [](std::function<void()> f) { f(); };
    e.toast = [](const QString &, double) {};
    return e;
}

} // namespace

// The tool tabs' Origin and Concept panels as the user sees them: the
// concept's picture and maps button, and the retry bar under an answer that
// did not come.
class ToolPanelsTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

private slots:
    void initTestCase() { platform.install(); }

    void conceptPanel_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("picShown");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("shown");
        // Empty means that no maps button is expected.
        QTest::addColumn<QString>("maps");
        // The pin line serves once: it leaves the text and its address goes to the button's label.
        QTest::addRow("a place: its pin line becomes the maps button")
            << QStringLiteral("歌舞伎町") << false
            << QStringLiteral("Un quartier de Tokyo.\n📍 Kabukichō, Shinjuku, Tokyo, Japon") << true
            << QStringLiteral("💡 Un quartier de Tokyo.")
            << QStringLiteral("📍 Voir sur la carte : Kabukichō, Shinjuku, Tokyo, Japon");
        QTest::addRow("a picture already above the tabs")
            << QStringLiteral("chat") << true << QStringLiteral("Un animal.") << false << QStringLiteral("💡 Un animal.")
            << QString();
        // No picture although none is shown above the tabs, so the reason is the word itself and
        // not `picShown`.
        QTest::addRow("an acronym: no picture") << QStringLiteral("NASA") << false << QStringLiteral("Une agence.")
                                                << false << QStringLiteral("💡 Une agence.") << QString();
    }
    void conceptPanel()
    {
        QFETCH(QString, word);
        QFETCH(bool, picShown);
        QFETCH(QString, answer);
        QFETCH(bool, picture);
        QFETCH(QString, shown);
        QFETCH(QString, maps);
        auto m = TranslationModel::create();
        m->headword = word;
        m->lang = QStringLiteral("fr");
        m->setTab(5);
        // The answer is in the model before the view is made, so the first drawing already has it.
        m->setConceptText(answer);
        ToolTabsInput in;
        in.model = m;
        in.highlight = word;
        in.picShown = picShown;
        ToolTabsView view(in, readyEnv());
        QCOMPARE(named<QWidget>(view, QStringLiteral("picture")).size(), picture ? 1 : 0);
        const QList<HoverTextView *> text = named<HoverTextView>(view, QStringLiteral("conceptAnswer"));
        // Also guards the first() on the next line, since a failed comparison leaves the test.
        QCOMPARE(text.size(), 1);
        QCOMPARE(text.first()->toPlainText(), shown);
        const QList<QPushButton *> buttons = named<QPushButton>(view, QStringLiteral("mapsButton"));
        QCOMPARE(buttons.size(), maps.isEmpty() ? 0 : 1);
        if (!maps.isEmpty())
            QCOMPARE(buttons.first()->text(), maps);
    }

    // The AI paused answers with "⏸ …": like a failure, it offers to ask
    // again.
    void pausedAnswerOffersARetry_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("retry");
        const QString paused = QStringLiteral("⏸ L'IA est en pause pour le moment. Réessaie plus tard.");
        QTest::addRow("origin, paused") << 4 << paused << true;
        QTest::addRow("concept, paused") << 5 << paused << true;
        QTest::addRow("concept, a warning") << 5 << QStringLiteral("⚠️ Pas de connexion.") << true;
        // The counter-case: an ordinary answer must bring no bar, or the rows above would prove
        // little.
        QTest::addRow("concept, an answer") << 5 << QStringLiteral("Un animal.") << false;
    }
    void pausedAnswerOffersARetry()
    {
        QFETCH(int, tab);
        QFETCH(QString, answer);
        QFETCH(bool, retry);
        auto m = TranslationModel::create();
        m->headword = QStringLiteral("chat");
        m->lang = QStringLiteral("fr");
        m->setTab(tab);
        // Origin and concept answers are kept apart in the model, so the text has to go where the
        // chosen tab reads it.
        if (tab == 4)
            m->setOriginText(answer);
        else
            m->setConceptText(answer);
        ToolTabsInput in;
        in.model = m;
        in.highlight = QStringLiteral("chat");
        in.picShown = true;
        ToolTabsView view(in, readyEnv());
        const QList<QWidget *> bars = named<QWidget>(view, QStringLiteral("retryBar"));
        QCOMPARE(bars.size(), retry ? 1 : 0);
    }

    // The context explanation's expression line: a term the AI cut is
    // completed from the sentence, kept as "term = meaning" with a toast,
    // and shown kept once the panel is drawn again.
    void expressionLineKeepsTheCompletedTerm()
    {
        auto m = TranslationModel::create();
        m->headword = QStringLiteral("take");
        m->lang = QStringLiteral("en");
        // Supplies the end of the cut term: "take it …" in the answer below becomes "take it
        // easy", and the comma and "man" stay out.
        m->context = QStringLiteral("Just take it easy, man.");
        QStringList kept;
        // Takes the place of the real store: it records each text and answers true, that is, kept.
        m->saveStructure = [&kept](const QString &text) {
            kept << text;
            return true;
        };
        m->setTab(2);
        m->setAiText(QStringLiteral("Sens : se détendre.\nExpression : take it … = calme-toi"));
        ToolTabsInput in;
        in.model = m;
        in.highlight = QStringLiteral("take");
        ToolTabsView view(in, readyEnv());
        // Looked up again at each use, because the panel is drawn anew after a click and an
        // earlier pointer may be dead. In a view that was never shown isVisible() is false for
        // every child, so it is !isHidden() that accepts a chip and passes over those hidden on
        // purpose.
        const auto chip = [&view]() -> QToolButton * {
            for (QToolButton *b : view.findChildren<QToolButton *>(QStringLiteral("expressionChip")))
                if (b->isVisible() || !b->isHidden())
                    return b;
            return nullptr;
        };
        QVERIFY(chip());
        QCOMPARE(chip()->accessibleName(), QStringLiteral("take it easy"));
        QCOMPARE(chip()->text(), QStringLiteral("take it easy ☆"));
        // The sink is shared with the other tests; emptied here, it counts the toasts of this
        // click alone.
        platform.toasts->clear();
        chip()->click();
        QCOMPARE(kept, QStringList{QStringLiteral("take it easy = calme-toi")});
        QCOMPARE(platform.toasts->shown().size(), 1);
        QCOMPARE(platform.toasts->shown().first().text, QStringLiteral("☆  take it easy = calme-toi"));
        // No event loop runs between these lines, so widgets given to deleteLater() would still be
        // children of the view. Deleting them now leaves the lookup with the redrawn chip, whose
        // star is filled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(chip()->text(), QStringLiteral("take it easy ★"));
    }
};

QTEST_MAIN(ToolPanelsTest)
#include "tst_toolpanels.moc"
