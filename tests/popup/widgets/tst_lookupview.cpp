/*
 * Builds whole lookup views from fixture words and checks which parts appear, how wide they are
 * and how long texts are cut. A view takes one of two forms by its compact flag: a single word
 * with its characters, translation lines and stars, or a list of words under a header with a
 * button that reads the text aloud. Child widgets are found by type or object name, so those names
 * are part of what the tests rely on. Tests that measure laid-out lines show the view first and
 * wait until it is exposed, since geometry is not settled before that.
 */
#include "bubblefixturewords.h"
#include "candidatesline.h"
#include "chosentranslation.h"
#include "elidedlabel.h"
#include "sensechip.h"
#include "tapword.h"
#include "lookupview.h"
#include "starbutton.h"
#include "testplatform.h"
#include "wordrow.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

class LookupViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("en"));
    }

    void listHeaderAndReadAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("header");
        const QString forty(40, QChar(0x4E00));
        QTest::addRow("40 characters whole") << forty << forty;
        // The limit counts the text without the mark: of 41 characters the first 40 stay and "…"
        // follows, which makes a header of 41.
        QTest::addRow("41 characters cut") << forty + QStringLiteral("二") << forty + QStringLiteral("…");
    }
    void listHeaderAndReadAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, header);
        QStringList spoken;
        // The last argument is the speaking callback. Here it only collects what it is given, so
        // nothing is played.
        LookupView view(text, sentenceWords(), {}, std::nullopt, false, TranslationModel::create(), {}, {},
                        [&](const QString &t) { spoken << t; });
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("listHeader"))->text(), header);
        view.findChild<QToolButton *>(QStringLiteral("readAll"))->click();
        QCOMPARE(spoken, QStringList{text}); // the whole text, not only the words
        QCOMPARE(view.width(), 500);
    }

    // The header stays on one line: a text wider than the bubble ends in
    // "…" and leaves room for "Tout lire".
    void longHeaderIsElided()
    {
        // At 37 characters this is under the limit of 40, so the header keeps the text whole and
        // only the lack of width can shorten it.
        const QString text = QStringLiteral("我今天去图书馆看书，然后和朋友一起吃饭，晚上回家写作业。还要复习明天的课。");
        LookupView view(text, sentenceWords(), {}, std::nullopt, false, TranslationModel::create(), {}, {}, {});
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto *header = view.findChild<ElidedLabel *>(QStringLiteral("listHeader"));
        auto *readAll = view.findChild<QToolButton *>(QStringLiteral("readAll"));
        // text() still gives the full string; the cut exists only in shownText().
        QCOMPARE(header->text(), text);
        QVERIFY(header->shownText().endsWith(QStringLiteral("…")));
        QVERIFY(header->fontMetrics().horizontalAdvance(header->shownText()) <= header->width());
        // Left to right, the header ends before the button starts and the button ends inside the
        // view, so neither overlaps nor is clipped.
        QVERIFY(header->geometry().right() < readAll->geometry().left());
        QVERIFY(readAll->geometry().right() < view.width());
    }

    void compactAndListUses_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("stars");
        QTest::addRow("compact: translation lines and stars") << true << 460 << 1 << 1;
        QTest::addRow("word list: no lines, rows without a model") << false << 500 << 0 << 0;
    }
    void compactAndListUses()
    {
        QFETCH(bool, compact);
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(int, stars);
        auto model = TranslationModel::create();
        // Both rows get the same model with one French candidate, so the missing translation line
        // in the list comes from its form and not from a lack of data.
        model->setItems({{"fr", "Français", {}, {"bibliothèque"}, {}, std::nullopt}});
        LookupView view(QStringLiteral("图书馆"), compact ? tushuguanWord() : sentenceWords(),
                        compact ? tushuguanCharacters() : LookupView::Words{}, std::nullopt, compact, model, {}, {},
                        {});
        QCOMPARE(view.width(), width);
        QCOMPARE(view.findChildren<CandidatesLine *>().size(), lines);
        QCOMPARE(view.findChildren<StarButton *>().size(), stars);
        // One row for each character of 图书馆. The list form is given no characters and has none.
        QCOMPARE(view.findChildren<WordRow *>(QStringLiteral("characterRow")).size(), compact ? 3 : 0);
        QCOMPARE(view.findChild<QToolButton *>(QStringLiteral("readAll")) != nullptr, !compact);
    }

    // A character's reading line stops after two lines however many senses
    // it has; a short one is shown whole.
    void characterReadingLines()
    {
        // Three senses of the longest kept length, in long words that wrap badly.
        const QString sense = QStringLiteral("antidisestablishmentarianism's letters");
        LookupView::Words characters = tushuguanCharacters();
        // Only the first entry of the second character changes. Its row is the one read as
        // longLine below, while the first character keeps its short senses for comparison.
        characters[1].second[0].defs = QStringList{sense + u'1', sense + u'2', sense + u'3'};
        LookupView view(QStringLiteral("图书馆"), tushuguanWord(), characters, std::nullopt, true,
                        TranslationModel::create(), {}, {}, {});
        view.show();
        // The label heights compared below depend on the width the layout gives, which is final
        // only once the window is up.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const auto rows = view.findChildren<WordRow *>(QStringLiteral("characterRow"));
        QCOMPARE(rows.size(), 3);
        const auto lineOf = [](WordRow *row) { return row->findChild<QLabel *>(QStringLiteral("readingLine")); };
        QLabel *shortLine = lineOf(rows.at(0));
        QLabel *longLine = lineOf(rows.at(1));
        QVERIFY(shortLine && longLine);
        // Guards the test itself: if the senses fitted in two lines, the height check that follows
        // would pass without any cut having taken place.
        QVERIFY2(longLine->heightForWidth(longLine->width()) > longLine->maximumHeight(),
                 "the fixture's senses should need more than two lines");
        QVERIFY(longLine->height() <= longLine->maximumHeight());
        // The height needed at this width is no more than the height given, so no line of the
        // short text is lost.
        QVERIFY(shortLine->heightForWidth(shortLine->width()) <= shortLine->height());
    }

    // The sense chosen earlier shows as chosen, letter case aside, only
    // while the word is kept; a chip's star chooses its sense.
    void chosenSenseChip_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<double>("opacity");
        QTest::addRow("kept") << true << 1.0;
        QTest::addRow("not kept") << false << 0.35;
    }
    void chosenSenseChip()
    {
        QFETCH(bool, saved);
        QFETCH(double, opacity);
        // Stored in capitals while the chip reads "to study", so a match proves that letter case
        // is ignored. It has to be stored before the view is built.
        ChosenTranslation::set(QStringLiteral("看书"), QStringLiteral("en"), QStringLiteral("TO STUDY"));
        auto model = TranslationModel::create();
        model->headword = QStringLiteral("看书");
        model->setSaved(saved);
        model->setItems({{"en", "English", {}, {"to read"}, {}, std::nullopt}});
        LookupView view(QStringLiteral("看书"), {sentenceWords().at(2)}, {}, std::nullopt, true, model, {}, {}, {});
        const QList<SenseChip *> chips = view.findChildren<SenseChip *>();
        QCOMPARE(chips.size(), 2);
        // The chosen sense comes first.
        QCOMPARE(chips.first()->findChild<TapWord *>()->word(), QStringLiteral("to study"));
        // The saved flag changes only the opacity: 1.0 when kept, 0.35 when not. The order checked
        // above is the same in both rows.
        QCOMPARE(chips.first()->starOpacity(), opacity);
        QCOMPARE(chips.last()->starOpacity(), 0.35);
        chips.last()->star()->click();
        // The click replaces the earlier choice, and does so even in the row where the word is not
        // kept.
        QCOMPARE(ChosenTranslation::get(QStringLiteral("看书"), QStringLiteral("en")).value_or(QString()),
                 QStringLiteral("to read"));
    }

    void emptyWordListHasNoReadAll()
    {
        // The message is shown exactly as passed in: it stays French although the interface
        // language is English.
        LookupView view(QStringLiteral("abc"), {}, {}, QStringLiteral("Aucun mot chinois"), false,
                        TranslationModel::create(), {}, {}, {});
        QCOMPARE(view.findChild<QToolButton *>(QStringLiteral("readAll")), nullptr);
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("message"))->text(), QStringLiteral("Aucun mot chinois"));
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
};

QTEST_MAIN(LookupViewTest)
#include "tst_lookupview.moc"
