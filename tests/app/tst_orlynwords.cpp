// GLib's headers use the word "signals": this test is built without Qt's keywords.
#include "accessibleclicks.h"
#include "refdate.h"
#include "savedword.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

const QString kIdiom = QStringLiteral("一石二鸟");
const QString kPassage = QStringLiteral("Le chat dort sur le canapé tout l'après-midi.");
const QString kSeenWord = QStringLiteral("papillon");

} // namespace

// "Mes mots" in the real program over a store of 50 words: opened from the
// tray menu, searched, two rows copied to the clipboard, three removed and
// brought back by the toast's undo; then each segment's view (the review page
// with its quiz and its cards, the words seen, the idioms met, the passages)
// and the Words tab's progress and review card, whose click comes back to the
// review. Everything is found as a screen reader finds it, and clicked where
// it shows.
class OrlynWordsTest : public QObject
{
    Q_OBJECT

    OrlynSession s;
    QString m_words;

    std::optional<AccessibleTree::Found> waitFor(AtspiRole role, const QString &name)
    {
        return AccessibleClicks::waitFor(s, role, name);
    }

    bool click(const QRect &r, const QString &button = QStringLiteral("1"), const QString &modifier = QString())
    {
        return AccessibleClicks::click(s, r, button, modifier);
    }

    bool clickControl(const QString &name) { return AccessibleClicks::clickControl(s, name); }

    bool clickNamed(AtspiRole role, const QString &name, const QString &button = QStringLiteral("1"),
                    const QString &modifier = QString())
    {
        return AccessibleClicks::clickNamed(s, role, name, button, modifier);
    }

