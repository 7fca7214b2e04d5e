#include "fakechatserver.h"
#include "fakelibretranslate.h"
#include "orlynsession.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

namespace {

// 安静 is a word of the fixtures' dictionary and a term of the work; the
// longer term 安静大人 further on holds it.
const QString kLine = QStringLiteral("安静来了安静大人好");
const QString kWork = QStringLiteral("Frieren");
const QByteArray kGlossary = R"({"Frieren":{"安静":"Stille","安静大人":"Lady Stille"}})";

// The local model: the work's official title, its emoji, an explanation.
QString chatAnswer(const QString &prompt)
{
    if (prompt.contains(QStringLiteral("Donne le titre officiel")))
        return QStringLiteral("« Frieren ».");
    if (prompt.contains(QStringLiteral("Donne UN SEUL emoji")))
        return QStringLiteral("🧝");
    // Its terms line teaches the work a second version of 安静.
    return QStringLiteral("📘 Dans Frieren : un personnage.\nSens : calme.\nTermes : 安静 = Calme");
}

// The translation server: the text it was sent, with the transliteration of
// 安静 after it, which the program puts back to the work's name.
QString translationOf(const FakeLibreTranslate::Request &r)
{
    return r.target + u':' + r.text + QStringLiteral(" (an jing)");
}

std::optional<QPoint> placeOf(const QByteArray &log, const QString &name)
{
    const qsizetype line = log.lastIndexOf("onglets : ");
    if (line < 0)
        return std::nullopt;
    const QString places = QString::fromUtf8(log.mid(line, log.indexOf('\n', line) - line));
    const QRegularExpression re(QStringLiteral("\\b%1@(-?\\d+),(-?\\d+)").arg(QRegularExpression::escape(name)));
    const QRegularExpressionMatch m = re.match(places);
    if (!m.hasMatch())
        return std::nullopt;
    return QPoint(m.captured(1).toInt(), m.captured(2).toInt());
}

} // namespace

// The work context with the real program, a local model and a local
// translation server: the user names the work in the source bar over the AI
// explanation, whose answer then shows the work's terms and teaches it a
// term's second version; resting on a term shows its official translation
// and the badge of the longer term holding it; refusing that translation
// from the badge is written to the versions file; the sentence panel's
// translation is asked with the work's names and shows them, and its
// versions menu makes another version official.
class OrlynWorkContextTest : public QObject
{
    Q_OBJECT

    OrlynSession s;
    QThread m_servers;
    QObject *m_serverSide = nullptr;
    FakeChatServer *chat = nullptr;
    FakeLibreTranslate *translator = nullptr;

    QStringList prompts() const
    {
        QStringList out;
        QMetaObject::invokeMethod(m_serverSide, [&] { out = chat->prompts(); }, Qt::BlockingQueuedConnection);
        return out;
    }
    QString shown() const
    {
        return s.shownTexts();
    }
    bool showsAll(const QStringList &texts, QString *last, int ms = 60000) const
    {
        QString now;
        const bool all = QTest::qWaitFor(
            [&] {
                now = shown();
                return std::all_of(texts.cbegin(), texts.cend(), [&now](const QString &t) { return now.contains(t); });
            },
            ms);
        *last = now;
        return all;
    }
    bool clickAt(QPoint p) const
    {
        return s.moveTo(p) && s.xdotool({QStringLiteral("click"), QStringLiteral("1")})
               && s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                             QStringLiteral("0")});
    }
    // Clicks what Accessibility calls `name` until `done` holds, each time
    // once the window that holds it has stopped moving: the bubble grows
    // while its lines arrive.
    bool press(const QString &name, const std::function<bool()> &done, int ms = 90000) const
    {
        const QDeadlineTimer limit(ms);
        while (!done() && !limit.hasExpired() && s.ended().isEmpty()) {
            if (const std::optional<QRect> p = s.stillPlaceNamed(name, 3000); p && !clickAt(p->center()))
                return false;
            (void)QTest::qWaitFor(done, 3000);
        }
        return done();
    }
    // Rests the pointer once on a character of the text window; whether
    // the log then says the bubble shows `read` (`before` times told so far).
    bool restOn(int index, const QByteArray &read, qsizetype before)
    {
        const bool told = s.restOnce(s.text.centreOf(index), read, 120000);
        s.err += s.orlyn.readAllStandardError();
        return told && s.log().count(read) > before;
    }
    void screenshot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("ORLYN_SCREENSHOTS");
        if (!dir.isEmpty())
            s.run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), dir + u'/' + name});
    }
    QList<FakeLibreTranslate::Request> translations() const
    {
        QList<FakeLibreTranslate::Request> out;
        QMetaObject::invokeMethod(m_serverSide, [&] { out = translator->translations(); },
                                  Qt::BlockingQueuedConnection);
        return out;
    }
    bool drag(QPointF from, QPointF to) const
    {
        if (!s.moveTo(from) || !s.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}))
            return false;
        for (int i = 1; i <= 8; ++i)
            if (!s.moveTo(from + (to - from) * (i / 8.0)))
                return false;
        return s.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    }
    QJsonObject glossary() const
    {
        QFile f(s.desktop.home() + QStringLiteral("/.local/share/Orlyn/glossaire.json"));
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }
    QJsonObject versions() const
    {
        QFile f(s.desktop.home() + QStringLiteral("/.local/share/Orlyn/glossaire-versions.json"));
        return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
    }

