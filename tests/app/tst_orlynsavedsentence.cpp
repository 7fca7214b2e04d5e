// GLib's headers use the word "signals": this test is built without Qt's keywords.
#include "accessibletree.h"
#include "orlynsession.h"
#include "refdate.h"
#include "savedword.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

// A word kept with one sentence and read again in another, with the real
// program: its bubble recalls the kept sentence under "Ta phrase". Found as
// a screen reader finds it.
class OrlynSavedSentenceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theBubbleRecallsTheKeptSentence()
    {
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")},
                                               {{QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString kept = QStringLiteral("他每天去图书馆借书。");
        SavedWord w;
        w.id = QUuid::createUuid();
        w.word = QStringLiteral("图书馆");
        w.lang = QStringLiteral("zh");
        w.definition = QStringLiteral("library");
        w.context = kept;
        // Kept while a work was chosen: the caption names it after its emoji.
        w.source = QStringLiteral("Amélie");
        w.date = RefDate::fromDateTime(QDateTime::currentDateTimeUtc()) - 3 * 86400;
        const QString path = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(SavedWordFile::encode({w})) > 0);
        }
        s.atspi.enter(s.desktop);
        const QString started = s.startProgram();
        QVERIFY2(started.isEmpty(), qPrintable(started));

        // One rest on 图: the bubble of 图书馆 shows.
        const bool read = s.restOnce(s.text.centreOf(2), "→ zh:图书馆", 120000);
        s.err += s.orlyn.readAllStandardError();
        QVERIFY2(read, (s.log() + s.err).constData());

        // The line's caption, in the bubble (its sentence is checked by the line's own test),
        // with the work's emoji.
        const auto captioned = [&] {
            const QRegularExpression caption(QStringLiteral("^Ta phrase · \\S+ Amélie :$"));
            return AccessibleTree::findIn(s.orlyn.processId(),
                                          [&](AtspiRole, const QString &n) { return caption.match(n).hasMatch(); }, 20)
                .has_value();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(captioned(), qPrintable(AccessibleTree::describe(s.orlyn.processId(), 12)), 30000);
    }
};

QTEST_GUILESS_MAIN(OrlynSavedSentenceTest)
#include "tst_orlynsavedsentence.moc"
