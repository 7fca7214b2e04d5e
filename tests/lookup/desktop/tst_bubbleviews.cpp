#include "bubbleviews.h"
#include "sentenceneighbours.h"
#include "testplatform.h"

#include <QApplication>
#include <QTest>
#include <memory>

namespace {

// Counts the sentence bubbles the work context is told of.
class CountingWork : public NoSentenceWork
{
public:
    int shown = 0;
    void bubbleShown() override { ++shown; }
};

} // namespace

// The bubble's views as the program makes them for its panels.
class BubbleViewsTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

private slots:
    void initTestCase() { platform.install(); }
    void cleanupTestCase() { SentenceWork::install(nullptr); }

    // Each sentence bubble shown tells the work context once, so a
    // recognised work ends when another program is in front, as it does
    // for a word bubble.
    void eachSentenceBubbleTellsTheWorkContext()
    {
        auto work = std::make_shared<CountingWork>();
        SentenceWork::install(work);
        const PopupPanelHost::SentenceContent make = BubbleViews::sentenceView({});
        for (int i = 1; i <= 2; ++i) {
            std::unique_ptr<QWidget> view(
                make(QStringLiteral("安静来了安静大人好"), QStringLiteral("zh"), QString(), QString(), {}));
            QVERIFY(view);
            QCOMPARE(work->shown, i);
        }
    }
};

QTEST_MAIN(BubbleViewsTest)
#include "tst_bubbleviews.moc"
