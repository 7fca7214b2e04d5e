/*
 * Checks which work the context takes as current, what it stores about works, and the prompt text
 * it builds from them. A test plays an earlier run by filling the fake defaults before make(),
 * then acts on the context and reads its getters, the defaults and the fixture's lists. A work
 * chosen with setWork() and one recognised with recognizeWork() compete for current(); the fake
 * clock and the front window decide when the recognised one ends. Where a summary matters, the
 * HTTP callback is kept so that the test picks the moment of the reply.
 */
#include "contextfixture.h"
#include "termindex.h"
#include "workemoji.h"

#include <QTest>

namespace {
const QString kFrieren = QStringLiteral("Frieren");
const QString kTerm = QStringLiteral("芙莉莲");
} // namespace

// The work context's stored state, the typed and recognised work, the
// work's emoji and the prompt fragments.
class SourceContextTest : public QObject
{
    Q_OBJECT

private slots:
    void startUp_data()
    {
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QVariant>("autoWork");
        QTest::addColumn<QString>("current");
        // Equal values under ctxSource and ctxAuto mean that the work was recognised, not chosen,
        // so it ends with the run. In the next row they differ, and the chosen work stays.
        QTest::addRow("recognised work not carried over") << QVariant(kFrieren) << QVariant(kFrieren) << QString();
        QTest::addRow("chosen work kept") << QVariant(kFrieren) << QVariant(QStringLiteral("Autre")) << kFrieren;
        QTest::addRow("nothing stored") << QVariant() << QVariant() << QString();
        // A list where a title is expected counts as no work at all; nothing is converted from it.
        QTest::addRow("source of another kind") << QVariant(QVariantList{1}) << QVariant() << QString();
    }
    void startUp()
    {
        QFETCH(QVariant, source);
        QFETCH(QVariant, autoWork);
        QFETCH(QString, current);
        ContextFixture f;
        if (source.isValid())
            f.platform.defaults->setObject(QStringLiteral("ctxSource"), source);
        if (autoWork.isValid())
            f.platform.defaults->setObject(QStringLiteral("ctxAuto"), autoWork);
        // The defaults are filled before this line because the context takes up its stored work
        // while it is being made.
        auto ctx = f.make();
        QCOMPARE(ctx->current(), current);
        // The recognised work is cleared from the defaults in every row, including the one where
        // the chosen work is kept.
        QVERIFY(!f.platform.defaults->contains(QStringLiteral("ctxAuto")));
        QVERIFY(!ctx->autoWork());
        if (source == autoWork && source.isValid())
            QCOMPARE(f.platform.defaults->string(QStringLiteral("ctxSource")), QString());
    }

    void storedListsOfOtherKindsStartEmpty()
    {
        ContextFixture f;
        f.platform.defaults->setObject(QStringLiteral("ctxEmoji"), QVariantMap{{kFrieren, 3}});
        // One entry of the wrong kind empties the whole list: the valid "Frieren" beside the 2 is
        // not rescued.
        f.platform.defaults->setObject(QStringLiteral("ctxRecent"), QVariantList{kFrieren, 2});
        auto ctx = f.make();
        QVERIFY(ctx->emojis().isEmpty());
        QVERIFY(ctx->recent().isEmpty());
    }

    void recentWorks()
    {
        ContextFixture f;
        auto ctx = f.make();
        // Eleven works, 0 to 10, against a limit of ten: the newest stands first and "Œuvre 0"
        // falls out.
        for (int i = 0; i < 11; ++i)
            ctx->setWork(QStringLiteral("Œuvre %1").arg(i));
        QCOMPARE(ctx->recent().size(), 10);
        QCOMPARE(ctx->recent().first(), QStringLiteral("Œuvre 10"));
        QVERIFY(!ctx->recent().contains(QStringLiteral("Œuvre 0")));
        // The blanks around the title are trimmed before the comparison, so the work moves to the
        // front instead of entering a second time.
        ctx->setWork(QStringLiteral("  Œuvre 5 "));
        QCOMPARE(ctx->recent().first(), QStringLiteral("Œuvre 5"));
        QCOMPARE(ctx->recent().count(QStringLiteral("Œuvre 5")), 1);
        ctx->setWork(QStringLiteral("œuvre 5"));
        QCOMPARE(ctx->recent().size(), 10);
        QCOMPARE(f.platform.defaults->object(QStringLiteral("ctxRecent")).toStringList(), ctx->recent());
        // 11 from the loop, one for the title with blanks and one for the lower-case title. The
        // count goes up with each choice, also when the work was already in the list.
        QCOMPARE(f.usage.count(QStringLiteral("œuvre")), 13);
        // Blanks clear the work and leave the recent works alone.
        const QStringList before = ctx->recent();
        ctx->setWork(QStringLiteral("   "));
        QCOMPARE(ctx->current(), QString());
        QCOMPARE(ctx->recent(), before);
        QCOMPARE(f.platform.defaults->string(QStringLiteral("ctxSource")), QString());
    }

