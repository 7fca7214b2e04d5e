#include "builtdata.h"
#include "fakechatserver.h"
#include "fakelibretranslate.h"
#include "orlynsession.h"
#include "savedword.h"
#include "serverthread.h"

#include <QScopeGuard>
#include <QTest>

#include <algorithm>

namespace {

const QString kLine = QStringLiteral("图书馆里有花，也有猫。");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The model's explanation of a word: its sentence with the word marked, as
// the grammar tab asks, gets a line naming the word; every other question
// a plain one.
QString answerOf(const QString &prompt)
{
    const qsizetype open = prompt.indexOf(u'【');
    const qsizetype close = prompt.indexOf(u'】', open);
    if (open < 0 || close < 0)
        return QStringLiteral("D'accord.");
    return QStringLiteral("Le mot %1 est courant.").arg(prompt.mid(open + 1, close - open - 1));
}

} // namespace

// The bubble of a word whose grammar tab was asked: the question pins the
// bubble aside with the model's answer, and the keep hot key and the Alt
// hold keep its word all the same, with the real program on the data the
// build makes, a local model and a local translation server on ports this
// test holds all along.
class OrlynKeepAfterAnswerTest : public QObject
{
    Q_OBJECT

    ServerThread m_servers;
    FakeChatServer *m_chat = nullptr;
    FakeLibreTranslate *m_translator = nullptr;

    // Clicks what a screen reader calls `name`, once the window holding it
    // stands still, until `done`: a click that found the bubble moving or
    // growing is made again where the tab stands now. A second click that
    // came through would close the tab, so each waits long for its outcome.
    static bool press(OrlynSession &s, const QString &name, const std::function<bool()> &done)
    {
        const QDeadlineTimer limit(120000);
        while (!done() && !limit.hasExpired() && s.ended().isEmpty()) {
            if (const std::optional<QRect> p = s.stillPlaceNamed(name, 5000))
                if (!s.moveTo(p->center()) || !s.xdotool({QStringLiteral("click"), QStringLiteral("1")}))
                    return false;
            (void)QTest::qWaitFor(done, 20000);
        }
        return done();
    }

    // The grammar tab's button that asks the model, as a screen reader
    // names it: its text, then the model's name.
    static std::optional<QString> askButton(const OrlynSession &s)
    {
        for (const OrlynSession::Place &p : s.places())
            if (p.name.startsWith(QStringLiteral("✨ Explication dans le contexte")) && p.frame.width() > 0)
                return p.name;
        return std::nullopt;
    }

private slots:
    void initTestCase()
    {
        QString listening;
        m_servers.run([&] {
            m_chat = new FakeChatServer;
            // Listening from here to the end: the port stays this test's.
            if (!m_chat->listen(0))
                listening = m_chat->errorString();
            m_chat->answer = answerOf;
            m_translator = new FakeLibreTranslate;
            m_translator->languages = {QStringLiteral("zh"), QStringLiteral("fr"), QStringLiteral("en")};
        });
        QVERIFY2(listening.isEmpty(), qPrintable(listening));
    }

    void cleanupTestCase()
    {
        m_servers.run([this] {
            delete m_chat;
            delete m_translator;
            m_chat = nullptr;
            m_translator = nullptr;
        });
    }

