/*
 * Builds DefinitionView widgets from a made-up entry for "maison" and checks which form, links,
 * tooltips and width come out. The tests reach child widgets by object name through shown() and
 * press them with click(), so the view's real signal paths run. A redraw replaces widgets, so a
 * pointer from shown() is good only until the next click and has to be looked up again. init()
 * puts a fresh TestPlatform with French as the interface language under each run, and the expected
 * "Écouter" texts rest on that.
 */
#include "bubblefixturewords.h"
#include "definitionforms.h"
#include "definitionview.h"
#include "elidedlabel.h"
#include "listenshortcut.h"
#include "settings.h"
#include "testplatform.h"
#include "wordrow.h"

#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace {
// The widget of a name that the last redraw made (earlier ones are hidden
// and on their way out).
template <class T>
T *shown(const QWidget &root, const QString &name)
{
    // isHidden() rather than !isVisible(): most tests never show the view, and a child of an
    // unshown window counts as not visible even when nobody hid it.
    for (T *w : root.findChildren<T *>(name))
        if (!w->isHidden())
            return w;
    // Null is a result the tests compare against to prove a widget absent. The calls that click
    // straight away rely on the widget being there.
    return nullptr;
}

// Reads the form from the "form" property that the view sets on its content widget, so the tests
// need no access to the view's private state. A view without content counts as Nothing.
DefinitionForms::Form formOf(const QWidget &view)
{
    const QWidget *content = shown<QWidget>(view, QStringLiteral("mainContent"));
    return content ? DefinitionForms::Form(content->property("form").toInt()) : DefinitionForms::Form::Nothing;
}

// A shortcut whose label the test sets directly; an empty value plays the hot key that is switched
// off.
struct FixedShortcut : ListenShortcut
{
    QString value;
    QString label() const override { return value; }
};

// Each flag adds one source the view can draw from: the short essentials, the rich text document,
// or a parsed definition with five senses. With all three false only the word and its language are
// set.
DefinitionView::Input maison(bool essentials, bool rich, bool def)
{
    DefinitionView::Input in;
    in.word = QStringLiteral("maison");
    in.lang = QStringLiteral("fr");
    if (essentials)
        in.essentials = {"bâtiment d'habitation", "famille", "entreprise"};
    if (def)
        in.def = ParsedDef{QStringLiteral("nom féminin"), {"a", "b", "c", "d", "e"}};
    if (rich) {
        // Held by a shared pointer because the document must outlive this function: the returned
        // input carries it on into the view.
        auto doc = std::make_shared<QTextDocument>();
        doc->setHtml(QStringLiteral("<p><b>maison</b> n.f. Bâtiment.</p>"));
        in.rich = doc;
    }
    return in;
}
}

class DefinitionViewTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so settings
    // written to one platform's defaults are not carried into the next run.
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
    }

    // Walks Direct, Short, Direct, Short, Rich, Short by the links alone. That is five clicks, and
    // the resize callback has to run once for each.
    void linksMoveBetweenForms()
    {
        auto model = TranslationModel::create();
        model->setDirect({"house", "home"});
        model->directSource = QStringLiteral("FreeDict");
        int resized = 0;
        model->onResize = [&] { ++resized; };
        // The input has both rich text and a parsed definition, so this walk also fixes which one
        // "showAll" prefers: the rich text.
        DefinitionView view(maison(true, true, true), model, {});
        QCOMPARE(formOf(view), DefinitionForms::Form::Direct);
        shown<QPushButton>(view, QStringLiteral("showOriginal"))->click();
        QCOMPARE(formOf(view), DefinitionForms::Form::Short);
        // QTRY_COMPARE keeps the event loop running until the count is reached, so the callback
        // may arrive after click() has returned.
        QTRY_COMPARE(resized, 1);
        shown<QPushButton>(view, QStringLiteral("showDirect"))->click();
        QCOMPARE(formOf(view), DefinitionForms::Form::Direct);
        QTRY_COMPARE(resized, 2);
        shown<QPushButton>(view, QStringLiteral("showOriginal"))->click();
        shown<QPushButton>(view, QStringLiteral("showAll"))->click();
        QCOMPARE(formOf(view), DefinitionForms::Form::Rich);
        shown<QPushButton>(view, QStringLiteral("showShort"))->click();
        QCOMPARE(formOf(view), DefinitionForms::Form::Short);
        // Three more clicks since the count was 2. They follow each other without a wait, and
        // still must not be merged into fewer callbacks.
        QTRY_COMPARE(resized, 5);
    }

    // Each row leaves out just the part its link would lead to: for example direct translations
    // with no essentials, rich text or definition leave "showOriginal" without a target.
    void linksShownOnlyWhereTheyLead_data()
    {
        // The column names and types must match the QFETCH lines of the test function exactly; Qt
        // Test looks them up by name and aborts on a different type.
        QTest::addColumn<bool>("direct");
        QTest::addColumn<bool>("essentials");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<bool>("def");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("present");
        QTest::addRow("direct without a definition: no original link") << true << false << false << false
                                                                        << "showOriginal" << false;
        QTest::addRow("rich text without essentials: no short version") << false << false << true << false
                                                                         << "showShort" << false;
        QTest::addRow("all senses without essentials: no short version") << false << false << false << true
                                                                          << "showShort" << false;
    }
    void linksShownOnlyWhereTheyLead()
    {
        QFETCH(bool, direct);
        QFETCH(bool, essentials);
        QFETCH(bool, rich);
        QFETCH(bool, def);
        QFETCH(QString, link);
        QFETCH(bool, present);
        auto model = TranslationModel::create();
        if (direct)
            model->setDirect({"house"});
        DefinitionView view(maison(essentials, rich, def), model, {});
        QCOMPARE(shown<QPushButton>(view, link) != nullptr, present);
        // Guards against a hollow pass: a view that drew nothing would have no link either.
        QVERIFY(shown<QWidget>(view, QStringLiteral("mainContent")));
    }

    // Two views share one model here. The first is built while the model cannot go back and must
    // have no back button; the second is built after canGoBack is set.
    void backButtonAndListen()
    {
        auto model = TranslationModel::create();
        int back = 0;
        int spoken = 0;
        model->goBack = [&] { ++back; };
        {
            // The inner scope destroys this view before the model is changed, so only the second
            // view is alive for the back button check.
            DefinitionView view(maison(true, false, false), model, [&] { ++spoken; });
            QCOMPARE(shown<QToolButton>(view, QStringLiteral("back")), nullptr);
            shown<QToolButton>(view, QStringLiteral("listen"))->click();
            QCOMPARE(spoken, 1);
        }
        // Set before the next view is built, so the button is expected from the first drawing on
        // and no redraw has to be triggered.
        model->canGoBack = true;
        DefinitionView view(maison(true, false, false), model, {});
        shown<QToolButton>(view, QStringLiteral("back"))->click();
        QCOMPARE(back, 1);
    }

    // The italic header line holds at most two lines; a longer one ends in
    // "…" on the second.
    void headerLineAtMostTwoLines_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("cut");
        QTest::addRow("short") << "maison, nom féminin" << 1 << false;
        // The 22 characters repeated 20 times make 440, far more than two lines hold at the view's
        // width.
        QTest::addRow("long") << QStringLiteral("maison, nom féminin ; ").repeated(20) << 2 << true;
    }
    void headerLineAtMostTwoLines()
    {
        QFETCH(QString, header);
        QFETCH(int, lines);
        QFETCH(bool, cut);
        DefinitionView::Input in = maison(true, false, false);
        in.header = header;
        DefinitionView view(in, TranslationModel::create(), {});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // No parent layout sizes the view here, so it gets the height it asks for at its own
        // width. The events are then processed so that the label has its final geometry before it
        // is measured.
        view.resize(view.width(), view.heightForWidth(view.width()));
        QCoreApplication::processEvents();
        auto *line = shown<ElidedLabel>(view, QStringLiteral("headerLine"));
        // shownText() gives the text as drawn, with a line break between the drawn lines, while
        // text() keeps the full header. The last check of this test holds that the cut never
        // reaches text().
        const QStringList drawn = line->shownText().split(u'\n');
        QCOMPARE(drawn.size(), lines);
        QCOMPARE(drawn.last().endsWith(QStringLiteral("…")), cut);
        // Each drawn line is measured with the label's own font, the "…" included, so a cut that
        // leaves the line a little too wide fails here.
        for (const QString &l : drawn)
            QVERIFY(line->fontMetrics().horizontalAdvance(l) <= line->width());
        // The label must also be tall enough for its lines; otherwise the second one could be in
        // shownText() and still be clipped on screen.
        QVERIFY(line->height() >= lines * line->fontMetrics().lineSpacing());
        QCOMPARE(line->text(), header);
    }

    // The listen buttons name the hot key that speaks the shown word; the
    // word bubble's drops the parentheses when the hot key is off, a
    // dictionary row's keeps them.
    void listenTooltipNamesTheHotKey_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("row");
        QTest::addRow("hot key on") << "Alt+L" << "Écouter (Alt+L)" << "Écouter (Alt+L)";
        // With an empty label the two buttons differ: the bubble's header gives "Écouter", the
        // dictionary row gives "Écouter ()".
        QTest::addRow("hot key off") << "" << "Écouter" << "Écouter ()";
    }
    void listenTooltipNamesTheHotKey()
    {
        QFETCH(QString, label);
        QFETCH(QString, header);
        QFETCH(QString, row);
        auto shortcut = std::make_shared<FixedShortcut>();
        shortcut->value = label;
        // The shortcut is installed globally and before the widgets are built, since the tooltips
        // are read straight after construction.
        ListenShortcut::install(shortcut);
        DefinitionView view(maison(true, false, false), TranslationModel::create(), {});
        QCOMPARE(shown<QToolButton>(view, QStringLiteral("listen"))->toolTip(), header);
        const auto word = tushuguanWord().first();
        WordRow wordRow(word.first, word.second, false, TranslationModel::create(), {});
        QCOMPARE(shown<QToolButton>(wordRow, QStringLiteral("listen"))->toolTip(), row);
        // Null takes the global shortcut away again. This checks the tooltip with no shortcut at
        // all, which must read like an empty label, and leaves nothing installed for the next row.
        ListenShortcut::install(nullptr);
        DefinitionView without(maison(true, false, false), TranslationModel::create(), {});
        QCOMPARE(shown<QToolButton>(without, QStringLiteral("listen"))->toolTip(), QStringLiteral("Écouter"));
    }

    // A choice in the further translations goes through the sense choice and
    // closes the area.
    void chevronOpensMoreAndAStarClosesIt()
    {
        auto model = TranslationModel::create();
        model->headword = QStringLiteral("maison");
        // "house" and "home" are the current candidates, "household" and "firm" the further ones.
        // The first star in the opened area therefore belongs to "household", and choosing it must
        // put that word first among the candidates.
        model->setItems({{"en", "Anglais", {}, {"house", "home"}, {"household", "firm"}, std::nullopt}});
        DefinitionView view(maison(true, false, false), model, {});
        shown<QToolButton>(view, QStringLiteral("chevron"))->click();
        QVERIFY(shown<QWidget>(view, QStringLiteral("more")));
        const QList<QToolButton *> stars = view.findChildren<QToolButton *>(QStringLiteral("moreStar"));
        QVERIFY(!stars.isEmpty());
        stars.first()->click();
        QCOMPARE(model->items().first().candidates.first(), QStringLiteral("household"));
        // Waits for the area to go, because the redraw after the choice may come later through the
        // event loop. shown() skips an old area that is hidden but not yet deleted.
        QTRY_COMPARE(shown<QWidget>(view, QStringLiteral("more")), nullptr);
    }

    // The width is 540 at scale 1 and grows in proportion: 540 × 1.5 = 810.
    void widthFollowsTheScale_data()
    {
        QTest::addColumn<double>("popupScale");
        QTest::addColumn<int>("width");
        QTest::addRow("1") << 1.0 << 540;
        QTest::addRow("1.5") << 1.5 << 810;
    }
    void widthFollowsTheScale()
    {
        QFETCH(double, popupScale);
        QFETCH(int, width);
        // The scale has to be set before the view is built, as the width is checked right after
        // construction.
        Settings::shared().popupScale.set(popupScale);
        DefinitionView view(maison(true, false, false), TranslationModel::create(), {});
        QCOMPARE(view.width(), width);
        // Settings::shared() is one object for the whole program, so the scale goes back to 1 for
        // the runs that follow.
        Settings::shared().popupScale.set(1.0);
    }

private:
    // Held as a member so that the platform outlives the views a test creates on its stack; init()
    // replaces it.
    std::unique_ptr<TestPlatform> m_platform;
};

// The test class is declared in a .cpp, so the moc output has to be included below it, where the
// class is already known.
QTEST_MAIN(DefinitionViewTest)
#include "tst_definitionview.moc"