    void officialTitle_data()
    {
        QTest::addColumn<QVariant>("answer"); // none: no answer
        QTest::addColumn<QString>("current");
        // Blanks, quotes and the full stop inside the quotes all go, while the closing parenthesis
        // stays because it belongs to the title.
        QTest::addRow("quoted, full stop") << QVariant(QStringLiteral(" « Frieren (Sousou no Frieren). » "))
                                           << QStringLiteral("Frieren (Sousou no Frieren)");
        QTest::addRow("typographic quotes") << QVariant(QStringLiteral("“Frieren”"))
                                            << QStringLiteral("Frieren");
        QTest::addRow("two lines ignored") << QVariant(QStringLiteral("Frieren\nautre")) << QStringLiteral("frieren");
        // The length limit lies between this row and the next: 120 characters are refused, 119 are
        // taken.
        QTest::addRow("120 characters ignored") << QVariant(QString(120, u'a')) << QStringLiteral("frieren");
        QTest::addRow("119 characters kept") << QVariant(QString(119, u'a')) << QString(119, u'a');
        QTest::addRow("no answer") << QVariant() << QStringLiteral("frieren");
        // A failure can arrive as an ordinary answer that begins with the warning sign; it must
        // not become the title.
        QTest::addRow("failure") << QVariant(QStringLiteral("⚠️ réseau")) << QStringLiteral("frieren");
    }
    void officialTitle()
    {
        QFETCH(QVariant, answer);
        QFETCH(QString, current);
        ContextFixture f;
        f.aiReady = true;
        // Two answers wait in order: the first goes to the question for the title, the second to
        // the one for the emoji. Of "Voici : 🧝" only the emoji is kept.
        f.answers = {answer.isValid() ? std::optional<QString>(answer.toString()) : std::nullopt,
                     QStringLiteral("Voici : 🧝")};
        auto ctx = f.make();
        ctx->setWork(QStringLiteral("frieren"));
        // The fake AI answers inside setWork(), so all questions are settled by the time it
        // returns.
        QVERIFY(!ctx->busy());
        QCOMPARE(ctx->current(), current);
        QCOMPARE(ctx->recent().first(), current);
        // An official title takes the place of the typed one in the recent works, so "frieren" is
        // gone; without a usable answer it is there once.
        QCOMPARE(ctx->recent().count(QStringLiteral("frieren")), current == u"frieren" ? 1 : 0);
        if (current != u"frieren")
            QCOMPARE(ctx->emojis().value(current), QStringLiteral("🧝"));
    }

    void withoutAIStoresTheFallbackEmoji()
    {
        ContextFixture f;
        auto ctx = f.make();
        // aiReady is false in a new fixture. The emoji then comes from the title alone and is
        // stored at once, without a question to the AI.
        ctx->setWork(QStringLiteral("Star Wars"));
        QVERIFY(!ctx->busy());
        QCOMPARE(ctx->emojis().value(QStringLiteral("Star Wars")), QStringLiteral("🚀"));
        QVERIFY(f.prompts.isEmpty());
    }

