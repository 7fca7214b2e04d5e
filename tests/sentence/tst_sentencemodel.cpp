/*
 * Follows a SentenceModel from the requests it makes to the state it shows, with the fixture's
 * queues in place of the translator, the AI and the concept lookup. A test calls the model, looks
 * at what was queued, then runs the stored completions in an order of its choosing and checks the
 * translations, replies, failures and loading flag. Answers may come late, out of order or after
 * the model is gone, and only those that still fit may change its state. Further tests cover
 * keeping a phrase in the word store, which the models of one fixture share, and finding names and
 * idioms in the text.
 */
#include "sentencefixture.h"

#include "savedword.h"

#include <QSignalSpy>
#include <QTest>

// The sentence panel's model: its targets, the offline translations and
// when the AI takes over, the AI answers it stores, and keeping the text.
class SentenceModelTest : public QObject
{
    Q_OBJECT

private slots:
    void targets_data()
    {
        QTest::addColumn<QString>("src");
        QTest::addColumn<QStringList>("examples");
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("Chinese sentence") << "zh-Hans" << QStringList{"zh-Hans", "fr", "en"} << QStringList{"fr", "en"}
                                          << "zh";
        // A traditional sentence drops both Chinese forms from its targets, not just its own: of
        // zh-Hans, zh-Hant and en only en is left. Speech has the single code zh for both.
        QTest::addRow("traditional Chinese sentence") << "zh-Hant" << QStringList{"zh-Hans", "zh-Hant", "en"}
                                                      << QStringList{"en"} << "zh";
        QTest::addRow("French sentence") << "fr" << QStringList{"fr", "en"} << QStringList{"en"} << "fr";
        QTest::addRow("French keeps Chinese") << "fr" << QStringList{"zh-Hans", "fr", "en"}
                                              << QStringList{"zh-Hans", "en"} << "fr";
        QTest::addRow("order kept") << "ru" << QStringList{"en", "zh-Hans", "fr"}
                                    << QStringList{"en", "zh-Hans", "fr"} << "ru";
        QTest::addRow("nothing else") << "en" << QStringList{"en"} << QStringList() << "en";
    }
    void targets()
    {
        QFETCH(QString, src);
        QFETCH(QStringList, examples);
        QFETCH(QStringList, targets);
        QFETCH(QString, spoken);
        QCOMPARE(SentenceModel::targetsFor(src, examples), targets);
        QCOMPARE(SentenceModel::speechLanguage(src), spoken);
    }

    // Two targets, one without a language pack: one entry, the notice, and
    // no AI request of its own.
    void oneMissingPackAsksNoAI()
    {
        SentenceFixture f;
        auto m = f.model(QStringLiteral("Il pleut."), QStringLiteral("fr"), {"en", "th"});
        int resized = 0;
        m->onResize = [&resized] { ++resized; };
        m->translate();
        QCOMPARE(f.translations.size(), size_t(2));
        QCOMPARE(m->offline.value("en"), SentenceModel::kPending);
        QCOMPARE(m->offline.value("th"), SentenceModel::kPending);
        QCOMPARE(f.translations.at(1).from, QStringLiteral("fr"));
        QCOMPARE(f.translations.at(1).to, QStringLiteral("th"));
        // The completions run in reverse order, so each answer has to be filed under its own
        // language and not by its arrival.
        f.translations.at(1).done(std::nullopt);
        f.translations.at(0).done(QStringLiteral("It is raining."));
        // The language without a pack leaves the map altogether; it doesn't stay there as pending.
        QCOMPARE(m->offline, (QMap<QString, QString>{{"en", "It is raining."}}));
        QVERIFY(m->missingPacks);
        QVERIFY(f.asked.empty());
        QVERIFY(!m->cloudLoading);
        QCOMPARE(resized, 3); // the pending rows, then each answer
    }

