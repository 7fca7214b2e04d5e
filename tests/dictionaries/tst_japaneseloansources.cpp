// The Japanese word lists the data step builds (data/generated) hold no
// sense into which the loan source of a loanword runs. The FreeDict jpn-*
// articles write JMdict's loan source straight before a sense's
// translation; the Russian article shows where it ends (its Latin letters
// run into the Cyrillic translation: "coffeekoffieкофе"), so each such
// source is looked for, at a sense's start, in the English, French and
// Russian lists: a sense that begins with it, or with its end, and goes on
// with a word of its language that the whole does not make ("coffeekoffiecafé",
// "bierbeer") is a glued one.
//
// Where no other pair shows the source, it ends where its sound stops
// spelling the katakana headword: a phrase of English words (wasei) is cut
// whole ("image upcreating a better image"), a word that spells the headword
// whole is no source and a gloss ("Trinitron" is no "Trini" + "tron").

#include "builtdata.h"
#include "dictddictionaries.h"
#include "wikidict.h"
#include "wordtranslations.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Column 0 of a built list: its words.
QSet<QString> wordsOf(const QString &name)
{
    QSet<QString> words;
    QFile f(BuiltData::path(name));
    if (!f.open(QIODevice::ReadOnly))
        return words;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        words.insert(QString::fromUtf8(line.left(line.indexOf('\t'))).toLower());
    }
    return words;
}

// Headword -> translations of a "tr-" list, without the class each may
// carry ("noun|café").
QHash<QString, QStringList> translationsOf(const QString &name)
{
    QHash<QString, QStringList> out;
    QFile f(BuiltData::path(name));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue;
        QStringList translations;
        for (const QString &t : line.mid(tab + 1).split(QStringLiteral(" ; "), Qt::SkipEmptyParts))
            translations << t.mid(t.indexOf(u'|') + 1);
        out.insert(line.left(tab), translations);
    }
    return out;
}

const QRegularExpression &firstWord()
{
    static const QRegularExpression re(QStringLiteral("^\\p{L}+(?:['-]\\p{L}+)*"));
    return re;
}

QString firstWordOf(const QString &text)
{
    return firstWord().match(text).captured(0).toLower();
}

bool cyrillic(QChar c)
{
    return c.script() == QChar::Script_Cyrillic;
}

// Whether `sense` is a loan source's end `tail` run into a translation.
bool glued(const QString &sense, const QString &tail, const QSet<QString> &lexicon)
{
    if (!sense.startsWith(tail) || sense.size() == tail.size())
        return false;
    const QString rest = sense.mid(tail.size());
    if (!rest.front().isLetter() && rest.front() != u'(')
        return false;
    if (cyrillic(rest.front()))
        return true;
    if (lexicon.isEmpty() || lexicon.contains(firstWordOf(sense)))
        return false;
    // A word of three letters or more: "piment" and "o" make no glued pimento.
    const QString next = firstWordOf(rest);
    return rest.front() == u'(' || (next.size() >= 3 && lexicon.contains(next));
}

} // namespace

class JapaneseLoanSourcesTest : public QObject
{
    Q_OBJECT

private slots:
    // The lists are read where the data build writes them, as the program
    // reads its own.
    void initTestCase() { qputenv("ORLYN_DATA_DIR", BuiltData::folder().toUtf8()); }

    // No Russian translation has Latin letters running into Cyrillic ones.
    void noLatinRunsIntoCyrillic()
    {
        REQUIRE_BUILT_DATA("tr-ja-ru.tsv");
        static const QRegularExpression run(QStringLiteral("\\p{Latin}\\p{Cyrillic}"));
        const QHash<QString, QStringList> ru = translationsOf(QStringLiteral("tr-ja-ru.tsv"));
        QVERIFY(ru.size() > 1000);
        QStringList found;
        for (auto it = ru.cbegin(); it != ru.cend(); ++it)
            for (const QString &t : it.value())
                if (run.match(t).hasMatch())
                    found << it.key() + QStringLiteral(": ") + t;
        QVERIFY2(found.isEmpty(), qPrintable(found.mid(0, 10).join(QStringLiteral("\n"))));
    }

