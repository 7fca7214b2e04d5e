#include "sentencemodel.h"

#include <QSignalSpy>
#include <QTest>
#include <deque>

// The sentence bubble's model: which languages it is translated into and
// how the translations land.
class SentenceModelTest : public QObject
{
    Q_OBJECT

    struct Asked
    {
        QString text, from, to;
        std::function<void(std::optional<QString>)> done;
    };

private slots:
    void targets_data()
    {
        QTest::addColumn<QString>("src");
        QTest::addColumn<QStringList>("examples");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("Chinese sentence") << "zh" << QStringList{"zh-Hans", "fr", "en"} << QStringList{"fr", "en"}
                                          << "zh";
        QTest::addRow("traditional Chinese sentence") << "zh-Hant" << QStringList{"zh-Hans", "zh-Hant", "en"}
                                                      << QStringList{"en"} << "zh";
        QTest::addRow("French sentence") << "fr" << QStringList{"fr", "en"} << QStringList{"en"} << "fr";
        QTest::addRow("French keeps Chinese") << "fr" << QStringList{"zh-Hans", "fr", "en"}
                                              << QStringList{"zh-Hans", "en"} << "fr";
        QTest::addRow("order kept") << "ru" << QStringList{"en", "zh-Hans", "fr"}
                                    << QStringList{"en", "zh-Hans", "fr"} << "ru";
        QTest::addRow("nothing else") << "en" << QStringList{"en"} << QStringList() << "en";
    }
    void targets()
    {
        QFETCH(QString, src);
        QFETCH(QStringList, examples);
        QFETCH(QStringList, targets);
        QFETCH(QString, spoken);
        QCOMPARE(SentenceModel::targetsFor(src, examples), targets);
        QCOMPARE(SentenceModel::speechLanguage(src), spoken);
    }

    // One request per target; answers land in any order, empty ones and
    // those for a model that is gone are dropped.
    void translationsLand()
    {
        std::deque<Asked> asked;
        const SentenceModel::Translate translate = [&asked](const QString &text, const QString &from,
                                                            const QString &to, auto done) {
            asked.push_back({text, from, to, std::move(done)});
        };
        auto model = std::make_unique<SentenceModel>(QStringLiteral("Il pleut."), QStringLiteral("fr"));
        model->targets = {QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("ru")};
        int resized = 0;
        model->onResize = [&resized] { ++resized; };
        QSignalSpy arrived(model.get(), &SentenceModel::translationArrived);
        model->translate(translate);
        QCOMPARE(asked.size(), size_t(3));
        QCOMPARE(asked.at(1).text, QStringLiteral("Il pleut."));
        QCOMPARE(asked.at(1).from, QStringLiteral("fr"));
        QCOMPARE(asked.at(1).to, QStringLiteral("zh-Hans"));

        asked.at(1).done(QStringLiteral("下雨了。"));
        asked.at(0).done(std::nullopt);
        asked.at(2).done(QStringLiteral("  "));
        QCOMPARE(model->translations(), (QHash<QString, QString>{{QStringLiteral("zh-Hans"), QStringLiteral("下雨了。")}}));
        QCOMPARE(arrived.count(), 1);
        QCOMPARE(resized, 1);

        model->translate(translate);
        QCOMPARE(asked.size(), size_t(6));
        model.reset();
        asked.at(3).done(QStringLiteral("It rains."));
        QCOMPARE(resized, 1);
    }

    void noLanguageNoRequest()
    {
        int requests = 0;
        SentenceModel model(QStringLiteral("…"), QString());
        model.targets = {QStringLiteral("en")};
        model.translate([&requests](auto &&...) { ++requests; });
        QCOMPARE(requests, 0);
    }
};

QTEST_GUILESS_MAIN(SentenceModelTest)
#include "tst_sentencemodel.moc"
