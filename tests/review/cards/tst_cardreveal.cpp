/*
 * Checks which parts of a review card show, given the word's mastery, the display options, the
 * clicks so far and whether the card is revealed. Each table row names a level and a kind; at()
 * turns them into a word, and code() packs the resulting flags into a short string, so that a row
 * states the whole result at once. One table covers the final flags and the "show all" offer, the
 * other the tips behind them.
 */
#include "cardreveal.h"
#include "reviewfixture.h"

#include <QtTest>

// What a card shows: (mastery × display options × reveal step) → the flags.
class CardRevealTest : public QObject
{
    Q_OBJECT

    static SavedWord at(const QString &level, const QString &kind)
    {
        // The sentence contains the word itself, so it can be shown with a gap. No pinyin is
        // given, yet rows expect "P": a flag says that a part may show, not that the word has it.
        SavedWord w = SavedWord::make(QStringLiteral("chat"), QStringLiteral("fr"), QStringLiteral("cat"),
                                      QStringLiteral("Le chat dort."));
        // "new" matches no branch and keeps the word without a review step. So does a misspelt
        // level, which would be tested as new without any warning.
        if (level == "fragile")
            w.reviewStep = 0;
        else if (level == "learning")
            w.reviewStep = 1;
        else if (level == "coming")
            w.reviewStep = 2;
        else if (level == "solid")
            w.reviewStep = 4;
        else if (level == "known")
            w.archived = QStringLiteral("known");
        if (!kind.isEmpty())
            w.kind = kind;
        return w;
    }

