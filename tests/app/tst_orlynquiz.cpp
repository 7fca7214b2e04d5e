#include "orlynsession.h"
#include "refdate.h"
#include "savedword.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// The kept words' clock, read here without the program's platform.
double now()
{
    return RefDate::fromDateTime(QDateTime::currentDateTimeUtc());
}

QJsonArray readWords(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).array() : QJsonArray();
}

} // namespace

// The quiz in the real program: the review page opens on « Le sens », a digit
// answers, a letter grades, and the grade reaches the kept words' file.
class OrlynQuizTest : public QObject
{
    Q_OBJECT

private slots:
    void aGradeMovesTheWordOnTheLadder()
    {
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")},
                                               {{QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // Twelve kept Chinese words of two characters, kept three days ago.
        const QString path = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        const QList<std::pair<const char *, const char *>> kept{
            {"图书", "books"},   {"书馆", "hall of books"}, {"看书", "to read"},   {"我们", "we"},
            {"学生", "student"}, {"老师", "teacher"},       {"朋友", "friend"},    {"电脑", "computer"},
            {"飞机", "plane"},   {"火车", "train"},         {"苹果", "apple"},     {"米饭", "cooked rice"}};
        QList<SavedWord> words;
        for (const auto &[word, meaning] : kept) {
            SavedWord w;
            w.id = QUuid::createUuid();
            w.word = QString::fromUtf8(word);
            w.lang = QStringLiteral("zh");
            w.definition = QString::fromUtf8(meaning);
            w.date = now() - 3 * 86400.0;
            words << w;
        }
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write(SavedWordFile::encode(words)) > 0);
        }
        const double before = now();

        const QString started = s.startProgram({QStringLiteral("--review")});
        QVERIFY2(started.isEmpty(), qPrintable(started));
        // The words window opens on its review page, on « Le sens », with a full
        // series once the dictionary is in.
        QTRY_VERIFY_WITH_TIMEOUT(s.log().contains("Quiz: mode 2, 10 questions"), 60000);
        QByteArray window;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const OrlynSession::Shown &w : s.windows())
                    if (w.title == QStringLiteral("☆ Mes mots"))
                        window = w.id;
                return !window.isEmpty();
            }(),
            30000);
        // No window manager: give the window the keyboard as one would.
        QTRY_VERIFY_WITH_TIMEOUT(
            s.xdotool({QStringLiteral("windowfocus"), QString::fromLatin1(window)})
                && s.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).value_or(QByteArray()).trimmed()
                       == window,
            30000);

        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("2")}));
        QTRY_VERIFY_WITH_TIMEOUT(s.log().contains("Quiz: answered 1 to question 1"), 30000);
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("b")}));
        QTRY_VERIFY_WITH_TIMEOUT(s.log().contains("Quiz: graded"), 30000);

        // The word graded « Bien » (review grade 4) is due later and counts one review.
        QJsonObject graded;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QJsonValue &v : readWords(path))
                    if (v.toObject().contains(QStringLiteral("reviews")))
                        graded = v.toObject();
                return !graded.isEmpty();
            }(),
            30000);
        QCOMPARE(graded.value("reviews").toInt(), 1);
        QCOMPARE(graded.value("confidence").toInt(), 4);
        QVERIFY(graded.value("reviewDue").toDouble() > before);
        QVERIFY(s.log().contains("Quiz: graded " + graded.value("word").toString().toUtf8() + " 4"));
        int reviewed = 0;
        for (const QJsonValue &v : readWords(path))
            reviewed += v.toObject().contains(QStringLiteral("reviews"));
        QCOMPARE(reviewed, 1);
        QVERIFY(s.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynQuizTest)
#include "tst_orlynquiz.moc"