    // Every pack missing: one AI request after the last completion, only
    // when a cloud or service provider is set up.
    void everyPackMissingAsksTheAIOnce_data()
    {
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<int>("requests");
        QTest::addRow("cloud provider") << true << 1;
        QTest::addRow("local model only") << false << 0;
    }
    void everyPackMissingAsksTheAIOnce()
    {
        QFETCH(bool, cloud);
        QFETCH(int, requests);
        SentenceFixture f;
        f.cloud = cloud;
        auto m = f.model(QStringLiteral("Il pleut."), QStringLiteral("fr"), {"en", "th"});
        m->translate();
        // This text in place of a translation counts as a missing pack, just as std::nullopt does
        // below. One target is still open here, so the AI has to wait.
        f.translations.at(0).done(QStringLiteral("⬇︎ pack"));
        QVERIFY(f.asked.empty());
        f.translations.at(1).done(std::nullopt);
        QCOMPARE(int(f.asked.size()), requests);
        // The notice and the empty map are the same with or without a cloud provider; only the
        // request and the loading flag depend on it.
        QVERIFY(m->missingPacks);
        QVERIFY(m->offline.isEmpty());
        QCOMPARE(m->cloudLoading, cloud);
        if (cloud) {
            QVERIFY(f.asked.front().request.prompt.startsWith(QStringLiteral("Le texte suivant est en français")));
            QVERIFY(!f.asked.front().request.strong);
            f.asked.front().done(QStringLiteral("anglais : It rains.\n"));
            QCOMPARE(m->cloud.value_or(QString()), QStringLiteral("anglais : It rains.\n")); // not trimmed
            QVERIFY(!m->cloudLoading);
            // The terms are learnt from the reply exactly as it is kept, final line break
            // included; retranslate() later passes the kept reply on to be forgotten.
            QCOMPARE(f.work->learnt, QStringList{QStringLiteral("anglais : It rains.\n")});
        }
    }

    void noTranslatorFallsBackAtOnce()
    {
        SentenceFixture f;
        // Has to come before model(), which builds the services. With no translate function there
        // is no completion to wait for, so the AI request is already queued when translate()
        // returns.
        f.offline = false;
        auto m = f.model(QStringLiteral("Il pleut."), QStringLiteral("fr"), {"en"});
        m->translate();
        QVERIFY(m->missingPacks);
        QCOMPARE(f.asked.size(), size_t(1));
    }

    // A slow answer asked for targets the user changed since is dropped:
    // the answer for the current targets is the one kept.
    void slowAnswerForOldTargetsIsDropped()
    {
        SentenceFixture f;
        auto m = f.model(QStringLiteral("Il pleut."), QStringLiteral("fr"), {"en"});
        m->translateWithAI(QString());
        // Adding a target does three things at once here: it saves the language among the
        // examples, marks its offline translation as pending and asks the AI again for both
        // languages.
        m->toggleTarget(QStringLiteral("ja"));
        QCOMPARE(f.examples, QStringList{QStringLiteral("ja+")});
        QCOMPARE(m->targets, (QStringList{"en", "ja"}));
        QCOMPARE(m->offline.value("ja"), SentenceModel::kPending);
        QCOMPARE(f.asked.size(), size_t(2));
        QVERIFY(f.asked.at(1).request.prompt.contains(QStringLiteral("en : anglais, japonais.")));
        // The newer request is answered first. The older answer then arrives for English alone
        // while the targets are English and Japanese, so it must leave the reply as it is.
        f.asked.at(1).done(QStringLiteral("anglais : It rains.\njaponais : 雨です。"));
        f.asked.at(0).done(QStringLiteral("anglais : old"));
        QCOMPARE(*m->cloud, QStringLiteral("anglais : It rains.\njaponais : 雨です。"));
        QVERIFY(!m->cloudLoading);

        // The last target removed: the reply is cleared, nothing is asked,
        // and an answer still on its way is not shown.
        m->toggleTarget(QStringLiteral("ja"));
        // Left unanswered, so that a request is still open when the last target goes.
        m->translateWithAI(QString());
        // Counted at this point so that the comparison below measures the removal of the last
        // target alone, whatever the steps before it asked.
        const size_t before = f.asked.size();
        m->toggleTarget(QStringLiteral("en"));
        QVERIFY(m->targets.isEmpty());
        QCOMPARE(f.asked.size(), before);
        f.asked.back().done(QStringLiteral("anglais : late"));
        QVERIFY(!m->cloud);
        QVERIFY(!m->cloudLoading);
    }

