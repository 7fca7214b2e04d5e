#include "builtdata.h"
#include "orlynsession.h"
#include "refdate.h"
#include "savedword.h"
#include "taggedsenses.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QUuid>

#include <algorithm>

namespace {

// A kept word and what the words table and the review card show of it.
struct Kept
{
    SavedWord word;
    QString reading;    // as shown, in every interface
    QString definition; // as shown in the French interface
    QString russian;    // as shown in the Russian interface
};

// This process runs no platform: the time is the system's.
double now()
{
    return RefDate::fromDateTime(QDateTime::currentDateTimeUtc());
}

SavedWord kept(const QString &word, const QString &lang, const QString &reading, const QString &definition,
               const QString &context, double daysAgo)
{
    SavedWord w;
    w.id = QUuid::createUuid();
    w.word = word;
    w.lang = lang;
    w.pinyin = reading;
    w.definition = definition;
    w.context = context;
    w.date = now() - daysAgo * 86400;
    return w;
}

SavedWord withSenses(SavedWord w, const QList<TaggedSense> &senses)
{
    w.taggedSenses = senses;
    w.definition = TaggedSenses::text(senses);
    return w;
}

// A learner's month: Chinese words kept as their bubble showed them first,
// French and English words with their senses and parts of speech as data,
// kept over 30 days, some due now; and two records of an earlier version,
// a French label written in a definition and a Chinese word kept as the
// dictionary's first entry, a surname.
QList<Kept> month()
{
    QList<Kept> out;
    SavedWord apple = kept(u"苹果"_qs, u"zh"_qs, u"píng guǒ"_qs, u"apple; CL:個|个[ge4],顆|颗[ke1]"_qs,
                           u"我每天吃一个苹果。"_qs, 29);
    apple.simp = u"苹果"_qs;
    apple.trad = u"蘋果"_qs;
    apple.reviewStep = 2;
    apple.reviewDue = now() - 3600;
    out << Kept{apple, u"píng guǒ"_qs, u"apple; cl. 个 / 颗"_qs, u"apple; cl. 个 / 颗"_qs};
    SavedWord library = kept(u"图书馆"_qs, u"zh"_qs, u"tú shū guǎn"_qs, u"library; CL:家[jia1],個|个[ge4]"_qs,
                             u"我在图书馆看书。"_qs, 21);
    library.simp = u"图书馆"_qs;
    library.trad = u"圖書館"_qs;
    out << Kept{library, u"tú shū guǎn"_qs, u"library; cl. 家 / 个"_qs, u"library; cl. 家 / 个"_qs};
    SavedWord street = withSenses(kept(u"rue"_qs, u"fr"_qs, {}, {}, u"La rue est calme le dimanche."_qs, 17),
                                  {{PartOfSpeech::Noun, u"street"_qs}});
    street.reviewStep = 1;
    street.reviewDue = now() - 86400;
    out << Kept{street, u"/ʁy/"_qs, u"nom — street"_qs, u"существительное — street"_qs};
    SavedWord eat = withSenses(kept(u"manger"_qs, u"fr"_qs, {}, {}, u"Nous allons manger à midi."_qs, 10),
                               {{PartOfSpeech::Verb, u"to eat"_qs}});
    out << Kept{eat, u"/mɑ̃ʒe/"_qs, u"verbe — to eat"_qs, u"глагол — to eat"_qs};
    SavedWord teacher =
        withSenses(kept(u"teacher"_qs, u"en"_qs, {}, {}, u"The teacher opened the window."_qs, 4),
                   {{PartOfSpeech::Noun, u"enseignant"_qs}});
    teacher.reviewStep = 3;
    teacher.reviewDue = now() - 600;
    out << Kept{teacher, u"/ˈtitʃɚ/"_qs, u"nom — enseignant"_qs, u"существительное — enseignant"_qs};
    // Kept by an earlier version in the French interface: the label is in the text.
    SavedWord house = kept(u"maison"_qs, u"fr"_qs, {}, u"nom — house"_qs, u"La maison est grande."_qs, 25);
    out << Kept{house, u"/mɛzɔ̃/"_qs, u"nom — house"_qs, u"существительное — house"_qs};
    // Kept by an earlier version as the dictionary's first entry: mended to
    // the entry its bubble shows first, its review kept.
    SavedWord king = kept(u"王"_qs, u"zh"_qs, u"Wáng"_qs, u"surname Wang"_qs, u"王先生是我的老师。"_qs, 14);
    king.simp = king.trad = u"王"_qs;
    king.reviewStep = 2;
    king.reviewDue = now() - 7200;
    out << Kept{king, u"wáng"_qs, u"king or monarch"_qs, u"king or monarch"_qs};
    return out;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A learner's month of kept words in the real program on the built data, in
// the French and the Russian interfaces: the review card and the words table
// show each word's reading (IPA for French and English, pinyin for Chinese)
// and its senses with their part of speech in the interface language, the
// Chinese word kept as a surname by an earlier version mended to its common
// entry, all as a screen reader reads them.
class OrlynKeptMonthTest : public QObject
{
    Q_OBJECT

private slots:
    void aMonthOfKeptWordsShowsInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("allWords"); // the words window's segment of the table
        QTest::addRow("French interface") << "fr" << u"☆ Tous mes mots"_qs;
        QTest::addRow("Russian interface") << "ru" << u"☆ Все мои слова"_qs;
    }
    void aMonthOfKeptWordsShowsInTheInterfaceLanguage()
    {
        QFETCH(QString, ui);
        QFETCH(QString, allWords);
        const QString data = BuiltData::folder();
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"), QStringLiteral("fr-ipa.tsv"));
        OrlynSession s;
        // The review page opens on its cards, every part of a card shown.
        const QString missing = s.startDesktop(QPoint(40, 700), {QStringLiteral("texte")},
                                               {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                                {QStringLiteral("uiLang"), ui},
                                                {QStringLiteral("dailyReview"), false},
                                                {QStringLiteral("reviewMode"), qint64(0)},
                                                {QStringLiteral("reviewAuto"), false}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        const QList<Kept> expected = month();
        QList<SavedWord> records;
        for (const Kept &k : expected)
            records << k.word;
        QVERIFY(QDir().mkpath(QFileInfo(words).absolutePath()));
        {
            QFile f(words);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(SavedWordFile::encode(records)) > 0);
        }
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString started = s.startProgram({QStringLiteral("--review")}, data);
        QVERIFY2(started.isEmpty(), qPrintable(started));

        const auto shownIn = [&ui](const Kept &k) { return ui == u"ru" ? k.russian : k.definition; };
        // What shows on screen, each name a line; and every text the program
        // holds, hidden ones too, where no French label may be left.
        const auto shown = [&s] {
            QStringList names;
            for (const OrlynSession::Place &p : s.places())
                if (p.frame.width() > 0)
                    names << p.name;
            return names;
        };
        const auto noFrenchLabel = [&s, &ui] {
            if (ui != u"ru")
                return QString();
            for (const QString &l : s.shownTexts().split(u'\n'))
                if (l.contains(u"nom —"_qs) || l.contains(u"verbe —"_qs))
                    return l;
            return QString();
        };

        // The review card: the word it shows, with the reading and the senses
        // the table shows.
        std::optional<Kept> onCard;
        QStringList card;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         card = shown();
                         for (const Kept &k : expected)
                             if (card.contains(k.word.word) && card.contains(k.reading))
                                 onCard = k;
                         return onCard.has_value();
                     },
                     60000),
                 qPrintable(card.join(u'\n')));
        QVERIFY2(card.contains(shownIn(*onCard)), qPrintable(card.join(u'\n')));
        // No French label on a Russian card.
        QCOMPARE(noFrenchLabel(), QString());