    // Every loan source the Russian pair shows, in every list.
    void noSenseBeginsWithALoanSource()
    {
        REQUIRE_BUILT_DATA("ja-dict.tsv", "tr-ja-fr.tsv", "tr-ja-ru.tsv", "en-ipa.tsv", "fr-ipa.tsv");
        DictdDictionaries dictd;
        QString russian;
        for (const auto &d : dictd.available())
            if (d.id.endsWith(QStringLiteral("/freedict-jpn-rus")))
                russian = d.id;
        QVERIFY2(!russian.isEmpty(), "dict-freedict-jpn-rus, which tr-ja-ru.tsv is built from, is not installed");
        WikiDict ja(QStringLiteral("ja-dict"), BuiltData::path(QStringLiteral("ja-dict.tsv")));
        const QHash<QString, QStringList> fr = translationsOf(QStringLiteral("tr-ja-fr.tsv"));
        const QHash<QString, QStringList> ru = translationsOf(QStringLiteral("tr-ja-ru.tsv"));
        const QSet<QString> english = wordsOf(QStringLiteral("en-ipa.tsv"));
        const QSet<QString> french = wordsOf(QStringLiteral("fr-ipa.tsv"));
        static const QRegularExpression source(QStringLiteral("(\\p{Latin}[\\p{Latin}' ,-]*\\p{Latin})(?=\\p{Cyrillic})"));
        static const QRegularExpression katakana(QStringLiteral("\\p{Katakana}"));
        int sources = 0;
        QStringList found;
        for (auto it = ru.cbegin(); it != ru.cend(); ++it) {
            const QString &head = it.key();
            if (!katakana.match(head).hasMatch())
                continue;
            const std::optional<QString> article = dictd.textDefinition(russian, head);
            if (!article)
                continue;
            QStringList tails;
            for (auto m = source.globalMatch(*article); m.hasNext();) {
                const QString run = m.next().captured(1);
                ++sources;
                // The source may follow a note run into it ("…kana alonecoffeekoffie"):
                // each of its ends of three letters or more.
                for (qsizetype i = 0; i + 3 <= run.size(); ++i)
                    if (run.at(i).isLetter())
                        tails << run.mid(i);
            }
            if (tails.isEmpty())
                continue;
            QStringList en;
            if (const auto e = ja.lookup(head))
                for (const WikiDict::Sense &s : e->senses)
                    en += s.glosses.split(QStringLiteral(" ; "));
            const QStringList inFrench = fr.value(head);
            const std::pair<const QStringList *, const QSet<QString> *> lists[] = {
                {&en, &english}, {&inFrench, &french}, {&it.value(), nullptr}};
            for (const auto &[senses, lexicon] : lists)
                for (const QString &sense : *senses)
                    for (const QString &tail : tails)
                        if (glued(sense, tail, lexicon ? *lexicon : QSet<QString>{})) {
                            found << head + QStringLiteral(": ") + sense;
                            break;
                        }
        }
        // The pair does show sources: the check ran on them.
        QVERIFY2(sources >= 50, qPrintable(QString::number(sources)));
        QVERIFY2(found.isEmpty(), qPrintable(found.mid(0, 20).join(QStringLiteral("\n"))));
    }

    // The first English sense of a loanword, through the lookup the bubble
    // makes: the translation whole, the loan source cut whole, a word that
    // spells the headword left whole.
    void firstSenseOfLoanwords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("first");
        const char *rows[][2] = {
            // The source is a phrase of English words run into the translation.
            {"イメージアップ", "creating a better image"},
            {"キャリアアップ", "career enhancement"},
            {"チアガール", "cheerleader"},
            {"ダッチアカウント", "splitting the bill"},
            {"ブラインドタッチ", "touch typing"},
            {"ノークラッチ", "automatic transmission"},
            {"モーニングコール", "wake-up call"},
            {"ジェットコースター", "roller coaster"},
            // The source ends where the translation's first word begins, not
            // inside either.
            {"ザック", "rucksack"},
            {"クレソン", "watercress (Nasturtium officinale)"},
            {"ウレタンゴム", "polyurethane rubber"},
            {"カンカン", "can-can"},
            {"ペンチ", "pliers"},
            // No English word follows the source, but the French line runs the
            // same source into its own translation.
            {"拉麺", "ramen"},
            {"カルタ", "karuta"},
            // Words that spell the headword whole: nothing cut.
            {"マイクロマイクロ", "micromicro"},
            {"バックアップ", "backup"},
            {"ステップアップ", "step-up"},
            {"コーヒー", "coffee"},
            {"ハッピーエンド", "happy ending"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s", r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
    }
    void firstSenseOfLoanwords()
    {
        REQUIRE_BUILT_DATA("ja-dict.tsv");
        QFETCH(QString, word);
        const std::optional<WikiDict::Entry> e = WikiDict::ja().lookup(word);
        QVERIFY2(e && !e->senses.isEmpty(), qPrintable(word));
        const QStringList glosses = e->senses.first().glosses.split(QStringLiteral(" ; "));
        QTEST(glosses.first(), "first");
    }

    // The French and Russian rows of loanwords whose source ran into the
    // translation, as the bubble's rows read them.
    void translationsOfLoanwords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("first");
        const char *rows[][3] = {
            {"ワイシャツ", "fr", "chemise"},   {"シャープペンシル", "fr", "porte-mine"},
            {"ジーパン", "fr", "jeans"},       {"サラリーマン", "fr", "cadre"},
            {"コンセント", "ru", "розетка"},   {"ワンピース", "fr", "robe"},
            {"コーヒー", "fr", "café"},        {"拉麺", "fr", "nouilles chinoises"},
            {"カルタ", "fr", "cartes à jouer"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s→%s", r[0], r[1]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                              << QString::fromUtf8(r[2]);
    }
    void translationsOfLoanwords()
    {
        REQUIRE_BUILT_DATA("tr-ja-fr.tsv", "tr-ja-ru.tsv");
        QFETCH(QString, word);
        QFETCH(QString, target);
        const QStringList shown = WordTranslations::shared().lookup(QStringLiteral("ja"), target, {word}).translations;
        QVERIFY2(!shown.isEmpty(), qPrintable(word));
        QTEST(shown.first(), "first");
    }
};

QTEST_GUILESS_MAIN(JapaneseLoanSourcesTest)
#include "tst_japaneseloansources.moc"
