/*
 * Checks the card of a kept word at two levels: static functions that build its texts and lists,
 * called without a widget, and whole cards filled by show(), whose labels are then read back.
 * Tests that need a kept word start from word(), with its fixed date, and change the fields they
 * are about. The interface language is shared by all tests through the platform, so the test that
 * changes it must put it back.
 */
#include "refdate.h"
#include "showntext.h"
#include "testplatform.h"
#include "worddetailcard.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// The language is French and the definition "def" unless a test overwrites them. The date is fixed
// at noon on 5 March 2026, far from both midnights, because the origin line is checked for its day
// and year.
SavedWord word(const QString &text, const QString &context)
{
    SavedWord w = SavedWord::make(text, QStringLiteral("fr"), QStringLiteral("def"), context);
    w.date = RefDate::fromDateTime(QDateTime(QDate(2026, 3, 5), QTime(12, 0)));
    return w;
}

} // namespace

// The card of one kept word: its sentences, counters, origin and the mark
// of the word in its sentence.
class WordDetailCardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void highlighted_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("html");
        QTest::addRow("first occurrence only") << "le chat et le chat" << "chat"
                                               << "le <b style=\"color:#6d3fd0\">chat</b> et le chat";
        QTest::addRow("other case: no mark") << "Le Chat dort" << "chat" << "Le Chat dort";
        // An empty string is found at the start of any text, so it must be handled apart: no bold
        // tag, yet the sentence is still escaped for HTML.
        QTest::addRow("empty mark") << "a < b" << "" << "a &lt; b";
        // The sentence spells é as e plus U+0301, five code units for the word against four in the
        // mark, so a plain search would miss it. The result carries the composed form.
        QTest::addRow("decomposed matches composed") << QStringLiteral("un cafe\u0301 noir") << "café"
                                                     << "un <b style=\"color:#6d3fd0\">café</b> noir";
        // Composing does not drop accents: é and e remain different letters, so nothing is marked.
        QTest::addRow("accent must match") << "un café" << "cafe" << "un café";
    }
    void highlighted()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, mark);
        QFETCH(QString, html);
        QCOMPARE(WordDetailCard::highlighted(sentence, mark), html);
    }

    void sentences()
    {
        // A context that is just the word itself is not a sentence, so the list is empty.
        SavedWord w = word(QStringLiteral("chat"), QStringLiteral("chat"));
        QVERIFY(WordDetailCard::sentenceItems(w).isEmpty());
        w.context = QStringLiteral("Le chat dort.");
        w.sentenceAuto = QStringLiteral("The cat sleeps.");
        // The first item's sub must then be empty and not fall back on the automatic "The cat
        // sleeps."
        w.sentenceMeaning = QString(); // set but empty wins
        // The context gives one item and each sense with a sentence one more: 1 + 2 = 3. The third
        // sense has a meaning but no sentence and is left out; the second has a sentence but no
        // meaning, and its sub is the bare "= ".
        w.senses = QList<Sense>{Sense{QStringLiteral("matou"), QStringLiteral("Un chat passe."), {}, 0, {}, {}},
                                Sense{QString(), QStringLiteral("Chat perché."), {}, 0, {}, {}},
                                Sense{QStringLiteral("sans phrase"), QString(), {}, 0, {}, {}}};
        const auto items = WordDetailCard::sentenceItems(w);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0).sub, QString());
        QCOMPARE(items.at(1).sub, QStringLiteral("= matou"));
        QCOMPARE(items.at(2).sub, QStringLiteral("= "));
    }

    void counters()
    {
        SavedWord w = word(QStringLiteral("chat"), QString());
        // A fresh word already counts as seen once and kept once, and a review count of zero is
        // not shown.
        QCOMPARE(WordDetailCard::countersLine(w), QStringLiteral("👁 vu 1×   ★ gardé 1×"));
        w.seen = 4;
        w.hits = 2;
        w.reviews = 3;
        // Seen shows one more than its field, 4 giving 5, while hits and reviews show as they are.
        QCOMPARE(WordDetailCard::countersLine(w), QStringLiteral("👁 vu 5×   ★ gardé 2×   🔁 relu 3×"));
    }

    void origin_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("start");
        // The space after the 5 makes sure the day is a whole number, not the start of a longer
        // one.
        QTest::addRow("a book, no work") << "Livre" << "" << "" << "📖 Livre · Trouvé le 5 ";
        QTest::addRow("app equal to place not repeated") << "Telegram" << "Telegram" << "" << "💬 Telegram · Trouvé le";
        QTest::addRow("app and work") << "PDF" << "Evince" << "Dune" << "📄 PDF · Evince · 🎬 Dune · Trouvé le";
        QTest::addRow("nothing but the date") << "(none)" << "" << "" << "Trouvé le 5 ";
    }
    void origin()
    {
        QFETCH(QString, place);
        QFETCH(QString, app);
        QFETCH(QString, source);
        QFETCH(QString, start);
        SavedWord w = word(QStringLiteral("x"), QString());
        // The marker leaves place as make() set it, which is not the same as giving it an empty
        // text. Application and work are likewise assigned only when the row has one.
        if (place != u"(none)")
            w.place = place;
        if (!app.isEmpty())
            w.app = app;
        if (!source.isEmpty())
            w.source = source;
        const QString line = WordDetailCard::originLine(w);
        // Only the two ends are compared; what stands between the day and the year is left free.
        QVERIFY2(line.startsWith(start), qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral("2026")), qPrintable(line));
    }

    void shownCard()
    {
        SavedWord w = word(QStringLiteral("猫"), QStringLiteral("我的猫很可爱。"));
        w.lang = QStringLiteral("zh");
        w.pinyin = QStringLiteral("māo");
        WordDetailCard card({});
        card.show(w);
        QCOMPARE(card.findChild<QLabel *>(QStringLiteral("detailWord"))->text(), QStringLiteral("猫"));
        QCOMPARE(card.findChild<QLabel *>(QStringLiteral("detailWord"))->font().pointSizeF(), 26.0);
        // The tag shows that the sentence went through the marking of the word, which works for a
        // word inside Chinese text without spaces around it.
        QVERIFY(card.findChild<QLabel *>(QStringLiteral("detailSentence"))->text().contains(QStringLiteral("<b")));
        w.pinyin = w.word;
        card.show(w); // shown again for another state of the word: one card, its parts rebuilt
        // Counted right after show(), with no event loop run in between, so the old labels must
        // already be out of the card. Leaving them to deleteLater() alone would give two here.
        QCOMPARE(card.findChildren<QLabel *>(QStringLiteral("detailWord")).size(), 1);
    }

    // The card's translation, as the table shows it: one in another language
    // than the reader's says which.
    void translationInAnotherLanguageSaysWhich_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("shown");
        QTest::addRow("Russian reader") << "ru" << "sacoche (fr)";
        QTest::addRow("French reader") << "fr" << "sacoche";
    }
    void translationInAnotherLanguageSaysWhich()
    {
        QFETCH(QString, ui);
        QFETCH(QString, shown);
        m_platform.defaults->setString(QStringLiteral("uiLang"), ui);
        SavedWord w = word(QStringLiteral("wallet"), QStringLiteral("He lost his wallet."));
        w.lang = QStringLiteral("en");
        w.translations.insert(QStringLiteral("fr"), QStringLiteral("sacoche"));
        WordDetailCard card({});
        card.show(w);
        // Put back before the check, because a failing QVERIFY2 returns at once and would leave
        // the language changed for later tests, whose expected texts are French. The labels are
        // already built, so they keep the text of the language under test.
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        QStringList texts;
        for (const QLabel *l : card.findChildren<QLabel *>())
            texts << l->text();
        // contains() on a string list compares whole strings: "sacoche (fr)" does not pass for
        // "sacoche", so the French row also proves that no mark is added.
        QVERIFY2(texts.contains(shown), qPrintable(texts.join(u'|')));
    }

    // Screen text, AI answers and window titles show as written, whatever
    // part of the card holds them.
    void textShownAsWritten_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // Two texts by ten fields give twenty rows.
        for (const char *text : {"a < b > c", "<img src=x>"})
            for (const char *field : {"word", "pinyin", "translation", "sentence", "sentence meaning", "sense meaning",
                                      "passage", "application", "work", "place"})
                QTest::addRow("%s: %s", field, text) << QString::fromLatin1(field) << QString::fromLatin1(text);
    }
    void textShownAsWritten()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        SavedWord w = word(QStringLiteral("chat"), QStringLiteral("Le chat dort."));
        // Only the named field gets the text. The translation goes in as the definition, which the
        // card shows when the word has no translations, and the sense gets a sentence of its own,
        // since a sense without one is not listed.
        if (field == u"word")
            w.word = text;
        else if (field == u"pinyin")
            w.pinyin = text;
        else if (field == u"translation")
            w.definition = text;
        else if (field == u"sentence")
            w.context = text;
        else if (field == u"sentence meaning")
            w.sentenceMeaning = text;
        else if (field == u"sense meaning")
            w.senses = QList<Sense>{Sense{text, QStringLiteral("Un chat passe."), {}, 0, {}, {}}};
        else if (field == u"passage")
            w.fullContext = text;
        else if (field == u"application")
            w.app = text;
        else if (field == u"work")
            w.source = text;
        else
            w.place = text;
        WordDetailCard card({});
        card.show(w);
        QVERIFY2(ShownText::anyLabelShows(&card, text), qPrintable(ShownText::labels(&card).join(u'|')));
        // The word also appears in the copy button's tooltip. Qt guesses the format of tooltips as
        // it does for labels, so the text is compared as ShownText reads it and not as the raw
        // property.
        if (field == u"word") {
            const auto *copy = card.findChild<QToolButton *>(QStringLiteral("copy"));
            QVERIFY(copy);
            QVERIFY2(ShownText::toolTip(copy).contains(text), qPrintable(copy->toolTip()));
        }
    }

private:
    TestPlatform m_platform;
};

QTEST_MAIN(WordDetailCardTest)
#include "tst_worddetailcard.moc"
