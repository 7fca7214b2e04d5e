// GLib's headers use the word "signals": this test is built without Qt's keywords.
#include "accessibletree.h"
#include "fakechatserver.h"
#include "orlynsession.h"
#include "refdate.h"
#include "savedword.h"
#include "wordswindowsession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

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

// Twelve Chinese words of two characters kept three days ago, each with
// its sentence when `sentence` is set.
QList<SavedWord> keptWords(bool sentence)
{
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
        if (sentence)
            w.context = QStringLiteral("我们看") + w.word + QStringLiteral("。");
        words << w;
    }
    return words;
}

bool writeWords(const QString &path, const QList<SavedWord> &words)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(SavedWordFile::encode(words)) > 0;
}

// Starts the program on the review page with `words` kept, and answers the
// first question of the quiz mode stored in "reviewMode" (« Le sens » unless
// set) with its second choice; empty once answered, else what went wrong.
QString answerTheFirstQuestion(OrlynSession &s, const QList<SavedWord> &words, int mode = 2,
                               const QString &dataDir = {})
{
    if (!writeWords(s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json"), words))
        return QStringLiteral("the kept words were not written");
    if (const QString started = s.startProgram({QStringLiteral("--review")}, dataDir); !started.isEmpty())
        return started;
    // The words window opens on its review page, on that mode, with a
    // series once the dictionary is in: on the data the build makes, part of
    // the start, which a loaded machine has stretched past a minute.
    const QRegularExpression series(QStringLiteral("Quiz: mode %1, [1-9][0-9]* questions").arg(mode));
    if (!QTest::qWaitFor([&] { return series.match(QString::fromUtf8(s.log())).hasMatch(); },
                         HeadlessDesktop::kStartLimitMs))
        return QStringLiteral("no series");
    if (!WordsWindowSession::focus(s))
        return QStringLiteral("the words window did not take the keyboard");
    if (!s.xdotool({QStringLiteral("key"), QStringLiteral("2")}))
        return QStringLiteral("xdotool failed");
    if (!QTest::qWaitFor([&] { return s.log().contains("Quiz: answered 1 to question 1"); }, 30000))
        return QStringLiteral("the question was not answered");
    return {};
}

// A label of the words window as a screen reader places it: its box, and
// the part of the screen its parents leave it, each cutting what it holds
// to its own box (the quiz's scroll area to what it shows).
struct PlacedLabel
{
    QRect box;
    QRect shown;
};

QRect extents(AtspiAccessible *node)
{
    QRect box;
    if (AtspiComponent *c = atspi_accessible_get_component_iface(node)) {
        if (AtspiRect *r = atspi_component_get_extents(c, ATSPI_COORD_TYPE_SCREEN, nullptr)) {
            box = QRect(r->x, r->y, r->width, r->height);
            g_free(r);
        }
        g_object_unref(c);
    }
    return box;
}

std::optional<PlacedLabel> placedLabel(const OrlynSession &s, const std::function<bool(const QString &)> &named)
{
    std::optional<QRect> shown;
    const std::optional<AccessibleTree::Found> found = AccessibleTree::findIn(
        s.orlyn.processId(), AccessibleTree::NodeMatch([&](AtspiAccessible *node, AtspiRole role, const QString &name) {
            if (role != ATSPI_ROLE_LABEL || !named(name))
                return false;
            AtspiAccessible *p = atspi_accessible_get_parent(node, nullptr);
            while (p && atspi_accessible_get_role(p, nullptr) != ATSPI_ROLE_APPLICATION) {
                shown = shown ? shown->intersected(extents(p)) : extents(p);
                AtspiAccessible *up = atspi_accessible_get_parent(p, nullptr);
                g_object_unref(p);
                p = up;
            }
            if (p)
                g_object_unref(p);
            return true;
        }),
        20);
    if (!found)
        return std::nullopt;
    return PlacedLabel{found->extents, shown.value_or(QRect())};
}

// What of the answered question's grade buttons and the lines above them a
// user of the words window cannot see without scrolling; empty when all
// show whole.
QString gradesHidden(const OrlynSession &s)
{
    QStringList out;
    const auto check = [&](const QString &what, const std::function<bool(const QString &)> &named) {
        const std::optional<PlacedLabel> l = placedLabel(s, named);
        if (!l)
            out << what + QStringLiteral(" not found");
        else if (!l->shown.contains(l->box))
            out << QStringLiteral("%1 at %2,%3 %4×%5 is not within the %6×%7 shown at %8,%9")
                       .arg(what).arg(l->box.x()).arg(l->box.y()).arg(l->box.width()).arg(l->box.height())
                       .arg(l->shown.width()).arg(l->shown.height()).arg(l->shown.x()).arg(l->shown.y());
    };
    for (const char *label : {"À revoir", "Difficile", "Bien", "Facile", "Je m'en souvenais :"})
        check(QString::fromUtf8(label), [label](const QString &n) { return n == QString::fromUtf8(label); });
    check(QStringLiteral("the verdict"), [](const QString &n) {
        return n.startsWith(QStringLiteral("Presque !")) || n.startsWith(QStringLiteral("✗ Non :"))
               || n.startsWith(QStringLiteral("✓ Bravo !"));
    });
    return out.join(u'\n');
}

} // namespace

// The quiz in the real program: the review page opens on « Le sens », a digit
// answers, a letter grades, and the grade reaches the kept words' file.
class OrlynQuizTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aGradeMovesTheWordOnTheLadder()
    {
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")},
                                               {{QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // Twelve kept Chinese words of two characters, kept three days ago.
        const QString path = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        const double before = now();
        const QString answered = answerTheFirstQuestion(s, keptWords(false));
        QVERIFY2(answered.isEmpty(), qPrintable(answered));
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

    // An answered question's sentence is translated as a review card does
    // it: the translation server down, the AI is asked, and its translation
    // is kept with the word.
    void theSentenceIsTranslatedAsOnACard()
    {
        QThread servers;
        servers.start();
        auto *serverSide = new QObject;
        serverSide->moveToThread(&servers);
        FakeChatServer *chat = nullptr;
        QStringList prompts;
        QMetaObject::invokeMethod(
            serverSide,
            [&] {
                chat = new FakeChatServer;
                chat->listen(0);
                chat->answer = [](const QString &prompt) {
                    return prompt.contains(QStringLiteral("cette phrase"))
                               ? QStringLiteral("Nous regardons ça.")
                               : QStringLiteral("D'accord.");
                };
            },
            Qt::BlockingQueuedConnection);
        const auto stopServers = qScopeGuard([&] {
            QMetaObject::invokeMethod(
                serverSide, [&] { delete chat; }, Qt::BlockingQueuedConnection);
            servers.quit();
            servers.wait();
            delete serverSide;
        });
        QStringList modelLists;
        const auto askedToTranslate = [&] {
            QMetaObject::invokeMethod(
                serverSide,
                [&] {
                    prompts = chat->prompts();
                    modelLists = chat->modelLists();
                },
                Qt::BlockingQueuedConnection);
            for (const QString &p : std::as_const(prompts))
                if (p.startsWith(QStringLiteral("Traduis en français cette phrase : « 我们看")))
                    return true;
            return false;
        };

        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")},
                                               {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                                {QStringLiteral("localModelServer"), chat->base()},
                                                {QStringLiteral("aiProvider"), qint64(0)}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString path = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        // On the data the build makes, as a learner's program starts.
        const QString answered = answerTheFirstQuestion(s, keptWords(true), 2, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(answered.isEmpty(), qPrintable(answered));
        // A wait on a condition: a loaded machine has taken more than 30 s
        // from the answer to the AI's request.
        if (!QTest::qWaitFor(askedToTranslate, 60000)) {
            s.warnLogEnd();
            QFAIL(qPrintable(QStringLiteral("the AI was not asked to translate the sentence; it was asked: %1; "
                                            "its models listed at: %2")
                                 .arg(prompts.join(QStringLiteral(" | ")), modelLists.join(QStringLiteral(", ")))));
        }
        // The AI's translation is kept with the word, as the card keeps it.
        QString kept;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QJsonValue &v : readWords(path))
                    if (v.toObject().contains(QStringLiteral("sentenceAuto")))
                        kept = v.toObject().value(QStringLiteral("sentenceAuto")).toString();
                return !kept.isEmpty();
            }(),
            30000);
        QCOMPARE(kept, QStringLiteral("Nous regardons ça."));
        QVERIFY(s.stopProgram());
    }

    // « Le son » at the words window's first size and at its smallest:
    // once the question is answered, its grade buttons and the lines above
    // them show whole, without scrolling.
    void theSoundShowsItsGradesAfterAnAnswer()
    {
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("我在图书馆看书。")},
                                               {{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")},
                                                {QStringLiteral("reviewMode"), qint64(1)}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        s.atspi.enter(s.desktop);
        // The sound asks the words already right in the meaning.
        QList<SavedWord> words = keptWords(true);
        for (SavedWord &w : words)
            w.meaningOK = 1;
        const QString answered = answerTheFirstQuestion(s, words, 1, QStringLiteral(ORLYN_BUILT_DATA));
        QVERIFY2(answered.isEmpty(), qPrintable(answered));

        const auto wordsWindow = [&] {
            for (const OrlynSession::Shown &w : s.windows())
                if (w.title == WordsWindowSession::kTitle)
                    return w;
            return OrlynSession::Shown{};
        };
        QString hidden;
        QVERIFY2(QTest::qWaitFor([&] { return (hidden = gradesHidden(s)).isEmpty(); }, 30000),
                 qPrintable(QStringLiteral("first size: ") + hidden));

        const QByteArray id = wordsWindow().id;
        QVERIFY(s.xdotool({QStringLiteral("windowsize"), QString::fromLatin1(id), QStringLiteral("920"),
                           QStringLiteral("580")}));
        QVERIFY(QTest::qWaitFor([&] { return wordsWindow().frame.size() == QSize(920, 580); }, 30000));
        QVERIFY2(QTest::qWaitFor([&] { return (hidden = gradesHidden(s)).isEmpty(); }, 30000),
                 qPrintable(QStringLiteral("smallest: ") + hidden));
        QVERIFY(s.stopProgram());
    }
};

QTEST_GUILESS_MAIN(OrlynQuizTest)
#include "tst_orlynquiz.moc"
