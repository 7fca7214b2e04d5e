/*
 * Exercises the life of a term in a work's glossary: translations are set, refused, forgotten, or
 * learned from the "Termes" line of an answer. Tests build a ContextFixture, take a context from
 * make(), act on it, then read back glossary(), extra() and officialTerm(). The glossary holds the
 * official translation of a term, while extra() holds the versions met, the refused ones and the
 * marks of chosen terms. The current work matters: learnTerms() and officialTerm() take no work
 * and rely on setWork(), whereas the setting, refusing and forgetting calls name theirs. TermIndex
 * is reached through static calls, so a test sees there the effect of what it did on the context.
 */
#include "contextfixture.h"
#include "termindex.h"

#include <QTest>

namespace {
const QString kWork = QStringLiteral("Frieren");
// Longer than one Han character, since the term index leaves single characters out and
// operations() checks that this term is indexed.
const QString kTerm = QStringLiteral("芙莉莲");
} // namespace

// The operations on a work's terms, and learning them from AI answers.
class TermGlossaryTest : public QObject
{
    Q_OBJECT

private slots:
    // Steps: "set:X", "refuse:X", "forget", "learn:answer"; the result is
    // the official translation, the versions met and the refused ones.
    void operations_data()
    {
        // The part before the first colon picks the operation, the rest is its argument.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("official");
        QTest::addColumn<QStringList>("variants");
        QTest::addColumn<QStringList>("banned");
        QTest::addColumn<bool>("workKept");
        // The last translation set is the official one, and the variants keep the order in which
        // they were met.
        QTest::addRow("set X then Y") << QStringList{"set:X", "set:Y"} << "Y" << QStringList{"X", "Y"}
                                      << QStringList() << true;
        // A repeated translation must not appear twice among the variants.
        QTest::addRow("set the official one again") << QStringList{"set:X", "set:X"} << "X" << QStringList{"X"}
                                                    << QStringList() << true;
        QTest::addRow("blank translation changes nothing") << QStringList{"set:X", "set:  "} << "X"
                                                           << QStringList{"X"} << QStringList() << true;
        // Refusing Y moves it from the variants to the banned list, and the remaining X takes its
        // place as official.
        QTest::addRow("refuse the official one, others left")
            << QStringList{"set:X", "set:Y", "refuse:Y"} << "X" << QStringList{"X"} << QStringList{"Y"} << true;
        // X was not official, so Y keeps its place and X only changes lists.
        QTest::addRow("refuse a variant only") << QStringList{"set:X", "set:Y", "refuse:X"} << "Y"
                                               << QStringList{"Y"} << QStringList{"X"} << true;
        // With no variant left the term goes, and the work goes with its last term instead of
        // staying as an empty entry.
        QTest::addRow("refuse the only one") << QStringList{"set:X", "refuse:X"} << QString() << QStringList()
                                             << QStringList{"X"} << false;
        // The ban covers the older X too, and the official Y comes first in the list.
        QTest::addRow("forget bans every version") << QStringList{"set:X", "set:Y", "forget"} << QString()
                                                   << QStringList() << QStringList{"Y", "X"} << false;
        // A translation set by hand overrides an earlier refusal: Y leaves the banned list and
        // joins the variants again, after X.
        QTest::addRow("choosing a refused one un-refuses it")
            << QStringList{"set:X", "set:Y", "refuse:Y", "set:Y"} << "Y" << QStringList{"X", "Y"} << QStringList()
            << true;
        // Forgetting bans X, so the first answer brings nothing back. Z was never refused and
        // becomes official, while X stays banned.
        QTest::addRow("learned after forgetting: only a new one")
            << QStringList{"set:X", "forget", "learn:Termes : 芙莉莲 = X", "learn:Termes : 芙莉莲 = Z"} << "Z"
            << QStringList{"Z"} << QStringList{"X"} << true;
        // An answer can add Z to the variants, but X was there first and stays official.
        QTest::addRow("learning never replaces the official one")
            << QStringList{"set:X", "learn:Termes : 芙莉莲 = Z"} << "X" << QStringList{"X", "Z"} << QStringList()
            << true;
    }
    void operations()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, official);
        QFETCH(QStringList, variants);
        QFETCH(QStringList, banned);
        QFETCH(bool, workKept);
        ContextFixture f;
        auto ctx = f.make();
        // Needed for the "learn" steps and for officialTerm() below, which work on the current
        // work.
        ctx->setWork(kWork);
        for (const QString &step : steps) {
            // Cuts at the first colon only, so "learn:Termes : 芙莉莲 = X" yields "Termes : 芙莉莲 = X"
            // with its own colon intact. "forget" has no colon and yields an empty argument.
            const QString arg = step.section(u':', 1);
            if (step.startsWith(u"set:"))
                ctx->setTermTranslation(kTerm, arg, kWork);
            else if (step.startsWith(u"refuse:"))
                ctx->refuseVariant(kTerm, arg, kWork);
            else if (step == u"forget")
                ctx->forgetTerm(kTerm, kWork);
            else if (step.startsWith(u"learn:"))
                ctx->learnTerms(arg, QString());
        }
        // A term without official translation compares as an empty string, which is how the rows
        // write it.
        QCOMPARE(ctx->officialTerm(kTerm).value_or(QString()), official);
        // value() gives an empty list for a work or term that is absent, so the rows need not tell
        // absent from empty.
        QCOMPARE(ctx->extra().variants.value(kWork).value(kTerm), variants);
        QCOMPARE(ctx->extra().banned.value(kWork).value(kTerm), banned);
        QCOMPARE(ctx->glossary().contains(kWork), workKept);
        // What is in memory is what the files hold.
        auto again = f.make();
        // The second context comes from the same fixture and took no part in the steps, so a
        // change that was not saved shows up here as a difference.
        QCOMPARE(again->glossary(), ctx->glossary());
        QCOMPARE(again->extra(), ctx->extra());
        // The term index follows the glossary.
        QCOMPARE(TermIndex::contains(kTerm), !official.isEmpty());
    }

    // A chosen mark left behind would outlive its term. No setWork() is needed, as the calls name
    // the work.
    void forgettingRemovesTheChosenMark()
    {
        ContextFixture f;
        auto ctx = f.make();
        ctx->setTermTranslation(kTerm, QStringLiteral("X"), kWork);
        ctx->setTermTranslation(kTerm, QStringLiteral("X"), kWork);
        // A mark is the work and the term joined by a bar, and two identical calls leave a single
        // one.
        QCOMPARE(ctx->extra().chosen, QStringList{QStringLiteral("Frieren|芙莉莲")});
        ctx->forgetTerm(kTerm, kWork);
        QVERIFY(ctx->extra().chosen.isEmpty());
    }

    // An empty source means that terms are not checked against it. Only the two rows with a source
    // test that filter.
    void learnTerms_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("learned"); // "term=translation"
        // The terms line need not come first. Quotation marks around either side and the closing
        // full stop are not part of the pair.
        QTest::addRow("marks trimmed") << QStringLiteral("Sens : x\nTermes : «芙莉莲» = “Frieren”.") << QString()
                                       << QStringList{"芙莉莲=Frieren"};
        // The expected pairs are in key order, not in the order of the answer: 修 (U+4FEE) sorts
        // before 菲 (U+83F2).
        QTest::addRow("bold label, two pairs") << QStringLiteral("**Termes** : 菲伦 = Fern ; 修塔尔克 = Stark")
                                               << QString() << QStringList{"修塔尔克=Stark", "菲伦=Fern"};
        // The full-width colon after the label counts as well as the full-width semicolon between
        // pairs.
        QTest::addRow("full-width semicolon") << QStringLiteral("Termes：菲伦 = Fern；修塔尔克 = Stark") << QString()
                                              << QStringList{"修塔尔克=Stark", "菲伦=Fern"};
        // With two equal signs the split is ambiguous, so that pair is dropped, but the next one
        // is still read.
        QTest::addRow("a=b=c skipped") << QStringLiteral("Termes : a=b=c ; 菲伦 = Fern") << QString()
                                       << QStringList{"菲伦=Fern"};
        QTest::addRow("no = skipped") << QStringLiteral("Termes : 菲伦 Fern") << QString() << QStringList();
        // 30 characters is the longest term accepted; the next row, one longer, learns nothing.
        QTest::addRow("30-character term") << QStringLiteral("Termes : %1 = T").arg(QString(30, u'字')) << QString()
                                           << QStringList{QString(30, u'字') + "=T"};
        QTest::addRow("31-character term") << QStringLiteral("Termes : %1 = T").arg(QString(31, u'字')) << QString()
                                           << QStringList();
        // The limit for a translation is 80 characters, tested on both sides by this row and the
        // next.
        QTest::addRow("80-character translation")
            << QStringLiteral("Termes : 菲伦 = %1").arg(QString(80, u'a')) << QString()
            << QStringList{"菲伦=" + QString(80, u'a')};
        QTest::addRow("81-character translation")
            << QStringLiteral("Termes : 菲伦 = %1").arg(QString(81, u'a')) << QString() << QStringList();
        // A pair the answer itself doubts is not learned. The word is recognised in French or
        // English and in either case, as this row and the next show.
        QTest::addRow("(Incertain) skipped") << QStringLiteral("Termes : 菲伦 = Fern (Incertain)") << QString()
                                             << QStringList();
        QTest::addRow("uncertain skipped") << QStringLiteral("Termes : 菲伦 = Fern UNCERTAIN") << QString()
                                           << QStringList();
        QTest::addRow("? skipped") << QStringLiteral("Termes : 菲伦 = Fern?") << QString() << QStringList();
        QTest::addRow("[ skipped") << QStringLiteral("Termes : 菲伦 = [Fern]") << QString() << QStringList();
        // The source has 修塔尔克 but not 菲伦, so the pair is taken as not coming from this text.
        QTest::addRow("term not in the source") << QStringLiteral("Termes : 菲伦 = Fern") << QStringLiteral("修塔尔克来了")
                                                << QStringList();
        QTest::addRow("term in the source") << QStringLiteral("Termes : 菲伦 = Fern") << QStringLiteral("菲伦来了")
                                            << QStringList{"菲伦=Fern"};
        // The warning sign at the start rejects the whole answer, although its terms line is well
        // formed.
        QTest::addRow("unusable answer") << QStringLiteral("⚠️ Termes : 菲伦 = Fern") << QString() << QStringList();
        QTest::addRow("no terms line") << QStringLiteral("Sens : rien") << QString() << QStringList();
    }
    void learnTerms()
    {
        QFETCH(QString, answer);
        QFETCH(QString, source);
        QFETCH(QStringList, learned);
        ContextFixture f;
        auto ctx = f.make();
        ctx->setWork(kWork);
        ctx->learnTerms(answer, source);
        QStringList got;
        const auto terms = ctx->glossary().value(kWork);
        // Flattens the glossary to "term=translation" in key order, the form used in the rows.
        for (auto it = terms.cbegin(); it != terms.cend(); ++it)
            got << it.key() + u'=' + it.value();
        QCOMPARE(got, learned);
        // A usable answer saves, even without a terms line.
        QCOMPARE(QFile::exists(f.glossaryPath()), !answer.startsWith(u"⚠️"));
    }

    // Without a current work a learned pair has nowhere to go, so neither the glossary file nor
    // the versions file may be created.
    void learningWithoutAWorkWritesNothing()
    {
        ContextFixture f;
        auto ctx = f.make();
        ctx->learnTerms(QStringLiteral("Termes : 菲伦 = Fern"), QString());
        QVERIFY(ctx->glossary().isEmpty());
        QVERIFY(!QFile::exists(f.glossaryPath()));
        QVERIFY(!QFile::exists(f.versionsPath()));
    }

    // Unlike learnTerms(), learnTermLines() takes the pairs as refusals: Fern stops being official
    // and is banned.
    void learnTermLinesRefusesEveryPair()
    {
        ContextFixture f;
        auto ctx = f.make();
        ctx->setWork(kWork);
        ctx->setTermTranslation(QStringLiteral("菲伦"), QStringLiteral("Fern"), kWork);
        // The second translation has 90 characters, above the 80 that learnTerms() accepts, and
        // must still be banned.
        ctx->learnTermLines(QStringLiteral("Termes : 菲伦 = Fern ; 修塔尔克 = %1").arg(QString(90, u'a')));
        QVERIFY(!ctx->officialTerm(QStringLiteral("菲伦")));
        QVERIFY(ctx->isBanned(QStringLiteral("菲伦"), QStringLiteral("Fern"), kWork));
        QVERIFY(ctx->isBanned(QStringLiteral("修塔尔克"), QString(90, u'a'), kWork));
    }

    void termsInLongestFirst()
    {
        ContextFixture f;
        auto ctx = f.make();
        // Nothing is found while no work is set and the glossary is empty.
        QVERIFY(ctx->termsIn(QStringLiteral("芙莉莲")).isEmpty());
        ctx->setWork(kWork);
        ctx->setTermTranslation(QStringLiteral("芙莉莲"), QStringLiteral("Frieren"), kWork);
        ctx->setTermTranslation(QStringLiteral("芙莉莲大人来"), QStringLiteral("Lady Frieren"), kWork);
        const auto pairs = ctx->termsIn(QStringLiteral("芙莉莲大人来了"));
        // The three-character term lies inside the six-character one, and both are returned. The
        // longer comes first, so a caller going through the list in order meets it before its own
        // beginning.
        QCOMPARE(pairs.size(), 2);
        QCOMPARE(pairs.first().first, QStringLiteral("芙莉莲大人来"));
    }

    // The two titles differ as strings, é being one code unit in the first and e plus a combining
    // accent in the second. They must lead to the same glossary entry, or a work would lose its
    // terms when its title arrives in the other form.
    void canonicallyEquivalentTitlesAreOneWork()
    {
        ContextFixture f;
        auto ctx = f.make();
        const QString composed = QStringLiteral("Pokémon");
        const QString decomposed = QStringLiteral("Poke\u0301mon");
        ctx->setTermTranslation(QStringLiteral("皮卡丘"), QStringLiteral("Pikachu"), composed);
        ctx->setWork(decomposed);
        QCOMPARE(ctx->officialTerm(QStringLiteral("皮卡丘")).value_or(QString()), QStringLiteral("Pikachu"));
    }
};

QTEST_GUILESS_MAIN(TermGlossaryTest)
#include "tst_termglossary.moc"
