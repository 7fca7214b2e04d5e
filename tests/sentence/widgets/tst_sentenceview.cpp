#include "sentence/sentencefixture.h"
#include "sentenceview.h"

#include "hovertextview.h"
#include "savedword.h"
#include "seglabel.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The posted rebuilds run, and the widgets they replaced are gone.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

template<typename T>
QList<T *> named(const QWidget &root, const QString &name)
{
    QList<T *> out;
    for (T *w : root.findChildren<T *>())
        if (w->objectName() == name || w->accessibleName() == name)
            out << w;
    return out;
}

QStringList toasts(const SentenceFixture &f)
{
    QStringList out;
    for (const auto &t : f.platform.toasts->shown())
        out << t.text;
    return out;
}

QString shownText(const QWidget &root, const QString &name)
{
    const QList<HoverTextView *> views = named<HoverTextView>(root, name);
    return views.isEmpty() ? QString() : views.first()->toPlainText();
}

} // namespace

// The sentence panel as the user sees it: its tabs, the translations as they
// land, the AI's reply lines and their keep chips, the break-down and the
// correction, the retry bar, the phrase star and the copy button.
class SentenceViewTest : public QObject
{
    Q_OBJECT

    std::shared_ptr<SentenceModel> frenchModel(SentenceFixture &f)
    {
        auto services = std::const_pointer_cast<SentenceServices>(f.services());
        services->activeLanguages = [] { return QStringList{"fr", "en", "ja"}; };
        auto m = std::make_shared<SentenceModel>(QStringLiteral("Il pleut. Viens vite !"), QStringLiteral("fr"),
                                                 services);
        m->targets = {QStringLiteral("en")};
        return m;
    }

private slots:
    void fourTabsInTheirOrder()
    {
        SentenceFixture f;
        SentenceView view(frenchModel(f), {});
        QStringList titles;
        for (const SegLabel *seg : view.findChildren<SegLabel *>())
            titles << seg->text();
        QCOMPARE(titles, (QStringList{"Traduire", "C'est quoi ?", "Grammaire", "Corriger"}));
        QCOMPARE(view.findChildren<SegLabel *>().first()->isOn(), true);
        QCOMPARE(view.width(), int(SentenceView::kWidth));
    }

    void offlineRowsAndTheCopyButton()
    {
        SentenceFixture f;
        auto m = frenchModel(f);
        SentenceView view(m, {});
        m->translate();
        settle();
        QCOMPARE(shownText(view, "offlineText"), QStringLiteral("…"));
        QVERIFY(named<QToolButton>(view, "copy").isEmpty()); // nothing to copy while it runs
        QCOMPARE(named<QToolButton>(view, "target-en").size(), 1);
        QCOMPARE(named<QToolButton>(view, "target-ja").size(), 1);
        QVERIFY(named<QToolButton>(view, "target-fr").isEmpty());

        f.translations.front().done(QStringLiteral(" It is raining. ✓\t"));
        settle();
        QCOMPARE(shownText(view, "offlineText"), QStringLiteral(" It is raining. ✓\t"));
        const QList<QToolButton *> copy = named<QToolButton>(view, "copy");
        QCOMPARE(copy.size(), 1);
        QVERIFY(f.platform.clipboard->text().isEmpty());
        copy.first()->click();
        QCOMPARE(f.platform.clipboard->text(), QStringLiteral("It is raining."));
        QCOMPARE(toasts(f), QStringList{QStringLiteral("📋 Copié")});

        // A target added from its capsule shows its row at once.
        named<QToolButton>(view, "target-ja").first()->click();
        settle();
        QCOMPARE(m->targets, (QStringList{"en", "ja"}));
        QCOMPARE(named<QWidget>(view, "offline-ja").size(), 1);
    }

