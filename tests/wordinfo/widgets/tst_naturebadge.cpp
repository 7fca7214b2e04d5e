/*
 * Checks the small widgets of a word's bubble: the nature badge, the panel it opens, the IPA line
 * and the pronunciation line. initTestCase installs the test platform and the word views, and the
 * slot tests then get their widget from BubbleSlots::make and cast it to the expected type. The
 * two panel tests build a NatureBadge directly inside a shown host, click it and read the labels
 * of the current BubblePopover. Interface language, popover and shared dictionary are state that
 * outlives one test, so the first two are put back after use.
 */
#include "bubblepopover.h"
#include "bubbleslots.h"
#include "cedict.h"
#include "ipaline.h"
#include "naturebadge.h"
#include "pronunciationline.h"
#include "testplatform.h"
#include "translationmodel.h"
#include "wordinfoviews.h"

#include <QLabel>
#include <QtTest>

namespace {
// Takes the labels at any depth below the widget, hidden ones included, so a match proves that the
// text exists, not that it can be seen.
QStringList labelTexts(const QWidget *w)
{
    QStringList out;
    for (const QLabel *l : w->findChildren<QLabel *>())
        out << l->text();
    return out;
}
} // namespace

class NatureBadgeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        WordInfoViews::install();
    }
    // QtTest runs this after each test function and each data row. Without it, a popover left open
    // by one test would satisfy the wait for BubblePopover::current() in the next.
    void cleanup() { BubblePopover::close(); }

    // An empty caption means that no badge is expected at all, not a badge with empty text.
    void badgeReadsNatureAndDetail_data()
    {
        QTest::addColumn<QString>("nature"); // empty: none
        QTest::addColumn<QString>("detail"); // empty: none
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("ui");
        QTest::addRow("both") << "nom" << "cl. 本" << "nom · cl. 本" << "fr";
        QTest::addRow("nature alone") << "verbe" << "" << "verbe" << "fr";
        QTest::addRow("detail alone") << "" << "génitif sg. (дом)" << "génitif sg. (дом)" << "fr";
        QTest::addRow("nothing") << "" << "" << "" << "fr";
        // The classifier's mark in the interface's language, as the class is.
        QTest::addRow("Russian interface") << u"существительное"_qs << "cl. 本" << u"существительное · сч. сл. 本"_qs
                                           << "ru";
        // Only the classifier's mark changes with the language: "cl. 个 / 位" becomes "klas. 个 / 位".
        // The nature is given already in Polish and comes through unchanged.
        QTest::addRow("Polish interface") << "rzeczownik" << "cl. 个 / 位" << "rzeczownik · klas. 个 / 位" << "pl";
    }
    void badgeReadsNatureAndDetail()
    {
        QFETCH(QString, nature);
        QFETCH(QString, detail);
        QFETCH(QString, caption);
        QFETCH(QString, ui);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        // QCOMPARE returns from the function when it fails, so a plain reset at the end could be
        // skipped and leave later rows in Russian or Polish. The guard restores French on every
        // way out.
        const auto frenchAgain = qScopeGuard(
            [this] { m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr")); });
        auto model = TranslationModel::create();
        model->headword = QStringLiteral("书");
        model->lang = QStringLiteral("zh");
        // An empty column leaves the model's field unassigned rather than set to an empty string,
        // so "nothing" tests a model that never had a nature.
        if (!nature.isEmpty())
            model->nature = nature;
        if (!detail.isEmpty())
            model->natureDetail = detail;
        std::unique_ptr<QWidget> w(BubbleSlots::make(BubbleSlots::Slot::NatureBadge, {model, QStringLiteral("书"), "zh"}));
        auto *badge = qobject_cast<NatureBadge *>(w.get());
        // qobject_cast gives null both for a null widget and for one of another type, so either
        // outcome counts as no badge. The comparison fails in both directions: a badge missing, or
        // one too many.
        QCOMPARE(badge != nullptr, !caption.isEmpty());
        if (badge)
            QCOMPARE(badge->text(), caption);
    }

    // The nature belongs to the model's headword 书. Asked for 本 with the same model, the slot must
    // not lend it that nature.
    void anotherRowsWordHasNoBadge()
    {
        auto model = TranslationModel::create();
        model->headword = QStringLiteral("书");
        model->nature = QStringLiteral("nom");
        std::unique_ptr<QWidget> w(BubbleSlots::make(BubbleSlots::Slot::NatureBadge, {model, QStringLiteral("本"), "zh"}));
        QVERIFY(!qobject_cast<NatureBadge *>(w.get()));
    }

    void clickOpensThePanel()
    {
        QWidget host;
        // The host owns the badge and deletes it when it leaves the scope, so the badge must not
        // be deleted here.
        auto *badge = new NatureBadge(QStringLiteral("nom"), QStringLiteral("masculin"), QStringLiteral("livre"),
                                      QStringLiteral("fr"), 11, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(badge, Qt::LeftButton);
        QTRY_VERIFY(BubblePopover::current());
        const QStringList texts = labelTexts(BubblePopover::current());
        QVERIFY2(texts.contains(QStringLiteral("nom")), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("masculin")), qPrintable(texts.join(u'|')));
        // QStringList::contains above asks for a label with exactly that text. Here the texts are
        // joined first, so the phrase may be just a part of a longer explanation.
        QVERIFY(texts.join(u'|').contains(QStringLiteral("Désigne une personne")));
    }

    // The panel of a counted noun: how to count it, read from the dictionary.
    void panelOfACountedNoun()
    {
        // This loads the shared dictionary of the whole process and nothing here unloads it, so
        // tests that run after this one see it loaded.
        CEDict::shared().load(QStringLiteral(ORLYN_TEST_DATA "/wordinfo/cedict-classifiers.txt"), QString());
        QVERIFY(CEDict::shared().loaded());
        QWidget host;
        auto *badge = new NatureBadge(QStringLiteral("nom"), QStringLiteral("cl. 本"), QStringLiteral("书"),
                                      QStringLiteral("zh"), 11, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(badge, Qt::LeftButton);
        QTRY_VERIFY(BubblePopover::current());
        const QStringList texts = labelTexts(BubblePopover::current());
        // The classifier in the detail "cl. 本" gives the example 一本书. Its reading has yì and not
        // yī, because 一 changes tone before the third tone of běn.
        for (const char *t : {"一本书", "yì běn shū", "Pour compter ce mot, on dit :"})
            QVERIFY2(texts.contains(QString::fromUtf8(t)), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("Classificateur 本 : books, periodicals, files etc")),
                 qPrintable(texts.join(u'|')));
    }

    void ipaLineOfAReading()
    {
        // The model is null: the line is made from the word, the language and the numbered reading
        // alone. In "shu1" the 1 is the high level tone, written ˥˥.
        std::unique_ptr<QWidget> w(
            BubbleSlots::make(BubbleSlots::Slot::IpaLine, {nullptr, QStringLiteral("书"), "zh", "shu1"}));
        auto *line = qobject_cast<IpaLine *>(w.get());
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("/ʂu˥˥/"));
    }

    void pronunciationLineFromTheEntryText()
    {
        // The reading is left empty, so the pronunciation has to come from the entry text: the
        // "IPA:" label is dropped and the square brackets become slashes.
        std::unique_ptr<QWidget> w(BubbleSlots::make(BubbleSlots::Slot::PronunciationLine,
                                                     {nullptr, QStringLiteral("słowo"), "pl", {}, "IPA: [ˈswɔvɔ]"}));
        auto *line = qobject_cast<PronunciationLine *>(w.get());
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("/ˈswɔvɔ/"));
    }

private:
    TestPlatform m_platform;
};

// Widgets need a QApplication, which QTEST_MAIN creates before the tests run.
QTEST_MAIN(NatureBadgeTest)
#include "tst_naturebadge.moc"
