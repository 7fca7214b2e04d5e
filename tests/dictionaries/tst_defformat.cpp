/*
 * Pins down how the raw text of a dictionary entry becomes a header, a list of senses and a short
 * selection of them. Most slots come in pairs: Qt Test runs the _data slot first to fill a table,
 * then the slot of the same name once per row. The parse rows check the whole path from text and
 * headword to a ParsedDef, while the rows for headline, labelEnd, completeForm, splitHead and
 * isNoise check single rules that also show up in the parse results. The essentials and clean rows
 * cover what is kept of the senses afterwards. The last two slots check the word tables and their
 * order, on which finding the longest label depends.
 */
#include "defformat.h"

#include <QTest>

class DefFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void splitHead_data();
    void splitHead();
    void isNoise_data();
    void isNoise();
    void headline_data();
    void headline();
    void labelEnd_data();
    void labelEnd();
    void completeForm_data();
    void completeForm();
    void essentials_data();
    void essentials();
    void clean_data();
    void clean();
    void tables();
    void sortByLength();
};

// Expected senses are compared character by character, so blanks, line breaks and bracketed labels
// in them matter. A label in brackets marks only the first sense of its group.
void DefFormatTest::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("senses");

    // The word "noun" stands at the end of the second item but belongs to the next one, so it is
    // taken off there and put before "an act of running." The sense after that carries no label.
    QTest::addRow("English numbered senses, label carried, tail cut")
        << u"run | rʌn | verb 1 move at a speed faster than a walk. 2 manage or be in charge of. noun 1 an act of "
           "running. 2 a journey. PHRASES run wild grow unchecked."_qs
        << "run" << u"| rʌn | verb"_qs
        << QStringList{"move at a speed faster than a walk.", "manage or be in charge of.", "[noun] an act of running.",
                       "a journey."};
    // Numbering starts again at 1 after "II.", and the new run continues the same list without a
    // label, since no part of speech stands between.
    QTest::addRow("French second form, Roman numerals vanish")
        << u"beau, belle adj. I. 1. Qui fait éprouver une émotion esthétique. 2. Qui a de la noblesse. II. 1. "
           "Agréable à voir."_qs
        << "beau" << u"beau, belle · adj."_qs
        << QStringList{u"Qui fait éprouver une émotion esthétique."_qs, "Qui a de la noblesse.",
                       u"Agréable à voir."_qs};
    // A number that opens a line counts even without a full stop before it. A bullet inside a
    // numbered sense stays in that sense, on a line of its own.
    QTest::addRow("numbers beginning lines, no stop before them")
        << u"water\nnoun\n1. binary compound\nsynonyms: H2O\n2. the part of the earth • \"an example\"\nverb\n1. supply "
           "with water"_qs
        << "water" << "noun"
        << QStringList{"binary compound", u"the part of the earth\n• \"an example\""_qs, "[verb] supply with water"};
    QTest::addRow("a number inside a line is still judged by what stands before it")
        << u"water noun\n1. as in page 3 of the book\n2. a lake"_qs << "water" << "noun"
        << QStringList{"as in page 3 of the book", "a lake"};
    // Here the bullets part the senses, because no numbers do. Compare the row above with numbers,
    // where a bullet stays inside its sense.
    QTest::addRow("bullets without numbers")
        << u"hello exclamation used as a greeting • used to attract attention • expressing surprise"_qs << "hello"
        << "exclamation" << QStringList{"used as a greeting", "used to attract attention", "expressing surprise"};
    // A system dictionary's entry as the bubble reads it from its rendering:
    // the word lists under a sense are no part of its text.
    QTest::addRow("word list line left out")
        << u"ft\nnoun\na linear unit of length equal to 12 inches or a third of a yard\n\"he is six feet "
           "tall\"\nsynonyms: foot, ft"_qs
        << "ft" << "noun" << QStringList{u"a linear unit of length equal to 12 inches or a third of a yard \"he is six feet tall\""_qs};
    QTest::addRow("word list lines of several senses left out")
        << u"quickly\nadverb\nwith rapid movements\nsynonyms: quickly, rapidly\nantonyms: slow, slowly\n"
           "without taking pains\nsee also: cursorily"_qs
        << "quickly" << "adverb" << QStringList{"with rapid movements without taking pains"};
    // Only a line that begins with the list's name is left out; this one begins with "note:", so
    // it stays and its line break becomes a blank.
    QTest::addRow("a colon inside a line is kept")
        << "word noun a kind of thing\nnote: synonyms: none" << "word" << "noun"
        << QStringList{"a kind of thing note: synonyms: none"};
    QTest::addRow("a lone number other than 1 is no sense")
        << "page 3 of the book" << "page" << "" << QStringList{"3 of the book"};
    // The first ORIGIN stands at index 5, too early to cut. The second stands at index 29 and is
    // kept as well, so an early marker shields a later one.
    QTest::addRow("marker in the first 20 characters does not cut")
        << "word ORIGIN from a b c d e f ORIGIN z" << "word" << ""
        << QStringList{"ORIGIN from a b c d e f ORIGIN z"};
    // The only marker stands at index 31, so the text ends before it.
    QTest::addRow("marker after 21 characters cuts")
        << "word noun a thing of some kind ORIGIN z" << "word" << "noun" << QStringList{"a thing of some kind"};
    // The 1 right after the headword counts. The 3 after "page" would be next in order but is
    // refused for the word before it; the 3 after a full stop is taken.
    QTest::addRow("number after a word is no boundary")
        << "walk 1 move on foot. 2 see page 3 of it. 3 go along." << "walk" << ""
        << QStringList{"move on foot.", "see page 3 of it.", "go along."};
    // A number has to follow its predecessor: 4 after 2 stays in the text of the second sense.
    QTest::addRow("numbers 1 2 4: only 1 and 2")
        << "x 1 one. 2 two. 4 four." << "x" << "" << QStringList{"one.", "two. 4 four."};
    // Going back to 1 is the one step allowed out of order, as entries number each part of speech
    // anew.
    QTest::addRow("numbers 1 2 1 2: all four")
        << "x 1 one. 2 two. 1 three. 2 four." << "x" << "" << QStringList{"one.", "two.", "three.", "four."};
    // Without a 1 no run begins, so the 3 is refused too and the text stays one sense with its
    // numbers.
    QTest::addRow("a first number 2 is never accepted")
        << "x 2 two. 3 three." << "x" << "" << QStringList{"2 two. 3 three."};
    // Nothing follows the label, so headline gives nothing for this text, as its own table shows.
    // Only the headword is dropped and the label is left as the sense.
    QTest::addRow("headline not recognised: word dropped")
        << "grand adj." << "grand" << "" << QStringList{"adj."};
    // The result is one empty sense, not an empty list.
    QTest::addRow("text that is only the word") << "grand" << "grand" << "" << QStringList{""};
    // No label follows, so there is no header, yet the second form must not be left at the start
    // of the sense.
    QTest::addRow("comma ending dropped with the word")
        << "vif, vive qui a de la vie" << "vif" << "" << QStringList{"qui a de la vie"};
    // The second item is nothing but "noun": it disappears, and the label moves on to "thing."
    QTest::addRow("part-of-speech item dropped, its label reaches the next")
        << "x 1 one. 2 noun 1 thing." << "x" << "" << QStringList{"one.", "[noun] thing."};
    // Unlike the row above, the label-only item has already received a label from the sense before
    // it. It therefore stays as "[verb] " with a trailing blank, and its own label still reaches
    // the third sense.
    QTest::addRow("carried label into a label-only item")
        << "x 1 go. verb 2 verb 1 thing." << "x" << "" << QStringList{"go.", "[verb] ", "[verb] thing."};
    QTest::addRow("line breaks before sub-sense signs")
        << "x 1 first • sub ▸ deeper ▶ see. 2 second." << "x" << ""
        << QStringList{u"first\n• sub\n▸ deeper\n▶ see."_qs, "second."};
    // Text between the label and the number 1 becomes a sense of its own, ahead of the numbered
    // one.
    QTest::addRow("unnumbered first sense between label and number")
        << "hello exclamation used as a greeting or to begin a phone conversation. 1 second sense." << "hello"
        << "exclamation" << QStringList{"used as a greeting or to begin a phone conversation.", "second sense."};
    // The item with the stress mark is dropped only after the numbers are read, so the 3 still
    // follows a 2.
    QTest::addRow("noise item dropped")
        << u"x 1 first. 2 ˈɡəʊ. 3 third."_qs << "x" << "" << QStringList{"first.", "third."};
    QTest::addRow("newlines read as blanks") << "hello\nexclamation\nused as a greeting • hi" << "hello"
                                             << "exclamation" << QStringList{"used as a greeting", "hi"};
}