        // The table of every kept word.
        QVERIFY(s.xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")}));
        std::optional<QRect> segment = s.stillPlaceNamed(allWords);
        QVERIFY2(segment, qPrintable(s.shownTexts()));
        QVERIFY(s.xdotool({QStringLiteral("mousemove"), QString::number(segment->center().x()),
                           QString::number(segment->center().y()), QStringLiteral("click"), QStringLiteral("1")}));
        QStringList table;
        const auto everyRowShown = [&] {
            table = shown();
            for (const Kept &k : expected)
                if (!table.contains(k.word.word) || !table.contains(k.reading)
                    || !std::any_of(table.cbegin(), table.cend(),
                                    [&](const QString &l) { return l.startsWith(shownIn(k)); }))
                    return false;
            return true;
        };
        QVERIFY2(QTest::qWaitFor(everyRowShown, 60000), qPrintable(table.join(u'\n')));
        // The earlier records: no surname left, and in Russian no French label.
        const QStringList everything = s.shownTexts().split(u'\n');
        QVERIFY2(!everything.contains(u"surname Wang"_qs) && !everything.contains(u"Wáng"_qs),
                 qPrintable(everything.join(u'\n')));
        QCOMPARE(noFrenchLabel(), QString());
        QVERIFY2(s.stopProgram(), "the program did not end");

        // The mended record keeps its review and is written back.
        const auto stored = SavedWordFile::decode(readAll(words));
        QVERIFY(stored && stored->size() == expected.size());
        const auto king = std::find_if(stored->cbegin(), stored->cend(), [](const SavedWord &w) { return w.word == u"王"; });
        QVERIFY(king != stored->cend());
        QCOMPARE(king->pinyin, u"wáng"_qs);
        QVERIFY2(king->definition.startsWith(u"king or monarch"_qs), qPrintable(king->definition));
        QCOMPARE(king->reviewStep, std::optional<qint64>(2));
    }
};

QTEST_GUILESS_MAIN(OrlynKeptMonthTest)
#include "tst_orlynkeptmonth.moc"
