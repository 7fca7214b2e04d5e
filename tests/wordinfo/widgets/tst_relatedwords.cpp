#include "bubbleslots.h"
#include "relatedarrow.h"
#include "relatedwordslist.h"
#include "relatedwordsplace.h"
#include "testplatform.h"
#include "translationmodel.h"
#include "wordinfoviews.h"
#include "wordrow.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Not taken away: a widget just added to a shown list is shown on the next
// turn of the event loop, one cleared away was hidden at once.
bool kept(const QWidget *w)
{
    // A child that was never shown is also hidden, so isHidden() alone would reject new rows.
    // hide() sets the explicit flag as well, and only both together mean that the widget was
    // cleared away.
    return !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

// Words differ by their second character, counted up from U+4E00: made(2) gives 人一 and 人丁. The
// reading is the same for all, so the words alone keep the entries apart.
QList<RelatedWord> made(int n)
{
    QList<RelatedWord> out;
    for (int i = 0; i < n; ++i) {
        const QString word = QStringLiteral("人") + QChar(0x4E00 + i);
        out << RelatedWord{word + QStringLiteral("|ren2 yi1"), word, QStringLiteral("rén yī"),
                           QStringLiteral("gloss %1").arg(i)};
    }
    return out;
}

// An index that answers later, as the real one does, and counts the questions.
struct LaterIndex
{
    // Must stay the first member: the tests fill it by position, as in LaterIndex{made(2)}.
    QList<RelatedWord> answer;
    int asked = 0;
    // The callback keeps a pointer to this object, so the index must outlive the list that asks
    // it. The tests declare it before the list, and locals are destroyed in reverse order.
    RelatedWordsList::Ask ask()
    {
        return [this](const QString &, bool, RelatedIndex::Completion done) {
            ++asked;
            // The zero timer fires only once the event loop runs again, which leaves the test time
            // to see the loading state. The words are copied when the question is asked.
            QTimer::singleShot(0, [done, words = answer] { done(words); });
        };
    }
};

QList<QPushButton *> rows(const QWidget *list)
{
    QList<QPushButton *> out;
    for (QPushButton *b : list->findChildren<QPushButton *>(QStringLiteral("relatedRow")))
        if (kept(b))
            out << b;
    return out;
}

// Gives an empty string both when no such label is kept and when its text is empty.
QString textOf(const QWidget *list, const QString &name)
{
    for (const QLabel *l : list->findChildren<QLabel *>(name))
        if (kept(l))
            return l->text();
    return {};
}

QPushButton *allButton(const QWidget *list)
{
    for (QPushButton *b : list->findChildren<QPushButton *>(QStringLiteral("relatedAll")))
        if (kept(b))
            return b;
    return nullptr;
}

} // namespace

class RelatedWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        WordInfoViews::install();
    }

    // Eight is the edge: 8 words fit without a button, while 9 show eight rows and "Tout voir
    // (9)". The number on the button is the total, not the one word still left out.
    void firstEightThenAll_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstRows");
        QTest::addColumn<QString>("button"); // empty: none
        QTest::addRow("eight: all rows, no button") << 8 << 8 << QString();
        QTest::addRow("nine: eight rows and the button") << 9 << 8 << QStringLiteral("Tout voir (9)");
        QTest::addRow("the index's limit") << 80 << 8 << QStringLiteral("Tout voir (80)");
        QTest::addRow("three") << 3 << 3 << QString();
    }
    void firstEightThenAll()
    {
        QFETCH(int, count);
        QFETCH(int, firstRows);
        QFETCH(QString, button);
        LaterIndex index{made(count)};
        int resized = 0;
        RelatedWordsList list(QStringLiteral("人"), false, {}, [&] { ++resized; }, index.ask());
        // No value means not answered yet, which differs from an answer without words.
        QVERIFY(!list.items());
        list.show();
        // Checked without waiting: the event loop has not run since show(), so the answer cannot
        // have come yet.
        QVERIFY(list.findChild<QWidget *>(QStringLiteral("relatedLoading")));
        QTRY_VERIFY(list.items().has_value());
        QCOMPARE(index.asked, 1);
        // The header counts all the words found, not the rows on view: with 80 words it says 80
        // above eight rows.
        QCOMPARE(textOf(&list, QStringLiteral("relatedHeader")), QStringLiteral("Mots avec 人 · %1").arg(count));
        QCOMPARE(rows(&list).size(), firstRows);
        QPushButton *all = allButton(&list);
        // A missing button is compared as an empty string, which is what the data gives for "no
        // button".
        QCOMPARE(all ? all->text() : QString(), button);
        QTRY_VERIFY(resized >= 2); // once asked, once answered
        if (all) {
            const int before = resized;
            all->click();
            // No wait is needed after the click: kept() already counts rows added but not yet
            // shown, and no longer counts the button, hidden at once.
            QCOMPARE(rows(&list).size(), count);
            QVERIFY(!allButton(&list));
            QTRY_VERIFY(resized > before);
        }
        // Shown again, it does not ask again.
        list.hide();
        list.show();
        QCOMPARE(index.asked, 1);
    }

    void aRefusedQuestionShowsNoWords()
    {
        int asked = 0;
        RelatedWordsList list(QStringLiteral("人"), false, {}, {},
                              [&](const QString &, bool, RelatedIndex::Completion done) {
                                  ++asked;
                                  // Completes inside the question itself, so the list has to
                                  // accept an answer before its call to the index has returned.
                                  done({});
                              });
        list.show();
        // A refusal still counts as an answer: items() holds a value, the header says 0, and
        // showing the list again does not repeat the question.
        QVERIFY(list.items().has_value());
        QCOMPARE(textOf(&list, QStringLiteral("relatedHeader")), QStringLiteral("Mots avec 人 · 0"));
        QCOMPARE(textOf(&list, QStringLiteral("relatedNone")), QStringLiteral("Aucun autre mot dans le dictionnaire."));
        list.hide();
        list.show();
        QCOMPARE(asked, 1);
    }

    void aRowOpensItsWord()
    {
        LaterIndex index{made(2)};
        QString opened;
        bool traditional = false;
        // The second argument, true, asks for traditional characters. The callback notes the flag
        // it is given, then passes the question on to the later index.
        RelatedWordsList list(QStringLiteral("人"), true, [&](const QString &w) { opened = w; }, {},
                              [&](const QString &w, bool trad, RelatedIndex::Completion done) {
                                  traditional = trad;
                                  index.ask()(w, trad, std::move(done));
                              });
        list.resize(300, 200);
        list.show();
        QTRY_COMPARE(rows(&list).size(), 2);
        QVERIFY(traditional);
        QCOMPARE(rows(&list).at(1)->toolTip(), QStringLiteral("Ouvrir la fiche"));
        QTest::mouseClick(rows(&list).at(1), Qt::LeftButton);
        // made() gives the same words on each call, so the second word can be built afresh for the
        // comparison.
        QCOMPARE(opened, made(2).at(1).word);
    }

    void theArrowOpensAndClosesTheRowsList()
    {
        // A Chinese row of a bubble: its arrow beside the word, the list's
        // place under it, shown while the arrow is checked.
        auto model = std::make_shared<TranslationModel>();
        model->headword = QStringLiteral("人");
        model->lang = QStringLiteral("zh");
        WordRow row(QStringLiteral("人"), EntryList{{"人", "人", "ren2", {"person"}}}, false, model, {});
        row.show();
        auto *arrow = row.findChild<RelatedArrow *>();
        QVERIFY(arrow);
        QCOMPARE(arrow->toolTip(),
                 QStringLiteral("Mots avec 人 — Les mots du dictionnaire qui contiennent ce caractère, les plus "
                                "courants d'abord"));
        auto *place = row.findChild<RelatedWordsPlace *>();
        QVERIFY(place);
        // The place exists from the start, hidden and empty. The list is made only when the arrow
        // is clicked, so a row nobody opens asks the index nothing.
        QVERIFY(place->isHidden());
        QVERIFY(!place->list());
        arrow->click();
        QVERIFY(!place->isHidden());
        QVERIFY(place->list());
        // The test has no dictionary: the index refuses at once.
        QTRY_VERIFY(place->list()->items().has_value());
        QCOMPARE(place->list()->items()->size(), 0);
        arrow->click();
        QVERIFY(place->isHidden());
        // Closing drops the list instead of just hiding it, so list() must be checked for null
        // whenever the arrow may be unchecked.
        QVERIFY(!place->list());
    }

private:
    TestPlatform m_platform;
};

QTEST_MAIN(RelatedWordsTest)
#include "tst_relatedwords.moc"
