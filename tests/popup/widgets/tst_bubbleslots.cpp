/*
 * Checks BubbleSlots through its static calls: setFactory() fills a place, make() builds the
 * widget for it, and isFilled() and open() tell whether a factory is registered. The first test
 * fixes the name of each place, which the later ones use to recognise an empty place's widget and
 * to look places up in open(). The registered factories outlive a test function, so cleanup() has
 * to empty the places the tests fill.
 */
#include "bubbleslots.h"

#include <QLabel>
#include <QTest>
#include <memory>

// Each place of the bubble a later subsystem fills: an empty place is a
// hidden zero-height widget named after it; a registered factory's view takes
// its place under the same name.
class BubbleSlotsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // An empty function takes the factory out again. QtTest calls cleanup() after every data
        // row, so a row never starts with the view of the row before. A test that fills another
        // place must add it here.
        BubbleSlots::setFactory(BubbleSlots::Slot::Picture, {});
        BubbleSlots::setFactory(BubbleSlots::Slot::IpaLine, {});
    }

    void slotsAreNamed_data()
    {
        QTest::addColumn<BubbleSlots::Slot>("slot");
        QTest::addColumn<QString>("name");
        QTest::addRow("picture") << BubbleSlots::Slot::Picture << "picture";
        QTest::addRow("IPA line") << BubbleSlots::Slot::IpaLine << "ipaLine";
        QTest::addRow("nature badge") << BubbleSlots::Slot::NatureBadge << "natureBadge";
        QTest::addRow("unit box") << BubbleSlots::Slot::UnitBox << "unitBox";
        QTest::addRow("place button") << BubbleSlots::Slot::PlaceButton << "placeButton";
        QTest::addRow("encyclopedia badge") << BubbleSlots::Slot::EncyclopediaBadge << "encyclopediaBadge";
        QTest::addRow("related words") << BubbleSlots::Slot::RelatedWords << "relatedWords";
        QTest::addRow("tool tabs") << BubbleSlots::Slot::ToolTabs << "toolTabs";
    }
    void slotsAreNamed()
    {
        QFETCH(BubbleSlots::Slot, slot);
        QFETCH(QString, name);
        QCOMPARE(BubbleSlots::name(slot), name);
    }

    void placeMadeByWhatIsRegistered_data()
    {
        QTest::addColumn<int>("registered"); // 0 nothing, 1 a view, 2 a factory with nothing to show
        QTest::addColumn<bool>("empty");
        QTest::addRow("nothing registered") << 0 << true;
        QTest::addRow("a view registered") << 1 << false;
        QTest::addRow("nothing to show for this bubble") << 2 << true;
    }
    void placeMadeByWhatIsRegistered()
    {
        QFETCH(int, registered);
        QFETCH(bool, empty);
        // Row 0 registers nothing and relies on cleanup() having emptied the place.
        if (registered == 1)
            BubbleSlots::setFactory(BubbleSlots::Slot::Picture, [] { return new QLabel(QStringLiteral("🖼")); });
        else if (registered == 2)
            BubbleSlots::setFactory(BubbleSlots::Slot::Picture, [] { return nullptr; });

        // No parent is given, so the test owns the widget and deletes it.
        std::unique_ptr<QWidget> w(BubbleSlots::make(BubbleSlots::Slot::Picture));
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("picture"));
        QCOMPARE(qobject_cast<QLabel *>(w.get()) == nullptr, empty);
        if (empty) {
            QVERIFY(w->isHidden());
            QCOMPARE(w->maximumHeight(), 0);
        }
        // Being filled follows the registration, not what the factory returns: in row 2 make()
        // gives the empty widget, yet the place counts as filled and is missing from open().
        QCOMPARE(BubbleSlots::isFilled(BubbleSlots::Slot::Picture), registered != 0);
        QCOMPARE(BubbleSlots::open().contains(QStringLiteral("picture")), registered == 0);
    }

    // A view that names itself keeps its own name.
    void aViewKeepsItsOwnName()
    {
        BubbleSlots::setFactory(BubbleSlots::Slot::IpaLine, [] {
            auto *l = new QLabel(QStringLiteral("/bɔ̃ʒuʁ/"));
            l->setObjectName(QStringLiteral("ipa"));
            return l;
        });
        std::unique_ptr<QWidget> w(BubbleSlots::make(BubbleSlots::Slot::IpaLine));
        QCOMPARE(w->objectName(), QStringLiteral("ipa"));
        QVERIFY(!BubbleSlots::open().contains(QStringLiteral("ipaLine")));
        // No test registers a factory for this place, so it shows that filling one place leaves
        // another open.
        QVERIFY(BubbleSlots::open().contains(QStringLiteral("toolTabs")));
    }
};

QTEST_MAIN(BubbleSlotsTest)
#include "tst_bubbleslots.moc"