    // The AI is asked once the work's part of the prompt is known (it may
    // wait for the work's summary), with that part in it; a translation
    // asked again meanwhile is the one that goes.
    void theAIWaitsForTheWorksContext()
    {
        SentenceFixture f;
        f.work->work = QStringLiteral("Frieren");
        f.work->holdContext = true;
        auto m = f.model(QStringLiteral("Il pleut."), QStringLiteral("fr"), {"en"});
        m->translateWithAI(QString());
        // Loading shows from the start, although the request itself is not sent until the context
        // is there.
        QVERIFY(m->cloudLoading);
        QVERIFY(f.asked.empty());
        // Moved out because the fixture holds one context answer at a time: the next
        // translateWithAI() would overwrite it, and the late first answer could not be played.
        const auto first = std::exchange(f.work->heldContext, nullptr);
        m->translateWithAI(QString());
        // This answer belongs to a translation that a newer one has replaced, so it must not lead
        // to a request. Only the second answer does, which makes one request in all.
        first(QString());
        QVERIFY(f.asked.empty());
        f.work->heldContext(QString());
        QCOMPARE(f.asked.size(), size_t(1));
        QVERIFY(f.asked.at(0).request.prompt.contains(QStringLiteral("ce texte vient de « Frieren")));

        // The break-down waits for the work's context in the same way: nothing is queued until the
        // held answer is released.
        m->analyze(QString());
        QCOMPARE(f.asked.size(), size_t(1));
        f.work->heldContext(QString());
        QCOMPARE(f.asked.size(), size_t(2));
        QVERIFY(f.asked.at(1).request.prompt.contains(QStringLiteral("ce texte vient de « Frieren")));
    }

    void offlineResultsForAGoneModelAreDropped()
    {
        SentenceFixture f;
        auto m = f.model(QStringLiteral("Il pleut."), QStringLiteral("fr"), {"en"});
        m->translate();
        std::weak_ptr<SentenceModel> weak = m;
        m.reset();
        // Shows that the queued completion holds no owning reference: otherwise the model would
        // live as long as the request.
        QVERIFY(weak.expired());
        // There is no state left to compare; the check is that a late answer runs without touching
        // the destroyed model.
        f.translations.at(0).done(QStringLiteral("It rains."));
    }

    // The retry forgets the rejected answer and its terms, and asks again
    // with the stronger model and the retry note.
    void retranslateForgetsTheRejectedAnswer()
    {
        SentenceFixture f;
        auto m = f.model(QStringLiteral("Il pleut."), QStringLiteral("fr"), {"en"});
        // With no reply to reject, a retry does nothing at all: no request, and no use counted in
        // the list at the end.
        m->retranslate(QStringLiteral("faux"));
        QVERIFY(f.asked.empty());
        m->translateWithAI(QString());
        f.asked.at(0).done(QStringLiteral("anglais : wrong\nTermes : Pleut = Rain"));
        m->retranslate(QStringLiteral("  faux  "));
        // The whole rejected reply is handed over, its line of terms included, so that what was
        // learnt from it can be taken back.
        QCOMPARE(f.work->forgotten, QStringList{QStringLiteral("anglais : wrong\nTermes : Pleut = Rain")});
        QCOMPARE(f.asked.size(), size_t(2));
        QVERIFY(f.asked.at(1).request.strong);
        QVERIFY(f.asked.at(1).request.prompt.contains(QStringLiteral("FAUSSE")));
        QVERIFY(m->cloud.has_value()); // the old reply stays until the new one comes
        QCOMPARE(f.usage, (QStringList{"traduction IA", "redemander"}));
    }