    // "wpcms" order, upper case when shown, then "Z" for cloze and "L" for listen first.
    static QString code(const CardReveal::Flags &f)
    {
        // The five letters are always there and only their case changes: "wpCmsZ" is a card
        // showing just the context, with a gap.
        QString s;
        s += f.word ? u'W' : u'w';
        s += f.pinyin ? u'P' : u'p';
        s += f.context ? u'C' : u'c';
        s += f.meaning ? u'M' : u'm';
        s += f.sentence ? u'S' : u's';
        if (f.cloze)
            s += u'Z';
        if (f.listenFirst)
            s += u'L';
        return s;
    }

private slots:
    void flags_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("off"); // display options switched off: w p c m s, t for the tips
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("revealed");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("showAll");
        QTest::addRow("new shows all") << "new" << "" << "" << 0 << false << "WPCMS" << false;
        QTest::addRow("fragile shows all") << "fragile" << "" << "" << 0 << false << "WPCMS" << false;
        // Start of a run of clicks. Word and context show at first; each click then adds the next
        // hidden part: pinyin, meaning, sentence. A fourth click finds nothing left to add.
        QTest::addRow("learning hides") << "learning" << "" << "" << 0 << false << "WpCms" << true;
        QTest::addRow("learning, one click") << "learning" << "" << "" << 1 << false << "WPCms" << true;
        QTest::addRow("learning, two clicks") << "learning" << "" << "" << 2 << false << "WPCMs" << true;
        QTest::addRow("learning, three clicks") << "learning" << "" << "" << 3 << false << "WPCMS" << true;
        QTest::addRow("learning, four clicks") << "learning" << "" << "" << 4 << false << "WPCMS" << true;
        QTest::addRow("coming hides") << "coming" << "" << "" << 0 << false << "WpCms" << true;
        QTest::addRow("solid word: cloze") << "solid" << "" << "" << 0 << false << "wpCmsZ" << true;
        // The first click fills the gap with the word, which leaves the same card as a learning
        // word before its first click.
        QTest::addRow("solid word, one click ends the gap") << "solid" << "" << "" << 1 << false << "WpCms" << true;
        QTest::addRow("known word: cloze") << "known" << "" << "" << 0 << false << "wpCmsZ" << true;
        QTest::addRow("solid phrase: listen first") << "solid" << "phrase" << "" << 0 << false << "WpcmsL" << true;
        QTest::addRow("solid phrase, one click") << "solid" << "phrase" << "" << 1 << false << "WPcmsL" << true;
        // The clicks bring back pinyin, then the context, and listening ends once the context
        // shows.
        QTest::addRow("solid phrase, two clicks ends listening") << "solid" << "phrase" << "" << 2 << false << "WPCms" << true;
        QTest::addRow("known structure: listen first") << "known" << "structure" << "" << 0 << false << "WpcmsL" << true;
        QTest::addRow("solid phrase revealed") << "solid" << "phrase" << "" << 0 << true << "WPCMS" << false;
        QTest::addRow("tips off") << "solid" << "" << "t" << 0 << false << "WPCMS" << false;
        QTest::addRow("tips off, clicks change nothing") << "solid" << "" << "t" << 3 << false << "WPCMS" << false;
        // An option switched off hides its part even on a new word, and the card then offers to
        // show all.
        QTest::addRow("context off") << "new" << "" << "c" << 0 << false << "WPcMS" << true;
        QTest::addRow("context off, one click") << "new" << "" << "c" << 1 << false << "WPCMS" << true;
        // The single click goes to the word, the first hidden part in order, so the meaning stays
        // hidden.
        QTest::addRow("word and meaning off") << "fragile" << "" << "wm" << 1 << false << "WPCmS" << true;
        QTest::addRow("all off revealed") << "new" << "" << "wpcms" << 0 << true << "WPCMS" << false;
    }
    void flags()
    {
        QFETCH(QString, level);
        QFETCH(QString, kind);
        QFETCH(QString, off);
        QFETCH(int, step);
        QFETCH(bool, revealed);
        QFETCH(QString, flags);
        QFETCH(bool, showAll);
        TestPlatform p;
        p.install();
        ReviewSettings s;
        s.showWord = !off.contains(u'w');
        s.showPinyin = !off.contains(u'p');
        s.showContext = !off.contains(u'c');
        s.showMeaning = !off.contains(u'm');
        s.showSentence = !off.contains(u's');
        s.autoTips = !off.contains(u't');
        const SavedWord w = at(level, kind);
        QCOMPARE(code(CardReveal::flags(w, s, step, revealed)), flags);
        // The step is not passed: the offer stays after three clicks have uncovered everything,
        // and goes only when the card is revealed or nothing was hidden to begin with.
        QCOMPARE(CardReveal::offersShowAll(w, s, revealed), showAll);
    }

    void tips_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<bool>("cloze");
        QTest::addColumn<bool>("listen");
        QTest::addRow("new") << "new" << "" << false << false << false;
        QTest::addRow("fragile") << "fragile" << "" << false << false << false;
        // The colours in the row names stand for levels: orange is learning, yellow coming, green
        // solid and blue known.
        QTest::addRow("orange hides") << "learning" << "" << true << false << false;
        QTest::addRow("yellow hides") << "coming" << "" << true << false << false;
        QTest::addRow("green word: cloze") << "solid" << "" << true << true << false;
        QTest::addRow("blue word: cloze") << "known" << "" << true << true << false;
        QTest::addRow("green phrase: listen first") << "solid" << "phrase" << true << false << true;
        QTest::addRow("blue structure: listen first") << "known" << "structure" << true << false << true;
    }
    void tips()
    {
        QFETCH(QString, level);
        QFETCH(QString, kind);
        QFETCH(bool, hide);
        QFETCH(bool, cloze);
        QFETCH(bool, listen);
        TestPlatform p;
        p.install();
        const CardReveal::Tips t = CardReveal::tips(at(level, kind), true, false);
        QCOMPARE(t.hide, hide);
        QCOMPARE(t.cloze, cloze);
        QCOMPARE(t.listenFirst, listen);
        // Either a false second argument or a true third one gives empty tips, whatever the level
        // and kind.
        QCOMPARE(CardReveal::tips(at(level, kind), false, false), CardReveal::Tips{});
        QCOMPARE(CardReveal::tips(at(level, kind), true, true), CardReveal::Tips{});
    }
};

// Only plain values are compared, so no GUI application is needed.
QTEST_GUILESS_MAIN(CardRevealTest)
#include "tst_cardreveal.moc"