private slots:
    void initTestCase()
    {
        m_servers.start();
        m_serverSide = new QObject;
        m_serverSide->moveToThread(&m_servers);
        QString listening;
        QMetaObject::invokeMethod(
            m_serverSide,
            [&] {
                chat = new FakeChatServer;
                if (!chat->listen(0))
                    listening = chat->errorString();
                chat->answer = chatAnswer;
                translator = new FakeLibreTranslate;
                translator->languages = {QStringLiteral("zh"), QStringLiteral("fr"), QStringLiteral("en")};
                translator->translation = translationOf;
            },
            Qt::BlockingQueuedConnection);
        QVERIFY2(listening.isEmpty(), qPrintable(listening));
        const QString missing = s.startDesktop(QPoint(40, 40), {kLine},
                                               {{QStringLiteral("translationServer"), translator->base()},
                                                {QStringLiteral("localModelServer"), chat->base()},
                                                {QStringLiteral("workSummaryServer"), QStringLiteral("http://127.0.0.1:1")},
                                                {QStringLiteral("aiProvider"), qint64(0)},
                                                // Answered: the statistics question's window never
                                                // covers the bubble's tabs here.
                                                {QStringLiteral("consent.stats"), false}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The work's glossary, as an earlier run left it.
        const QString data = s.desktop.home() + QStringLiteral("/.local/share/Orlyn");
        QVERIFY(QDir().mkpath(data));
        QFile glossary(data + QStringLiteral("/glossaire.json"));
        QVERIFY(glossary.open(QIODevice::WriteOnly) && glossary.write(kGlossary) == kGlossary.size());
        glossary.close();
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString failed = s.startProgram();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void cleanupTestCase()
    {
        // The program's log kept for a look after a failure, when asked.
        if (const QString keep = qEnvironmentVariable("ORLYN_KEEP_LOG"); !keep.isEmpty()) {
            QFile f(keep);
            if (f.open(QIODevice::WriteOnly))
                f.write(s.log() + s.err);
        }
        QVERIFY(s.stopProgram());
        s.stop();
        QMetaObject::invokeMethod(
            m_serverSide,
            [this] {
                delete chat;
                delete translator;
            },
            Qt::BlockingQueuedConnection);
        m_servers.quit();
        m_servers.wait();
        delete m_serverSide;
    }

    void theWorkIsNamedInTheSourceBar()
    {
        // No work yet: 安静 is read as the dictionary's word. Read through
        // Accessibility, as written: while it warms up, the text recognition
        // may read the line in the other script, where the terms are not.
        QVERIFY2(restOn(0, "AX «安静来了安静大人好» → zh:安静", 0), (s.log().right(3000) + s.err).constData());
        QTRY_VERIFY_WITH_TIMEOUT(placeOf(s.log(), QStringLiteral("toolTab2")).has_value(), 60000);
        // The explanation tab: the source bar shows over it. The bubble may
        // still grow or move once its tabs are placed (the characters' rows
        // come in): the tab is found again at each try, once the bubble
        // stands still.
        const auto barShown = [&] { return shown().contains(QStringLiteral("Contexte : général")); };
        const QDeadlineTimer opening(90000);
        while (!barShown() && !opening.hasExpired()) {
            if (const std::optional<QRect> tab = s.stillPlaceNamed(QStringLiteral("Grammaire"), 3000))
                QVERIFY(clickAt(tab->center()));
            else if (const std::optional<QPoint> logged = placeOf(s.log(), QStringLiteral("toolTab2")))
                QVERIFY(clickAt(*logged));
            (void)QTest::qWaitFor(barShown, 5000);
        }
        QString last;
        QVERIFY2(showsAll({QStringLiteral("Contexte : général")}, &last), qPrintable(last));
        // Its menu's first item opens the entry field, chosen with the keys
        // once the menu is open; the work is typed there.
        const auto fieldShown = [&] { return s.placeNamed(QStringLiteral("Annuler la saisie (Échap)")).has_value(); };
        const QDeadlineTimer typing(90000);
        while (!fieldShown() && !typing.hasExpired()) {
            const std::optional<QRect> menu = s.stillPlaceNamed(QStringLiteral("Contexte : général"), 3000);
            if (!menu) {
                QTest::qWait(500);
                continue;
            }
            // The keys go to the menu once its window is up: under load it
            // takes a while to show.
            const qsizetype windowsBefore = s.windows().size();
            QVERIFY(clickAt(menu->center()));
            if (!QTest::qWaitFor([&] { return s.windows().size() > windowsBefore; }, 15000))
                continue;
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Down")}));
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
            if (!QTest::qWaitFor(fieldShown, 5000))
                s.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        }
        QVERIFY2(fieldShown(), qPrintable(shown()));
        QVERIFY(s.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), kWork}));
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        // The official title is asked, the open tab asked again with the work;
        // the answer shows the work's terms met in the sentence.
        QVERIFY2(showsAll({QStringLiteral("Frieren"), QStringLiteral("📘 安静大人 = Lady Stille"),
                           QStringLiteral("📘 安静 = Stille")},
                          &last),
                 qPrintable(last));
        QTRY_VERIFY_WITH_TIMEOUT(
            std::any_of(prompts().cbegin(), prompts().cend(),
                        [](const QString &p) { return p.contains(QStringLiteral("l'œuvre « Frieren »")); }),
            30000);
        screenshot(QStringLiteral("workcontext-1-explanation.png"));
        // The explanation's terms line taught the work a second version of
        // 安静; the official one stays.
        QTRY_VERIFY_WITH_TIMEOUT(versions().value(QStringLiteral("variants")).toObject().value(kWork).toObject().value(
                                     QStringLiteral("安静"))
                                     .toArray()
                                     .contains(QStringLiteral("Calme")),
                                 30000);
        QCOMPARE(glossary().value(kWork).toObject().value(QStringLiteral("安静")).toString(), QStringLiteral("Stille"));
    }

    void restingOnATermShowsItsBadgeAndRefusesFromIt()
    {
        // The pinned bubble closed with the hot key that closes them all.
        const auto closed = [&] { return !s.placeNamed(QStringLiteral("📘 安静 = Stille")).has_value(); };
        const QDeadlineTimer closing(30000);
        while (!closed() && !closing.hasExpired()) {
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}));
            (void)QTest::qWaitFor(closed, 3000);
        }
        QVERIFY(closed());
        QVERIFY(s.moveTo(QPointF(900, 700)));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));
        // On 安静 again: now the work's term, its official translation shown,
        // with the badge of the longer term holding it.
        const qsizetype before = s.log().count("→ zh:安静");
        QVERIFY2(restOn(1, "→ zh:安静", before), (s.log().right(3000) + s.err).constData());
        QString last;
        QVERIFY2(showsAll({QStringLiteral("Stille (Frieren)"), QStringLiteral("📘 安静大人 = Lady Stille")}, &last),
                 qPrintable(last));
        screenshot(QStringLiteral("workcontext-2-badge.png"));
        const auto refused = [&] {
            return versions().value(QStringLiteral("banned")).toObject().value(kWork).toObject().value(
                       QStringLiteral("安静大人"))
                == QJsonArray{QStringLiteral("Lady Stille")};
        };
        // The badge's refusing button: the "✕" on the badge's row, named by its tooltip.
        const auto refuseButton = [&]() -> std::optional<QPoint> {
            const QList<OrlynSession::Place> all = s.places();
            const auto badge = std::find_if(all.cbegin(), all.cend(), [](const OrlynSession::Place &p) {
                return p.name == QStringLiteral("📘 安静大人 = Lady Stille");
            });
            if (badge == all.cend())
                return std::nullopt;
            for (const OrlynSession::Place &p : all)
                if ((p.name == QStringLiteral("✕") || p.name == QStringLiteral("Supprimer cette traduction"))
                    && p.frame.x() > badge->frame.right()
                    && qAbs(p.frame.center().y() - badge->frame.center().y()) < 6)
                    return p.frame.center();
            return std::nullopt;
        };
        const QDeadlineTimer refusing(90000);
        while (!refused() && !refusing.hasExpired()) {
            if (const std::optional<QPoint> at = refuseButton())
                QVERIFY(clickAt(*at));
            (void)QTest::qWaitFor(refused, 3000);
        }
        QVERIFY2(refused(), qPrintable(shown()));
        // The only translation refused: the term leaves the glossary.
        QFile glossary(s.desktop.home() + QStringLiteral("/.local/share/Orlyn/glossaire.json"));
        QVERIFY(glossary.open(QIODevice::ReadOnly));
        const QJsonObject terms = QJsonDocument::fromJson(glossary.readAll()).object().value(kWork).toObject();
        QVERIFY(!terms.contains(QStringLiteral("安静大人")));
        QCOMPARE(terms.value(QStringLiteral("安静")).toString(), QStringLiteral("Stille"));
    }

    void theSentencePanelUsesTheWorksTerms()
    {
        const auto closed = [&] { return !s.placeNamed(QStringLiteral("📘 安静大人 = Lady Stille")).has_value(); };
        const QDeadlineTimer closing(30000);
        while (!closed() && !closing.hasExpired()) {
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")}));
            (void)QTest::qWaitFor(closed, 3000);
        }
        QVERIFY(closed());
        // The line selected: the selection chip opens the sentence panel.
        const QRectF firstChar = s.text.chars.first();
        const QRectF lastChar = s.text.chars.at(kLine.size() - 1);
        const QPointF end(lastChar.right() + 30, lastChar.center().y());
        std::optional<OrlynSession::Shown> chip;
        const auto chipShown = [&] {
            for (const OrlynSession::Shown &w : s.windows())
                if (w.frame.width() <= 32 && w.frame.height() <= 32
                    && w.frame.adjusted(-40, -40, 40, 40).contains(end.toPoint()))
                    return (chip = w).has_value();
            return false;
        };
        const QDeadlineTimer selecting(90000);
        while (!chipShown() && !selecting.hasExpired()) {
            QVERIFY(drag(QPointF(firstChar.left() + 1, firstChar.center().y()), end));
            (void)QTest::qWaitFor(chipShown, 10000);
        }
        QVERIFY(chip);
        const qsizetype before = translations().size();
        QVERIFY(clickAt(chip->frame.center()));
        // The server was sent the work's name in place of its term, and the
        // transliteration in its answer became the name again; the term's
        // line offers the two versions the work knows.
        QString last;
        QVERIFY2(showsAll({QStringLiteral("📘 安静 = Stille"), QStringLiteral("Stille大人好 (Stille)"),
                           QStringLiteral("2 versions")},
                          &last),
                 qPrintable(last));
        const QList<FakeLibreTranslate::Request> sent = translations().mid(before);
        QStringList texts;
        for (const FakeLibreTranslate::Request &r : sent)
            texts << r.text;
        QVERIFY2(texts.contains(QStringLiteral("Stille来了Stille大人好")), qPrintable(texts.join(u'\n')));
        QVERIFY2(std::none_of(texts.cbegin(), texts.cend(),
                              [](const QString &t) { return t.contains(QStringLiteral("安静")); }),
                 qPrintable(texts.join(u'\n')));
        screenshot(QStringLiteral("workcontext-3-sentence.png"));
        // The versions menu: the second version chosen becomes official.
        const auto official = [&] {
            return glossary().value(kWork).toObject().value(QStringLiteral("安静")).toString();
        };
        const QDeadlineTimer choosing(90000);
        while (official() != QStringLiteral("Calme") && !choosing.hasExpired()) {
            QVERIFY2(s.ended().isEmpty(), qPrintable(s.ended()));
            const std::optional<QRect> menu = s.stillPlaceNamed(QStringLiteral("2 versions"), 3000);
            if (!menu) {
                QTest::qWait(500);
                continue;
            }
            // The menu's own window, once it is up (under load it takes a
            // while). Its items are not listed to Accessibility, and keys
            // would depend on whether the pointer already lights an item:
            // the second of its two items is clicked in its lower half.
            const QList<OrlynSession::Shown> before = s.windows();
            const qsizetype windowsBefore = before.size();
            QVERIFY(clickAt(menu->center()));
            std::optional<QRect> popup;
            const auto popupShown = [&] {
                for (const OrlynSession::Shown &w : s.windows())
                    if (std::none_of(before.cbegin(), before.cend(),
                                     [&](const OrlynSession::Shown &b) { return b.id == w.id; })
                        && w.frame.width() > 1 && w.frame.height() > 1)
                        return (popup = w.frame).has_value();
                return false;
            };
            if (!QTest::qWaitFor(popupShown, 15000))
                continue;
            QVERIFY(clickAt(QPoint(popup->center().x(), popup->top() + popup->height() * 3 / 4)));
            if (!QTest::qWaitFor([&] { return official() == QStringLiteral("Calme"); }, 10000)) {
                s.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
                (void)QTest::qWaitFor([&] { return s.windows().size() <= windowsBefore; }, 10000);
            }
        }
        QCOMPARE(official(), QStringLiteral("Calme"));
        // The versions file is written right after the glossary.
        QTRY_VERIFY_WITH_TIMEOUT(
            versions().value(QStringLiteral("chosen")).toArray().contains(kWork + QStringLiteral("|安静")), 30000);
        QVERIFY2(showsAll({QStringLiteral("📘 安静 = Calme")}, &last), qPrintable(last));
        screenshot(QStringLiteral("workcontext-4-versions.png"));
    }
};

QTEST_GUILESS_MAIN(OrlynWorkContextTest)
#include "tst_orlynworkcontext.moc"
