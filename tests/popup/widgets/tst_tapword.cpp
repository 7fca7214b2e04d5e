#include "bubblepopover.h"
#include "copyfeedback.h"
#include "fakekeptwords.h"
#include "tapword.h"
#include "testplatform.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

class TapWordTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
    }
    void cleanup() { BubblePopover::close(); }

    // A character the dictionary and the character data both ignore gets
    // the card's header and the component note, and no open link.
    void singleClickShowsTheMiniLookup()
    {
        auto model = TranslationModel::create();
        int sticky = 0;
        model->makeSticky = [&] { ++sticky; };
        QWidget host;
        auto *word = new TapWord(QStringLiteral("丶"), QFont(), Qt::black, model, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(word, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(BubblePopover::current() != nullptr, 10000);
        QCOMPARE(sticky, 1);
        QFrame *card = BubblePopover::current();
        const QLabel *note = card->findChild<QLabel *>(QStringLiteral("note"));
        QVERIFY(note);
        QCOMPARE(note->text(), QStringLiteral("Composant graphique (pas un mot à lui seul)."));
        QCOMPARE(card->findChild<QPushButton *>(QStringLiteral("open")), nullptr);
        QCOMPARE(card->findChild<QLabel *>(QStringLiteral("word"))->text(), QStringLiteral("丶"));
    }

    // The copy is stamped as the program's own, like every other copy.
    void doubleClickCopies()
    {
        m_platform->clock->advance(60000);
        auto model = TranslationModel::create();
        int sticky = 0;
        model->makeSticky = [&] { ++sticky; };
        QWidget host;
        auto *word = new TapWord(QStringLiteral("maison"), QFont(), Qt::black, model, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseDClick(word, Qt::LeftButton);
        QCOMPARE(m_platform->clipboard->text(), QStringLiteral("maison"));
        QCOMPARE(CopyFeedback::lastOwnCopy().value_or(QDateTime()), m_platform->clock->now());
        QCOMPARE(m_platform->toasts->shown().size(), 1);
        QCOMPARE(m_platform->toasts->shown().first().text, QStringLiteral("📋 maison"));
        // Long past the double-click interval, no card opened.
        QTest::qWait(QApplication::doubleClickInterval() * 3);
        QCOMPARE(BubblePopover::current(), nullptr);
        QCOMPARE(sticky, 0);
    }

    // Only one card exists in the program: a second one replaces the first.
    void aNewCardReplacesTheOld()
    {
        auto model = TranslationModel::create();
        QWidget host;
        auto *word = new TapWord(QStringLiteral("丶"), QFont(), Qt::black, model, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(word, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(BubblePopover::current() != nullptr, 10000);
        QPointer<QFrame> first = BubblePopover::current();
        QTest::mouseClick(word, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(BubblePopover::current() != nullptr && BubblePopover::current() != first, 10000);
        QVERIFY(!first || !first->isVisible());
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
};

QTEST_MAIN(TapWordTest)
#include "tst_tapword.moc"