void DefFormatTest::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, header);
    QFETCH(QStringList, senses);
    const ParsedDef got = DefFormat::parse(text, word);
    QCOMPARE(got.header, header);
    QCOMPARE(got.senses, senses);
}

// Rows for text that holds a header and an unnumbered first sense together. An empty header stands
// for no result at all.
void DefFormatTest::splitHead_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("header"); // empty: nothing
    QTest::addColumn<QString>("first");

    QTest::addRow("long first sense") << "hello exclamation used as a greeting or to begin a phone conversation"
                                      << "hello exclamation" << "used as a greeting or to begin a phone conversation";
    // A part-of-speech word is there, but "informal greeting" is too little text to count as a
    // sense.
    QTest::addRow("too short") << "hello exclamation informal greeting" << "" << "";
    QTest::addRow("no part-of-speech word") << "hello there used as a greeting or to begin a call" << "" << "";
    // The bracketed forms belong to neither half of the result.
    QTest::addRow("parenthesis skipped")
        << "run verb (ran, running) move at a speed faster than a walk" << "run verb"
        << "move at a speed faster than a walk";
    // The text is cut at the bar, and the word just before the bar goes with it: "noun" there is
    // not part of this sense.
    QTest::addRow("bar cuts the last word")
        << "run verb move at a speed faster than a walk noun | rʌn |" << "run verb"
        << "move at a speed faster than a walk";
    // Long enough, but a label at its end rules the whole text out.
    QTest::addRow("ends with a label") << "run verb move at a speed faster than a walking adj." << "" << "";
    // Length alone does not make a sense; one unbroken run of letters is refused.
    QTest::addRow("no space in the rest") << "x noun aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" << "" << "";
}

