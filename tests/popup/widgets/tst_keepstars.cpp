/*
 * Drives the star, sense and copy widgets of a lookup bubble, and the counting of tapped words,
 * against a platform and a word store held in memory. A new platform and store are installed
 * before each test, and the store is taken out again afterwards. The tests click a widget or send
 * it events, then read its look back from its accessors and its effects from the toasts, the
 * clipboard and the store's list of calls. That list is compared in order, so where it is checked
 * whole, an extra, missing or swapped call fails the test.
 */
#include "charstar.h"
#include "copybutton.h"
#include "copyfeedback.h"
#include "fakekeptwords.h"
#include "sensechip.h"
#include "starbutton.h"
#include "tapword.h"
#include "testplatform.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

class KeepStarsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        // The tooltips and toasts expected below are French, so the language has to be set before
        // a test builds its widget.
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        m_store = std::make_shared<FakeKeptWords>();
        // The test keeps its own handle on the installed store, which lets it seed counts and read
        // calls directly.
        KeptWords::install(m_store);
    }
    // QtTest runs this after a failed test too, so the next one never starts with the old store
    // installed.
    void cleanup() { KeptWords::install(nullptr); }

    // The star of a bubble through keep, count again and two take-backs,
    // with the lookup's closures wired to a store in memory.
    void headwordStarSequence()
    {
        auto model = TranslationModel::create();
        // The closures are stored in the model itself, so they hold a plain pointer; an owning one
        // would keep the model alive through its own members.
        TranslationModel *m = model.get();
        m->save = [this, m] {
            m->setSeenCount(m_store->add(QStringLiteral("maison")));
            m->setSaved(true);
        };
        // The result is dereferenced unchecked, which holds only while "maison" is kept in French.
        // The sequence below respects this: the first click adds the word before the second counts
        // it.
        m->bump = [this, m] { m->setSeenCount(*m_store->bump(QStringLiteral("maison"), QStringLiteral("fr"))); };
        m->unbump = [this, m] {
            const int left = m_store->unbump(QStringLiteral("maison"));
            m->setSeenCount(left);
            // Only a count of 0 ends the kept state. Coming down from 2 to 1 leaves the word
            // saved, with the star still filled.
            if (left == 0)
                m->setSaved(false);
        };
        StarButton star(model);
        struct Look
        {
            QString symbol;
            bool takeBack;
            QString takeBackHelp;
            QString badge; // empty: no badge
        };
        // QCOMPARE returns from the lambda alone, so a mismatch is recorded as a failure while the
        // sequence goes on. The star is never shown on screen, hence isHidden(), which tells what
        // was hidden on purpose, where isVisible() would be false throughout.
        const auto check = [&](const Look &look) {
            QCOMPARE(star.symbolName(), look.symbol);
            QCOMPARE(!star.takeBack()->isHidden(), look.takeBack);
            if (look.takeBack)
                QCOMPARE(star.takeBack()->toolTip(), look.takeBackHelp);
            QCOMPARE(!star.badge()->isHidden(), !look.badge.isEmpty());
            if (!look.badge.isEmpty())
                QCOMPARE(star.badge()->text(), look.badge);
        };
        const QString remove = QStringLiteral("Retirer des mots enregistrés");
        check({"star", false, {}, {}});
        QCOMPARE(star.star()->toolTip(), QStringLiteral("Garder ce mot (export CSV / Anki dans les Réglages)"));
        // Runs save: the count becomes 1 and the word is saved. A count of 1 shows no badge, and
        // taking back at 1 means removing the word.
        star.star()->click();
        check({"star.fill", true, remove, {}});
        QCOMPARE(star.star()->toolTip(), QStringLiteral("Encore une fois : compteur +1"));
        // The same button now runs bump, as the word is saved. The count goes from 1 to 2, so the
        // badge appears and taking back only lowers the count.
        star.star()->click();
        check({"star.fill", true, QStringLiteral("Compteur \u22121"), "2"});
        star.takeBack()->click();
        check({"star.fill", true, remove, {}});
        // The count drops from 1 to 0, unbump clears the saved state, and the look returns to that
        // of a word never kept.
        star.takeBack()->click();
        check({"star", false, {}, {}});
        // Four clicks, four calls: the second click must reach bump and not add again.
        QCOMPARE(m_store->calls, (QStringList{"add maison", "bump maison|fr", "unbump maison", "unbump maison"}));
    }

    void starLooksFromTheModel_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("takeBackHelp");
        // Saved and count are set independently in the model, so a saved word may have a count of
        // 0. It can still be removed, like one counted once.
        QTest::addRow("kept, count 0: no badge") << true << 0 << QString() << "Retirer des mots enregistrés";
        QTest::addRow("kept 12 times") << true << 12 << "12" << QStringLiteral("Compteur \u22121");
    }
    void starLooksFromTheModel()
    {
        QFETCH(bool, saved);
        QFETCH(int, count);
        QFETCH(QString, badge);
        QFETCH(QString, takeBackHelp);
        auto model = TranslationModel::create();
        model->setSaved(saved);
        model->setSeenCount(count);
        // Built after the setters, so the look comes from the state found at construction, with no
        // click and no call to the store.
        StarButton star(model);
        QCOMPARE(!star.badge()->isHidden(), !badge.isEmpty());
        if (!badge.isEmpty())
            QCOMPARE(star.badge()->text(), badge);
        QCOMPARE(star.takeBack()->toolTip(), takeBackHelp);
    }

    void charStar_data()
    {
        QTest::addColumn<QString>("keptAs");  // language the character is already kept in, or empty
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QString>("toast");   // empty: none
        QTest::addColumn<bool>("savedAfter");
        QTest::addRow("keeps with reading and meaning") << "" << "shu1" << "livre" << "★  书 = livre" << true;
        QTest::addRow("reading only: empty meaning") << "" << "shu1" << "" << "★  书 = " << true;
        QTest::addRow("nothing to keep") << "" << "" << "" << "" << false;
        QTest::addRow("already kept in Chinese") << "zh" << "shu1" << "livre" << "" << true;
        // Being kept in Japanese does not count as being kept here: the star starts empty and the
        // click keeps the character in Chinese as well.
        QTest::addRow("kept under another language only") << "ja" << "shu1" << "livre" << "★  书 = livre" << true;
    }
    void charStar()
    {
        QFETCH(QString, keptAs);
        QFETCH(QString, reading);
        QFETCH(QString, meaning);
        QFETCH(QString, toast);
        QFETCH(bool, savedAfter);
        if (!keptAs.isEmpty())
            m_store->counts.insert(FakeKeptWords::key(QStringLiteral("书"), keptAs), 1);
        auto model = TranslationModel::create();
        model->context = QStringLiteral("我买了一本书。");
        CharStar star(QStringLiteral("书"), reading, meaning, 14, model);
        QCOMPARE(star.isSaved(), keptAs == QStringLiteral("zh"));
        star.click();
        QCOMPARE(star.isSaved(), savedAfter);
        // A click on a character already kept in Chinese leaves it kept and stays silent; so does
        // one with neither reading nor meaning, which keeps nothing.
        QCOMPARE(m_platform->toasts->shown().size(), toast.isEmpty() ? 0 : 1);
        if (!toast.isEmpty()) {
            QCOMPARE(m_platform->toasts->shown().first().text, toast);
            // The entry carries the language, the meaning and the sentence from the model's
            // context. With an empty meaning two spaces remain in a row: "keep 书|zh  我买了一本书。".
            QCOMPARE(m_store->calls.first(), QStringLiteral("keep 书|zh %1 我买了一本书。").arg(meaning));
        }
    }

    void senseChip_data()
    {
        QTest::addColumn<bool>("last");
        QTest::addColumn<bool>("chosen");
        QTest::addRow("chosen, last") << true << true;
        QTest::addRow("not chosen, not last") << false << false;
    }
    void senseChip()
    {
        QFETCH(bool, last);
        QFETCH(bool, chosen);
        int picked = 0;
        SenseChip chip(QStringLiteral("to study"), last, 15, chosen, TranslationModel::create(), [&] { ++picked; });
        QCOMPARE(chip.findChild<QLabel *>(QStringLiteral("separator")) != nullptr, !last);
        auto *word = chip.findChild<TapWord *>();
        QVERIFY(word);
        QCOMPARE(word->font().weight(), chosen ? QFont::DemiBold : QFont::Normal);
        QCOMPARE(chip.starOpacity(), chosen ? 1.0 : 0.35);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // Sent straight to the chip, so hovering is tested without a window on screen or a real
        // pointer.
        QCoreApplication::sendEvent(&chip, &enter);
        QCOMPARE(chip.starOpacity(), 1.0);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&chip, &leave);
        // Leaving goes back to the resting value and not to a fixed one: a chosen chip stays at
        // 1.0, another falls back to 0.35.
        QCOMPARE(chip.starOpacity(), chosen ? 1.0 : 0.35);
        chip.star()->click();
        QCOMPARE(picked, 1);
    }

    void copyButton()
    {
        // Moves the fake clock off its starting time, so the stamp compared below has to be read
        // after this step.
        m_platform->clock->advance(5000);
        CopyButton b(QStringLiteral("abc"));
        QCOMPARE(b.toolTip(), QStringLiteral("Copier « abc »"));
        b.click();
        QCOMPARE(m_platform->clipboard->text(), QStringLiteral("abc"));
        // With no copy recorded, value_or gives an invalid date, which differs from the clock's
        // time and fails the comparison.
        QCOMPARE(CopyFeedback::lastOwnCopy().value_or(QDateTime()), m_platform->clock->now());
        QCOMPARE(m_platform->toasts->shown().size(), 1);
        QCOMPARE(m_platform->toasts->shown().first().text, QStringLiteral("📋 Copié : abc"));
    }

    void tapCountsTheWordOnce_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("keptIn");
        QTest::addColumn<QStringList>("calls");
        // The word is kept in both languages, but French is tried first and its hit ends the
        // search, so English is not counted too.
        QTest::addRow("French before English") << "date" << QStringList{"en", "fr"} << QStringList{"bump date|fr"};
        // A single Han character decides: only Chinese is tried, and the miss there does not fall
        // back to French, where the word is kept.
        QTest::addRow("Latin letters and one Han: Chinese only")
            << "A字" << QStringList{"fr"} << QStringList{"bump A字|zh"};
        // Each miss moves on to the next language, so this row fixes the full order for a word in
        // Latin letters.
        QTest::addRow("not kept: every language tried")
            << "zzz" << QStringList{} << QStringList{"bump zzz|fr", "bump zzz|en", "bump zzz|ja", "bump zzz|ru",
                                                     "bump zzz|th", "bump zzz|pl"};
    }
    void tapCountsTheWordOnce()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, keptIn);
        QFETCH(QStringList, calls);
        for (const QString &l : keptIn)
            m_store->counts.insert(FakeKeptWords::key(word, l), 1);
        TapWord::countSeen(word);
        QCOMPARE(m_store->calls, calls);
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
    std::shared_ptr<FakeKeptWords> m_store;
};

QTEST_MAIN(KeepStarsTest)
#include "tst_keepstars.moc"
