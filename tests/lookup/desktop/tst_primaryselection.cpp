#include "headlessdesktoptest.h"
#include "primaryselection.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

// The PRIMARY selection on a real X server: what another application
// selected, and a change count that moves each time it changes hands.
class PrimarySelectionTest : public QObject
{
    Q_OBJECT

public:
    explicit PrimarySelectionTest(HeadlessDesktop &desktop) : m_desktop(desktop) {}

private:
    // Another application takes PRIMARY with `text`, as a selection does.
    bool selectElsewhere(const QByteArray &text)
    {
        QProcess xclip;
        xclip.setProcessEnvironment(m_desktop.environment());
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("primary"),
                                              QStringLiteral("-i")});
        if (!xclip.waitForStarted(10000))
            return false;
        xclip.write(text);
        xclip.closeWriteChannel();
        // xclip leaves a child behind that serves the selection.
        return xclip.waitForFinished(30000) && xclip.exitCode() == 0;
    }

    HeadlessDesktop &m_desktop;

private slots:
    void followsOtherApplications()
    {
        PrimarySelection primary;
        QVERIFY(primary.changeCount().has_value());
        const quint64 start = *primary.changeCount();

        QVERIFY(selectElsewhere("Il pleut."));
        QTRY_VERIFY_WITH_TIMEOUT(*primary.changeCount() > start, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(primary.selectedText({}).value_or(QString()), QStringLiteral("Il pleut."), 30000);
        const quint64 first = *primary.changeCount();

        // Reading changes nothing; a new selection moves the count again.
        QCOMPARE(primary.selectedText({}).value_or(QString()), QStringLiteral("Il pleut."));
        QCOMPARE(*primary.changeCount(), first);
        QVERIFY(selectElsewhere("Viens vite !"));
        QTRY_VERIFY_WITH_TIMEOUT(*primary.changeCount() > first, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(primary.selectedText({}).value_or(QString()), QStringLiteral("Viens vite !"), 30000);
    }

    // Text the program itself selected is not another application's.
    void ownSelectionIsNotRead()
    {
        PrimarySelection primary;
        QApplication::clipboard()->setText(QStringLiteral("dans la bulle"), QClipboard::Selection);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::clipboard()->ownsSelection(), 30000);
        QVERIFY(!primary.selectedText({}));
        QVERIFY(selectElsewhere("ailleurs"));
        QTRY_COMPARE_WITH_TIMEOUT(primary.selectedText({}).value_or(QString()), QStringLiteral("ailleurs"), 30000);
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QApplication, PrimarySelectionTest>(argc, argv);
}

#include "tst_primaryselection.moc"
