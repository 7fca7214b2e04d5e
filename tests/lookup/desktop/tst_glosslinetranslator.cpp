#include "ai/aitestenv.h"
#include "glosslinetranslator.h"
#include "glossprompt.h"
#include "translation/fakelibretranslate.h"
#include "translationmodel.h"
#include "translator.h"

#include <QTest>

// The bubble's translation lines written into its model: one line per
// target at once, then the dictionary's and the server's answers, nothing
// once the bubble's model is gone.
class GlossLineTranslatorTest : public QObject
{
    Q_OBJECT

    AITestEnv env;
    FakeLibreTranslate server;

private slots:
    void initTestCase()
    {
        qputenv("ORLYN_DATA_DIR", QByteArray(ORLYN_TEST_DATA "/translation/data"));
        env.install();
    }

    void init()
    {
        env.reset({}); // no AI provider: the lines end with the server's answers
        env.platform.defaults->setString(Translator::kServerKey, server.base());
        GlossPrompt::Cache::shared().clear();
    }

    void linesFillTheModel()
    {
        const auto model = TranslationModel::create();
        int resizes = 0;
        model->onResize = [&resizes] { ++resizes; };
        GlossLineTranslator().translate(model, QStringLiteral("manger"), QStringLiteral("fr"),
                                        QStringLiteral("Il veut manger une pomme."), QStringList{"en"}, std::nullopt);
        QCOMPARE(model->items().size(), 1);
        QCOMPARE(model->items().first().id, QStringLiteral("en"));
        QCOMPARE(model->items().first().text, QStringLiteral("…"));
        QTRY_VERIFY_WITH_TIMEOUT(model->items().first().text != QStringLiteral("…"), 30000);
        QVERIFY(model->items().first().text.contains(QStringLiteral("eat")));
        QVERIFY(resizes > 0);
    }

    // A bubble built unseen: the lines as they open, and nothing asked while
    // its model lives.
    void pendingLinesAskNothing()
    {
        const auto model = TranslationModel::create();
        const qsizetype before = server.translations().size();
        GlossLineTranslator().showPending(model, QStringLiteral("zh-Hans"), QStringList{"fr", "en"});
        QCOMPARE(model->items().size(), 2);
        QCOMPARE(model->items().at(0).id, QStringLiteral("fr"));
        QCOMPARE(model->items().at(1).id, QStringLiteral("en"));
        for (const TranslationModel::Item &item : model->items()) {
            QCOMPARE(item.text, QStringLiteral("…"));
            QVERIFY(!item.label.isEmpty());
            QVERIFY(item.label != item.id); // the language's name
        }
        // A word translated now reaches the server alone.
        const auto next = TranslationModel::create();
        GlossLineTranslator().translate(next, QStringLiteral("boire"), QStringLiteral("fr"),
                                        QStringLiteral("Elle boit."), QStringList{"en"}, std::nullopt);
        QTRY_VERIFY_WITH_TIMEOUT(next->items().first().text != QStringLiteral("…"), 30000);
        QCOMPARE(model->items().first().text, QStringLiteral("…"));
        for (const auto &r : server.translations().mid(before))
            QVERIFY2(r.text.contains(QStringLiteral("boi")), qPrintable(r.text));
    }

    void nothingOnceTheBubbleIsGone()
    {
        std::weak_ptr<TranslationModel> gone;
        server.delayMs = [](const QString &) { return 300; };
        {
            const auto model = TranslationModel::create();
            gone = model;
            GlossLineTranslator().translate(model, QStringLiteral("manger"), QStringLiteral("fr"),
                                            QStringLiteral("Il veut manger une pomme."), QStringList{"en"}, std::nullopt);
        }
        QVERIFY(gone.expired());
        // Its jobs are dropped before they go out; the next bubble's do.
        const auto next = TranslationModel::create();
        GlossLineTranslator().translate(next, QStringLiteral("boire"), QStringLiteral("fr"),
                                        QStringLiteral("Elle boit."), QStringList{"en"}, std::nullopt);
        QTRY_VERIFY_WITH_TIMEOUT(!server.translations().isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(next->items().first().text != QStringLiteral("…"), 30000);
        for (const auto &r : server.translations())
            QVERIFY2(!r.text.contains(QStringLiteral("manger")), qPrintable(r.text));
        server.delayMs = [](const QString &) { return 0; };
    }
};

QTEST_GUILESS_MAIN(GlossLineTranslatorTest)
#include "tst_glosslinetranslator.moc"
