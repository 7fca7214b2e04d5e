#include "builtdata.h"
#include "orlynsession.h"
#include "savedword.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

#include <functional>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the bubble shows, once it shows `wanted` (or the limit, counted by
// the clock, is over): each look at the accessibility tree takes a while.
QString shownOnce(const OrlynSession &s, const std::function<bool(const QString &)> &wanted)
{
    QString shown = s.shownTexts();
    const QDeadlineTimer limit(30000);
    while (!wanted(shown) && !limit.hasExpired()) {
        QTest::qWait(250);
        shown = s.shownTexts();
    }
    return shown;
}

// The first translation of the French row in what the bubble shows: the
// row's name, then its translations each with its star and number.
QString firstFrench(const QString &shown)
{
    const QStringList lines = shown.split(u'\n');
    const qsizetype row = lines.indexOf(QStringLiteral("FRANÇAIS"));
    return row < 0 ? QString() : lines.value(row + 1);
}

} // namespace

// An English word of two classes in two sentences of one window, with the
// real program on the data the build makes, in the French interface and
// with no translation server: its French row follows the class each
// sentence gives it (the noun's translation in one, the verb's in the
// other, which the noun's never leads), and the word kept from the verb's
// sentence keeps the verb's translation.
class OrlynClassRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void theRowFollowsTheSentencesClass_data()
    {
        QTest::addColumn<QString>("verbLine");
        QTest::addColumn<QString>("nounLine");
        QTest::addColumn<QString>("word"); // as the bubble names it
        QTest::addColumn<QString>("verb"); // its translations in French
        QTest::addColumn<QString>("noun");
        QTest::addRow("watch") << "Watch the road." << "My watch is slow." << "watch" << "regarder" << "montre";
        QTest::addRow("light") << "Light the candle." << "The light is too bright." << "light" << "allumer"
                               << u"lumière"_qs;
    }
    void theRowFollowsTheSentencesClass()
    {
        QFETCH(QString, verbLine);
        QFETCH(QString, nounLine);
        QFETCH(QString, word);
        QFETCH(QString, verb);
        QFETCH(QString, noun);
        REQUIRE_BUILT_DATA(QStringLiteral("tr-en-fr.tsv"), QStringLiteral("en-class.tsv"));
        OrlynSession s;
        QVariantMap preferences = OrlynSession::everyLanguageRead();
        preferences.insert(QStringLiteral("uiLang"), QStringLiteral("fr"));
        // The noun's line below: its bubble, opened first, covers no word
        // rested on next.
        const QString missing = s.startDesktop(QPoint(40, 40), {verbLine, nounLine}, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        const QString started = s.startProgram({}, BuiltData::folder());
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const QByteArray read = "→ en:" + word.toUtf8();
        const QString source = QStringLiteral("FreeDict eng-fra");

        // The noun: its row leads with the noun's translation.
        const int nounAt = int(verbLine.size() + 1 + nounLine.indexOf(word, 0, Qt::CaseInsensitive) + 1);
        QVERIFY2(s.restOnce(s.text.centreOf(nounAt), read, 60000), (s.log() + s.err).constData());
        const auto leads = [&](const QString &first) {
            return [&source, first](const QString &t) { return firstFrench(t) == first && t.contains(source); };
        };
        QString shown = shownOnce(s, leads(noun));
        QVERIFY2(leads(noun)(shown), qPrintable(shown));

        // The verb, opening its sentence: the verb's translation, never the
        // noun's.
        const int verbAt = int(verbLine.indexOf(word, 0, Qt::CaseInsensitive) + 1);
        QVERIFY2(s.restOnce(s.text.centreOf(verbAt), read, 60000), (s.log() + s.err).constData());
        QTRY_VERIFY_WITH_TIMEOUT(!s.windows().isEmpty(), 30000);
        shown = shownOnce(s, leads(verb));
        QVERIFY2(leads(verb)(shown), qPrintable(shown));

        // Kept with the keep key: the record keeps the verb's translation.
        const int heard = int(s.log().count(": keepShown"));
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+f")}));
        QVERIFY2(QTest::qWaitFor([&] { return s.log().count(": keepShown") > heard; }, 60000),
                 s.log().right(2000).constData());
        const QByteArray kept = "\"" + word.toUtf8() + "\"";
        QVERIFY2(QTest::qWaitFor([&] { return readAll(words).contains(kept); }, 60000),
                 (readAll(words).right(1500) + "\n" + s.log().right(1500)).constData());
        QVERIFY2(s.stopProgram(), "the program did not end");
        const auto records = SavedWordFile::decode(readAll(words));
        QVERIFY2(records && records->size() == 1, (readAll(words) + s.log()).constData());
        QCOMPARE(records->first().word, word);
        QCOMPARE(records->first().translations.value(QStringLiteral("fr")), verb);
    }
};

QTEST_MAIN(OrlynClassRowsTest)
#include "tst_orlynclassrows.moc"
