#include "builtdata.h"
#include "orlynsession.h"
#include "savedword.h"

#include <QFile>
#include <QTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A word that names a book and a pound, counted before goods («3 livres de
// pommes»), with the real program on the data the build makes: the bubble
// shows the pound first, and the word kept keeps the pound as its first
// sense, not the book.
class OrlynKeptPoundTest : public QObject
{
    Q_OBJECT

private slots:
    void aPoundOfGoodsIsShownAndKeptAsThePound()
    {
        REQUIRE_BUILT_DATA(QStringLiteral("fr-dict.tsv"));
        const QString line = QStringLiteral("J'ai acheté 3 livres de pommes.");
        OrlynSession s;
        QVariantMap preferences{{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                {QStringLiteral("uiLang"), QStringLiteral("fr")}};
        // French read, the other languages not: the line is French.
        for (const char *lang : {"zh", "en", "fr", "pl", "ja", "ru", "th"})
            preferences.insert(QLatin1String(lang) + QStringLiteral("Mode"), qint64(QByteArray(lang) == "fr" ? 0 : 2));
        const QString missing = s.startDesktop(QPoint(40, 40), {line}, preferences);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        const QString started = s.startProgram({}, BuiltData::folder());
        QVERIFY2(started.isEmpty(), qPrintable(started));

        // One rest on the middle of "livres"; the bubble shows the pound's
        // sense before the book's.
        const int at = int(line.indexOf(QStringLiteral("livres")) + 3);
        QVERIFY2(s.restOnce(s.text.centreOf(at), "→ fr:livre", 60000), (s.log().right(3000) + s.err).constData());
        QString shown;
        const auto poundFirst = [&] {
            shown = s.shownTexts();
            const qsizetype pound = shown.indexOf(QStringLiteral("pound"));
            const qsizetype book = shown.indexOf(QStringLiteral("book"));
            return pound >= 0 && (book < 0 || pound < book);
        };
        QVERIFY2(QTest::qWaitFor(poundFirst, 60000), qPrintable(shown));

        // Kept with the keep key: the first sense kept is the pound.
        const int heard = int(s.log().count(": keepShown"));
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+f")}));
        QVERIFY2(QTest::qWaitFor([&] { return s.log().count(": keepShown") > heard; }, 60000),
                 s.log().right(2000).constData());
        QVERIFY2(QTest::qWaitFor([&] { return readAll(words).contains("livre"); }, 60000),
                 (readAll(words).right(1500) + "\n" + s.log().right(1500)).constData());
        QVERIFY2(s.stopProgram(), "the program did not end");
        const auto kept = SavedWordFile::decode(readAll(words));
        QVERIFY2(kept && kept->size() == 1, readAll(words).constData());
        const SavedWord &livre = kept->first();
        QVERIFY2(livre.word.startsWith(QStringLiteral("livre")), qPrintable(livre.word));
        QVERIFY2(livre.taggedSenses && !livre.taggedSenses->isEmpty(), readAll(words).constData());
        QCOMPARE(livre.taggedSenses->first().text, QStringLiteral("pound"));
        QVERIFY2(livre.definition.startsWith(QStringLiteral("pound")), qPrintable(livre.definition));
    }
};

QTEST_MAIN(OrlynKeptPoundTest)
#include "tst_orlynkeptpound.moc"