void DefFormatTest::splitHead()
{
    QFETCH(QString, head);
    QFETCH(QString, header);
    QFETCH(QString, first);
    const auto got = DefFormat::splitHead(head);
    // This comparison must come first. It leaves the slot when the two disagree, and reading an
    // empty optional below would be undefined.
    QCOMPARE(got.has_value(), !header.isEmpty());
    if (got) {
        QCOMPARE(got->first, header);
        QCOMPARE(got->second, first);
    }
}

void DefFormatTest::isNoise_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("noise");

    // Blanks and line breaks alone count as empty.
    QTest::addRow("empty") << " \n " << true;
    QTest::addRow("pronunciation bar") << "|rʌn|" << true;
    QTest::addRow("stress mark") << u"ˈrʌn"_qs << true;
    QTest::addRow("slash") << "/rʌn/" << true;
    QTest::addRow("plain sense") << "move fast" << false;
    QTest::addRow("headword and pronunciation") << u"run | rʌn |"_qs << true;
    // A bar makes noise only of an item with a short head before it; a long head is taken as real
    // text.
    QTest::addRow("long head before the bar") << "a rather long head text here | x" << false;
    // This row and the next fix the limit: after a short head, four words behind the bar are a
    // sense, three are still noise.
    QTest::addRow("four words after a bar") << u"run | to move very fast"_qs << false;
    QTest::addRow("three words after a bar") << u"run | to move fast"_qs << true;
}

void DefFormatTest::isNoise()
{
    QFETCH(QString, item);
    QFETCH(bool, noise);
    QCOMPARE(DefFormat::isNoise(item), noise);
}

