#include "sentence/sentencefixture.h"
#include "sentenceview.h"
#include "termversionsmenu.h"
#include "wordstore.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

// A work whose term bank knows several versions of a term; choosing one
// makes it the official translation, as the work context does.
class VersionedWork : public SentenceFixture::RecordingWork
{
public:
    QString versionsWork = QStringLiteral("Frieren"); // the work whose versions these are
    QMap<QString, QStringList> versions;
    QStringList variants(const QString &term, const QString &w) const override
    {
        return w == versionsWork ? versions.value(term) : QStringList();
    }
    void setTermTranslation(const QString &term, const QString &translation, const QString &w) override
    {
        RecordingWork::setTermTranslation(term, translation, w);
        for (auto &[t, official] : terms)
            if (t == term)
                official = translation;
    }
};

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QStringList titles(const QToolButton *button)
{
    QStringList out;
    if (button && button->menu())
        for (const QAction *a : button->menu()->actions())
            out << a->text();
    return out;
}

QToolButton *versionsButton(const QWidget &root)
{
    return root.findChild<QToolButton *>(QStringLiteral("termVersions"));
}

bool shows(const QWidget &root, const QString &text)
{
    for (const QLabel *l : root.findChildren<QLabel *>())
        if (l->text() == text)
            return true;
    return false;
}

} // namespace

// The versions menu of a work term's line: shown only when the work knows
// two versions or more, the line's translation checked, and a chosen version
// made official in the current work, the line following it.
class TermVersionsMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void menu_data()
    {
        QTest::addColumn<QStringList>("versions");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("items");
        QTest::addRow("none") << QStringList() << QString() << QStringList();
        QTest::addRow("a single version: no menu") << QStringList{"Stille"} << QString() << QStringList();
        QTest::addRow("two") << QStringList{"Calme", "Stille"} << "2 versions"
                             << QStringList{"    Calme", "✓ Stille"};
        QTest::addRow("three, in the work's order")
            << QStringList{"Stille", "Calme", "Silence"} << "3 versions"
            << QStringList{"✓ Stille", "    Calme", "    Silence"};
    }
    void menu()
    {
        QFETCH(QStringList, versions);
        QFETCH(QString, label);
        QFETCH(QStringList, items);
        SentenceFixture f; // the platform the interface texts read
        auto work = std::make_shared<VersionedWork>();
        work->work = QStringLiteral("Frieren");
        work->versions.insert(QStringLiteral("安静"), versions);
        std::unique_ptr<QToolButton> button(
            TermVersionsMenu::make(QStringLiteral("安静"), QStringLiteral("Stille"), work, 1.0, {}));
        QCOMPARE(bool(button), !label.isEmpty());
        if (!button)
            return;
        QCOMPARE(button->text(), label);
        QCOMPARE(button->toolTip(), QStringLiteral("Choisir cette traduction"));
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(titles(button.get()), items);
        // Another work's versions are not this one's.
        work->work = QStringLiteral("Dune");
        QVERIFY(!TermVersionsMenu::make(QStringLiteral("安静"), QStringLiteral("Stille"), work, 1.0, {}));
    }

    // In the panel: a chosen version is stored for the work read at the
    // click and the line shows it, checked; the version already checked is
    // stored again and nothing changes on screen.
    void choosingAVersionInThePanel()
    {
        SentenceFixture f;
        auto work = std::make_shared<VersionedWork>();
        work->work = QStringLiteral("Frieren");
        work->terms = {{QStringLiteral("安静"), QStringLiteral("Stille")}};
        work->versions.insert(QStringLiteral("安静"), {QStringLiteral("Stille"), QStringLiteral("Calme")});
        f.work = work;
        auto m = f.model(QStringLiteral("安静来了"), QStringLiteral("zh-Hans"), {"fr"});
        SentenceView view(m, {});
        settle();
        QVERIFY(shows(view, QStringLiteral("📘 安静 = Stille")));
        QCOMPARE(titles(versionsButton(view)), (QStringList{"✓ Stille", "    Calme"}));
        work->work = work->versionsWork = QStringLiteral("Frieren (Sousou no Frieren)");
        // The work is read when the item is chosen, not when the menu was made.
        versionsButton(view)->menu()->actions().at(1)->trigger();
        QCOMPARE(work->stored, QStringList{QStringLiteral("安静 = Calme @ Frieren (Sousou no Frieren)")});
        settle();
        QVERIFY(shows(view, QStringLiteral("📘 安静 = Calme")));
        QVERIFY(!shows(view, QStringLiteral("📘 安静 = Stille")));
        QCOMPARE(titles(versionsButton(view)), (QStringList{"    Stille", "✓ Calme"}));
        versionsButton(view)->menu()->actions().at(1)->trigger();
        QCOMPARE(work->stored.size(), 2);
        QCOMPARE(work->stored.last(), QStringLiteral("安静 = Calme @ Frieren (Sousou no Frieren)"));
        settle();
        QVERIFY(shows(view, QStringLiteral("📘 安静 = Calme")));
        QCOMPARE(titles(versionsButton(view)), (QStringList{"    Stille", "✓ Calme"}));
    }

    // The line's star keeps the term with the line's translation as its
    // chosen one, in the text it was met in; twice keeps one entry and
    // toasts twice; the star never shows a kept state.
    void theLineKeepsItsTerm()
    {
        SentenceFixture f;
        auto work = std::make_shared<VersionedWork>();
        work->work = QStringLiteral("Frieren");
        work->terms = {{QStringLiteral("安静"), QStringLiteral("Stille")}};
        f.work = work;
        auto m = f.model(QStringLiteral("安静来了"), QStringLiteral("zh-Hans"), {"fr"});
        SentenceView view(m, {});
        settle();
        auto *star = view.findChild<QToolButton *>(QStringLiteral("termStar"));
        QVERIFY(star);
        QCOMPARE(star->toolTip(), QStringLiteral("Garder ce terme dans mes mots"));
        star->click();
        QCOMPARE(f.store->words().size(), 1);
        const SavedWord w = f.store->words().first();
        QCOMPARE(w.word, QStringLiteral("安静"));
        QCOMPARE(w.lang, QStringLiteral("zh"));
        QCOMPARE(w.definition, QStringLiteral("Stille"));
        QCOMPARE(w.context, QStringLiteral("安静来了"));
        QCOMPARE(f.toasts.last(), QStringLiteral("☆  安静 = Stille"));
        settle();
        star = view.findChild<QToolButton *>(QStringLiteral("termStar"));
        QVERIFY(star);
        star->click();
        QCOMPARE(f.store->words().size(), 1);
        QCOMPARE(f.toasts.count(QStringLiteral("☆  安静 = Stille")), 2);
    }
};

QTEST_MAIN(TermVersionsMenuTest)
#include "tst_termversionsmenu.moc"
