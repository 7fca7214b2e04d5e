// GLib's headers use the word "signals": this test is built without Qt's keywords.
#include "accessibletree.h"
#include "orlynsession.h"
#include "savedword.h"

#include <QDir>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString n(int v)
{
    return QString::number(v);
}

} // namespace

// "Mes mots" in the real program over a store of 50 words: opened from the
// tray menu, searched, two rows copied to the clipboard, three removed and
// brought back by the toast's undo. Everything is found as a screen reader
// finds it, and clicked where it shows.
class OrlynWordsTest : public QObject
{
    Q_OBJECT

    OrlynSession s;
    QString m_words;

    std::optional<AccessibleTree::Found> waitFor(AtspiRole role, const QString &name)
    {
        std::optional<AccessibleTree::Found> found;
        const QDeadlineTimer limit(30000);
        while (!(found = AccessibleTree::findNamed(s.orlyn.processId(), role, name)) && !limit.hasExpired())
            s.orlyn.waitForReadyRead(200);
        return found;
    }

    bool click(const QRect &r, const QString &button = QStringLiteral("1"), const QString &modifier = QString())
    {
        const QPoint c = r.center();
        QStringList args{QStringLiteral("mousemove"), n(c.x()), n(c.y())};
        if (!modifier.isEmpty())
            args << QStringLiteral("keydown") << modifier;
        args << QStringLiteral("click") << button;
        if (!modifier.isEmpty())
            args << QStringLiteral("keyup") << modifier;
        // A move of our own after the warp, as a mouse makes.
        args << QStringLiteral("mousemove_relative") << QStringLiteral("--") << QStringLiteral("1") << QStringLiteral("0");
        return s.xdotool(args);
    }

    // A control by its name, whatever the role the toolkit gives it (a label excepted).
    bool clickControl(const QString &name)
    {
        std::optional<AccessibleTree::Found> found;
        const QDeadlineTimer limit(30000);
        while (!(found = AccessibleTree::findIn(s.orlyn.processId(), [&](AtspiRole r, const QString &n) {
                     return n == name && r != ATSPI_ROLE_LABEL && r != ATSPI_ROLE_FILLER;
                 }))
               && !limit.hasExpired())
            s.orlyn.waitForReadyRead(200);
        return found && click(found->extents);
    }

    bool clickNamed(AtspiRole role, const QString &name, const QString &button = QStringLiteral("1"),
                    const QString &modifier = QString())
    {
        const auto found = waitFor(role, name);
        return found && click(found->extents, button, modifier);
    }

    // Opens a menu with `open`, then chooses its item `name` with a click
    // where the item shows. The first item takes the focus with a key, as a
    // keyboard user starts, so the menu makes itself known.
    bool chooseFromMenu(const QString &name, const std::function<bool()> &open)
    {
        AccessibleTree::FocusWatch watch(s.orlyn.processId());
        const QDeadlineTimer limit(60000);
        while (!limit.hasExpired()) {
            if (!open())
                return false;
            const QDeadlineTimer shown(10000);
            while (!shown.hasExpired()) {
                s.xdotool({QStringLiteral("key"), QStringLiteral("Down")});
                for (int i = 0; i < 10; ++i) {
                    s.orlyn.waitForReadyRead(100);
                    if (const auto item = watch.menuItem(name))
                        return click(item->extents);
                }
            }
            s.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        }
        return false;
    }