    // Three words of one line, each rested on, its grammar tab asked and its
    // answer read in the bubble pinned aside, then kept with a key; the words
    // file holds each word once it is kept, and the program never says there
    // is no word to keep.
    void aWordIsKeptByKeyOnceItsBubbleShowsAnAnswer()
    {
        REQUIRE_BUILT_DATA(QStringLiteral("cedict.txt"));
        struct Step
        {
            int at;       // the character rested on
            QString word; // read and kept
            bool hold;    // kept by holding Alt, else with Ctrl+Alt+F
        };
        const QList<Step> steps{{1, QStringLiteral("图书馆"), false},
                                {int(kLine.indexOf(u'花')), QStringLiteral("花"), true},
                                {int(kLine.indexOf(u'猫')), QStringLiteral("猫"), false}};
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {kLine},
                                               {{QStringLiteral("translationServer"), m_translator->base()},
                                                {QStringLiteral("localModelServer"), m_chat->base()},
                                                {QStringLiteral("aiProvider"), qint64(0)},
                                                {QStringLiteral("uiLang"), QStringLiteral("fr")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString words = s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json");
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString started = s.startProgram({}, BuiltData::folder());
        QVERIFY2(started.isEmpty(), qPrintable(started));
        const auto onFailure = qScopeGuard([&s] {
            if (QTest::currentTestFailed())
                s.warnLogEnd();
        });

        for (const Step &step : steps) {
            const QString how = step.hold ? QStringLiteral("the Alt hold") : QStringLiteral("Ctrl+Alt+F");
            const QByteArray read = "→ zh:" + step.word.toUtf8();
            QVERIFY2(s.restOnce(s.text.centreOf(step.at), read, 90000), qPrintable(step.word));

            // The grammar tab opened, and its question to the local model
            // asked: the bubble is pinned aside, and shows the answer.
            QVERIFY2(press(s, QStringLiteral("Grammaire"), [&] { return askButton(s).has_value(); }),
                     qPrintable(step.word + QStringLiteral(": no question to ask: ") + s.shownTexts()));
            const QByteArray pinned = "orlyn épinglée (analyse IA)";
            const qsizetype pinsBefore = s.log().count(pinned);
            QVERIFY2(press(s, *askButton(s), [&] { return s.log().count(pinned) > pinsBefore; }),
                     qPrintable(step.word + QStringLiteral(": the question did not pin the bubble: ") + s.shownTexts()));
            const QString answer = QStringLiteral("Le mot %1 est courant.").arg(step.word);
            QVERIFY2(QTest::qWaitFor([&] { return s.shownTexts().contains(answer); }, 60000),
                     qPrintable(step.word + QStringLiteral(": no answer shown: ") + s.shownTexts()));

            // Kept: the words file holds the word.
            const QByteArray kept = "\"" + step.word.toUtf8() + "\"";
            QVERIFY2(!readAll(words).contains(kept), readAll(words).constData());
            if (step.hold) {
                QVERIFY(s.xdotool({QStringLiteral("keydown"), QStringLiteral("alt")}));
                const auto release = qScopeGuard([&s] { s.xdotool({QStringLiteral("keyup"), QStringLiteral("alt")}); });
                QVERIFY2(QTest::qWaitFor([&] { return readAll(words).contains(kept); }, 60000),
                         qPrintable(how + QStringLiteral(" kept nothing of ") + step.word));
            } else {
                QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+f")}));
                QVERIFY2(QTest::qWaitFor([&] { return readAll(words).contains(kept); }, 60000),
                         qPrintable(how + QStringLiteral(" kept nothing of ") + step.word));
            }
            QVERIFY2(!s.log().contains("Survole d'abord un mot"), qPrintable(how + u' ' + step.word));

            // Every bubble closed, the pointer away from the line, before
            // the next word.
            QVERIFY(s.moveTo(QPointF(1200, 700)));
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}));
            QVERIFY2(QTest::qWaitFor([&] { return s.windows().isEmpty(); }, 60000), qPrintable(s.describeWindows()));
        }
        QVERIFY2(s.stopProgram(), "the program did not end");

        const auto kept = SavedWordFile::decode(readAll(words));
        QVERIFY2(kept && kept->size() == steps.size(), readAll(words).constData());
        for (const Step &step : steps)
            QVERIFY2(std::any_of(kept->cbegin(), kept->cend(), [&](const SavedWord &w) { return w.word == step.word; }),
                     qPrintable(step.word));
    }
};

QTEST_GUILESS_MAIN(OrlynKeepAfterAnswerTest)
#include "tst_orlynkeepafteranswer.moc"
