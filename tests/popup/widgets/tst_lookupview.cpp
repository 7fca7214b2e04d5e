#include "bubblefixturewords.h"
#include "candidatesline.h"
#include "lookupview.h"
#include "starbutton.h"
#include "testplatform.h"
#include "wordrow.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

class LookupViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("en"));
    }

    void listHeaderAndReadAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("header");
        const QString forty(40, QChar(0x4E00));
        QTest::addRow("40 characters whole") << forty << forty;
        QTest::addRow("41 characters cut") << forty + QStringLiteral("二") << forty + QStringLiteral("…");
    }
    void listHeaderAndReadAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, header);
        QStringList spoken;
        LookupView view(text, sentenceWords(), {}, std::nullopt, false, TranslationModel::create(), {}, {},
                        [&](const QString &t) { spoken << t; });
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("listHeader"))->text(), header);
        view.findChild<QToolButton *>(QStringLiteral("readAll"))->click();
        QCOMPARE(spoken, QStringList{text}); // the whole text, not only the words
        QCOMPARE(view.width(), 500);
    }

    void compactAndListUses_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("stars");
        QTest::addRow("compact: translation lines and stars") << true << 460 << 1 << 1;
        QTest::addRow("word list: no lines, rows without a model") << false << 500 << 0 << 0;
    }
    void compactAndListUses()
    {
        QFETCH(bool, compact);
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(int, stars);
        auto model = TranslationModel::create();
        model->setItems({{"fr", "Français", {}, {"bibliothèque"}, {}, std::nullopt}});
        LookupView view(QStringLiteral("图书馆"), compact ? tushuguanWord() : sentenceWords(),
                        compact ? tushuguanCharacters() : LookupView::Words{}, std::nullopt, compact, model, {}, {},
                        {});
        QCOMPARE(view.width(), width);
        QCOMPARE(view.findChildren<CandidatesLine *>().size(), lines);
        QCOMPARE(view.findChildren<StarButton *>().size(), stars);
        QCOMPARE(view.findChildren<WordRow *>(QStringLiteral("characterRow")).size(), compact ? 3 : 0);
        QCOMPARE(view.findChild<QToolButton *>(QStringLiteral("readAll")) != nullptr, !compact);
    }

    void emptyWordListHasNoReadAll()
    {
        LookupView view(QStringLiteral("abc"), {}, {}, QStringLiteral("Aucun mot chinois"), false,
                        TranslationModel::create(), {}, {}, {});
        QCOMPARE(view.findChild<QToolButton *>(QStringLiteral("readAll")), nullptr);
        QCOMPARE(view.findChild<QLabel *>(QStringLiteral("message"))->text(), QStringLiteral("Aucun mot chinois"));
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
};

QTEST_MAIN(LookupViewTest)
#include "tst_lookupview.moc"