    void tabsStartTheirRequestsOnce()
    {
        SentenceFixture f;
        auto m = f.model(QStringLiteral("Il pleut."), QStringLiteral("fr"), {"en"});
        // Longer than the text itself, so the break-down's prompt mentions the sentence around it.
        // The prompt for the correction leaves it out, as checked further down.
        m->fullLine = QStringLiteral("Il pleut. Viens vite !");
        m->selectTab(SentenceModel::Breakdown);
        // Choosing the tab again while its request is still open must not send a second one.
        m->selectTab(SentenceModel::Breakdown);
        QCOMPARE(f.asked.size(), size_t(1));
        QCOMPARE(f.asked.at(0).request.maxTokens, 700);
        QVERIFY(f.asked.at(0).request.prompt.contains(QStringLiteral("Ce texte fait partie de la phrase")));
        // Line breaks around the answer are trimmed, unlike in a translation's reply; the blank
        // line inside the correction below is kept.
        f.asked.at(0).done(QStringLiteral("\n\nStructure : Il + pleut\n\n"));
        QCOMPARE(*m->analysis, QStringLiteral("Structure : Il + pleut"));
        m->selectTab(SentenceModel::Breakdown);
        QCOMPARE(f.asked.size(), size_t(1));
        // An explicit retry asks again even though an answer is there, and uses the stronger
        // model.
        m->retryAnalysis(QString());
        QCOMPARE(f.asked.size(), size_t(2));
        QVERIFY(f.asked.at(1).request.strong);

        // The retried break-down is still unanswered here, and that must not hold up the
        // correction: each tab follows its own request.
        m->selectTab(SentenceModel::Correct);
        m->selectTab(SentenceModel::Correct);
        QCOMPARE(f.asked.size(), size_t(3));
        QVERIFY(!f.asked.at(2).request.prompt.contains(QStringLiteral("Viens vite")));
        f.asked.at(2).done(QStringLiteral("Il pleut. ✓\n\nRien à corriger.\n"));
        QCOMPARE(*m->correction, QStringLiteral("Il pleut. ✓\n\nRien à corriger."));

        m->selectTab(SentenceModel::Concept);
        m->selectTab(SentenceModel::Concept);
        QCOMPARE(f.concepts.size(), size_t(1));
        f.concepts.front().second(QStringLiteral("Une pluie."));
        QCOMPARE(*m->conceptText, QStringLiteral("Une pluie."));
        // One pin for each request so far: the break-down, its retry, the correction and the
        // concept. Choosing a tab again without a new request adds none.
        QCOMPARE(f.pins, 4);

        // Going back to the translation only switches the tab here: no AI request is added to the
        // three.
        m->selectTab(SentenceModel::Translate);
        QCOMPARE(m->tab, int(SentenceModel::Translate));
        QCOMPARE(f.asked.size(), size_t(3));
    }

