// GLib's headers use the word "signals": this test is built without Qt's keywords.
#include "accessibleclicks.h"
#include "builtdata.h"
#include "refdate.h"
#include "savedword.h"

#include <QDir>
#include <QTest>
#include <QUuid>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ids of the program's windows on screen.
QSet<QByteArray> windowIds(const OrlynSession &s)
{
    QSet<QByteArray> ids;
    for (const OrlynSession::Shown &w : s.windows())
        ids.insert(w.id);
    return ids;
}

// Waits for a window of the program that `before` did not hold to show and
// stop moving; false when none did.
bool newWindowStill(const OrlynSession &s, const QSet<QByteArray> &before)
{
    QByteArray id;
    const bool shown = QTest::qWaitFor(
        [&] {
            for (const OrlynSession::Shown &w : s.windows())
                if (!before.contains(w.id)) {
                    id = w.id;
                    return true;
                }
            return false;
        },
        AccessibleClicks::kWaitMs);
    return shown && s.stillWindow(id).has_value();
}

} // namespace

// A Russian reader with the real program on the data the build makes, in the
// Russian interface and with no translation server: an English word read
// shows its Russian translation, is kept with it, shows it in the words
// table, where a word kept with a French translation alone says that it is
// French, and the export writes the Russian translation in a column of its
// own.
class OrlynReadersLanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRussianReaderKeepsSeesAndExportsTheirTranslation()
    {
        REQUIRE_BUILT_DATA(QStringLiteral("tr-en-ru.tsv"), QStringLiteral("en-ipa.tsv"));
        OrlynSession s;
        QVariantMap preferences = OrlynSession::everyLanguageRead();
        preferences.insert(QStringLiteral("uiLang"), QStringLiteral("ru"));
        preferences.insert(QStringLiteral("exPerLang"), false); // one file, chosen in the save window
        const QString line = QStringLiteral("The train leaves at nine.");
        const QString missing = s.startDesktop(QPoint(40, 40), {line}, preferences, true);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        const QString documents = s.desktop.home() + QStringLiteral("/Documents");
        QVERIFY(QDir().mkpath(QFileInfo(words).path()) && QDir().mkpath(documents));
        // A word kept earlier with a French translation alone.
        SavedWord wallet;
        wallet.id = QUuid::createUuid();
        wallet.word = QStringLiteral("wallet");
        wallet.lang = QStringLiteral("en");
        wallet.definition = QStringLiteral("a pocket-size case for holding papers and paper money");
        wallet.context = QStringLiteral("He lost his wallet.");
        wallet.translations.insert(QStringLiteral("fr"), QStringLiteral("sacoche"));
        wallet.date = RefDate::fromDateTime(QDateTime::currentDateTimeUtc()) - 86400;
        {
            QFile f(words);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(SavedWordFile::encode({wallet})) > 0);
        }
        // This test reads the program's windows as a screen reader does.
        s.atspi.enter(s.desktop);
        const QString started = s.startProgram({}, BuiltData::folder());
        QVERIFY2(started.isEmpty(), qPrintable(started));

        // A rest on "train": its bubble's Russian row.
        QVERIFY2(s.restOnce(s.text.centreOf(int(line.indexOf(QStringLiteral("train"))) + 1), "→ en:train", 60000),
                 (s.log() + s.err).constData());
        const QString russian = QStringLiteral("поезд");
        QVERIFY2(QTest::qWaitFor([&] { return s.shownTexts().contains(russian); }, 30000),
                 qPrintable(s.shownTexts()));

        // Kept with the keep key, with its Russian translation.
        const int heard = int(s.log().count(": keepShown"));
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+f")}));
        QVERIFY2(QTest::qWaitFor([&] { return s.log().count(": keepShown") > heard; }, 60000),
                 s.log().right(2000).constData());
        QVERIFY2(QTest::qWaitFor([&] { return readAll(words).contains("\"train\""); }, 60000),
                 readAll(words).constData());
        const auto kept = SavedWordFile::decode(readAll(words));
        QVERIFY(kept && kept->size() == 2);
        const auto train = std::find_if(kept->cbegin(), kept->cend(),
                                        [](const SavedWord &w) { return w.word == u"train"; });
        QVERIFY(train != kept->cend());
        QCOMPARE(train->translations.value(QStringLiteral("ru")), russian);
        QVERIFY(s.moveTo(QPointF(1200, 700)));

        // The words table, from the tray menu: the Russian translation, and
        // the French one marked as French.
        const QRect icon = AccessibleClicks::trayIcon(s);
        QVERIFY2(!icon.isEmpty(), "the tray icon did not show");
        QVERIFY(s.moveTo(icon.center()));
        QVERIFY(AccessibleClicks::chooseFromMenu(s, QStringLiteral("Мои слова…"), [&] {
            return s.xdotool({QStringLiteral("click"), QStringLiteral("3")});
        }));
        QVERIFY2(AccessibleClicks::waitFor(s, ATSPI_ROLE_TABLE_CELL, QStringLiteral("train")),
                 qPrintable(AccessibleTree::describe(s.orlyn.processId(), 8)));
        QVERIFY(AccessibleClicks::waitFor(s, ATSPI_ROLE_TABLE_CELL, russian));
        QVERIFY2(AccessibleClicks::waitFor(s, ATSPI_ROLE_TABLE_CELL, QStringLiteral("sacoche (fr)")),
                 qPrintable(AccessibleTree::describe(s.orlyn.processId(), 8)));

        // The export, into the file the save window proposes.
        QVERIFY(AccessibleClicks::clickControl(s, QStringLiteral("Экспорт…")));
        QSet<QByteArray> before = windowIds(s);
        QVERIFY2(AccessibleClicks::clickControl(s, QStringLiteral("Экспорт 2 слов(а)…")),
                 qPrintable(AccessibleTree::describe(s.orlyn.processId(), 8)));
        QVERIFY2(newWindowStill(s, before), "the save window did not show");
        before = windowIds(s);
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        // The files written are told; OK closes the message.
        QVERIFY2(newWindowStill(s, before), "the files written were not told");
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QStringList files;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         files = QDir(documents).entryList({QStringLiteral("Orlyn-*.csv")}, QDir::Files);
                         return !files.isEmpty();
                     },
                     AccessibleClicks::kWaitMs),
                 s.log().right(2000).constData());
        const QString csv = QString::fromUtf8(readAll(QDir(documents).filePath(files.first())));
        const QStringList rows = csv.split(u'\n');
        const QStringList heading = rows.value(0).split(u';');
        const qsizetype column = heading.indexOf(QStringLiteral("\"Перевод RU\""));
        QVERIFY2(column >= 0, qPrintable(csv));
        // The French column files already hold is still there.
        QVERIFY2(heading.contains(QStringLiteral("\"Перевод FR\"")), qPrintable(csv));
        const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                      [](const QString &r) { return r.startsWith(QStringLiteral("\"train\"")); });
        QVERIFY2(row != rows.cend(), qPrintable(csv));
        QCOMPARE(row->split(u';').value(column), u'"' + russian + u'"');
        QVERIFY2(s.stopProgram(), "the program did not end");
    }
};

QTEST_GUILESS_MAIN(OrlynReadersLanguageTest)
#include "tst_orlynreaderslanguage.moc"