    void fallbackEmoji_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("emoji");
        QTest::addRow("star wars in any case") << QStringLiteral("STAR WARS IV") << QStringLiteral("🚀");
        QTest::addRow("no keyword") << QStringLiteral("Frieren") << QStringLiteral("🎬");
        // The emoji expected belongs to the last word, so the position of a word in the title does
        // not decide.
        QTest::addRow("row order decides") << QStringLiteral("Kung Fu Dragon") << QStringLiteral("🐉");
        QTest::addRow("inside a word") << QStringLiteral("Attack on Titans") << QStringLiteral("⚔️");
        // One visible emoji made of four code points: flag, joiner, skull and crossbones,
        // variation selector. They are spelled out because the joiner and the selector cannot be
        // seen in source text.
        QTest::addRow("pirate flag") << QStringLiteral("One Piece") << QString::fromUcs4(U"\U0001F3F4\u200D\u2620\uFE0F");
    }
    void fallbackEmoji()
    {
        QFETCH(QString, title);
        QFETCH(QString, emoji);
        QCOMPARE(WorkEmoji::fallback(title), emoji);
    }

    void typedEmoji()
    {
        ContextFixture f;
        auto ctx = f.make();
        // With several emojis in the typed text the last one is kept.
        ctx->setEmoji(QStringLiteral("🐉 et 🧝!"), kFrieren);
        QCOMPARE(ctx->emojis().value(kFrieren), QStringLiteral("🧝"));
        // Digits, # and * have the Emoji property in Unicode, so a test on that property alone
        // would accept them. Here they count as no emoji, and the stored one stays.
        ctx->setEmoji(QStringLiteral("123 #* abc"), kFrieren);
        QCOMPARE(ctx->emojis().value(kFrieren), QStringLiteral("🧝"));
        QCOMPARE(f.platform.defaults->object(QStringLiteral("ctxEmoji")).toMap().value(kFrieren).toString(),
                 QStringLiteral("🧝"));
    }

    void emojiAskedOnce()
    {
        ContextFixture f;
        f.aiReady = true;
        auto ctx = f.make();
        // The fallback is returned straight away, while the AI is asked in the background.
        QCOMPARE(ctx->emojiFor(QStringLiteral("Star Wars")), QStringLiteral("🚀"));
        // This second call comes before the event loop has run. The question already on its way
        // must be enough, or two prompts would be counted below.
        ctx->emojiFor(QStringLiteral("Star Wars"));
        // QTRY_COMPARE runs the event loop until the value is stored. No answer is scripted, so
        // the fallback is what gets stored.
        QTRY_COMPARE(ctx->emojis().value(QStringLiteral("Star Wars")), QStringLiteral("🚀"));
        QCOMPARE(f.prompts.size(), 1);
        // Now the emoji is stored, and even after the events are processed no further question may
        // go out.
        ctx->emojiFor(QStringLiteral("Star Wars"));
        QCoreApplication::processEvents();
        QCOMPARE(f.prompts.size(), 1);
    }

    // The recognised work holds for the program in front for 30 minutes
    // after the last bubble; another program ends it at once.
    void autoWork()
    {
        ContextFixture f;
        auto ctx = f.make();
        ctx->recognizeWork(kFrieren);
        QCOMPARE(ctx->current(), kFrieren);
        QCOMPARE(ctx->autoWork().value_or(QString()), kFrieren);
        QCOMPARE(f.platform.defaults->string(QStringLiteral("ctxAuto")), kFrieren);
        QCOMPARE(f.toasts, QStringList{QStringLiteral("📘 Œuvre reconnue : Frieren")});
        // A recognised work does not enter the recent works; those hold what the user chose.
        QVERIFY(ctx->recent().isEmpty());
        f.platform.clock->advance(29 * 60 * 1000);
        ctx->endAutoWork();
        QCOMPARE(ctx->current(), kFrieren);
        // 58 minutes after the recognition the work still holds: the endAutoWork() call at minute
        // 29 found it valid and started the 30 minutes anew, so only 29 have passed since.
        f.platform.clock->advance(29 * 60 * 1000);
        ctx->endAutoWork();
        QCOMPARE(ctx->current(), kFrieren);
        // A window of the program itself in front is no other program.
        f.front->window = FrontWindow{QStringLiteral("Orlyn"), QStringLiteral("orlyn"), QString(), true, 2};
        ctx->endAutoWork();
        QCOMPARE(ctx->current(), kFrieren);
        // The work was recognised with mpv in front. Firefox is neither that program nor the
        // program itself, so the work ends although its time is not up.
        f.front->window = FrontWindow{QStringLiteral("Firefox"), QStringLiteral("firefox"), QString(), false, 3};
        ctx->endAutoWork();
        QCOMPARE(ctx->current(), QString());
        QVERIFY(!ctx->autoWork());
        QVERIFY(!f.platform.defaults->contains(QStringLiteral("ctxAuto")));
    }

    void autoWorkEndsAfterThirtyMinutes()
    {
        ContextFixture f;
        auto ctx = f.make();
        ctx->recognizeWork(kFrieren);
        // No endAutoWork() call in between, so the time runs from the recognition: 30 minutes and
        // one second are past the limit.
        f.platform.clock->advance(30 * 60 * 1000 + 1000);
        ctx->endAutoWork();
        QCOMPARE(ctx->current(), QString());
    }

    void recognitionNeverReplacesAChosenWork()
    {
        ContextFixture f;
        auto ctx = f.make();
        ctx->setWork(QStringLiteral("Autre"));
        ctx->recognizeWork(kFrieren);
        QCOMPARE(ctx->current(), QStringLiteral("Autre"));
        QVERIFY(!ctx->autoWork());
        // Clearing the chosen work makes room again, and the next recognition is accepted.
        ctx->setWork(QString());
        ctx->recognizeWork(kFrieren);
        // A second recognition while one is held changes nothing: the first stays until it ends.
        ctx->recognizeWork(QStringLiteral("Autre"));
        QCOMPARE(ctx->current(), kFrieren);
        // Choosing another work drops the recognised one.
        ctx->setWork(QStringLiteral("Autre"));
        QVERIFY(!ctx->autoWork());
        QVERIFY(!f.platform.defaults->contains(QStringLiteral("ctxAuto")));
    }

    void restartAfterARecognisedWork()
    {
        ContextFixture f;
        {
            // endAutoWork() is not called here, and neither the clock nor the front window
            // changes, so it is the restart that ends the recognised work.
            auto ctx = f.make();
            ctx->recognizeWork(kFrieren);
        }
        auto again = f.make();
        QCOMPARE(again->current(), QString());
    }

    void shortTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shortened");
        // Up to 18 characters a title stays whole. From 19 on it is cut to 16 and an ellipsis, 17
        // in all.
        QTest::addRow("18 characters whole") << QString(18, u'a') << QString(18, u'a');
        QTest::addRow("19 characters") << QString(19, u'a') << QString(16, u'a') + QStringLiteral("…");
        // The original title in parentheses goes first. The 26 characters left are still too many;
        // the first 16 end with the blank after "la", which stays before the ellipsis.
        QTest::addRow("name and original title")
            << QStringLiteral("Le Voyage de la magicienne (Sousou no Frieren)")
            << QStringLiteral("Le Voyage de la …");
        // 27 characters with the parentheses but 7 without them: the length is judged after they
        // are gone, so nothing is cut.
        QTest::addRow("short name") << QStringLiteral("Frieren (Sousou no Frieren)") << kFrieren;
    }
    void shortTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, shortened);
        QCOMPARE(SourceContext::shortTitle(title), shortened);
    }

    void promptFragments()
    {
        ContextFixture f;
        auto ctx = f.make();
        // Without a work each fragment is an empty string, which a caller can append to a prompt
        // without a check.
        QCOMPARE(ctx->meaningPrompt(), QString());
        QCOMPARE(ctx->explanationContext(QStringLiteral("x")), QString());
        QCOMPARE(ctx->translationContext(), QString());
        QCOMPARE(ctx->sentenceContextPromptNow(QStringLiteral("x")), QString());
        ctx->setWork(kFrieren);
        ctx->setTermTranslation(kTerm, QStringLiteral("Frieren"), kFrieren);
        ctx->refuseVariant(QStringLiteral("菲伦"), QStringLiteral("Feilun"), kFrieren);
        // A second refusal for the same term adds to the first, and the prompt lists both,
        // separated by " ; ".
        ctx->refuseVariant(QStringLiteral("菲伦"), QStringLiteral("Ferne"), kFrieren);
        const QString e = ctx->explanationContext(QStringLiteral("芙莉莲和菲伦"));
        QVERIFY(e.contains(QStringLiteral(" Termes déjà connus présents : 芙莉莲 = Frieren.")));
        QVERIFY(e.contains(QStringLiteral(" Traductions refusées (ne pas utiliser) : 菲伦 = Feilun ; 菲伦 = Ferne.")));
        QVERIFY(e.endsWith(QStringLiteral("(pas de ligne s'il n'y en a aucun).")));
        // Only terms that occur in the text are listed. "rien" holds none, so the whole sentence
        // about known terms is left out, not written with an empty list.
        QVERIFY(!ctx->explanationContext(QStringLiteral("rien")).contains(QStringLiteral("Termes déjà connus")));
        // The whole string is compared: the translation context names the work but neither the
        // known term nor the refused variants.
        QCOMPARE(ctx->translationContext(),
                 QStringLiteral(" Contexte : le texte vient de « Frieren » ; utilise les termes officiels de cette œuvre."));
    }

    void promptListsAtMostTwentyTerms()
    {
        ContextFixture f;
        auto ctx = f.make();
        ctx->setWork(kFrieren);
        QString text;
        for (int i = 0; i < 30; ++i) {
            // Each i gives another character from U+4E00 on, so the 30 terms differ and all of
            // them occur in the text.
            const QString term = QStringLiteral("词%1").arg(QChar(0x4E00 + i));
            ctx->setTermTranslation(term, QStringLiteral("T%1").arg(i), kFrieren);
            text += term;
        }
        QCOMPARE(ctx->promptTerms(text).size(), 20);
        // An empty text does not mean "no terms": the list is then not filtered by the text, and
        // the same limit applies.
        QCOMPARE(ctx->promptTerms(QString()).size(), 20);
    }

    // The sentence prompt takes the work once: switching works while the
    // summary is on its way changes nothing in it.
    void sentencePromptKeepsItsWork()
    {
        ContextFixture f;
        auto ctx = f.make();
        ctx->setWork(kFrieren);
        ctx->setTermTranslation(kTerm, QStringLiteral("Frieren"), kFrieren);
        ctx->setWork(QStringLiteral("Autre"));
        // The same term has another translation in each work, so a prompt that mixed the two would
        // show it.
        ctx->setTermTranslation(kTerm, QStringLiteral("Autre nom"), QStringLiteral("Autre"));
        ctx->setWork(kFrieren);
        // The fake HTTP client answers later, when the test lets it.
        struct LateHttp : HttpClient
        {
            std::function<void(const HttpResponse &)> pending;
            void send(const HttpRequest &, std::function<void(const HttpResponse &)> done) override
            {
                pending = std::move(done);
            }
        };
        auto http = std::make_shared<LateHttp>();
        // A second context on the same fixture: it finds Frieren as the chosen work in the
        // defaults and both translations in the files.
        auto late = f.make(http);
        QString prompt;
        late->sentenceContextPrompt(QStringLiteral("芙莉莲来了"), [&prompt](QString p) { prompt = p; });
        // The switch falls between the request and its reply, the moment at which a prompt that
        // looked up the current work again would take the wrong one.
        late->setWork(QStringLiteral("Autre"));
        QVERIFY(http->pending);
        http->pending(HttpResponse{200, R"({"extract":"Une elfe."})", {}});
        QVERIFY(prompt.contains(QStringLiteral("« Frieren »")));
        QVERIFY(prompt.contains(QStringLiteral("芙莉莲 = Frieren")));
        // "Autre" is both the title of the other work and the start of its translation "Autre
        // nom", so one check covers the two.
        QVERIFY(!prompt.contains(QStringLiteral("Autre")));
        QVERIFY(prompt.contains(QStringLiteral("\nRésumé Wikipédia de l'œuvre : Une elfe.")));
    }

    // Bounded: a summary that has not come by the end of the wait is left
    // out, and its late answer gives no second prompt.
    void sentencePromptWaitsForTheSummaryALittle_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addRow("summary in time") << true;
        QTest::addRow("summary too late") << false;
    }
    void sentencePromptWaitsForTheSummaryALittle()
    {
        QFETCH(bool, answered);
        ContextFixture f;
        struct LateHttp : HttpClient
        {
            std::function<void(const HttpResponse &)> pending;
            void send(const HttpRequest &, std::function<void(const HttpResponse &)> done) override
            {
                pending = std::move(done);
            }
        };
        auto http = std::make_shared<LateHttp>();
        auto ctx = f.make(http);
        ctx->setWork(kFrieren);
        QStringList prompts;
        // The last argument bounds the wait for the summary. It runs in real time, not on the
        // fixture's clock, which this test leaves alone.
        ctx->sentenceContextPrompt(QStringLiteral("芙莉莲来了"), [&prompts](QString p) { prompts << p; }, 200);
        QVERIFY(http->pending);
        // While the summary is pending and the wait has not run out, no prompt may be given.
        QVERIFY(prompts.isEmpty());
        if (answered)
            http->pending(HttpResponse{200, R"({"extract":"Une elfe."})", {}});
        // One prompt comes in both rows: through the reply in the first, through the end of the
        // wait in the second.
        QTRY_COMPARE(prompts.size(), 1);
        QCOMPARE(prompts.first().contains(QStringLiteral("Une elfe.")), answered);
        QVERIFY(prompts.first().contains(QStringLiteral("« Frieren »")));
        // The callback is still held by the fake client and runs after the prompt was given; its
        // summary must simply be dropped.
        if (!answered)
            http->pending(HttpResponse{200, R"({"extract":"Une elfe."})", {}});
        // 300 ms go beyond the wait of 200, so in the answered row too the end of the wait passes,
        // and a second prompt from it would be counted.
        QTest::qWait(300);
        QCOMPARE(prompts.size(), 1);
    }
};

// Even without a GUI the QCoreApplication supplies the event loop that QTRY_COMPARE,
// processEvents() and qWait() rely on.
QTEST_GUILESS_MAIN(SourceContextTest)
#include "tst_sourcecontext.moc"
