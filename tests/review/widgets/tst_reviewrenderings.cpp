/*
 * Builds a review view over two French words and saves a picture of it for each of four cases:
 * card or quick sort, light or dark. Each case sets the application's palette, fills a store,
 * reveals the whole card, opens the quick sort if asked, then shows the window and grabs it. The
 * automatic checks are slight: the window appears, the picture isn't blank and the file gets
 * written; judging the look is left to a person.
 */
#include "review/cards/reviewfixture.h"
#include "reviewsession.h"
#include "reviewview.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

using namespace ReviewFixture;

// A card and the quick sort drawn in the light and the dark look, written as
// pictures for a reviewer to look at.
class ReviewRenderingsTest : public QObject
{
    Q_OBJECT

    static QPalette dark()
    {
        // Setting a role without naming a group sets it for active, inactive and disabled widgets
        // alike, so disabled text gets the same color as enabled text.
        QPalette p;
        p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
        p.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        p.setColor(QPalette::Base, QColor(0x1f, 0x1f, 0x22));
        p.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3e));
        p.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        p.setColor(QPalette::Highlight, QColor(0x3d, 0x7e, 0xdb));
        p.setColor(QPalette::PlaceholderText, QColor(0x99, 0x99, 0x99));
        return p;
    }

private slots:
    // Fusion comes with Qt on every platform and draws from the palette, whereas a native style
    // may ignore the dark colors. The application takes ownership of the style.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void render_data()
    {
        QTest::addColumn<bool>("isDark");
        QTest::addColumn<bool>("quickSort");
        QTest::addRow("card light") << false << false;
        QTest::addRow("card dark") << true << false;
        QTest::addRow("quick sort light") << false << true;
        QTest::addRow("quick sort dark") << true << true;
    }
    void render()
    {
        QFETCH(bool, isDark);
        QFETCH(bool, quickSort);
        // The palette belongs to the whole application and outlasts a row, so the light rows must
        // set theirs too: "quick sort light" runs right after "card dark".
        qApp->setPalette(isDark ? dark() : QApplication::style()->standardPalette());
        // Declared before the view, which is built on its store and clock, so that it is destroyed
        // after it; the same goes for the server and the AI below.
        ReviewSetup s;
        SavedWord w = old(QStringLiteral("pleut"), 2);
        w.context = QStringLiteral("Il pleut, mais je sors quand même avec mon parapluie rouge.");
        w.definition = QStringLiteral("to rain");
        w.sentenceMeaning = QStringLiteral("It is raining, but I am going out anyway with my red umbrella.");
        w.pinyin = QStringLiteral("plø");
        w.confidence = 3;
        w.reviews = 2;
        w.theme = QStringLiteral("meteo");
        SavedWord n = word(QStringLiteral("parapluie"), 3);
        n.hits = 3;
        n.context = QStringLiteral("Prends ton parapluie.");
        WordStore &store = s.with({w, n});
        FakeSentenceTranslator server;
        FakeReviewAI ai;
        ReviewView view(store, *s.platform->clock, server, ai);
        // Uncovers the hidden parts of the card before the rebuild, so that the picture shows
        // them.
        view.session().revealAll();
        if (quickSort)
            view.openQuickSort();
        view.rebuildNow();
        view.resize(820, 620);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Lets pending layout and paint events run before the picture is taken.
        QCoreApplication::processEvents();
        // If the window keeps its 820 by 620 size at a pixel ratio of 1, the probes below fall at
        // (410, 155) and (273, 60). One of them differing from the corner is enough.
        const QImage image = view.grab().toImage();
        QVERIFY(!image.isNull());
        // The picture is not blank: the card's text differs from its background.
        QVERIFY(image.pixelColor(10, 10) != image.pixelColor(image.width() / 2, image.height() / 4)
                || image.pixelColor(10, 10) != image.pixelColor(image.width() / 3, 60));
        // QImage::save doesn't create folders, so the folder is made first; mkpath also succeeds
        // when it already exists.
        QDir().mkpath(QStringLiteral(ORLYN_RENDER_DIR));
        // Each row has its own file name, such as review-quicksort-dark.png, so no row overwrites
        // another.
        QVERIFY(image.save(QStringLiteral(ORLYN_RENDER_DIR "/review-%1%2.png")
                               .arg(quickSort ? QStringLiteral("quicksort") : QStringLiteral("card"),
                                    isDark ? QStringLiteral("-dark") : QStringLiteral("-light"))));
    }
};

QTEST_MAIN(ReviewRenderingsTest)
#include "tst_reviewrenderings.moc"