    // A failed request is said in the tab, never kept as its answer: the
    // tab asks again when chosen again and when the AI comes back, and the
    // answer then replaces the failure.
    void aFailureIsNoAnswer_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("failure"); // empty: no answer at all
        QTest::addRow("break-down, model gone") << int(SentenceModel::Breakdown)
                                                << u"⚠️ Le modèle local n'est pas disponible"_qs;
        QTest::addRow("break-down, paused") << int(SentenceModel::Breakdown) << u"⏸ En pause"_qs;
        QTest::addRow("correction, model gone") << int(SentenceModel::Correct)
                                                << u"⚠️ Le modèle local n'est pas disponible"_qs;
        QTest::addRow("concept, no answer") << int(SentenceModel::Concept) << QString();
        // A concept can fail in two ways: with no answer, as in the row above, or with a failure
        // text as the other tabs do.
        QTest::addRow("concept, model gone") << int(SentenceModel::Concept) << u"⚠️ Pas de réponse"_qs;
    }
    void aFailureIsNoAnswer()
    {
        QFETCH(int, tab);
        QFETCH(QString, failure);
        SentenceFixture f;
        auto m = f.model(QStringLiteral("Il pleut."), QStringLiteral("fr"), {"en"});
        // The same steps run for three tabs, so this helper and the ones below pick the queue, the
        // completion and the fields that belong to the tab under test.
        const auto requests = [&f, tab] { return tab == SentenceModel::Concept ? f.concepts.size() : f.asked.size(); };
        const auto answer = [&f, tab](const QString &text, bool none) {
            // Only the concept's completion takes an optional and can say that there is no answer;
            // the AI's completion takes a plain string.
            if (tab == SentenceModel::Concept)
                f.concepts.back().second(none ? std::nullopt : std::optional<QString>(text));
            else
                f.asked.back().done(text);
        };
        const auto answered = [&m, tab]() -> std::optional<QString> {
            return tab == SentenceModel::Breakdown ? m->analysis
                   : tab == SentenceModel::Correct ? m->correction
                                                   : m->conceptText;
        };
        const auto said = [&m, tab] {
            return tab == SentenceModel::Breakdown ? m->analysisFailure
                   : tab == SentenceModel::Correct ? m->correctionFailure
                                                   : m->conceptFailure;
        };
        m->selectTab(tab);
        QCOMPARE(requests(), size_t(1));
        answer(failure, failure.isEmpty());
        QVERIFY(!answered());
        // A failure text is shown as it came. With no answer at all there is no text to show, so
        // the model supplies its own sentence.
        QCOMPARE(said(), failure.isEmpty() ? QStringLiteral("L'IA n'a pas pu répondre.") : failure);
        // Chosen again: asked again.
        m->selectTab(tab);
        QCOMPARE(requests(), size_t(2));
        answer(failure, failure.isEmpty());
        // The AI comes back: the tab shown asks again by itself.
        m->aiChanged();
        QCOMPARE(requests(), size_t(3));
        answer(QStringLiteral("Structure : Il + pleut"), false);
        QCOMPARE(answered().value_or(QString()), QStringLiteral("Structure : Il + pleut"));
        QVERIFY(said().isEmpty());
        // Answered, it is asked no more.
        m->aiChanged();
        m->selectTab(tab);
        QCOMPARE(requests(), size_t(3));
    }

    void noProviderOnlySwitchesTheTab()
    {
        SentenceFixture f;
        // canUseCloudAI depends on ready too, so both questions are answered with no.
        f.ready = false;
        auto m = f.model(QStringLiteral("Il pleut."), QStringLiteral("fr"), {"en"});
        QSignalSpy changed(m.get(), &SentenceModel::changed);
        m->selectTab(SentenceModel::Breakdown);
        QCOMPARE(m->tab, int(SentenceModel::Breakdown));
        QCOMPARE(changed.count(), 1);
        QVERIFY(f.asked.empty());
    }

    // The kept phrase carries the finished translations; a failure text
    // never becomes its definition.
    void keepingThePhrase_data()
    {
        // The offline column is a flat list of pairs, a language and then its translation. The
        // kept column holds the keys expected among the saved word's translations.
        QTest::addColumn<QStringList>("offline");
        QTest::addColumn<QString>("cloud");
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QStringList>("kept");
        QTest::addRow("pending left out") << QStringList{"en", "It rains.", "ja", "…"} << QString() << "It rains."
                                          << QStringList{"en"};
        // With both present, the offline translation becomes the definition and the AI's reply is
        // not stored at all: there is no "ai" key.
        QTest::addRow("offline before the AI") << QStringList{"ja", "雨。"} << "anglais : It rains." << "雨。"
                                               << QStringList{"ja"};
        // On its own the reply serves as the definition and is filed under "ai", since it belongs
        // to no single language.
        QTest::addRow("the AI's reply alone") << QStringList() << "anglais : It rains." << "anglais : It rains."
                                              << QStringList{"ai"};
        // The phrase itself is still saved and the toast still shown, as the test demands for
        // every row; only the definition and the translations stay empty.
        QTest::addRow("a failure is not kept") << QStringList() << "⚠️ Pas de réseau." << QString() << QStringList();
        QTest::addRow("nor the unavailability text") << QStringList() << "L'IA d'Apple n'est pas disponible."
                                                     << QString() << QStringList();
    }
    void keepingThePhrase()
    {
        QFETCH(QStringList, offline);
        QFETCH(QString, cloud);
        QFETCH(QString, definition);
        QFETCH(QStringList, kept);
        SentenceFixture f;
        auto m = f.model(QStringLiteral("雨が降っている。"), QStringLiteral("ja"), {"en", "ja"});
        // Goes two items at a time; the bound stops before a last language that has no translation
        // after it, and an empty list inserts nothing.
        for (qsizetype i = 0; i + 1 < offline.size(); i += 2)
            m->offline.insert(offline.at(i), offline.at(i + 1));
        // An empty column means that there was no reply: the field stays unset instead of holding
        // an empty string.
        if (!cloud.isEmpty())
            m->cloud = cloud;
        m->savePhrase();
        QCOMPARE(f.store->words().size(), 1);
        const SavedWord &w = f.store->words().first();
        QCOMPARE(w.kind.value_or(QString()), QStringLiteral("phrase"));
        QCOMPARE(w.definition, definition);
        QCOMPARE(w.translations.keys(), kept);
        QCOMPARE(f.toasts, QStringList{QStringLiteral("☆  Phrase enregistrée")});
        QCOMPARE(m->keptCount(), 1);
    }

    // Stars: a second keep adds one, the minus takes them away; the star's
    // count follows the same comparison as a click.
    void starsComeAndGo()
    {
        SentenceFixture f;
        auto hant = f.model(QStringLiteral("下雨了"), QStringLiteral("zh-Hant"), {"fr"});
        // A second model over the same store, with the same characters but the other Chinese form.
        // Both are saved under "zh", so their stars add up on one entry.
        auto hans = f.model(QStringLiteral("下雨了"), QStringLiteral("zh-Hans"), {"fr"});
        hant->savePhrase();
        hans->savePhrase();
        hans->savePhrase();
        QCOMPARE(f.store->words().size(), 1);
        QCOMPARE(f.store->words().first().lang, QStringLiteral("zh"));
        // One star came from this model and two from the other; the count is read from the shared
        // entry.
        QCOMPARE(hant->keptCount(), 3);
        QCOMPARE(f.toasts.last(), QStringLiteral("★ ×3  下雨了"));
        hant->unsavePhrase();
        QCOMPARE(f.toasts.last(), QStringLiteral("★ ×2  下雨了"));
        // The count goes from 2 to 1 here, and the next call takes the last star and the entry
        // with it, which is why keptEntry() finds nothing afterwards.
        hant->unsavePhrase();
        hant->unsavePhrase();
        QCOMPARE(f.toasts.last(), QStringLiteral("Phrase retirée"));
        QCOMPARE(hant->keptCount(), 0);
        QVERIFY(!hant->keptEntry());
    }

    void starAndClickAgreeOnLetterCase()
    {
        SentenceFixture f;
        auto upper = f.model(QStringLiteral("Il pleut."), QStringLiteral("fr"), {"en"});
        auto lower = f.model(QStringLiteral("il pleut."), QStringLiteral("fr"), {"en"});
        upper->savePhrase();
        // Another letter case is another text for the star and for a click alike.
        QVERIFY(!lower->keptEntry());
        lower->savePhrase();
        QCOMPARE(f.store->words().size(), 2);
        QCOMPARE(lower->keptEntry()->word, QStringLiteral("il pleut."));
        QCOMPARE(upper->keptCount(), 1);
        // Its +1 and its minus change the text shown, not the other one
        // kept in front of it.
        upper->savePhrase();
        QCOMPARE(upper->keptCount(), 2);
        QCOMPARE(lower->keptCount(), 1);
        QCOMPARE(f.toasts.last(), QStringLiteral("★ ×2  Il pleut."));
        // The capitalised text goes from two stars to none and loses its entry, while the other
        // keeps its single star, so one of the two entries is left.
        upper->unsavePhrase();
        upper->unsavePhrase();
        QCOMPARE(f.toasts.last(), QStringLiteral("Phrase retirée"));
        QVERIFY(!upper->keptEntry());
        QCOMPARE(lower->keptCount(), 1);
        QCOMPARE(f.store->words().size(), 1);
    }

    // Names of a Latin text: capitalised words of four letters or more, the
    // first word never; each title reaches the encyclopedia as one segment.
    void encyclopediaNames()
    {
        SentenceFixture f;
        // Paris is the only page there is: Rome is looked up as well but adds nothing to wikis.
        f.extras->pages.insert(QStringLiteral("Paris"), WikiInfo{WikiInfo::Kind::Monument, "Paris", {}, {}, {}, {}});
        // The services were created as a non-const object, so taking the const away to set one
        // more function is allowed.
        auto services = std::const_pointer_cast<SentenceServices>(f.services());
        // Gives single characters, so a name cut up by this function would be looked up letter by
        // letter. The test thus shows that names are passed on whole.
        services->longestWord = [](const QString &t) { return t.left(1); };
        auto m = std::make_shared<SentenceModel>(QStringLiteral("Londres et Paris, Paris et Rome à Saint-Denis"),
                                                 QStringLiteral("fr"), services);
        m->findChengyusAndWikis();
        // Londres is left out as the first word and the second Paris as a repeat; Saint-Denis is
        // not looked up either.
        QCOMPARE(f.extras->fetched, (QStringList{"Paris", "Rome"}));
        QCOMPARE(m->wikis.size(), 1);
        QVERIFY(m->chengyus.isEmpty());
    }

    // A capital that a sentence gives its first word, or a line in capitals
    // gives every word, is no name.
    void encyclopediaNamesLeaveTheSentencesCapitals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fetched");
        QTest::addRow("a second sentence's first word") << "Il pleut. Nous partons pour Marseille."
                                                        << QStringList{"Marseille"};
        // The word after an opening quote starts a sentence too, so Demain is no name; Lyon stands
        // inside that sentence and is looked up.
        QTest::addRow("after a quote") << u"Il dit : « Demain, Lyon. »"_qs << QStringList{"Lyon"};
        QTest::addRow("a line in capitals") << u"AUJOURD’HUI NOUS FERMONS"_qs << QStringList{};
    }
    void encyclopediaNamesLeaveTheSentencesCapitals()
    {
        QFETCH(QString, text);
        SentenceFixture f;
        auto services = std::const_pointer_cast<SentenceServices>(f.services());
        services->longestWord = [](const QString &t) { return t.left(1); };
        auto m = std::make_shared<SentenceModel>(text, QStringLiteral("fr"), services);
        m->findChengyusAndWikis();
        // QTEST reads the expected value from the current row by itself, so this column needs no
        // QFETCH.
        QTEST(f.extras->fetched, "fetched");
    }

    void idiomsOfAChineseText()
    {
        SentenceFixture f;
        auto services = std::const_pointer_cast<SentenceServices>(f.services());
        // Never gives more than one character, so the four-character idioms can't come from this
        // division into words.
        services->longestWord = [](const QString &t) { return t.left(1); };
        const QStringList idioms{"一石二鸟", "画蛇添足", "守株待兔", "对牛弹琴"};
        services->isChengyu = [idioms](const QString &w) { return idioms.contains(w); };
        auto m = std::make_shared<SentenceModel>(QStringLiteral("一石二鸟画蛇添足守株待兔对牛弹琴"),
                                                 QStringLiteral("zh-Hans"), services);
        m->findChengyusAndWikis();
        // The text holds four idioms in a row with nothing between them, and the result stops
        // after the first three.
        QCOMPARE(m->chengyus, idioms.mid(0, 3));
        auto shortText = std::make_shared<SentenceModel>(QStringLiteral("下雨了"), QStringLiteral("zh-Hans"), services);
        // Put there by hand as the remains of an earlier search. A text of three characters has no
        // room for a four-character idiom, and the search must still clear the list.
        shortText->chengyus = {QStringLiteral("x")};
        shortText->findChengyusAndWikis();
        QVERIFY(shortText->chengyus.isEmpty());
    }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(SentenceModelTest)
#include "tst_sentencemodel.moc"
