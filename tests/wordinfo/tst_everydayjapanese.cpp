// Everyday Japanese words as the bubble shows them after a rest on them in
// their sentence, on the data scripts/build-data.sh builds: the dictionary
// form it looks up, the pronunciation line under it, whose IPA follows
// the kana shown, and a loanword's first sense.

#include "bubblepath.h"
#include "builtdata.h"
#include "extras/extrastestenv.h"

#include <QRegularExpression>
#include <QtTest>

namespace {
const QString kData = QStringLiteral(ORLYN_BUILT_DATA);
}

class EverydayJapaneseTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ExtrasTestEnv> env;

private slots:
    void initTestCase()
    {
        env = std::make_unique<ExtrasTestEnv>();
        REQUIRE_BUILT_DATA(QStringLiteral("ja-dict.tsv"));
        const QString missing = BubblePath::install(kData);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    // The form a learner looks up: the verb behind a potential, passive,
    // causative or imperative form, though the word list holds the form too;
    // the word of the sentence the pointer is on.
    void dictionaryForm_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("headword");
        const char *rows[][3] = {
            {"日本語が話せる人を探しています。", "話せる", "話す"},
            {"何も言えない。", "言え", "言う"},
            {"ここから海の音が聞ける。", "聞ける", "聞く"},
            {"もう遅いから早く帰れ！", "帰れ", "帰る"},
            {"こっちへ来い！", "来い", "来る"},
            {"子供の頃、母に野菜を食べさせられた。", "食べ", "食べる"},
            {"お腹がいっぱいで、もう食べられない。", "食べ", "食べる"},
            {"先生に質問される。", "される", "する"},
            {"子供に本当のことを言わせる。", "言わせる", "言う"},
            {"先生は学生に本を読ませた。", "読ませ", "読む"},
            {"妹に手紙を書かせた。", "書かせ", "書く"},
            {"彼に本当の理由を話させた。", "話させ", "話す"},
            {"弟に荷物を持たせた。", "持たせ", "持つ"},
            {"母は私に野菜を食べさせる。", "食べさせる", "食べる"},
            // An adjective's adverbial form: the adjective.
            {"子供が大きく育った。", "大きく", "大きい"},
            {"早く起きてください。", "早く", "早い"},
            {"部屋を新しくした。", "新しく", "新しい"},
            {"字を小さく書く。", "小さく", "小さい"},
            // A final particle is not a word's end (ですね, ですよ).
            {"いい天気ですね。", "です", "です"},
            {"昨日すしを食べました。", "食べ", "食べる"},
            {"本を読んでいる。", "読ん", "読む"},
            // Verbs with a meaning of their own stay themselves.
            {"東京で生まれた。", "生まれ", "生まれる"},
            {"道が二つに分かれる。", "分かれる", "分かれる"},
            {"箱に本を入れる。", "入れる", "入れる"},
            {"日本語ができる。", "できる", "できる"},
            {"田舎に生まれた。", "生まれ", "生まれる"},
            // A passive whose agent the sentence marks with に: the verb it
            // comes from, though the list holds the passive as a verb.
            {"母に知られた。", "知られ", "知る"},
            {"犬に追われた。", "追われ", "追う"},
            {"先生に叱られた。", "叱られ", "叱る"},
            {"秘密を友達に知られた。", "知られ", "知る"},
            {"先生に見られた。", "見られ", "見る"},
            {"友達に名前を忘れられた。", "忘れられ", "忘れる"},
            // A passive with no agent, or whose に is in another clause or
            // ends a kana word (ために, ように), keeps its own entry.
            {"その話はよく知られている。", "知られ", "知られる"},
            {"名前は世界で知られている。", "知られ", "知られる"},
            {"母に電話したが、秘密は知られていた。", "知られ", "知られる"},
            {"健康のためによく知られた方法を試す。", "知られ", "知られる"},
            {"皆が分かるように知られた言葉を使う。", "知られ", "知られる"},
            {"その歌はもう忘れられた。", "忘れられ", "忘れられる"},
            // Verbs of their own that look derived keep their entry.
            {"母に写真を見せる。", "見せる", "見せる"},
            {"結果を先生に知らせる。", "知らせる", "知らせる"},
            {"仕事を彼に任せる。", "任せる", "任せる"},
            {"昼ご飯を早めに済ませる。", "済ませる", "済ませる"},
            // An adverb with a meaning of its own is no adjective's form.
            {"彼はよく笑う。", "よく", "よく"},
            {"良く寝ました。", "良く", "良く"},
            {"全く分からない。", "全く", "全く"},
            {"多くの人が来た。", "多く", "多く"},
            {"風が強く吹く。", "強く", "強い"},
            {"遅く起きた。", "遅く", "遅い"},
            // The word a reader sees where the pointer rests: a word of the
            // list that would begin or end inside a word of the sentence is
            // not it (毎日本: 毎日 and 本, not 日本 "Japan").
            {"毎日本を読みます。", "本", "本"},
            {"今日本屋に行きます。", "本屋", "本屋"},
            {"楽しい大学生活だった。", "生活", "生活"},
            {"毎日本屋で働いている。", "本屋", "本屋"},
            // Where the cut and the list agree, the longest word stays.
            {"今日本当に疲れた。", "本当", "本当に"},
            {"日本語学校に通っています。", "学校", "日本語学校"},
            {"日本へ行きたい。", "日本", "日本"},
            {"図書館で本を読む。", "図書館", "図書館"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[1], r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                   << QString::fromUtf8(r[2]);
    }
    void dictionaryForm()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.lang() == u"ja", qPrintable(shown.describe()));
        QTEST(shown.headword(), "headword");
    }

    // A passive the list holds as a verb, its agent marked with に: the
    // verb it comes from, an ichidan verb's (its られる) as a godan verb's
    // (its a-row kana and れる, ら before れる for a verb in る); without an
    // agent, the passive's own entry.
    void passiveWithItsAgent_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("headword");
        const char *rows[][3] = {
            {"朝から母に急きたてられた。", "急きたてられ", "急きたてる"},
            {"彼に誕生日を忘れられた。", "忘れられ", "忘れる"},
            {"上司に仕事を急き立てられた。", "急き立てられ", "急き立てる"},
            {"彼女に振られた。", "振られ", "振る"},
            {"甘い言葉に釣られた。", "釣られ", "釣る"},
            {"彼は不安に駆られた。", "駆られ", "駆る"},
            {"毎朝急きたてられている。", "急きたてられ", "急きたてられる"},
            {"あの店はもう忘れられた。", "忘れられ", "忘れられる"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[1], r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                   << QString::fromUtf8(r[2]);
    }
    void passiveWithItsAgent()
    {
        dictionaryForm();
    }

    // A particle read in its sentence is a particle, whatever else a word
    // of the same kana is in the word list (は "tooth", と "if").
    void particles_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        const char *rows[][2] = {
            {"私は会社員です。", "は"},     {"日曜日は休みです。", "は"}, {"日本へ行きたい。", "へ"},
            {"友達と映画を見ました。", "と"}, {"猫が好きです。", "が"},     {"毎朝コーヒーを飲む。", "を"},
            {"学校に行きます。", "に"},     {"母に電話します。", "に"},   {"駅で待っています。", "で"},
            {"私も行きます。", "も"},       {"これは私の本です。", "の"}, {"行くか。", "か"},
            {"大丈夫だよ。", "よ"},         {"きれいだね。", "ね"},
            {"そうですね。", "ね"},         {"いい天気ですね。", "ね"},   {"明日行きますよ。", "よ"},
            {"本当ですか。", "か"},         {"おいしいですね。", "ね"},   {"そうですよ。", "よ"},
            {"きれいですわ。", "わ"},       {"私も行きますわ。", "わ"},   {"もう帰るわ。", "わ"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[1], r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
    }
    void particles()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.lang() == u"ja" && shown.headword() == word, qPrintable(shown.describe()));
        QVERIFY2(shown.nature == QStringLiteral("particule"), qPrintable(shown.describe()));
    }

    // A noun the dictionary also gives as a counter is read as a noun in its
    // sentence (山: "mountain", never a classifier's badge).
    void nounsAlsoCounters_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        const char *rows[][2] = {
            {"週末に山に登りました。", "山"},
            {"間違った箇所を直してください。", "箇所"},
            {"この株は高くなった。", "株"},
            {"その件について話しましょう。", "件"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[1], r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
    }
    void nounsAlsoCounters()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.lang() == u"ja" && shown.headword() == word, qPrintable(shown.describe()));
        QVERIFY2(shown.nature == QStringLiteral("nom"), qPrintable(shown.describe()));
    }

    // A loanword's English sense is the translation alone, never the
    // foreign word the loan comes from run into it (コーヒー "coffee", not
    // "coffeekoffiecoffee").
    void loanwordFirstSense_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("first");
        const char *rows[][3] = {
            {"毎朝コーヒーを飲みます。", "コーヒー", "coffee"},
            {"朝ご飯にパンを食べた。", "パン", "bread"},
            {"冷たいビールが好きだ。", "ビール", "beer"},
            {"夏休みにアルバイトをする。", "アルバイト", "part-time job"},
            {"窓のガラスが割れた。", "ガラス", "glass"},
            {"新しいズボンを買った。", "ズボン", "trousers"},
            {"アンケートに答えてください。", "アンケート", "questionnaire"},
            {"予約をキャンセルした。", "キャンセル", "cancellation"},
            {"シャツのボタンが取れた。", "ボタン", "button"},
            {"医者がカルテを書いた。", "カルテ", "patient's chart"},
            {"てんぷらを食べに行こう。", "てんぷら", "tempura"},
            {"アレルギーがあります。", "アレルギー", "allergy"},
            {"エネルギーが足りない。", "エネルギー", "energy"},
            {"ホルモンのバランスが崩れた。", "ホルモン", "hormone"},
            {"テーマを決めましょう。", "テーマ", "theme"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s", r[1]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]) << QString::fromUtf8(r[2]);
    }
    // The first sense shown is the everyday translation, and no sense
    // begins with Latin letters run into another word of the same sense.
    void loanwordFirstSense()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(QString, first);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.lang() == u"ja" && shown.headword() == word, qPrintable(shown.describe()));
        QVERIFY2(!shown.senses.isEmpty(), qPrintable(shown.describe()));
        // "coffee ; café au lait", after the class's label when one leads.
        QString lead = shown.senses.first().split(QRegularExpression(QStringLiteral(" ?[;,] "))).first();
        const qsizetype label = lead.indexOf(QStringLiteral(" — "));
        if (label >= 0)
            lead = lead.mid(label + 3);
        QVERIFY2(lead == first, qPrintable(shown.senses.join(QStringLiteral(" | "))));
    }
    // The kana and the IPA shown side by side say the same reading.
    void pronunciation_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("kana");
        QTest::addColumn<QString>("ipa");
        const char *rows[][4] = {
            {"私は学生です。", "私", "わたし", "/wataɕi/"},
            {"日曜日は人が多い。", "人", "ひと", "/çito/"},
            {"先生が来ました。", "先生", "せんせい", "/seɴseː/"},
            {"大きい犬がいる。", "大きい", "おおきい", "/oːkiː/"},
            {"学校へ行きます。", "学校", "がっこう", "/ɡakːoː/"},
            {"新聞を読む。", "新聞", "しんぶん", "/ɕimbɯɴ/"},
            {"明日は雨だと思う。", "思う", "おもう", "/omoɯ/"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s in «%s»", r[1], r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                   << QString::fromUtf8(r[2]) << QString::fromUtf8(r[3]);
    }
    void pronunciation()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, word);
        QFETCH(QString, kana);
        const BubbleShown shown = BubblePath::rest(sentence, word);
        QVERIFY2(shown.lang() == u"ja" && shown.headword() == word, qPrintable(shown.describe()));
        QVERIFY2(shown.pronunciation && shown.pronunciation->kana, qPrintable(shown.describe()));
        QCOMPARE(*shown.pronunciation->kana, kana);
        QTEST(shown.ipa(), "ipa");
    }
};

QTEST_MAIN(EverydayJapaneseTest)
#include "tst_everydayjapanese.moc"