    QString clipboard() const
    {
        return QString::fromUtf8(s.run(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                                 QStringLiteral("clipboard")})
                                     .value_or(QByteArray()));
    }

    void shoot(const QString &name)
    {
        const QByteArray dir = qgetenv("ORLYN_SHOT_DIR");
        if (!dir.isEmpty())
            s.run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                             QString::fromLocal8Bit(dir) + u'/' + name + QStringLiteral(".png")});
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString missing = s.startDesktop(QPoint(40, 600), {QStringLiteral("texte")}, {}, true);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        m_words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        QVERIFY(QDir().mkpath(QFileInfo(m_words).absolutePath()));
        QVERIFY(QFile::copy(QStringLiteral(ORLYN_TEST_DATA "/mywords/mots.json"), m_words));
        s.atspi.enter(s.desktop);
        const QString started = s.startProgram();
        QVERIFY2(started.isEmpty(), qPrintable(started));
    }

    void cleanupTestCase() { s.stop(); }

    void openSearchCopyRemoveUndo()
    {
        const auto fixture = SavedWordFile::decode(readAll(QStringLiteral(ORLYN_TEST_DATA "/mywords/mots.json")));
        QVERIFY(fixture && fixture->size() == 50);
        // What the program writes for these 50 words.
        const QByteArray before = SavedWordFile::encode(*fixture);

        // The tray icon, once docked: its menu, then "Mes mots…".
        QRect icon;
        const QDeadlineTimer docked(60000);
        while (icon.isEmpty() && !docked.hasExpired()) {
            for (const OrlynSession::Shown &w : s.windows())
                if (w.frame.width() > 0 && w.frame.width() <= 64 && w.frame.height() <= 64)
                    icon = w.frame;
            if (icon.isEmpty())
                s.orlyn.waitForReadyRead(200);
        }
        QVERIFY2(!icon.isEmpty(), "the tray icon did not show");
        QVERIFY(s.moveTo(icon.center()));
        QVERIFY(chooseFromMenu(QStringLiteral("Mes mots…"), [&] {
            return s.xdotool({QStringLiteral("click"), QStringLiteral("3")});
        }));
        QVERIFY2(waitFor(ATSPI_ROLE_FILLER, QStringLiteral("☆ Mes mots")),
                 qPrintable(AccessibleTree::describe(s.orlyn.processId(), 3)));
        QVERIFY(waitFor(ATSPI_ROLE_TABLE_CELL, QStringLiteral("soleil")));
        shoot(QStringLiteral("0-all-words"));

        // Search, then two rows.
        QVERIFY(clickControl(QStringLiteral("Chercher un mot, une phrase, une traduction")));
        QVERIFY(s.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), QStringLiteral("ch")}));
        // "soleil" leaves the table: the search has run.
        const QDeadlineTimer searched(30000);
        while (AccessibleTree::findNamed(s.orlyn.processId(), ATSPI_ROLE_TABLE_CELL, QStringLiteral("soleil"))
               && !searched.hasExpired())
            s.orlyn.waitForReadyRead(200);
        QVERIFY(!AccessibleTree::findNamed(s.orlyn.processId(), ATSPI_ROLE_TABLE_CELL, QStringLiteral("soleil")));
        QVERIFY(clickNamed(ATSPI_ROLE_TABLE_CELL, QStringLiteral("chat")));
        QVERIFY(clickNamed(ATSPI_ROLE_TABLE_CELL, QStringLiteral("chien"), QStringLiteral("1"), QStringLiteral("ctrl")));
        shoot(QStringLiteral("1-search"));
        QVERIFY(chooseFromMenu(QStringLiteral("Copier"), [this] {
            return clickNamed(ATSPI_ROLE_TABLE_CELL, QStringLiteral("chien"), QStringLiteral("3"));
        }));
        const QString copied = QStringLiteral("chat\tcat\tLe chat dort sur le canapé.\nchien\tdog\tLe chien aboie.");
        QTRY_COMPARE_WITH_TIMEOUT(clipboard(), copied, 30000);

        // Three rows removed at once, then brought back.
        QVERIFY(clickNamed(ATSPI_ROLE_TABLE_CELL, QStringLiteral("cheval")));
        QVERIFY(clickNamed(ATSPI_ROLE_TABLE_CELL, QStringLiteral("chocolat"), QStringLiteral("1"), QStringLiteral("ctrl")));
        QVERIFY(clickNamed(ATSPI_ROLE_TABLE_CELL, QStringLiteral("chaise"), QStringLiteral("1"), QStringLiteral("ctrl")));
        QVERIFY(chooseFromMenu(QStringLiteral("Retirer ce mot"), [this] {
            return clickNamed(ATSPI_ROLE_TABLE_CELL, QStringLiteral("chaise"), QStringLiteral("3"));
        }));
        QSet<QUuid> removed;
        for (const SavedWord &w : *fixture)
            if (w.word == u"cheval" || w.word == u"chocolat" || w.word == u"chaise")
                removed.insert(w.id);
        QList<SavedWord> expected = *fixture;
        expected.removeIf([&](const SavedWord &w) { return removed.contains(w.id); });
        QTRY_VERIFY_WITH_TIMEOUT(SavedWordFile::decode(readAll(m_words)).value_or(QList<SavedWord>()) == expected, 30000);
        shoot(QStringLiteral("2-removed"));
        QVERIFY(clickControl(QStringLiteral("Annuler")));
        QTRY_VERIFY_WITH_TIMEOUT(readAll(m_words) == before, 30000);
    }

    // Each segment shows its view.
    void segments()
    {
        const QStringList segments{QStringLiteral("🔁 Ruzera"), QStringLiteral("👁 Vus"), QStringLiteral("📜 Chengyu"),
                                   QStringLiteral("📌 Surlignés"), QStringLiteral("☆ Tous mes mots")};
        int i = 3;
        for (const QString &segment : segments) {
            QVERIFY2(clickControl(segment), qPrintable(segment));
            QVERIFY2(waitFor(ATSPI_ROLE_LABEL, segment) || segment.startsWith(u'☆'), qPrintable(segment));
            shoot(QStringLiteral("%1-segment").arg(i++));
        }
        QVERIFY(waitFor(ATSPI_ROLE_TABLE_CELL, QStringLiteral("soleil")));
    }
};

QTEST_GUILESS_MAIN(OrlynWordsTest)
#include "tst_orlynwords.moc"
