/*
 * Feeds fixed reply lines to the SentenceReply functions and compares what they return, with no
 * model or panel involved. Most tests are tables: a `_data` function fills the rows and the
 * function of the same name runs once for each of them. The samples mix French labels, Chinese
 * text, bold marks and full-width signs, because one parser has to accept them all. The later
 * tests cover whole answers, then failure texts and page titles.
 */
#include "sentencereply.h"
#include "testplatform.h"

#include <QTest>

// Reading the AI's replies about a sentence: language lines, the key
// expression, the pieces, what the translation tab shows, the break-down's
// sections, the correction, failure texts and encyclopedia titles.
class SentenceReplyTest : public QObject
{
    Q_OBJECT
    TestPlatform m_platform;

private slots:
    // Runs once, before the first test function, so the platform is in place for all the rows.
    void initTestCase() { m_platform.install(); }

    void languageCode_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("code");
        QTest::addRow("French") << "Français : Il pleut." << "fr";
        QTest::addRow("English in bold") << "**Anglais** : It **rains**." << "en";
        QTest::addRow("Chinese name, full-width colon") << "英文：It rains." << "en";
        QTest::addRow("Taiwan in brackets") << "Chinois (Taïwan) : 下雨了。" << "zh";
        // A language word further along in the label doesn't count: "Nuance anglaise" gives no
        // code, although "Anglais" on its own gives "en".
        QTest::addRow("nuance naming a language") << "Nuance anglaise : …" << "";
        QTest::addRow("no colon") << "Anglais It rains" << "";
        QTest::addRow("Polish") << "polonais : Pada." << "pl";
    }
    void languageCode()
    {
        QFETCH(QString, line);
        QFETCH(QString, code);
        // A line with no language returns no value, which value_or turns into an empty string;
        // that is why such rows expect "".
        QCOMPARE(SentenceReply::languageCode(line).value_or(QString()), code);
    }

    void translationLineText()
    {
        // The text after the colon is trimmed at both ends, here of two spaces before and a space
        // and a tab after. A line without a colon comes back whole.
        QCOMPARE(SentenceReply::translationLineText(QStringLiteral("Anglais :  It rains. \t")),
                 QStringLiteral("It rains."));
        QCOMPARE(SentenceReply::translationLineText(QStringLiteral("sans colon")), QStringLiteral("sans colon"));
    }

    void expressionLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("meaning");
        QTest::addRow("plain") << "Expression : 一石二鸟 = faire d'une pierre deux coups" << "" << "一石二鸟"
                               << "faire d'une pierre deux coups";
        QTest::addRow("full-width sign") << "Expression：一石二鸟＝deux coups" << "" << "一石二鸟" << "deux coups";
        QTest::addRow("no sign") << "Expression：一石二鸟" << "" << "一石二鸟" << "";
        // The ellipsis is filled in from the full line: "take it …" found in "Just take it easy,
        // man." becomes "take it easy", stopping before the comma.
        QTest::addRow("completed") << "Expression : take it … = calme-toi" << "Just take it easy, man."
                                   << "take it easy" << "calme-toi";
        // With "extraordinarily easy" in that place the completion would be too long, so the term
        // keeps its ellipsis.
        QTest::addRow("too long to complete") << "Expression : take it … = calme-toi"
                                              << "Just take it extraordinarily easy, man." << "take it …"
                                              << "calme-toi";
        // The comma follows "take it" directly in the full line, so there is nothing to fill in
        // and the term stays as written.
        QTest::addRow("mark right after") << "Expression : take it… = x" << "take it, man" << "take it…" << "x";
        QTest::addRow("ellipsis in the middle") << "Expression : 把…放 = mettre" << "把书放在桌上" << "把…放"
                                                << "mettre";
        QTest::addRow("not in the text") << "Expression : go on… = continue" << "Il pleut." << "go on…"
                                         << "continue";
        // Only the first equals sign separates term from meaning; the second one belongs to the
        // meaning, "b = c".
        QTest::addRow("later signs stay") << "Expression : a = b = c" << "" << "a" << "b = c";
    }
    void expressionLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, full);
        QFETCH(QString, term);
        QFETCH(QString, meaning);
        const SentenceReply::Expression e = SentenceReply::splitExpression(line, full);
        QCOMPARE(e.term, term);
        QCOMPARE(e.meaning, meaning);
    }

    void keyExpression()
    {
        // The expression line has a bold label and a stray equals sign before its term; both are
        // passed over, and the term is "il pleut".
        const QString reply = QStringLiteral("anglais : It **rains**.\n**Expression** : = il pleut = it rains\n");
        // Eight characters, counted after trimming, are short enough to be the key expression
        // themselves, even when a reply is at hand. Nine characters take the term from the reply,
        // and fall back on the text itself when there is no reply.
        QCOMPARE(SentenceReply::keyExpression(QStringLiteral(" 12345678 "), reply), QStringLiteral("12345678"));
        QCOMPARE(SentenceReply::keyExpression(QStringLiteral("123456789"), reply), QStringLiteral("il pleut"));
        QCOMPARE(SentenceReply::keyExpression(QStringLiteral("123456789"), std::nullopt), QStringLiteral("123456789"));
    }

    void partsLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("pieces");
        QTest::addRow("two pieces") << "Morceaux : 一石 = une pierre · 二鸟 = deux oiseaux"
                                    << QStringList{"一石", "une pierre", "二鸟", "deux oiseaux"};
        // Four separators are accepted between pieces: the middle dot, the bullet, the semicolon
        // and its full-width form.
        QTest::addRow("other separators") << "Morceaux : a = b • c = d ; e = f；g = h"
                                          << QStringList{"a", "b", "c", "d", "e", "f", "g", "h"};
        // A piece needs both a term and a meaning. "= deux", "trois", the empty piece between the
        // two dots and "cinq =" drop out, which leaves "quatre = 4" without its bold marks.
        QTest::addRow("bad pieces dropped") << "Morceaux : = deux · trois · **quatre** = 4 ·· cinq ="
                                            << QStringList{"quatre", "4"};
    }
    void partsLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, pieces);
        // Terms and meanings alternate in one flat list, so a missing or swapped half shows up in
        // the comparison.
        QStringList got;
        for (const SentenceReply::Piece &p : SentenceReply::pieces(line))
            got << p.term << p.meaning;
        QCOMPARE(got, pieces);
    }

    void replyFilter_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("kept");
        QTest::addRow("language line") << "Anglais : It rains." << true;
        // A reply that merely copies the bracketed pattern of the requested format is dropped.
        QTest::addRow("placeholder") << "Expression : [expression] = [sens]" << false;
        QTest::addRow("ellipsis only") << "Expression : … = something" << false;
        QTest::addRow("three dots") << "Expression : ... = something" << false;
        // The term needs at least two characters: 雨 is dropped, while 下雨 in the next row is kept.
        QTest::addRow("one character") << "Expression : 雨 = pluie" << false;
        QTest::addRow("two characters") << "Expression : 下雨 = pleuvoir" << true;
        QTest::addRow("terms line") << "Termes : Pleut = Rain" << false;
        QTest::addRow("terms in English") << "TERMS: x = y" << false;
        QTest::addRow("fragment") << "⚠︎ Fait partie de : 小家子氣" << true;
        QTest::addRow("error") << "⚠️ Pas de réseau." << true;
    }
    void replyFilter()
    {
        QFETCH(QString, line);
        QFETCH(bool, kept);
        QCOMPARE(SentenceReply::keepReplyLine(line), kept);
    }

    void breakdownSections()
    {
        // One line or more for each case: a note, a structure, a good expression and a placeholder
        // one, a line of three stars, a title without its colon, a terms line and a repeated
        // bullet.
        const QString answer = QStringLiteral(
            "🤔 识户 n'est pas un mot\nGrammaire : le point\n**Structure** : 主语 + 谓语\n  ***  \n* *\n"
            "• 下雨 = pleuvoir · verbe\nExpression : [x] = y\nExpression : 下雨了 = il pleut\n"
            "Structure - pas un titre\nTermes : a = b\n• 下雨 = pleuvoir · verbe");
        const SentenceReply::Breakdown b = SentenceReply::sortBreakdown(answer);
        QCOMPARE(b.notes, QStringList{QStringLiteral("🤔 识户 n'est pas un mot")});
        QCOMPARE(b.structures, QStringList{QStringLiteral("**Structure** : 主语 + 谓语")});
        QCOMPARE(b.expressions, QStringList{QStringLiteral("Expression : 下雨了 = il pleut")});
        // What fits no section stays here in its order. The placeholder expression and the title
        // with a dash instead of a colon land here, and the repeated bullet stays twice. The "***"
        // line and the terms line appear in no section at all.
        QCOMPARE(b.rest, (QStringList{"Grammaire : le point", "* *", "• 下雨 = pleuvoir · verbe",
                                      "Expression : [x] = y", "Structure - pas un titre",
                                      "• 下雨 = pleuvoir · verbe"}));
        QCOMPARE(SentenceReply::structureValue(b.structures.first()), QStringLiteral("主语 + 谓语"));
    }

    void correctionSplit()
    {
        const SentenceReply::Correction c =
            SentenceReply::splitCorrection(QStringLiteral("Il pleut. ✓\n\n \t\nRien.\nVraiment.\r"));
        // The first line is the sentence, with its check mark still on it. The blank lines after
        // it are skipped, and the remainder is the point, its inner line break and final carriage
        // return kept.
        QCOMPARE(*c.sentence, QStringLiteral("Il pleut. ✓"));
        QCOMPARE(*c.point, QStringLiteral("Rien.\nVraiment.\r"));
        // Blank lines alone give no sentence, and a single line gives a sentence without a point.
        QVERIFY(!SentenceReply::splitCorrection(QStringLiteral("\n \n")).sentence);
        QVERIFY(!SentenceReply::splitCorrection(QStringLiteral("Une ligne")).point);
    }

    void failureTexts()
    {
        QVERIFY(SentenceReply::isFailureText(QStringLiteral("⚠️ Clé refusée")));
        QVERIFY(SentenceReply::isFailureText(QStringLiteral("⏸ En pause")));
        // Some failures carry no warning sign and are recognised by their wording.
        QVERIFY(SentenceReply::isFailureText(QStringLiteral("L'IA n'a pas pu répondre.")));
        QVERIFY(SentenceReply::isFailureText(QStringLiteral(
            "Le modèle local n'est pas disponible sur cet ordinateur : choisis Claude ou DeepSeek dans Réglages → IA.")));
        QVERIFY(!SentenceReply::isFailureText(QStringLiteral("anglais : It rains.")));
    }

    void titlesStayOneSegment_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("segment");
        // An unescaped slash would split the title into two path segments, and the question mark
        // and hash of the next row would end the path.
        QTest::addRow("slash") << "AC/DC" << "AC%2FDC";
        QTest::addRow("query and fragment") << "Qui?#x" << "Qui%3F%23x";
        // Ordinary percent-encoding leaves dots alone, but a segment of two dots means the parent
        // folder in a URL, so this title needs its dots encoded as well.
        QTest::addRow("dot segment") << ".." << "%2E%2E";
        QTest::addRow("percent") << "100%" << "100%25";
        QTest::addRow("Chinese") << "北京" << "%E5%8C%97%E4%BA%AC";
    }
    void titlesStayOneSegment()
    {
        QFETCH(QString, title);
        QFETCH(QString, segment);
        QCOMPARE(SentenceReply::pageTitleSegment(title), segment);
    }
};

QTEST_GUILESS_MAIN(SentenceReplyTest)
#include "tst_sentencereply.moc"
