#include "ai/aitestenv.h"
#include "builtdata.h"
#include "cedict.h"
#include "glosstranslation.h"
#include "onlineservices.h"
#include "recordingrows.h"
#include "translator.h"

#include <QTest>

// A Japanese loanword's French and Russian rows where no translation server
// answers, on the lists the data build makes, through the call that fills
// the bubble's rows: the translation alone, never the foreign word the loan
// comes from run into it (コーヒー "café", not "coffeekoffiecafé").
class LoanwordTranslationTest : public QObject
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
};

QTEST_GUILESS_MAIN(LoanwordTranslationTest)
#include "tst_loanwordtranslation.moc"
