/*
 * Builds the conjugation panel from a table of tenses and inspects the widgets it produced, found
 * by their object names. One test shows the panel at a fixed width and measures each form against
 * its text; the other reads the tense titles and the first cell's forms in four interface
 * languages. Both go the same way: a model and a conjugation into ToolTabsInput, a ToolTabs made
 * from it, then ToolPanels::conjugation filling a column layout. A new set of platform fakes is
 * installed before each data row.
 */
#include "englishconjugator.h"
#include "hovertextview.h"
#include "testplatform.h"
#include "toolpanels.h"
#include "tooltabs.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

// Lets a Conjugation travel as a column of test data, from addColumn to QFETCH.
Q_DECLARE_METATYPE(Conjugation)

// The conjugation tab's table: every form reads whole, however short the
// title of its tense.
class ConjugationCellsTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every data row, not just once per test function, so a language
    // stored by one row does not reach the next.
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        // The platform shares this same defaults object, so a value stored after install() is
        // still seen.
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
    }

    void formsShowWhole_data()
    {
        QTest::addColumn<Conjugation>("conj");
        QTest::addColumn<int>("width"); // the panel's width

        Conjugation prendre{QStringLiteral("prendre"), QStringLiteral("to take"), {}};
        // Each tense pairs a title with its forms. The last two are the hard ones: "Subj." is far
        // shorter than "que nous prenions", so a column sized by its title would cut the form.
        prendre.tenses = {
            {QStringLiteral("Présent"),
             {QStringLiteral("je prends"), QStringLiteral("tu prends"), QStringLiteral("il prend"),
              QStringLiteral("nous prenons"), QStringLiteral("vous prenez"), QStringLiteral("ils prennent")}},
            {QStringLiteral("Passé composé"),
             {QStringLiteral("j'ai pris"), QStringLiteral("tu as pris"), QStringLiteral("il a pris"),
              QStringLiteral("nous avons pris"), QStringLiteral("vous avez pris"), QStringLiteral("ils ont pris")}},
            {QStringLiteral("Futur"),
             {QStringLiteral("je prendrai"), QStringLiteral("tu prendras"), QStringLiteral("il prendra"),
              QStringLiteral("nous prendrons"), QStringLiteral("vous prendrez"), QStringLiteral("ils prendront")}},
            {QStringLiteral("Subj."),
             {QStringLiteral("que je prenne"), QStringLiteral("que nous prenions"),
              QStringLiteral("qu'ils prennent")}},
            {QStringLiteral("Impér."), {QStringLiteral("prends"), QStringLiteral("prenons"), QStringLiteral("prenez")}},
        };
        QTest::addRow("prendre, bubble width") << prendre << 460;
        // The same table with 120 px less to share between its columns.
        QTest::addRow("prendre, narrow bubble") << prendre << 340;

        Conjugation go{QStringLiteral("go"), QStringLiteral("aller"), {}};
        go.tenses = {
            {QStringLiteral("Inf."), {QStringLiteral("infinitive: to go")}},
            {QStringLiteral("Fut."), {QStringLiteral("I will go"), QStringLiteral("I will have gone")}},
            {QStringLiteral("Past"), {QStringLiteral("I went"), QStringLiteral("they went")}},
        };
        QTest::addRow("go, short titles") << go << 400;
    }

    void formsShowWhole()
    {
        QFETCH(Conjugation, conj);
        QFETCH(int, width);
        ToolTabsInput in;
        in.model = TranslationModel::create();
        in.model->lang = QStringLiteral("fr");
        in.conj = conj;
        ToolTabsEnv env;
        // Drops the work it is given: whatever the tabs put off never runs in this test.
        env.later = [](std::function<void()>) {};
        env.toast = [](const QString &, double) {};
        env.bump = [](const QString &) {};
        // Declared before the panel, so it is destroyed after the widgets that were built from it.
        const ToolTabs tabs(in, env);

        QWidget panel;
        auto *column = new QVBoxLayout(&panel);
        ToolPanels::conjugation(column, tabs);
        panel.resize(width, 600);
        panel.show();
        // Widths mean nothing until the window is really on screen at its size; the layout is then
        // activated by hand so that no pending pass is left when they are read.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.layout()->activate();

        // Counted because the loops below would pass without checking anything if no cell or form
        // were found.
        int forms = 0;
        for (const QWidget *cell : panel.findChildren<QWidget *>(QStringLiteral("tenseCell"))) {
            for (const HoverTextView *form : cell->findChildren<HoverTextView *>()) {
                ++forms;
                const QString text = form->toPlainText();
                // The text's width on a single line, in the font its own document uses rather than
                // the widget's.
                const int needed = QFontMetrics(form->document()->defaultFont()).horizontalAdvance(text);
                // As wide as its text: no form cut to its tense title.
                QVERIFY2(form->width() >= needed,
                         qPrintable(QStringLiteral("%1: %2 < %3").arg(text).arg(form->width()).arg(needed)));
            }
        }
        // For "prendre" this gives 6 + 6 + 6 + 3 + 3 = 24 forms, for "go" 1 + 2 + 2 = 5.
        int expected = 0;
        for (const auto &t : conj.tenses)
            expected += t.second.size();
        QCOMPARE(forms, expected);
    }

    // The English table names its tenses and its forms in the interface's
    // language.
    void tenseNamesInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QStringList>("names");
        // The forms of the first cell only, while `names` lists the titles of the whole table in
        // order.
        QTest::addColumn<QStringList>("forms");
        QTest::addRow("French") << "fr"
                                << QStringList{"Formes", "Présent", "Prétérit", "Présent parfait", "Futur",
                                               "Conditionnel", "Forme progressive"}
                                << QStringList{"infinitif : to go", "prétérit : went", "participe passé : gone",
                                               "forme en -ing : going", "3e personne : goes"};
        QTest::addRow("English") << "en"
                                 << QStringList{"Forms", "Present", "Past", "Present perfect", "Future",
                                                "Conditional", "Continuous"}
                                 << QStringList{"infinitive: to go", "past: went", "past participle: gone",
                                                "-ing: going", "3rd person: goes"};
        QTest::addRow("Russian") << "ru"
                                 << QStringList{"Формы", "Настоящее время", "Прошедшее простое",
                                                "Настоящее совершённое", "Будущее время", "Условное наклонение",
                                                "Длительная форма"}
                                 << QStringList{"инфинитив: to go", "прошедшее: went", "причастие прошедшего: gone",
                                                "форма на -ing: going", "3-е лицо: goes"};
        // The separator changes with the language too: a full-width colon with no space after it.
        QTest::addRow("Chinese") << "zh"
                                 << QStringList{"词形", "现在时", "一般过去时", "现在完成时", "将来时", "条件式",
                                                "进行时"}
                                 << QStringList{"不定式：to go", "过去式：went", "过去分词：gone", "-ing 形式：going",
                                                "第三人称单数：goes"};
    }
    void tenseNamesInTheInterfaceLanguage()
    {
        QFETCH(QString, uiLang);
        QFETCH(QStringList, names);
        QFETCH(QStringList, forms);
        // Replaces the French stored by init(). It comes before both the conjugation and the panel
        // are made, so either may be the one that picks the words.
        m_platform->defaults->setString(QStringLiteral("uiLang"), uiLang);
        ToolTabsInput in;
        in.model = TranslationModel::create();
        // The language of the word, which stays English in every row; only the interface's
        // language varies.
        in.model->lang = QStringLiteral("en");
        // The real conjugator is used here, since its names are under test; the width test writes
        // its tables by hand.
        in.conj = EnglishConjugator::forms(QStringLiteral("go"));
        ToolTabsEnv env;
        env.later = [](std::function<void()>) {};
        env.toast = [](const QString &, double) {};
        env.bump = [](const QString &) {};
        const ToolTabs tabs(in, env);
        QWidget panel;
        auto *column = new QVBoxLayout(&panel);
        ToolPanels::conjugation(column, tabs);
        QStringList shown;
        // The panel is never shown: texts, unlike widths, can be read without a layout. Comparing
        // whole lists checks the number and the order of the tenses as well.
        for (const QLabel *name : panel.findChildren<QLabel *>(QStringLiteral("tenseName")))
            shown << name->text();
        QCOMPARE(shown, names);
        const QList<QWidget *> cells = panel.findChildren<QWidget *>(QStringLiteral("tenseCell"));
        // Leaves the test on an empty list, on which first() must not be called.
        QVERIFY(!cells.isEmpty());
        QStringList lines;
        for (const HoverTextView *form : cells.first()->findChildren<HoverTextView *>())
            lines << form->toPlainText();
        QCOMPARE(lines, forms);
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
};

QTEST_MAIN(ConjugationCellsTest)
#include "tst_conjugationcells.moc"
