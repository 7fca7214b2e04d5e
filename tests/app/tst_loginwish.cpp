/*
 * Checks what LoginWish::settle() makes of the autostart entry at a start of the program, on real
 * files in a temporary folder. It weighs three things: the entry on disk, the stored wish
 * "loginWanted" and the mark "loginWritten", which tells a first start from one after the user
 * deleted the entry. Calling settle() again with the same item and defaults stands for the next
 * start.
 */
#include "durablefile.h"
#include "loginwish.h"
#include "memoryuserdefaults.h"
#include "xdgautostartloginitem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An entry the user has changed: another path and an extra argument. It must come through a start
// byte for byte.
const QByteArray kEdited = "[Desktop Entry]\nType=Application\nName=Orlyn\nExec=/usr/local/bin/orlyn --quiet\n";
// Two ways a desktop switches an entry off without deleting it. Either one counts as the user's
// "no", and the file is left as it is.
const QByteArray kHidden = "[Desktop Entry]\nType=Application\nName=Orlyn\nExec=orlyn\nHidden=true\n";
const QByteArray kGnomeOff = "[Desktop Entry]\nType=Application\nName=Orlyn\nExec=orlyn\n"
                             "X-GNOME-Autostart-enabled=false\n";

} // namespace

// Starting at login as the user wants it, with the real autostart entry.
class LoginWishTest : public QObject
{
    Q_OBJECT

    struct Rig
    {
        // Must stay ahead of item, whose initializer asks it for the path. The folder and its
        // files are deleted with the rig.
        QTemporaryDir dir;
        MemoryUserDefaults defaults;
        int writes = 0;
        XdgAutostartLoginItem item{dir.filePath(QStringLiteral("autostart")),
                                   [this](const QString &path, const QByteArray &bytes) {
                                       // Counts only what the login item itself writes; put() goes
                                       // straight to DurableFile, so an entry laid down by a case
                                       // leaves the count at 0.
                                       ++writes;
                                       return DurableFile::write(path, bytes);
                                   },
                                   QStringLiteral("/usr/bin/orlyn")};
        // Empty when the file can't be opened, which here stands for a missing entry.
        std::optional<QByteArray> entry() const
        {
            QFile f(item.entryPath());
            if (!f.open(QIODevice::ReadOnly))
                return std::nullopt;
            return f.readAll();
        }
        bool put(const QByteArray &bytes) { return DurableFile::write(item.entryPath(), bytes); }
    };

private slots:
    void atStart_data()
    {
        QTest::addColumn<QByteArray>("before"); // the entry; empty: none
        QTest::addColumn<QVariant>("wanted");   // stored "loginWanted"; invalid: none
        QTest::addColumn<bool>("writtenBefore"); // the program wrote the entry at an earlier start
        QTest::addColumn<QByteArray>("after");   // the entry after the start; empty: none
        QTest::addColumn<bool>("wantedAfter");
        // Built for the same program path as the rig's item, so the comparison covers the whole
        // text of the entry.
        const QByteArray written = XdgAutostartLoginItem::entryText(QStringLiteral("/usr/bin/orlyn")).toUtf8();
        // No stored wish counts as wanted, so a first start writes the entry.
        QTest::addRow("missing and wanted: written") << QByteArray() << QVariant() << false << written << true;
        QTest::addRow("missing, wanted in so many words")
            << QByteArray() << QVariant(true) << false << written << true;
        QTest::addRow("missing, not wanted: left missing")
            << QByteArray() << QVariant(false) << false << QByteArray() << false;
        // Missing although it was written before means that the user removed it, and the wish
        // becomes false. Without the mark this row would look just like a first start.
        QTest::addRow("deleted by the user: not written again")
            << QByteArray() << QVariant() << true << QByteArray() << false;
        QTest::addRow("Hidden=true: left alone, not wanted") << kHidden << QVariant() << true << kHidden << false;
        QTest::addRow("GNOME switch off: left alone, not wanted")
            << kGnomeOff << QVariant() << false << kGnomeOff << false;
        QTest::addRow("edited Exec kept") << kEdited << QVariant() << true << kEdited << true;
        QTest::addRow("edited Exec kept, first start") << kEdited << QVariant() << false << kEdited << true;
    }
    void atStart()
    {
        QFETCH(QByteArray, before);
        QFETCH(QVariant, wanted);
        QFETCH(bool, writtenBefore);
        QFETCH(QByteArray, after);
        QFETCH(bool, wantedAfter);
        Rig rig;
        if (!before.isEmpty())
            QVERIFY(rig.put(before));
        if (wanted.isValid())
            rig.defaults.setObject(QStringLiteral("loginWanted"), wanted);
        if (writtenBefore)
            rig.defaults.setBool(QStringLiteral("loginWritten"), true);
        LoginWish::settle(rig.item, rig.defaults);
        QCOMPARE(rig.entry().value_or(QByteArray()), after);
        // One write is expected only where there was no entry before and there is one after. An
        // existing entry is never written again, not even with the same text.
        QCOMPARE(rig.writes, !before.isEmpty() || after.isEmpty() ? 0 : 1);
        // An absent wish reads as wanted, so a start may either store true or leave the key out;
        // only a stored false means no.
        QCOMPARE(!rig.defaults.contains(QStringLiteral("loginWanted"))
                     || rig.defaults.boolean(QStringLiteral("loginWanted")),
                 wantedAfter);
    }

    // Start, the user removes the entry, start again: it stays removed.
    void removedAfterItWasWritten()
    {
        Rig rig;
        LoginWish::settle(rig.item, rig.defaults);
        QVERIFY(rig.entry());
        QVERIFY(QFile::remove(rig.item.entryPath()));
        // The first of these starts notices the removal and stores the "no"; the second checks
        // that this holds. The count stays at the single write of the very first start.
        LoginWish::settle(rig.item, rig.defaults);
        LoginWish::settle(rig.item, rig.defaults);
        QVERIFY(!rig.entry());
        QCOMPARE(rig.writes, 1);
        QVERIFY(!rig.defaults.boolean(QStringLiteral("loginWanted")));
    }

    // A start that could not write (a full disk) tries again at the next one.
    void aFailedWriteIsTriedAgain()
    {
        QTemporaryDir dir;
        MemoryUserDefaults defaults;
        // The writer holds a reference to this flag, so changing it later frees the disk for the
        // same item.
        bool full = true;
        XdgAutostartLoginItem item(
            dir.path(),
            [&full](const QString &path, const QByteArray &bytes) { return !full && DurableFile::write(path, bytes); },
            QStringLiteral("/usr/bin/orlyn"));
        // A failed write must not leave the "written" mark behind: the next start would take the
        // missing entry for one the user deleted and give up for good.
        LoginWish::settle(item, defaults);
        QCOMPARE(item.state(), LoginItem::State::Missing);
        full = false;
        LoginWish::settle(item, defaults);
        QCOMPARE(item.state(), LoginItem::State::On);
    }
};

QTEST_GUILESS_MAIN(LoginWishTest)
#include "tst_loginwish.moc"