// The prefix is the header to show, with the forms, a middle dot and the label; the rest is what
// remains to be read as senses.
void DefFormatTest::headline_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("prefix"); // empty: nothing
    QTest::addColumn<QString>("rest");

    // The reader met "heureuse" but the entry opens with "heureux". The header starts from the
    // entry's own form and completes "euse" against it.
    QTest::addRow("token shares three letters")
        << u"heureux, euse adj. Qui jouit du bonheur."_qs << "heureuse" << u"heureux, heureuse · adj."_qs
        << "Qui jouit du bonheur.";
    QTest::addRow("ending e") << u"grand, e adj. Qui est de taille élevée."_qs << "grand" << u"grand, grande · adj."_qs
                              << u"Qui est de taille élevée."_qs;
    QTest::addRow("complete second form") << "beau, belle adj. Joli." << "beau" << u"beau, belle · adj."_qs << "Joli.";
    QTest::addRow("chain of labels with a connector")
        << u"bon, bonne adj. et nom masculin Qui a les qualités utiles."_qs << "bon"
        << u"bon, bonne · adj. et nom masculin"_qs << u"Qui a les qualités utiles."_qs;
    // A second form has a length limit: "belle" and "trice" with five letters pass, "grandeur"
    // with eight does not, although a label follows.
    QTest::addRow("suffix too long") << "grand, grandeur adj. x" << "grand" << "" << "";
    // A capital after the comma marks another word, not an ending of the headword.
    QTest::addRow("capital suffix") << "Paris, France adj. x" << "Paris" << "" << "";
    // The number 1 stays in the rest, since parting the senses is a later step.
    QTest::addRow("pronunciation between bars kept")
        << u"run | rʌn | verb 1 move fast"_qs << "run" << u"| rʌn | verb"_qs << "1 move fast";
    QTest::addRow("digit after the word: token") << "run2 verb x" << "run" << "verb" << "x";
    // The label must follow the token directly; one word between them is enough to give nothing.
    QTest::addRow("no label after the token") << "run2 fast verb x" << "run" << "" << "";
    QTest::addRow("nothing after the label") << "grand adj." << "grand" << "" << "";
    // A single letter is too weak a match for a longer word that happens to begin with it.
    QTest::addRow("one-character token") << "x, verb y" << "xylophone" << "" << "";
    QTest::addRow("word with a space") << "ice-cream noun x" << "ice cream" << "" << "";
    QTest::addRow("empty word") << "run verb x" << "" << "" << "";
    QTest::addRow("superscript homograph number") << u"run² verb go fast"_qs << "run" << "verb" << "go fast";
    // The ending replaces "teur", giving "ac" + "trice", the same result as in the completeForm
    // table.
    QTest::addRow("agent noun ending") << "acteur, trice n. m. Personne qui joue." << "acteur"
                                       << u"acteur, actrice · n. m."_qs << "Personne qui joue.";
}

void DefFormatTest::headline()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, prefix);
    QFETCH(QString, rest);
    const auto got = DefFormat::headline(text, word);
    QCOMPARE(got.has_value(), !prefix.isEmpty());
    if (got) {
        QCOMPARE(got->first, prefix);
        QCOMPARE(got->second, rest);
    }
}

// Start and end are positions in the text, the end being one past the last character of the label.
void DefFormatTest::labelEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end"); // -1: nothing

    QTest::addRow("longest label fits") << "n. m. Qui ..." << 0 << 5;
    // "nom" is a label, but the letter after it shows that it is only the beginning of a longer
    // word.
    QTest::addRow("label followed by a letter") << "nominal ..." << 0 << -1;
    // The chain runs through the connector to the second label: 4 for "adj.", 4 for " et ", 12 for
    // "nom masculin", 20 in total.
    QTest::addRow("connector not included") << "adj. et nom masculin Qui" << 0 << 20;
    QTest::addRow("longer label before its prefix") << "verbe transitif x" << 0 << 15;
    // A comma is taken only when another label follows it. Here the end stays at 4, while "noun,
    // verb" below reaches 10.
    QTest::addRow("any case") << "Noun, x" << 0 << 4;
    // A start equal to the length of the text is allowed and finds nothing.
    QTest::addRow("start at the end") << "noun" << 4 << -1;
    QTest::addRow("label at the end") << "x noun" << 2 << 6;
    QTest::addRow("comma-separated chain") << "noun, verb x" << 0 << 10;
}

