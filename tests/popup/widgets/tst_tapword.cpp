#include "bubblepopover.h"
#include "cedict.h"
#include "copyfeedback.h"
#include "fakekeptwords.h"
#include "tapword.h"
#include "testplatform.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TapWordTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No character data: its folder is empty.
        QVERIFY(m_data.isValid());
        qputenv("ORLYN_DATA_DIR", m_data.path().toUtf8());
    }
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

    // The card opens under the place the click tells, even where the
    // label's window believes itself elsewhere (a window manager that put
    // it without saying so).
    void theCardOpensWhereTheClickWas()
    {
        auto model = TranslationModel::create();
        QWidget host;
        auto *word = new TapWord(QStringLiteral("丶"), QFont(), Qt::black, model, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QPointF inside(2, 2);
        const QPointF screen = word->mapToGlobal(inside) + QPointF(150, 120);
        QMouseEvent press(QEvent::MouseButtonPress, inside, screen, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, screen, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(word, &press);
        QApplication::sendEvent(word, &release);
        QTRY_VERIFY_WITH_TIMEOUT(BubblePopover::current() != nullptr, 10000);
        const QPoint origin = (screen - inside).toPoint();
        QCOMPARE(BubblePopover::current()->pos(), QPoint(origin.x(), origin.y() + word->height() + 4));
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

    // A Chinese word or component gets the small lookup; a translation
    // candidate or a word of a definition the word card of its language.
    void aTapOpensTheCardOfTheWordsLanguage_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("card");
        QTest::addRow("chinese word") << "清" << "miniLookup";
        QTest::addRow("graphic component") << "丶" << "miniLookup";
        QTest::addRow("english candidate") << "houses" << "miniWord";
        QTest::addRow("french candidate") << "bibliothèque" << "miniWord";
    }
    void aTapOpensTheCardOfTheWordsLanguage()
    {
        QFETCH(QString, word);
        QFETCH(QString, card);
        auto model = TranslationModel::create();
        QWidget host;
        auto *tapped = new TapWord(word, QFont(), Qt::black, model, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(tapped, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(BubblePopover::current() != nullptr, 10000);
        const QWidget *content = BubblePopover::current()->findChild<QWidget *>(card);
        QVERIFY(content);
        QCOMPARE(content->findChild<QLabel *>(QStringLiteral("word"))->text(), word);
        const QString other = card == QStringLiteral("miniLookup") ? QStringLiteral("miniWord")
                                                                    : QStringLiteral("miniLookup");
        QCOMPARE(BubblePopover::current()->findChild<QWidget *>(other), nullptr);
    }

    // The program's mini card takes the place of the ordinary card when it
    // has definition lines (its maker gives none otherwise); its open action
    // opens the word in the bubble.
    void theMiniCardTakesTheOrdinaryCardsPlace_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("card");
        QTest::addRow("word with lines") << "houses" << "miniCard";
        QTest::addRow("word without lines") << "bibliothèque" << "miniWord";
        QTest::addRow("chinese without lines") << "丶" << "miniLookup";
    }
    void theMiniCardTakesTheOrdinaryCardsPlace()
    {
        QFETCH(QString, word);
        QFETCH(QString, card);
        QStringList asked;
        std::function<void()> openIt;
        TapWord::setMiniCardMaker([&](const QString &w, std::function<void()> open) -> QWidget * {
            asked << w;
            if (w != u"houses")
                return nullptr;
            openIt = open;
            auto *l = new QLabel(w);
            l->setObjectName(QStringLiteral("miniCard"));
            return l;
        });
        auto model = TranslationModel::create();
        QStringList opened;
        model->open = [&](const QString &w) { opened << w; };
        QWidget host;
        auto *tapped = new TapWord(word, QFont(), Qt::black, model, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(tapped, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(BubblePopover::current() != nullptr, 10000);
        TapWord::setMiniCardMaker({});
        QCOMPARE(asked, QStringList{word});
        QVERIFY(BubblePopover::current()->findChild<QWidget *>(card));
        if (openIt) {
            openIt();
            QCOMPARE(opened, QStringList{word});
            QCOMPARE(BubblePopover::current(), nullptr);
        }
    }

    // Translations arrive while a word's card is open and the view rebuilds
    // its rows, deleting the word: the card's link still opens the word.
    void theCardOutlivesItsWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addRow("chinese word") << "清";
        QTest::addRow("english candidate") << "houses";
    }
    void theCardOutlivesItsWord()
    {
        QFETCH(QString, word);
        // The shared dictionary, from a fixture that holds 清: its card has a
        // link. Loaded here, by the last test, as the cards above are of
        // words no dictionary knows.
        CEDict::shared().load(QStringLiteral(ORLYN_TEST_DATA "/dictionaries/cedict-hanzi.txt"), QString());
        QVERIFY(CEDict::shared().loaded());
        auto model = TranslationModel::create();
        QStringList opened;
        model->open = [&opened](const QString &w) { opened << w; };
        QWidget host;
        QPointer<TapWord> tapped = new TapWord(word, QFont(), Qt::black, model, &host);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(tapped, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(BubblePopover::current() != nullptr, 10000);
        QPointer<QFrame> card = BubblePopover::current();
        delete tapped; // the rows rebuilt
        QCoreApplication::processEvents();
        QVERIFY(card && card->isVisible());
        auto *open = card->findChild<QPushButton *>(QStringLiteral("open"));
        QVERIFY(open);
        QVERIFY(open->text().contains(word));
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(opened, QStringList{word});
        QTRY_VERIFY_WITH_TIMEOUT(!card, 10000);
    }

private:
    QTemporaryDir m_data;
    std::unique_ptr<TestPlatform> m_platform;
};

QTEST_MAIN(TapWordTest)
#include "tst_tapword.moc"
