/*
 * Checks what happens when the reader picks one of several translations for a word. The pick moves
 * to the front of the candidates, is remembered for the word and language, reaches the store of
 * kept words and is confirmed by a toast. A fake store logs the calls it gets, so their order can
 * be compared as well as their content. A new platform and store are installed before each row.
 */
#include "chosentranslation.h"
#include "keptwordsstub.h"
#include "sensechoice.h"
#include "testplatform.h"

#include <QTest>

namespace {
class FakeKeptWords : public KeptWordsStub
{
public:
    // What addSense answers; left empty, it plays a store that has nothing to say about the sense.
    std::optional<SenseReply> reply;
    QStringList calls;
    std::optional<SenseReply> addSense(const QString &w, const QString &, const QString &, const QString &m,
                                       const QString &) override
    {
        calls.append(QStringLiteral("addSense ") + w + QLatin1Char(' ') + m);
        return reply;
    }
    void setTranslation(const QString &w, const QString &l, const QString &t, const QString &x) override
    {
        // The four-argument form of arg fills all places in one pass, so a percent sign inside a
        // word is not taken for another place.
        calls.append(QStringLiteral("setTranslation %1 %2 %3 %4").arg(w, l, t, x));
    }
};
}

class SenseChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Renewed for each row, because saveSense expects exactly one toast in the list.
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        // The expected toasts are written in French.
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        m_store = std::make_shared<FakeKeptWords>();
        KeptWords::install(m_store);
    }
    void cleanup() { KeptWords::install(nullptr); }

    void chosenFirst_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("result");
        // At most three candidates remain: B goes first, A and C keep their order and D falls off
        // the end.
        QTest::addRow("B of A B C D") << QStringList{"A", "B", "C", "D"} << "B" << QStringList{"B", "A", "C"};
        QTest::addRow("T not among A B") << QStringList{"A", "B"} << "T" << QStringList{"T", "A", "B"};
        QTest::addRow("already first") << QStringList{"A", "B"} << "A" << QStringList{"A", "B"};
    }
    void chosenFirst()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QString, text);
        QFETCH(QStringList, result);
        QCOMPARE(SenseChoice::chosenFirst(candidates, text), result);
    }

    void saveSense_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("replyNumber"); // 0: no reply
        QTest::addColumn<bool>("replyNew");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QStringList>("calls");
        // A word not yet kept has to be saved before it can be given a translation, so the order
        // of the two calls matters. No sense is added on this path.
        QTest::addRow("not kept: kept first, then the translation")
            << false << 0 << false << QStringLiteral("★  « 银行 » = bank")
            << QStringList{"save", "setTranslation 银行 zh en bank"};
        // Only a new sense has its number in the toast; a known one, as in the next row, is told
        // as a sentence added.
        QTest::addRow("kept, new sense 2") << true << 2 << true
                                           << QStringLiteral("★  « 银行 » = bank  ·  sens n° 2, gardé avec cette phrase")
                                           << QStringList{"addSense 银行 bank"};
        QTest::addRow("kept, known sense") << true << 1 << false
                                           << QStringLiteral("★  « 银行 » = bank  ·  phrase ajoutée pour Ruzera")
                                           << QStringList{"addSense 银行 bank"};
        // With no reply from addSense the choice falls back to setTranslation, and the toast is
        // the plain one.
        QTest::addRow("kept, store silent: plain choice")
            << true << 0 << false << QStringLiteral("★  « 银行 » = bank")
            << QStringList{"addSense 银行 bank", "setTranslation 银行 zh en bank"};
    }
    void saveSense()
    {
        QFETCH(bool, saved);
        QFETCH(int, replyNumber);
        QFETCH(bool, replyNew);
        QFETCH(QString, toast);
        QFETCH(QStringList, calls);
        // For 0 the reply stays empty, which is how a row asks for a silent store.
        if (replyNumber > 0)
            m_store->reply = KeptWords::SenseReply{replyNumber, replyNew};
        auto m = TranslationModel::create();
        m->headword = QStringLiteral("银行");
        m->context = QStringLiteral("他在银行工作。");
        m->setSaved(saved);
        m->setItems({{"en", "EN", {}, {"row", "bank", "firm", "line"}, {}, std::nullopt}});
        int resized = 0;
        m->onResize = [&] { ++resized; };
        // The closure is stored in the model itself, so it captures a bare pointer; a shared one
        // would keep the model alive through its own member.
        m->save = [this, raw = m.get()] {
            m_store->calls.append(QStringLiteral("save"));
            raw->setSaved(true);
        };
        SenseChoice::saveSense(*m, QStringLiteral("bank"), QStringLiteral("en"));
        QCOMPARE(m_store->calls, calls);
        // From row, bank, firm, line: bank moves to the front and line is cut by the limit of
        // three.
        QCOMPARE(m->items().first().candidates, (QStringList{"bank", "row", "firm"}));
        QCOMPARE(ChosenTranslation::get(QStringLiteral("银行"), QStringLiteral("en")).value_or(QString()),
                 QStringLiteral("bank"));
        QCOMPARE(m_platform->toasts->shown().size(), 1);
        QCOMPARE(m_platform->toasts->shown().first().text, toast);
        // The new order must cause one resize, whichever path the save took.
        QCOMPARE(resized, 1);
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
    std::shared_ptr<FakeKeptWords> m_store;
};

QTEST_GUILESS_MAIN(SenseChoiceTest)
#include "tst_sensechoice.moc"