void DefFormatTest::labelEnd()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    const auto got = DefFormat::labelEnd(text, start);
    // No real end is negative, so -1 can stand for an empty result.
    QCOMPARE(got ? int(*got) : -1, end);
}

void DefFormatTest::completeForm_data()
{
    QTest::addColumn<QString>("headword");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("full"); // empty: nothing

    QTest::addRow("e added") << "grand" << "e" << "grande";
    // The ending is not doubled when the headword already has it.
    QTest::addRow("e already there") << "large" << "e" << "large";
    QTest::addRow("complete word") << "beau" << "belle" << "belle";
    // The last matching place counts: "heur" + "euse". Joining at the first e would give "heuse".
    QTest::addRow("ending replaced") << "heureux" << "euse" << "heureuse";
    // Only the t is shared here, yet the form is completed, while "eau" with "ex", sharing only
    // the e, gives nothing.
    QTest::addRow("agent noun") << "acteur" << "trice" << "actrice";
    // The headword keeps its own accent, "lég" + "ere"; the suffix is used as written.
    QTest::addRow("accent folded") << u"léger"_qs << "ere" << u"légere"_qs;
    QTest::addRow("only the first letter matches") << "eau" << "ex" << "";
    QTest::addRow("no such letter") << "grand" << "xyz" << "";
    QTest::addRow("empty suffix") << "grand" << "" << "";
    QTest::addRow("one-letter headword") << "a" << "e" << "";
}

void DefFormatTest::completeForm()
{
    QFETCH(QString, headword);
    QFETCH(QString, suffix);
    QFETCH(QString, full);
    const auto got = DefFormat::completeForm(headword, suffix);
    QCOMPARE(got.value_or(QString()), full);
}

void DefFormatTest::essentials_data()
{
    QTest::addColumn<QStringList>("senses");
    QTest::addColumn<QStringList>("expected");

    // The first three senses are taken by place; a later one needs a bracketed label, which "a
    // journey." lacks.
    QTest::addRow("fourth sense opens no group")
        << QStringList{"move at a speed faster than a walk.", "manage or be in charge of.", "[noun] an act of running.",
                       "a journey."}
        << QStringList{"move at a speed faster than a walk.", "manage or be in charge of.",
                       "[noun] an act of running."};
    // Senses 4, 6, 9 and 10 open groups. With the first three, 4, 6 and 9 make six, so 10 is left
    // out although it has a label.
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << ((i == 4 || i == 6 || i == 9 || i == 10) ? QStringLiteral("[verb] s%1").arg(i)
                                                        : QStringLiteral("s%1").arg(i));
    QTest::addRow("group openings up to six items")
        << ten << QStringList{"s1", "s2", "s3", "[verb] s4", "[verb] s6", "[verb] s9"};
    // The pronunciation uses up one of the first three places before it is dropped, so "c" does
    // not move up.
    QTest::addRow("noise first sense makes no room")
        << QStringList{"|rʌn|", "a", "b", "c"} << QStringList{"a", "b"};
    QTest::addRow("item cleaned to nothing dropped") << QStringList{" ; ,", "a"} << QStringList{"a"};
    QTest::addRow("none") << QStringList{} << QStringList{};
}

void DefFormatTest::essentials()
{
    QFETCH(QStringList, senses);
    QFETCH(QStringList, expected);
    // The selection is tested with an empty header, so only the senses can matter to the result.
    QCOMPARE(DefFormat::essentials(ParsedDef{{}, senses}), expected);
}

