/*
 * Checks the small word card: what it lays out, how its star keeps and forgets a word, how a
 * phrase gets its translation, and how the popup and the bubble create cards. Kept words live in
 * an in-memory store installed before the first test, so each click on the star can be checked
 * both on the card and in the store. The word sources and the translator are static hooks that a
 * test sets before it relies on them. Cards that are not shown get a direct call to appear() in
 * place of coming on screen.
 */
#include "bubblepopover.h"
#include "keptwordsstub.h"
#include "minicardpopup.h"
#include "minicardview.h"
#include "testplatform.h"
#include "toast.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

namespace {

// Kept words in memory, with what they were kept with.
class MemoryKept : public KeptWordsStub
{
public:
    // An entry in `counts` is what makes a word saved. The other maps hold what the last keep()
    // was given, and forget() leaves them as they are.
    QHash<QString, qint64> counts;
    QHash<QString, QString> definitions;
    QHash<QString, QString> pinyins;
    QHash<QString, QString> kinds;
    QString goal;

    // The word and its language joined, such as "chat|fr". The extra argument of the methods below
    // is ignored, so all readings of one spelling share an entry.
    static QString key(const QString &w, const QString &l) { return w + u'|' + l; }
    bool isSaved(const QString &w, const QString &l, const QString & = {}) const override { return counts.contains(key(w, l)); }
    bool keep(const QString &w, const QString &l, const QString &definition, const QHash<QString, QString> &,
              const QString &, const KeptReading &reading, const QString &kind) override
    {
        // Sets the count back to 1 even when the word was already there. A needless second keep
        // therefore shows up as a lost count.
        counts.insert(key(w, l), 1);
        kinds.insert(key(w, l), kind);
        definitions.insert(key(w, l), definition);
        pinyins.insert(key(w, l), reading.pinyin);
        return true;
    }
    // True only when there was something to remove.
    bool forget(const QString &w, const QString &l, const QString & = {}) override { return counts.remove(key(w, l)) > 0; }
    std::optional<qint64> bump(const QString &w, const QString &l, const QString & = {}) override
    {
        // Checked first, because the [] below would create the missing entry and so save a word
        // nobody kept.
        if (!counts.contains(key(w, l)))
            return std::nullopt;
        return ++counts[key(w, l)];
    }
    // Text that the card adds to the end of its toast when a word is kept.
    QString goalMessage() const override { return goal; }
};

QStringList texts(const QWidget *w, const QString &name)
{
    QStringList out;
    for (const QLabel *l : w->findChildren<QLabel *>(name))
        out << l->text();
    return out;
}

// Sources that know a single word, "chat"; any other gets no entry. The part of speech is given as
// "noun" and the card shows it in the interface language, so the line reads "nom — cat".
MiniCardSources oneWord()
{
    MiniCardSources s;
    s.enOrFr = [](const QString &) { return std::optional<QString>("fr"); };
    // The return type is spelled out because the two returns have different types, which a lambda
    // cannot deduce by itself.
    s.wordList = [](const QString &, const QString &w, bool) -> std::optional<WikiDict::Entry> {
        if (w == u"chat")
            return WikiDict::Entry{{}, {}, {}, {{"noun", "cat"}}};
        return std::nullopt;
    };
    return s;
}

} // namespace

class MiniCardViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        KeptWords::install(m_kept);
    }
    // Only the counts are reset, so each test starts with no kept word. Definitions, readings,
    // kinds and the goal text carry over, and a test should read them only after a keep of its
    // own.
    void init() { m_kept->counts.clear(); }

    void layout_data()
    {
        QTest::addColumn<QStringList>("lines");
        // "-" becomes no value at all, while an empty text stays a value that is present but
        // empty. Neither may show a badge.
        QTest::addColumn<QString>("nature"); // "-": none
        QTest::addColumn<QString>("pron");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<bool>("noDefinition");
        QTest::addColumn<bool>("badge");
        QTest::addRow("five lines") << QStringList{"a", "b", "c", "d", "e"} << "nom" << "/ʃa/"
                                    << QStringList{"1.", "2.", "3.", "4.", "5."} << false << true;
        QTest::addRow("no lines") << QStringList{} << "-" << "" << QStringList{} << true << false;
        QTest::addRow("empty nature has no badge") << QStringList{"a"} << "" << "" << QStringList{"1."} << false << false;
    }
    void layout()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, nature);
        QFETCH(QString, pron);
        MiniCardData d{"chat", "fr", pron, nature == u"-" ? std::nullopt : std::optional(nature), lines, false};
        MiniCardView card(d, nullptr, nullptr);
        QTEST(texts(&card, "miniCardNumber"), "numbers");
        QTEST(!texts(&card, "miniCardNoDefinition").isEmpty(), "noDefinition");
        QTEST(!texts(&card, "miniCardNature").isEmpty(), "badge");
        // An empty pronunciation leaves the reading label out.
        QCOMPARE(texts(&card, "miniCardReading").isEmpty(), pron.isEmpty());
        // The width is the same for all rows, from no lines to five.
        QCOMPARE(card.width(), 330);
    }

    void keptWordTogglesWithToasts()
    {
        m_kept->counts.insert(MemoryKept::key("行", "zh"), 1);
        m_kept->goal = QStringLiteral(" · 3/10");
        MiniCardView card({"行", "zh", "xíng", std::nullopt, {"to walk"}, false}, nullptr, nullptr);
        card.appear();
        QVERIFY(card.saved());
        auto *star = card.findChild<QToolButton *>(QStringLiteral("miniCardKeep"));
        // The first click removes the word, as it was put in the store before the card was made.
        star->click();
        QVERIFY(!card.saved());
        QVERIFY(!m_kept->isSaved("行", "zh"));
        QCOMPARE(Toast::current()->text(), QStringLiteral("« 行 » retiré"));
        star->click();
        QVERIFY(card.saved());
        // The goal text set above follows the message directly, so it brings its own leading space
        // and dot.
        QCOMPARE(Toast::current()->text(), QStringLiteral("☆  « 行 » enregistré · 3/10"));
        // For Chinese the reading shown on the card is stored as pinyin, and the first line as the
        // definition.
        QCOMPARE(m_kept->pinyins.value(MemoryKept::key("行", "zh")), QStringLiteral("xíng"));
        QCOMPARE(m_kept->definitions.value(MemoryKept::key("行", "zh")), QStringLiteral("to walk"));
    }

    void staleCardNeverUndoesAKeep()
    {
        MiniCardView card({"chat", "fr", "", std::nullopt, {}, false}, nullptr, nullptr);
        card.appear();
        QVERIFY(!card.saved());
        // Kept elsewhere while the card stood open, its star still empty.
        m_kept->counts.insert(MemoryKept::key("chat", "fr"), 4);
        // The click means "keep", as the star was empty. The word is in the store already, so its
        // count must stay at 4: a forget would drop the entry and a fresh keep would set it to 1.
        card.findChild<QToolButton *>(QStringLiteral("miniCardKeep"))->click();
        QVERIFY(card.saved());
        QCOMPARE(m_kept->counts.value(MemoryKept::key("chat", "fr")), 4);
        QVERIFY(Toast::current()->text().contains(QStringLiteral("enregistré")));
    }

    void otherLanguagesKeepNoPinyin()
    {
        // The reading here is phonetic, not pinyin, so it must not reach the store as such. With
        // no lines there is no definition to keep either.
        MiniCardView card({"chat", "fr", "/ʃa/", std::nullopt, {}, false}, nullptr, nullptr);
        card.appear();
        card.toggleSaved();
        QCOMPARE(m_kept->pinyins.value(MemoryKept::key("chat", "fr")), QString());
        QCOMPARE(m_kept->definitions.value(MemoryKept::key("chat", "fr")), QString());
    }

    void popupShowsOneCardAndCountsAMeeting()
    {
        MiniCardPopup::setSources(oneWord());
        m_kept->counts.insert(MemoryKept::key("chat", "fr"), 1);
        QWidget anchor;
        anchor.resize(200, 50);
        anchor.show();
        MiniCardView *first = MiniCardPopup::show(QStringLiteral("chat"), QString(), &anchor, QRect(10, 10, 30, 20));
        QVERIFY(first && first->saved());
        QCOMPARE(texts(first, "miniCardLine"), QStringList{"nom — cat"});
        // Turns null when the first card is destroyed, which is how the test sees that the second
        // one replaced it. The wait allows for a deletion that happens later.
        QPointer<MiniCardView> firstGuard(first);
        MiniCardView *second = MiniCardPopup::show(QStringLiteral("chat"), QString(), &anchor, QRect(10, 10, 30, 20));
        QVERIFY(second);
        QTRY_VERIFY(!firstGuard);
        // Starts at 1 and each showing adds one: 1 + 2 = 3.
        QCOMPARE(m_kept->counts.value(MemoryKept::key("chat", "fr")), 3); // two showings
        // Closed while the anchor, a local widget, still exists.
        BubblePopover::close();
    }

    // A phrase asks its translation once when it comes on screen, and shows
    // it above its reading; a word never asks; an answer that is none or the
    // "not installed" notice shows nothing; a card closed before the answer
    // comes is left alone.
    void aPhraseIsTranslatedWhenItAppears_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("phrase");
        QTest::addColumn<QString>("answer"); // "-": no answer
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("shown");
        QTest::addRow("phrase") << "ice cream" << true << "glace" << QStringList{"ice cream en fr"}
                                << QStringList{"≈ glace"};
        QTest::addRow("single word") << "cream" << false << "crème" << QStringList{} << QStringList{};
        QTest::addRow("no answer") << "ice cream" << true << "-" << QStringList{"ice cream en fr"} << QStringList{};
        QTest::addRow("languages not installed") << "ice cream" << true << "⬇︎ à installer"
                                                 << QStringList{"ice cream en fr"} << QStringList{};
    }
    void aPhraseIsTranslatedWhenItAppears()
    {
        QFETCH(QString, word);
        QFETCH(bool, phrase);
        QFETCH(QString, answer);
        QStringList asked;
        std::function<void(std::optional<QString>)> reply;
        // The hook is static but captures locals of this function, so it has to be cleared at the
        // end, before they go out of scope.
        MiniCardView::setTranslate([&](const QString &text, const QString &from, const QString &to,
                                       std::function<void(std::optional<QString>)> done) {
            asked << text + u' ' + from + u' ' + to;
            // The callback is stored and not called, so the test decides when the answer comes.
            reply = std::move(done);
        });
        MiniCardView card({word, "en", "", std::nullopt, {"one"}, phrase}, nullptr, nullptr);
        QVERIFY(asked.isEmpty()); // not on screen yet
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        // Shown a second time on purpose: `asked` must still hold one request, not two.
        card.hide();
        card.show();
        QTEST(asked, "asked");
        // A single word asks nothing, so `reply` stays empty, and calling an empty function would
        // throw.
        if (reply)
            reply(answer == u"-" ? std::nullopt : std::optional<QString>(answer));
        QTEST(texts(&card, "miniCardTranslation"), "shown");
        const QStringList shown = texts(&card, "miniCardTranslation");
        // The stored translation and the label must agree: a rejected answer is not kept in the
        // card either.
        QCOMPARE(card.translation().has_value(), !shown.isEmpty());
        MiniCardView::setTranslate({});
    }

    void aClosedCardIgnoresItsLateTranslation()
    {
        std::function<void(std::optional<QString>)> reply;
        MiniCardView::setTranslate([&](const QString &, const QString &, const QString &,
                                       std::function<void(std::optional<QString>)> done) { reply = std::move(done); });
        // Made with new so that it can be destroyed before the answer arrives.
        auto *card = new MiniCardView({"ice cream", "en", "", std::nullopt, {}, true}, nullptr, nullptr);
        card->appear();
        QVERIFY(reply);
        delete card;
        // This call is the check itself: the callback outlives the card and must do nothing with
        // it.
        reply(QStringLiteral("glace"));
        MiniCardView::setTranslate({});
    }

    // Kept while its translation shows, a phrase keeps the translation as
    // its definition; kept before, its first line.
    void aKeptPhraseKeepsItsTranslation_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("definition");
        QTest::addRow("translated") << true << "glace";
        QTest::addRow("before the translation") << false << "one";
    }
    void aKeptPhraseKeepsItsTranslation()
    {
        QFETCH(bool, translated);
        MiniCardView card({"ice cream", "en", "", std::nullopt, {"one"}, true}, nullptr, nullptr);
        card.appear();
        // The translation is set directly, without the hook. In the other row the card falls back
        // on its first line, "one".
        if (translated)
            card.setTranslation(QStringLiteral("glace"));
        card.toggleSaved();
        QTEST(m_kept->definitions.value(MemoryKept::key("ice cream", "en")), "definition");
        QCOMPARE(m_kept->kinds.value(MemoryKept::key("ice cream", "en")), QStringLiteral("phrase"));
    }

    // A word's card keeps a word: no kind.
    void aKeptWordHasNoKind()
    {
        MiniCardView card({"chat", "fr", "", std::nullopt, {"cat"}, false}, nullptr, nullptr);
        card.appear();
        card.toggleSaved();
        QVERIFY(m_kept->counts.contains(MemoryKept::key("chat", "fr")));
        // The default "unset" tells a kind stored as empty from one that was not stored at all.
        QCOMPARE(m_kept->kinds.value(MemoryKept::key("chat", "fr"), QStringLiteral("unset")), QString());
    }

    // In the bubble, a word whose card has definition lines gets the card,
    // with its open action; a word without lines gets none.
    void aBubbleWordGetsACardOnlyWithLines()
    {
        MiniCardPopup::setSources(oneWord());
        int opened = 0;
        // The card comes without a parent here, so the test owns it and frees it through the
        // unique_ptr.
        std::unique_ptr<MiniCardView> card(MiniCardPopup::forBubbleWord(QStringLiteral("chat"), [&] { ++opened; }));
        QVERIFY(card);
        QCOMPARE(texts(card.get(), "miniCardLine"), QStringList{"nom — cat"});
        card->findChild<QToolButton *>(QStringLiteral("miniCardOpen"))->click();
        QCOMPARE(opened, 1);
        // "chien" has no entry in the sources, so there are no lines to show and no card is made.
        QCOMPARE(MiniCardPopup::forBubbleWord(QStringLiteral("chien"), [] {}), nullptr);
    }

private:
    TestPlatform m_platform;
    // Shared with the installed service, so the tests can change the store behind a card's back
    // and read what it wrote.
    std::shared_ptr<MemoryKept> m_kept = std::make_shared<MemoryKept>();
};

QTEST_MAIN(MiniCardViewTest)
#include "tst_minicardview.moc"