    bool chooseFromMenu(const QString &name, const std::function<bool()> &open)
    {
        return AccessibleClicks::chooseFromMenu(s, name, open);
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
        // An idiom met twice, a passage kept, a word met today.
        const QString folder = QFileInfo(m_words).absolutePath();
        const double now = RefDate::fromDateTime(QDateTime::currentDateTimeUtc());
        const QJsonObject idiom{{QStringLiteral("word"), kIdiom},
                                {QStringLiteral("pinyin"), QStringLiteral("yī shí èr niǎo")},
                                {QStringLiteral("definition"), QStringLiteral("faire d'une pierre deux coups")},
                                {QStringLiteral("count"), 2},
                                {QStringLiteral("last"), now - 3600}};
        QVERIFY(writeAll(folder + QStringLiteral("/chengyu-vus.json"), QJsonDocument(QJsonArray{idiom}).toJson()));
        const QJsonObject passage{
            {QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
            {QStringLiteral("text"), kPassage},
            {QStringLiteral("category"), QStringLiteral("maison")},
            {QStringLiteral("app"), QStringLiteral("Texte")},
            {QStringLiteral("title"), QStringLiteral("Notes")},
            {QStringLiteral("date"), now - 7200}};
        QVERIFY(writeAll(folder + QStringLiteral("/savoir.json"), QJsonDocument(QJsonArray{passage}).toJson()));
        QVERIFY(writeAll(folder + QStringLiteral("/journal-mots.tsv"),
                         QDate::currentDate().toString(Qt::ISODate).toUtf8() + "\tfr\t" + kSeenWord.toUtf8()
                             + "\t0\n"));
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
        const QRect icon = AccessibleClicks::trayIcon(s);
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

    // Each segment shows its subsystem's view with the user's data.
    void segments()
    {
        // The review page: the practice modes over the quiz of the stored
        // mode (« Le sens » by default); « Cartes » turns it to the card
        // review, which offers the quick sort of the new words.
        QVERIFY(clickControl(QStringLiteral("🔁 Ruzera")));
        QVERIFY(waitFor(ATSPI_ROLE_PUSH_BUTTON, QStringLiteral("🎯 Le sens")));
        QVERIFY(!AccessibleTree::findNamed(s.orlyn.processId(), ATSPI_ROLE_PUSH_BUTTON, QStringLiteral("⚡ Tri éclair")));
        QTRY_VERIFY_WITH_TIMEOUT(s.log().contains("Quiz: mode 2"), 60000);
        shoot(QStringLiteral("3-review-quiz"));
        QVERIFY(clickControl(QStringLiteral("🃏 Cartes")));
        QVERIFY2(waitFor(ATSPI_ROLE_PUSH_BUTTON, QStringLiteral("⚡ Tri éclair")),
                 qPrintable(AccessibleTree::describe(s.orlyn.processId(), 8)));
        shoot(QStringLiteral("4-review-cards"));

        // The words met, the idioms met and the kept passages.
        QVERIFY(clickControl(QStringLiteral("👁 Vus")));
        QVERIFY(waitFor(ATSPI_ROLE_TABLE_CELL, kSeenWord));
        // Its language by name and its days as the interface writes them,
        // here in French: not "FR", nor "2026-12-15".
        QVERIFY(waitFor(ATSPI_ROLE_TABLE_CELL, QStringLiteral("Français")));
        QVERIFY(!AccessibleTree::findNamed(s.orlyn.processId(), ATSPI_ROLE_TABLE_CELL,
                                           QDate::currentDate().toString(Qt::ISODate)));
        shoot(QStringLiteral("5-seen"));
        QVERIFY(clickControl(QStringLiteral("📜 Chengyu")));
        QVERIFY(waitFor(ATSPI_ROLE_PUSH_BUTTON, kIdiom));
        shoot(QStringLiteral("6-idioms"));
        QVERIFY(clickControl(QStringLiteral("📌 Surlignés")));
        QVERIFY(waitFor(ATSPI_ROLE_LABEL, kPassage));
        shoot(QStringLiteral("7-passages"));
        QVERIFY(clickControl(QStringLiteral("☆ Tous mes mots")));
        QVERIFY(waitFor(ATSPI_ROLE_TABLE_CELL, QStringLiteral("soleil")));
    }

    // The Words tab, reached from the table: the day's review card over the
    // progress; the card opens the words window on its review page again.
    void wordsTabProgressAndReviewCard()
    {
        // "Exporter…" opens the tab at its export section.
        QVERIFY(clickControl(QStringLiteral("Exporter…")));
        {
            const auto which = waitFor(ATSPI_ROLE_LABEL, QStringLiteral("Quels mots ?"));
            QVERIFY(which);
            std::optional<QRect> settings;
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    for (const OrlynSession::Shown &w : s.windows())
                        if (w.title == u"Réglages de Orlyn")
                            settings = w.frame;
                    return settings.has_value();
                }(),
                30000);
            QTRY_VERIFY2_WITH_TIMEOUT(
                settings->contains(waitFor(ATSPI_ROLE_LABEL, QStringLiteral("Quels mots ?"))->extents.center()),
                qPrintable(QStringLiteral("%1,%2 outside %3,%4 %5x%6")
                               .arg(which->extents.x()).arg(which->extents.y()).arg(settings->x())
                               .arg(settings->y()).arg(settings->width()).arg(settings->height())),
                30000);
        }
        QVERIFY(waitFor(ATSPI_ROLE_LABEL, QStringLiteral("📊 Progression")));
        QVERIFY(waitFor(ATSPI_ROLE_LABEL, QStringLiteral("🎯 Objectif : favoris ☆ par jour")));
        shoot(QStringLiteral("8-words-tab"));
        QVERIFY(!AccessibleTree::findNamed(s.orlyn.processId(), ATSPI_ROLE_PUSH_BUTTON, QStringLiteral("🃏 Cartes")));
        // Back up the tab to the review's card, with the wheel.
        {
            std::optional<QRect> settings;
            for (const OrlynSession::Shown &w : s.windows())
                if (w.title == u"Réglages de Orlyn")
                    settings = w.frame;
            QVERIFY(settings);
            QVERIFY(s.moveTo(settings->center()));
            // To the tab's top, where the card stands.
            QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("40"),
                               QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("4")}));
            QRect card;
            QTRY_VERIFY_WITH_TIMEOUT(
                settings->contains((card = waitFor(ATSPI_ROLE_LABEL, QStringLiteral("Ruzera"))->extents).center()),
                30000);
            QVERIFY2(settings->contains(card.center()),
                     qPrintable(QStringLiteral("%1,%2 outside %3,%4 %5x%6")
                                    .arg(card.x()).arg(card.y()).arg(settings->x()).arg(settings->y())
                                    .arg(settings->width()).arg(settings->height())));
        }
        QVERIFY(clickNamed(ATSPI_ROLE_LABEL, QStringLiteral("Ruzera")));
        // The review page shows the cards, the mode chosen last.
        QVERIFY(waitFor(ATSPI_ROLE_PUSH_BUTTON, QStringLiteral("🃏 Cartes")));
        QVERIFY(waitFor(ATSPI_ROLE_PUSH_BUTTON, QStringLiteral("⚡ Tri éclair")));
        shoot(QStringLiteral("9-review-from-card"));
    }
};

QTEST_GUILESS_MAIN(OrlynWordsTest)
#include "tst_orlynwords.moc"