void DefFormatTest::clean_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");

    QTest::addRow("arrow cut") << u"Personne dont la profession est de jouer un rôle. ➙ comédien, interprète."_qs
                               << u"Personne dont la profession est de jouer un rôle."_qs;
    // Six characters before the colon are too few to stand alone; in the next row sixteen are
    // enough, and the colon goes with the cut.
    QTest::addRow("short text before the colon kept") << "Rapide: qui va vite." << "Rapide: qui va vite.";
    QTest::addRow("colon after enough text") << "Qui va très vite: rapide" << u"Qui va très vite"_qs;
    QTest::addRow("first sentence") << "Move at a speed faster than a walk. Also used of vehicles."
                                    << "Move at a speed faster than a walk.";
    // "Go fast." is too short to stand as the whole sense, so the following sentence is kept with
    // it.
    QTest::addRow("short first sentence kept whole") << "Go fast. Also x." << "Go fast. Also x.";
    // The full stops of "esp." and "e.g." lie inside the brackets and end nothing; with no other
    // stop, the item stays whole.
    QTest::addRow("abbreviations inside brackets do not end it")
        << "[noun] water (esp. cool, fresh water, e.g. drinking water)"
        << "[noun] water (esp. cool, fresh water, e.g. drinking water)";
    QTest::addRow("bracket closed, then a sentence") << "mine (e.g. coal mine). Also a heap of things."
                                                     << "mine (e.g. coal mine).";
    QTest::addRow("an abbreviation outside brackets") << "a distance of approx. three miles. Also x."
                                                      << "a distance of approx. three miles.";
    // What follows decides whether "etc." ends the sentence: a quotation mark does, a lower-case
    // word in the row after this does not.
    QTest::addRow("etc. before a quotation ends it")
        << "which forms rivers, lakes, seas, etc. \"We will drink water.\" --Shak."
        << "which forms rivers, lakes, seas, etc.";
    QTest::addRow("etc. before a lower-case word does not")
        << "rivers, lakes, etc. are fed by rain. Also x." << "rivers, lakes, etc. are fed by rain.";
    QTest::addRow("first line only") << "first line here\nsecond" << "first line here";
    QTest::addRow("ends trimmed") << " ; word, " << "word";
    // The limit is 150 characters of text. The ellipsis comes on top, so a cut item is 151 long.
    QTest::addRow("150 characters kept") << QString(150, u'a') << QString(150, u'a');
    QTest::addRow("151 characters cut") << QString(151, u'a') << QString(150, u'a') + u"…"_qs;
}

void DefFormatTest::clean()
{
    QFETCH(QString, item);
    QFETCH(QString, expected);
    QCOMPARE(DefFormat::clean(item), expected);
}

void DefFormatTest::tables()
{
    // The sizes are fixed on purpose to catch an entry lost or added by accident; a deliberate
    // change to a table must change its number here too.
    QCOMPARE(DefFormat::posWords().size(), 25);
    QCOMPARE(DefFormat::sectionMarkers().size(), 13);
    const QStringList &labels = DefFormat::labels();
    // Read as UTF-8 because the list holds a Chinese label. It also proves that the two long
    // labels compared below are present, so neither indexOf can be -1 and pass by mistake.
    for (const char *l : {"adj.", "adv.", "n.m.", "nom masculin", "verbe transitif", "masc. noun", "n. m.", "v. pron.",
                          "noun", "名词"})
        QVERIFY2(labels.contains(QString::fromUtf8(l)), l);
    QVERIFY(!labels.contains(u"object]"_qs));
    // A set drops repeats, so the sizes agree only if no label is listed twice.
    QCOMPARE(labels.size(), QSet<QString>(labels.begin(), labels.end()).size());
    // A longer label must come before the shorter one it begins with, or a search in list order
    // would stop at "verbe" and leave "transitif" in the text.
    QVERIFY(labels.indexOf(u"verbe transitif"_qs) < labels.indexOf(u"verbe"_qs));
    QVERIFY(labels.indexOf(u"nom masculin"_qs) < labels.indexOf(u"nom"_qs));
}

void DefFormatTest::sortByLength()
{
    QStringList list{"ab", "abcd", "cd", "é", "abc"};
    sortByLengthDescending(list);
    // "ab" and "cd" are equally long and must keep their given order. The outer parentheses stop
    // the macro from taking the commas in the braces as its own.
    QCOMPARE(list, (QStringList{"abcd", "abc", "ab", "cd", u"é"_qs}));
}

QTEST_GUILESS_MAIN(DefFormatTest)
#include "tst_defformat.moc"
