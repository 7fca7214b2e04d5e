#include "ai/fakeaiserver.h"
#include "fakechatserver.h"
#include "heldport.h"
#include "fakelibretranslate.h"
#include "orlynsession.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <functional>

namespace {

const QString kLine = QStringLiteral("Il pleut. Viens vite !");
// What the selection reader hands over: the sentence without its last mark.
const QString kSentence = QStringLiteral("Il pleut. Viens vite");
const QString kEnglish = QStringLiteral("It is raining. Come quickly!");
// A short text, which gets the encyclopedia's picture in its concept tab.
const QString kShort = QStringLiteral("Tour Eiffel");
// A Chinese sentence holding a four-character idiom.
const QString kIdiomLine = QStringLiteral("他一石二鸟地解决了问题");
const QString kIdiom = QStringLiteral("一石二鸟");

// The local model's answers: a translation with its pieces, a break-down.
QString chatAnswer(const QString &prompt)
{
    if (prompt.contains(QStringLiteral("Décortique ce texte")))
        return QStringLiteral("Structure : Il pleut (sujet + verbe) + Viens vite (impératif)\n"
                              "• pleut = pleuvoir · verbe\n"
                              "Grammaire : l'impératif se dit sans sujet.\n"
                              "Expression : Viens vite = come quickly");
    if (prompt.contains(QStringLiteral("Traduis-le de façon naturelle")))
        return QStringLiteral("anglais : It's raining. **Come quickly**!\n"
                              "Morceaux : il pleut = it rains · viens vite = come quickly\n"
                              "Expression : Viens vite = come quickly");
    if (prompt.contains(QStringLiteral("explique la notion")))
        return QStringLiteral("C'est quoi : la **pluie** qui tombe.\n📍 Montmartre, Paris, France\n"
                              "📚 averse = downpour ; parapluie = umbrella");
    if (prompt.contains(QStringLiteral("Explique ce qu'est « ") + kShort))
        return QStringLiteral("C'est quoi : une tour en fer à Paris.");
    return QStringLiteral("D'accord.");
}

// The encyclopedia's summary of the short text, with its picture on the same server.
QByteArray pictureSummary(const QString &base)
{
    return QJsonDocument(QJsonObject{{"type", "standard"},
                                     {"title", kShort},
                                     {"thumbnail", QJsonObject{{"source", base + QStringLiteral("/img/tour.png")}}}})
        .toJson();
}

QByteArray png()
{
    QImage image(60, 90, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

// The sentence panel in the real program: a sentence selected in a GTK
// window opens the panel from the selection chip, with the local translation
// server's line and four tabs; the break-down comes from the local model, the
// finer translation's pieces show as chips, the phrase star keeps the
// sentence, and the copy button fills the clipboard.
class OrlynSentenceTest : public QObject
{
    Q_OBJECT

    OrlynSession s;
    // The servers answer on a thread of their own: the test blocks while it
    // reads the screen, and the program's requests must not wait for it.
    QThread m_servers;
    QObject *m_serverSide = nullptr;
    FakeLibreTranslate *translator = nullptr;
    FakeChatServer *chat = nullptr;
    // The local model's address, named to the program from its start; its
    // server listens there only from the test that starts it.
    const HeldPort m_chatPort;
    FakeAIServer *encyclopedia = nullptr;

    QList<FakeAIServer::Request> encyclopediaRequests() const
    {
        QList<FakeAIServer::Request> out;
        QMetaObject::invokeMethod(m_serverSide, [&] { out = encyclopedia->requests(); }, Qt::BlockingQueuedConnection);
        return out;
    }

    QString requestedPaths() const
    {
        QStringList paths;
        for (const FakeAIServer::Request &r : encyclopediaRequests())
            paths << QString::fromUtf8(r.path);
        return QStringLiteral("asked of the encyclopedia: ") + paths.join(QStringLiteral(", "));
    }

    // Selects the characters [from, to) of the window's text by a drag, then
    // clicks the chip that shows beside the selection.
    bool openPanelOn(int from, int to)
    {
        const QRectF first = s.text.chars.at(from);
        const QRectF last = s.text.chars.at(to - 1);
        const QPointF end(last.right() + 30, last.center().y());
        if (!drag(QPointF(first.left() + 1, first.center().y()), end))
            return false;
        std::optional<OrlynSession::Shown> chip;
        if (!QTest::qWaitFor(
                [&] {
                    for (const OrlynSession::Shown &w : s.windows())
                        if (w.frame.width() <= 32 && w.frame.height() <= 32
                            && w.frame.adjusted(-40, -40, 40, 40).contains(end.toPoint()))
                            return (chip = w).has_value();
                    return false;
                },
                30000))
            return false;
        return s.moveTo(chip->frame.center()) && s.xdotool({QStringLiteral("click"), QStringLiteral("1")})
               && s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                             QStringLiteral("0")});
    }
    // Closes every bubble, the panels pinned aside included, with the
    // close-all hot key, and waits until no tab bar shows.
    bool closeBubbles()
    {
        return s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+q")})
               && QTest::qWaitFor([&] { return !shown().contains(QStringLiteral("Traduire")); }, 30000);
    }

    // Starts the local model server again on its port; empty, or why not.
    QString startChat()
    {
        QString failed;
        QMetaObject::invokeMethod(
            m_serverSide, [&] { failed = chat->listen(m_chatPort) ? QString() : chat->errorString(); },
            Qt::BlockingQueuedConnection);
        return failed;
    }
    void stopChat() { QMetaObject::invokeMethod(m_serverSide, [this] { chat->close(); }, Qt::BlockingQueuedConnection); }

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
    // Waits until the program shows every text; what it showed last, for
    // the failure message, in `last`.
    bool showsAll(const QStringList &texts, QString *last = nullptr, int ms = 60000) const
    {
        QString now;
        const bool all = QTest::qWaitFor(
            [&] {
                now = shown();
                return std::all_of(texts.cbegin(), texts.cend(), [&now](const QString &t) { return now.contains(t); });
            },
            ms);
        if (last)
            *last = now;
        return all;
    }
    // Clicks the middle of what Accessibility calls `name`, once the window
    // that holds it has stopped moving (a bubble re-fits as its lines come),
    // then moves by one pixel as a mouse does.
    bool click(const QString &name)
    {
        const std::optional<QRect> p = s.stillPlaceNamed(name, 60000);
        if (!p)
            return false;
        return s.moveTo(p->center()) && s.xdotool({QStringLiteral("click"), QStringLiteral("1")})
               && s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                             QStringLiteral("0")});
    }
    void screenshot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("ORLYN_SCREENSHOTS");
        if (!dir.isEmpty())
            s.run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), dir + u'/' + name});
    }
    // Where the program draws a text inside one of its text views.
    std::optional<QRect> textRange(const QString &text) const
    {
        std::optional<QRect> at;
        (void)QTest::qWaitFor(
            [&] {
                const QList<QByteArray> f =
                    s.look(QStringLiteral("textrange"), {text}).simplified().split(' ');
                if (f.size() == 4 && f[2].toInt() > 0)
                    at = QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt());
                return at.has_value();
            },
            30000);
        return at;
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
    std::optional<QByteArray> clipboard() const
    {
        return s.run(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                               QStringLiteral("-o")});
    }
    QJsonArray keptWords() const
    {
        QFile f(s.desktop.home() + QStringLiteral("/.local/share/Orlyn/mots.json"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).array();
    }

private slots:
    void initTestCase()
    {
        m_servers.start();
        m_serverSide = new QObject;
        m_serverSide->moveToThread(&m_servers);
        QVERIFY2(m_chatPort.isValid(), qPrintable(m_chatPort.errorString()));
        QMetaObject::invokeMethod(
            m_serverSide,
            [&] {
                chat = new FakeChatServer;
                translator = new FakeLibreTranslate;
                chat->answer = chatAnswer;
                encyclopedia = new FakeAIServer;
                // Whichever of French and English the short text is read in.
                for (const QByteArray edition : {"fr", "en"})
                    encyclopedia->reply("/" + edition + "/api/rest_v1/page/summary/Tour_Eiffel", 200,
                                        pictureSummary(encyclopedia->base()));
                encyclopedia->reply("/img/tour.png", 200, png());
                translator->languages = {QStringLiteral("en"), QStringLiteral("fr")};
                translator->translation = [](const FakeLibreTranslate::Request &r) {
                    return r.target == u"en" && r.text.startsWith(kSentence) ? kEnglish : r.target + u':' + r.text;
                };
            },
            Qt::BlockingQueuedConnection);
        // A rest delay of an hour: only the selection opens a bubble here.
        const QString missing =
            s.startDesktop(QPoint(40, 40), {kLine, kShort, kIdiomLine},
                           {{QStringLiteral("delay"), 3600.0},
                            {QStringLiteral("encyclopediaServer"), encyclopedia->base() + QStringLiteral("/{edition}")},
                            {QStringLiteral("translationServer"), translator->base()},
                            {QStringLiteral("localModelServer"), m_chatPort.base()},
                            {QStringLiteral("aiProvider"), qint64(0)},
                            {QStringLiteral("frMode"), qint64(0)},
                            {QStringLiteral("enMode"), qint64(0)},
                            // French read in English: a French phrase's card
                            // asks the server for its English.
                            {QStringLiteral("defLang.fr"), QStringLiteral("en")}});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        const QString failed = s.startProgram();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void cleanupTestCase()
    {
        QVERIFY(s.stopProgram());
        s.stop();
        QMetaObject::invokeMethod(
            m_serverSide,
            [this] {
                delete chat;
                delete translator;
                delete encyclopedia;
            },
            Qt::BlockingQueuedConnection);
        m_servers.quit();
        m_servers.wait();
        delete m_serverSide;
    }

    void theChipOpensTheFullPanel()
    {
        const QRectF first = s.text.chars.first();
        const QRectF last = s.text.chars.at(kLine.size() - 1);
        const QPointF end(last.right() + 30, last.center().y());
        QVERIFY(drag(QPointF(first.left() + 1, first.center().y()), end));
        // The chip: the program's one small window beside the selection.
        std::optional<OrlynSession::Shown> chip;
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const OrlynSession::Shown &w : s.windows())
                    if (w.frame.width() <= 32 && w.frame.height() <= 32
                        && w.frame.adjusted(-40, -40, 40, 40).contains(end.toPoint()))
                        return (chip = w).has_value();
                return false;
            },
            30000));
        QVERIFY(s.moveTo(chip->frame.center()));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));

        // Four tabs, the sentence and the translation server's English line.
        {
            QString last;
            QVERIFY2(showsAll({QStringLiteral("Traduire"), QStringLiteral("C'est quoi ?"),
                                            QStringLiteral("Grammaire"), QStringLiteral("Corriger"), kSentence,
                                            kEnglish}, &last), qPrintable(last));
        }
        screenshot(QStringLiteral("1-traduire.png"));
    }

    // The local model server comes up after the program, the panel open:
    // the panel finds it within seconds and its AI buttons wake.
    void aModelServerStartedLaterIsFound()
    {
        const QString unavailable = QStringLiteral("Le modèle local n'est pas disponible");
        QVERIFY2(showsAll({unavailable}), qPrintable(shown()));
        const QString failed = startChat();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QTRY_VERIFY2_WITH_TIMEOUT(!shown().contains(unavailable), qPrintable(shown()), 30000);
        QVERIFY2(s.placeNamed(QStringLiteral("✨ Traduction plus fine (Modèle local, hors ligne)")).has_value(),
                 qPrintable(shown()));
    }

    void theCopyButtonFillsTheClipboard()
    {
        QVERIFY(click(QStringLiteral("Copier")));
        QTRY_COMPARE_WITH_TIMEOUT(clipboard().value_or(QByteArray()), kEnglish.toUtf8(), 30000);
        // The confirmation: a toast window named by its text.
        QVERIFY(!s.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                                   QStringLiteral("📋 Copié")})
                     .value_or(QByteArray())
                     .trimmed()
                     .isEmpty()
                || QTest::qWaitFor(
                    [&] {
                        return !s.run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                                                  QStringLiteral("📋 Copié")})
                                    .value_or(QByteArray())
                                    .trimmed()
                                    .isEmpty();
                    },
                    10000));
    }

    void theBreakdownShowsItsPieces()
    {
        QVERIFY(click(QStringLiteral("Grammaire")));
        // The structure in its box and the key expression as a keep chip.
        {
            QString last;
            QVERIFY2(showsAll({QStringLiteral("Il pleut (sujet + verbe) + Viens vite (impératif)"),
                                            QStringLiteral("l'impératif se dit sans sujet"),
                                            QStringLiteral("= come quickly")}, &last), qPrintable(last));
        }
        QVERIFY(s.placeNamed(QStringLiteral("Garder cette structure dans mes mots")).has_value());
        const QStringList asked = prompts();
        QVERIFY(std::any_of(asked.cbegin(), asked.cend(), [](const QString &p) {
            return p.startsWith(QStringLiteral("Décortique ce texte en français"));
        }));
        screenshot(QStringLiteral("2-grammaire.png"));
        QVERIFY(click(QStringLiteral("C'est quoi ?")));
        QVERIFY(showsAll({QStringLiteral("💡")}));
        screenshot(QStringLiteral("3-cest-quoi.png"));
        QVERIFY(click(QStringLiteral("Corriger")));
        QVERIFY(showsAll({QStringLiteral("D'accord.")}));
        screenshot(QStringLiteral("4-corriger.png"));
    }

    void theFinerTranslationShowsThePiecesAsChips()
    {
        QVERIFY(click(QStringLiteral("Traduire")));
        QVERIFY(click(QStringLiteral("✨ Traduction plus fine (Modèle local, hors ligne)")));
        QTRY_VERIFY2_WITH_TIMEOUT(s.placeNamed(QStringLiteral("il pleut = it rains")).has_value()
                                      && s.placeNamed(QStringLiteral("viens vite = come quickly")).has_value(),
                                  qPrintable(shown()), 60000);
        screenshot(QStringLiteral("5-traduction-fine.png"));
    }

    void thePhraseStarKeepsTheSentence()
    {
        QVERIFY(click(QStringLiteral("Garder cette phrase (avec les mots enregistrés)")));
        const auto kept = [this] {
            for (const QJsonValue &v : keptWords())
                if (v.toObject().value(u"word").toString().startsWith(kSentence))
                    return v.toObject();
            return QJsonObject();
        };
        QTRY_VERIFY_WITH_TIMEOUT(!kept().isEmpty(), 30000);
        QCOMPARE(kept().value(u"kind").toString(), QStringLiteral("phrase"));
        QCOMPARE(kept().value(u"lang").toString(), QStringLiteral("fr"));
        QVERIFY2(QJsonDocument(kept()).toJson().contains(kEnglish.toUtf8()), QJsonDocument(kept()).toJson().constData());
        // The star now says the sentence is kept.
        QTRY_VERIFY_WITH_TIMEOUT(s.placeNamed(QStringLiteral("Encore une fois : compteur +1")).has_value(), 30000);
    }

    // The keep hot key on a sentence bubble keeps its highlighted text, as
    // its star does: the sentence kept above gets one more star.
    void theKeepKeyKeepsTheHighlightedText()
    {
        const auto hits = [this] {
            for (const QJsonValue &v : keptWords())
                if (v.toObject().value(u"word").toString().startsWith(kSentence))
                    return v.toObject().value(u"hits").toInteger(1);
            return qint64(0);
        };
        QCOMPARE(hits(), qint64(1));
        // Back in the text, as a reader is once the panel was used: the
        // panel's buttons took the keyboard, and with it the hot keys.
        const QByteArray textWindow = s.run(QStringLiteral("xdotool"),
                                            {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Texte")})
                                          .value_or(QByteArray())
                                          .split('\n')
                                          .value(0)
                                          .trimmed();
        QVERIFY(!textWindow.isEmpty());
        QVERIFY(s.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(textWindow)}));
        // Pressed again until heard: the keys may still be grabbing.
        const QDeadlineTimer limit(60000);
        while (hits() < 2 && !limit.hasExpired()) {
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+f")}));
            (void)QTest::qWaitFor([&] { return hits() >= 2; }, 5000);
        }
        QVERIFY2(hits() >= 2, qPrintable(QString::fromUtf8(s.log().right(2000))));
        QCOMPARE(keptWords().size(), 1);
        QVERIFY(!s.log().contains("Survole d'abord un mot"));
        QTRY_VERIFY_WITH_TIMEOUT(s.placeNamed(QStringLiteral("Compteur −1")).has_value(), 30000);
    }

    // An answer's bold words are keeping links: a click keeps the word as
    // the sentence's translation, and the link's star fills.
    void theKeepingLinkKeepsTheWord()
    {
        QVERIFY(click(QStringLiteral("C'est quoi ?")));
        const QString link = QStringLiteral("pluie");
        std::optional<QRect> at;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QList<QByteArray> f =
                             s.look(QStringLiteral("textrange"),
                                    {link + QStringLiteral(" ☆"), QString::number(link.size())})
                                 .simplified()
                                 .split(' ');
                         if (f.size() == 4)
                             at = QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt());
                         return at.has_value();
                     },
                     30000),
                 qPrintable(shown()));
        QVERIFY(s.moveTo(at->center()));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));
        // Kept under the sentence, with exactly the link's word among its values.
        const auto keptLink = [&] {
            for (const QJsonValue &v : keptWords()) {
                const QJsonObject o = v.toObject();
                if (!o.value(u"word").toString().startsWith(kSentence))
                    continue;
                const QByteArray json = QJsonDocument(o).toJson(QJsonDocument::Compact);
                if (json.contains("\"" + link.toUtf8() + "\""))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(keptLink(), qPrintable(QJsonDocument(keptWords()).toJson() + s.log().right(2000)),
                                  30000);
        QVERIFY(showsAll({link + QStringLiteral(" ★")}));
        screenshot(QStringLiteral("6-lien-garde.png"));
    }

    // The sentence's own text: a clicked word opens its mini card; a short
    // phrase selected there opens its card rather than the keeping chip, and
    // the card shows the translation server's English once it comes.
    void aWordOrPhraseOfTheSentenceOpensItsMiniCard()
    {
        QVERIFY(click(QStringLiteral("Traduire")));
        const std::optional<QRect> word = textRange(QStringLiteral("pleut"));
        QVERIFY2(word, qPrintable(shown()));
        QVERIFY(s.moveTo(word->center()));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));
        QTRY_VERIFY2_WITH_TIMEOUT(s.log().contains("mini card: pleut (fr, "), s.log().right(3000).constData(), 30000);
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));

        const QString phrase = QStringLiteral("Viens vite");
        QVERIFY(!shown().contains(QStringLiteral(":") + phrase));
        const std::optional<QRect> range = textRange(phrase);
        QVERIFY2(range, qPrintable(shown()));
        QVERIFY(drag(QPointF(range->left() + 1, range->center().y()), QPointF(range->right() - 1, range->center().y())));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));
        // The phrase's language is the recogniser's guess over three short
        // words; the card asks its translation into the other language (French
        // is read in English here, English in the French interface's).
        const QRegularExpression card(QStringLiteral("mini card: Viens vite \\((fr|en), \\d+ lines, phrase\\)"));
        QRegularExpressionMatch m;
        QTRY_VERIFY2_WITH_TIMEOUT((m = card.match(QString::fromUtf8(s.log()))).hasMatch(),
                                  s.log().right(3000).constData(), 30000);
        const QString target = m.captured(1) == u"fr" ? QStringLiteral("en") : QStringLiteral("fr");
        QString last;
        QVERIFY2(showsAll({QStringLiteral("≈ ") + target + u':' + phrase}, &last), qPrintable(last));
        screenshot(QStringLiteral("7-mini-carte.png"));
        QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    }

    // The concept answer's place line becomes the maps button and its
    // related-words line a list of words; a word opens in the bubble.
    void theConceptTabShowsThePlaceAndTheRelatedWords()
    {
        // Back on the concept tab, after the mini cards of the translation.
        QVERIFY(click(QStringLiteral("C'est quoi ?")));
        {
            QString last;
            QVERIFY2(showsAll({QStringLiteral("📍 Voir sur la carte : Montmartre, Paris, France"),
                               QStringLiteral("📚 Mots à retenir"), QStringLiteral("averse"),
                               QStringLiteral("= downpour"), QStringLiteral("parapluie"), QStringLiteral("= umbrella")},
                              &last),
                     qPrintable(last));
            QVERIFY2(!last.contains(QStringLiteral("📚 averse")), qPrintable(last));
        }
        // The prompt asked for both lines.
        const QStringList asked = prompts();
        QVERIFY(std::any_of(asked.cbegin(), asked.cend(), [](const QString &p) {
            return p.contains(QStringLiteral("explique la notion"))
                   && p.contains(QStringLiteral("Ajoute enfin une ligne qui commence par « 📚 » : 3 mots ou expressions en français"))
                   && p.contains(QStringLiteral("ajoute à la fin une ligne qui commence par « 📍 »"));
        }));
        screenshot(QStringLiteral("7-carte-et-mots.png"));
        QVERIFY(click(QStringLiteral("averse")));
        // The word's own bubble, with a word's tool tabs.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QString now = shown();
                         return now.contains(QStringLiteral("averse")) && now.contains(QStringLiteral("Origine"));
                     },
                     60000),
                 qPrintable(shown()));
        screenshot(QStringLiteral("8-mot-ouvert.png"));
    }

    // A short text's concept tab shows the encyclopedia's picture, from the
    // local encyclopedia server.
    void aShortTextShowsItsPicture()
    {
        QVERIFY(closeBubbles());
        const int from = int(kLine.size()) + 1;
        QVERIFY(openPanelOn(from, from + int(kShort.size())));
        QVERIFY2(showsAll({QStringLiteral("C'est quoi ?"), kShort}), qPrintable(shown()));
        QVERIFY(click(QStringLiteral("C'est quoi ?")));
        {
            QString last;
            QVERIFY2(showsAll({QStringLiteral("une tour en fer à Paris"),
                               QStringLiteral("🖼 ") + kShort + QStringLiteral(" · Wikipédia")},
                              &last),
                     qPrintable(last + u'\n' + requestedPaths() + u'\n' + QString::fromUtf8(s.log().right(3000))));
        }
        // The picture itself was fetched from the encyclopedia's host.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const FakeAIServer::Request &r : encyclopediaRequests())
                    if (r.path == "/img/tour.png")
                        return true;
                return false;
            }(),
            30000);
        screenshot(QStringLiteral("9-image.png"));
    }

    // An idiom's badge opens the idiom in the lookup bubble.
    void theIdiomBadgeOpensTheIdiom()
    {
        QVERIFY(closeBubbles());
        const int from = int(kLine.size() + kShort.size()) + 2;
        QVERIFY(openPanelOn(from, from + int(kIdiomLine.size())));
        QVERIFY2(showsAll({QStringLiteral("📜 ") + kIdiom}), qPrintable(shown()));
        screenshot(QStringLiteral("10-chengyu.png"));
        QVERIFY(click(QStringLiteral("📜 ") + kIdiom));
        // The word bubble of the idiom: its dictionary sense, no tab bar of a sentence.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QString now = shown();
                         return now.contains(QStringLiteral("one stone, two birds"));
                     },
                     60000),
                 qPrintable(shown()));
        screenshot(QStringLiteral("11-chengyu-ouvert.png"));
    }

    // A text selected in an AI answer gets the keeping chip; its star keeps
    // the text as a structure of the sentence, with its toast.
    void theChipsStarKeepsAStructureFromAnAnswer()
    {
        QVERIFY(closeBubbles());
        QVERIFY(openPanelOn(0, int(kLine.size())));
        QVERIFY(click(QStringLiteral("Grammaire")));
        const QString structure = QStringLiteral("l'impératif se dit sans sujet");
        const std::optional<QRect> range = textRange(structure);
        QVERIFY2(range, qPrintable(shown()));
        QVERIFY(drag(QPointF(range->left() + 1, range->center().y()), QPointF(range->right() - 1, range->center().y())));
        QVERIFY(click(QStringLiteral("Garder cette traduction avec la phrase (favoris)")));
        const auto kept = [this, &structure] {
            for (const QJsonValue &v : keptWords())
                if (v.toObject().value(u"kind").toString() == u"structure")
                    return v.toObject().value(u"word").toString() == structure
                           && v.toObject().value(u"lang").toString() == u"fr";
            return false;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(kept(), qPrintable(QJsonDocument(keptWords()).toJson() + s.log().right(2000)),
                                  30000);
        QTRY_VERIFY_WITH_TIMEOUT(!s.run(QStringLiteral("xdotool"),
                                        {QStringLiteral("search"), QStringLiteral("--name"),
                                         QStringLiteral("Structure enregistrée : ") + structure})
                                      .value_or(QByteArray())
                                      .trimmed()
                                      .isEmpty(),
                                 10000);
        screenshot(QStringLiteral("12-structure.png"));
    }

    // The local model server stops while a panel is open: asked, the panel
    // answers in its own words that the model is not there, its AI buttons
    // sleep, and the server started again is found.
    void aModelServerThatStopsIsSaid()
    {
        QVERIFY(closeBubbles());
        QVERIFY(openPanelOn(0, int(kLine.size())));
        const QString unavailable = QStringLiteral("Le modèle local n'est pas disponible");
        QTRY_VERIFY2_WITH_TIMEOUT(!shown().contains(unavailable), qPrintable(shown()), 30000);
        stopChat();
        QVERIFY(click(QStringLiteral("C'est quoi ?")));
        QTRY_VERIFY2_WITH_TIMEOUT(shown().contains(unavailable), qPrintable(shown()), 30000);
        QVERIFY2(!shown().contains(QStringLiteral("L'IA d'Apple")), qPrintable(shown()));
        const QString failed = startChat();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY(click(QStringLiteral("Traduire")));
        QTRY_VERIFY2_WITH_TIMEOUT(!shown().contains(unavailable), qPrintable(shown()), 30000);
    }

    // Asked while the local model server is gone, the break-down and the
    // correction say so; once it is back, the same panel asks again rather
    // than keeping the failure as its answer.
    void aFailureIsAskedAgainOnceTheModelIsBack()
    {
        QVERIFY(closeBubbles());
        QVERIFY(openPanelOn(0, int(kLine.size())));
        const QString unavailable = QStringLiteral("Le modèle local n'est pas disponible");
        QTRY_VERIFY2_WITH_TIMEOUT(!shown().contains(unavailable), qPrintable(shown()), 30000);
        stopChat();
        QVERIFY(click(QStringLiteral("Grammaire")));
        QTRY_VERIFY2_WITH_TIMEOUT(shown().contains(unavailable), qPrintable(shown()), 30000);
        QVERIFY(click(QStringLiteral("Corriger")));
        QTRY_VERIFY2_WITH_TIMEOUT(shown().contains(unavailable), qPrintable(shown()), 30000);
        const QString failed = startChat();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        // The correction shown asks again as the model comes back.
        QTRY_VERIFY2_WITH_TIMEOUT(!shown().contains(unavailable) && shown().contains(QStringLiteral("D'accord.")),
                                  qPrintable(shown()), 30000);
        QVERIFY(click(QStringLiteral("Grammaire")));
        QVERIFY2(showsAll({QStringLiteral("l'impératif se dit sans sujet")}), qPrintable(shown()));
        QVERIFY2(!shown().contains(unavailable), qPrintable(shown()));
    }
};

QTEST_GUILESS_MAIN(OrlynSentenceTest)
#include "tst_orlynsentence.moc"