    void replyLinesAndTheirChips()
    {
        SentenceFixture f;
        auto m = frenchModel(f);
        m->cloud = QStringLiteral("Anglais : It's **raining**.\nTermes : Pleut = Rain\nExpression : [x] = y\n"
                                  "Morceaux : il pleut = it rains · viens vite = come quickly\n"
                                  "Expression : Viens vite = come quickly\n");
        SentenceView view(m, {});
        const QList<HoverTextView *> lines = named<HoverTextView>(view, "replyLine");
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first()->toPlainText(), QStringLiteral("Anglais : It's raining."));
        const QList<QToolButton *> chips = named<QToolButton>(view, "pieceChip");
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips.at(1)->accessibleName(), QStringLiteral("viens vite = come quickly"));
        QCOMPARE(named<QToolButton>(view, "expressionChip").size(), 1);
        QCOMPARE(named<QWidget>(view, "retryBar").size(), 1);

        chips.at(1)->click();
        QCOMPARE(f.store->words().size(), 1);
        QCOMPARE(f.store->words().first().word, QStringLiteral("viens vite"));
        QCOMPARE(toasts(f).last(), QStringLiteral("★  Gardé dans Mes mots : viens vite = come quickly"));
        // The keep rebuilt the panel; the chip stays kept in its place.
        settle();
        QVERIFY(named<QToolButton>(view, "pieceChip").at(1)->text().endsWith(QStringLiteral("★")));
        named<QToolButton>(view, "pieceChip").at(1)->click();
        QCOMPARE(toasts(f).last(), QStringLiteral("★  Déjà gardé : viens vite"));
        QCOMPARE(f.store->words().size(), 1);
    }

    void breakdownTabAndItsRetry()
    {
        SentenceFixture f;
        auto m = frenchModel(f);
        SentenceView view(m, {});
        named<SegLabel>(view, "Grammaire").first()->click();
        settle();
        QCOMPARE(f.asked.size(), size_t(1));
        QCOMPARE(named<QWidget>(view, "spinner").size(), 1);
        f.asked.front().done(QStringLiteral("🤔 Note\nGrammaire : l'impératif\n**Structure** : Viens + vite\n"
                                            "Expression : Viens vite = come quickly"));
        settle();
        QVERIFY(named<QWidget>(view, "spinner").isEmpty());
        QCOMPARE(named<QWidget>(view, "structureBox").size(), 1);
        QCOMPARE(shownText(view, "breakdownRest"), QStringLiteral("✨ Grammaire : l'impératif"));
        named<QToolButton>(view, "retry").first()->click();
        settle();
        QLineEdit *reason = named<QLineEdit>(view, "retryReason").value(0);
        QVERIFY(reason);
        reason->setText(QStringLiteral("  pas ça \n"));
        named<QPushButton>(view, "retrySend").first()->click();
        QCOMPARE(f.asked.size(), size_t(2));
        QVERIFY(f.asked.at(1).request.strong);
        QVERIFY(f.asked.at(1).request.prompt.contains(QStringLiteral("Remarque de l'utilisateur : pas ça\n")));
    }

    void noProviderShowsTheSetupHint()
    {
        SentenceFixture f;
        f.ready = false;
        auto m = frenchModel(f);
        m->analysis = QStringLiteral("Structure : a + b");
        SentenceView view(m, {});
        QVERIFY(!named<QPushButton>(view, "finerTranslation").first()->isEnabled());
        named<SegLabel>(view, "Grammaire").first()->click();
        settle();
        QCOMPARE(named<QWidget>(view, "aiSetupHint").size(), 1);
        QVERIFY(named<QWidget>(view, "structureBox").isEmpty());
        QVERIFY(f.asked.empty());
    }

    void correctionTab()
    {
        SentenceFixture f;
        auto m = frenchModel(f);
        m->tab = SentenceModel::Correct;
        m->correction = QStringLiteral("Il pleut. Viens vite ! ✓\n\nL'impératif n'a pas de sujet.");
        SentenceView view(m, {});
        QCOMPARE(shownText(view, "corrected"), QStringLiteral("Il pleut. Viens vite ! ✓"));
        named<QToolButton>(view, "copy").first()->click();
        QCOMPARE(f.platform.clipboard->text(), QStringLiteral("Il pleut. Viens vite !"));
    }

    void phraseStarFollowsTheStore()
    {
        SentenceFixture f;
        auto m = frenchModel(f);
        SentenceView view(m, {});
        QVERIFY(named<QToolButton>(view, "phraseMinus").isEmpty());
        named<QToolButton>(view, "phraseStar").first()->click();
        settle();
        QCOMPARE(m->keptCount(), 1);
        QCOMPARE(named<QToolButton>(view, "phraseStar").first()->accessibleName(),
                 QStringLiteral("Encore une fois : compteur +1"));
        named<QToolButton>(view, "phraseStar").first()->click();
        settle();
        QCOMPARE(named<QToolButton>(view, "phraseStar").first()->text(), QStringLiteral("2"));
        QCOMPARE(named<QToolButton>(view, "phraseMinus").first()->accessibleName(), QStringLiteral("Compteur −1"));
        named<QToolButton>(view, "phraseMinus").first()->click();
        settle();
        named<QToolButton>(view, "phraseMinus").first()->click();
        settle();
        QVERIFY(named<QToolButton>(view, "phraseMinus").isEmpty());
        QVERIFY(f.store->words().isEmpty());
    }

    // The add-term row never stores the running translation's placeholder,
    // and fills its field once the translation arrives.
    void addTermRowWaitsForTheTranslation()
    {
        SentenceFixture f;
        f.work->work = QStringLiteral("Le Roi Singe");
        auto m = f.model(QStringLiteral("悟空"), QStringLiteral("zh-Hans"), {"fr"});
        SentenceView view(m, {});
        m->translate();
        settle();
        QLineEdit *field = named<QLineEdit>(view, "termField").value(0);
        QVERIFY(field);
        QVERIFY(field->text().isEmpty());
        QPushButton *add = field->parentWidget()->findChildren<QPushButton *>().value(0);
        QVERIFY(add && !add->isEnabled());
        f.translations.front().done(QStringLiteral("Wukong."));
        settle();
        field = named<QLineEdit>(view, "termField").value(0);
        QCOMPARE(field->text(), QStringLiteral("Wukong"));
        add = field->parentWidget()->findChildren<QPushButton *>().value(0);
        add->click();
        QCOMPARE(f.work->stored, QStringList{QStringLiteral("悟空 = Wukong @ Le Roi Singe")});
        QCOMPARE(toasts(f).last(), QStringLiteral("📘 悟空 = Wukong"));
    }

    // The work bar over the AI's translation, while an AI can answer; a
    // change of work there asks the translation again.
    void workBar_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::addRow("an AI can answer") << true;
        QTest::addRow("no AI") << false;
    }
    void workBar()
    {
        QFETCH(bool, ready);
        SentenceFixture f;
        f.ready = ready;
        std::function<void()> changed;
        SentenceView::setWorkBar([&changed](std::function<void()> onChange) -> QWidget * {
            changed = std::move(onChange);
            auto *bar = new QWidget;
            bar->setObjectName(QStringLiteral("workBar"));
            return bar;
        });
        auto m = frenchModel(f);
        m->cloud = QStringLiteral("It is raining.");
        SentenceView view(m, {});
        view.rebuild();
        settle();
        QCOMPARE(named<QWidget>(view, QStringLiteral("workBar")).size(), ready ? 1 : 0);
        if (ready) {
            const size_t asked = f.asked.size();
            changed();
            QVERIFY(!m->cloud);
            QCOMPARE(f.asked.size(), asked + 1);
        }
        SentenceView::setWorkBar(nullptr);
    }
};

QTEST_MAIN(SentenceViewTest)
#include "tst_sentenceview.moc"
