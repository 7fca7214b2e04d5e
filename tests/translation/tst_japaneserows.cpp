#include "ai/aitestenv.h"
#include "builtdata.h"
#include "cedict.h"
#include "glosstranslation.h"
#include "onlineservices.h"
#include "recordingrows.h"
#include "translator.h"
#include "wordtranslations.h"

#include <QTest>

// A Japanese word's French and Russian rows where no translation server
// answers, on the lists the data build makes, through the call that fills
// the bubble's rows: a loanword's translation alone, never the foreign word
// the loan comes from run into it (コーヒー "café", not "coffeekoffiecafé");
// a particle's row never another word's that is read the same.
class JapaneseRowsTest : public QObject
{
    Q_OBJECT

    AITestEnv env;
    CEDict dict;

    QStringList chips(const QString &word, const QString &target)
    {
        RecordingRows rows;
        translateWithSystem(word, QStringLiteral("ja"), word, [&rows] { return &rows; }, QStringList{target}, dict);
        if (!QTest::qWaitFor([&] { return !rows.candidates(target).isEmpty(); }, 10000))
            qWarning() << "the row showed only" << rows.shown.value(target);
        return rows.candidates(target);
    }

private slots:
    void initTestCase()
    {
        REQUIRE_BUILT_DATA("tr-ja-fr.tsv", "tr-ja-ru.tsv", "ja-dict.tsv", "cedict.txt");
        qputenv("ORLYN_DATA_DIR", BuiltData::folder().toUtf8());
        dict.load(BuiltData::path(QStringLiteral("cedict.txt")), QString());
        env.install();
        env.reset();
        // No translation server is asked: the lists' answer alone.
        OnlineServices::setOn(OnlineService::Translation, false);
    }

    void everydayLoanwords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("first");
        const char *rows[][3] = {
            {"コーヒー", "fr", "café"},      {"コーヒー", "ru", "кофе"},      {"パン", "fr", "pain"},
            {"パン", "ru", "хлеб"},          {"ビール", "ru", "пиво"},        {"ガラス", "fr", "verre"},
            {"ガラス", "ru", "стекло"},      {"ズボン", "fr", "pantalon"},    {"ズボン", "ru", "брюки"},
            {"アンケート", "ru", "анкета"},  {"キャンセル", "fr", "annulation"}, {"キャンセル", "ru", "отмена"},
            {"ボタン", "fr", "bouton"},      {"テンプラ", "ru", "темпура"},   {"アルバイト", "fr", "boulot"},
            {"アレルギー", "ru", "аллергия"}, {"エネルギー", "ru", "энергия"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s→%s", r[0], r[1]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                              << QString::fromUtf8(r[2]);
    }
    void everydayLoanwords()
    {
        QFETCH(QString, word);
        QFETCH(QString, target);
        const QStringList shown = chips(word, target);
        QVERIFY2(!shown.isEmpty(), qPrintable(word));
        QTEST(shown.first(), "first");
    }

    // The particle and a word written in kanji read the same (は and 歯
    // "dent"): the particle's row holds none of that word's translations.
    void particlesTakeNoHomophonesRow_data()
    {
        QTest::addColumn<QString>("particle");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("target");
        const char *rows[][2] = {{"は", "歯"}, {"は", "派"}, {"と", "戸"}, {"に", "荷"}, {"も", "藻"},
                                 {"へ", "屁"}, {"か", "蚊"}, {"が", "蛾"}};
        for (const char *target : {"fr", "ru"})
            for (const auto &r : rows)
                QTest::addRow("%s %s→%s", r[0], r[1], target) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                             << QString::fromUtf8(target);
    }
    void particlesTakeNoHomophonesRow()
    {
        QFETCH(QString, particle);
        QFETCH(QString, word);
        QFETCH(QString, target);
        const QStringList own = WordTranslations::shared().lookup(QStringLiteral("ja"), target, {word}).translations;
        const QStringList listed =
            WordTranslations::shared().lookup(QStringLiteral("ja"), target, {particle}).translations;
        for (const QString &t : own)
            QVERIFY2(!listed.contains(t), qPrintable(particle + QStringLiteral(": ") + listed.join(u';')));
        // The row the bubble fills for the particle, to its end.
        RecordingRows rows;
        translateWithSystem(particle, QStringLiteral("ja"), particle, [&rows] { return &rows; }, QStringList{target},
                            dict);
        QVERIFY(QTest::qWaitFor([&] { return rows.line(target) && rows.line(target)->text != QStringLiteral("…"); },
                                10000));
        for (const QString &t : own)
            QVERIFY2(!rows.candidates(target).contains(t),
                     qPrintable(particle + QStringLiteral(": ") + rows.candidates(target).join(u';')));
    }
};

QTEST_GUILESS_MAIN(JapaneseRowsTest)
#include "tst_japaneserows.moc"
