/*
 * Checks that a struct whose members are listed in a macro can report by name which of them are
 * still empty, and that such names can be gathered by group into one sorted list and one line of
 * text. The first test fills a Sample as its data row says and compares the names left over. The
 * second works on static functions of OpenPlugs whose notes persist between calls, so its steps
 * depend on their order.
 */
#include "openplugs.h"
#include "plugpoints.h"

#include <QTest>
#include <functional>
#include <memory>

namespace {
// Covers three kinds of emptiness: a callable without a target, a shared pointer that owns nothing
// and a null raw pointer.
struct Sample
{
    std::function<void()> first;
    std::shared_ptr<int> second;
    int *third = nullptr;
};
#define SAMPLE_PLUGS(X) X(first) X(second) X(third)
ORLYN_PLUG_POINTS(Sample, SAMPLE_PLUGS)
} // namespace

class OpenPlugsTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyMembersByName_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("third");
        QTest::addColumn<QStringList>("empty");
        QTest::addRow("nothing filled") << false << false << false << QStringList{"first", "second", "third"};
        QTest::addRow("a hook filled") << true << false << false << QStringList{"second", "third"};
        QTest::addRow("a service and a pointer") << false << true << true << QStringList{"first"};
        QTest::addRow("everything filled") << true << true << true << QStringList{};
    }
    void emptyMembersByName()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(bool, third);
        QFETCH(QStringList, empty);
        static int value = 1;
        Sample s;
        if (first)
            s.first = [] {};
        if (second)
            s.second = std::make_shared<int>(2);
        if (third)
            s.third = &value;
        QCOMPARE(SamplePlugs::empty(s), empty);
    }

    // Groups noted again replace what they noted; the line lists them all,
    // sorted, after its fixed beginning.
    void groupsNotedAndListed()
    {
        // Neither the groups nor the names come in alphabetical order here, so the sorted result
        // cannot be mere insertion order.
        OpenPlugs::note(QStringLiteral("shell"), {QStringLiteral("savePassage"), QStringLiteral("openTips")});
        OpenPlugs::note(QStringLiteral("bubble"), {QStringLiteral("picture")});
        QCOMPARE(OpenPlugs::all(),
                 (QStringList{"bubble.picture", "shell.openTips", "shell.savePassage"}));
        OpenPlugs::note(QStringLiteral("shell"), {QStringLiteral("openTips")});
        QCOMPARE(OpenPlugs::all(), (QStringList{"bubble.picture", "shell.openTips"}));
        QCOMPARE(OpenPlugs::line(), QStringLiteral("Orlyn: open plug points: bubble.picture shell.openTips"));
        // Noting an empty list clears the group, while the shell entry stays.
        OpenPlugs::note(QStringLiteral("bubble"), {});
        QCOMPARE(OpenPlugs::all(), QStringList{"shell.openTips"});
    }
};

QTEST_GUILESS_MAIN(OpenPlugsTest)
#include "tst_openplugs.moc"
