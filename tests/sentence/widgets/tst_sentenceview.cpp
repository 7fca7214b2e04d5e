/*
 * Builds a real SentenceView over a model from the fixture, clicks its buttons and reads back
 * texts, toasts, clipboard and stored words. The fixture records translation and AI requests in
 * `translations` and `asked`, and a test answers one by calling its `done`, so the state before
 * and after a reply can both be checked. The panel replaces its widgets in posted rebuilds: after
 * a change, call settle() and then look the widgets up again by name, because earlier pointers may
 * be dead. The later tests also replace shared hooks, the work bar and the extras services, and
 * put them back at their end.
 */
#include "sentence/sentencefixture.h"
#include "sentenceview.h"

#include "extrasservices.h"
#include "hovertextview.h"
#include "savedword.h"
#include "seglabel.h"
#include "wikiimage.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The posted rebuilds run, and the widgets they replaced are gone.
void settle()
{
    // processEvents alone leaves the deleteLater events waiting when no event loop runs, so they
    // are sent by hand; otherwise a search would still find the replaced widgets. The further
    // rounds catch events posted by the earlier ones.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Finds widgets of type T below `root` by object name or accessible name, so one helper serves
// both kinds of label. `root` itself isn't searched. The list is empty when nothing matches, which
// the tests use to prove that a widget is absent.
template<typename T>
QList<T *> named(const QWidget &root, const QString &name)
{
    QList<T *> out;
    for (T *w : root.findChildren<T *>())
        if (w->objectName() == name || w->accessibleName() == name)
            out << w;
    return out;
}

// The toast texts alone, in the order the platform recorded them, so last() is the one from the
// latest click.
QStringList toasts(const SentenceFixture &f)
{
    QStringList out;
    for (const auto &t : f.platform.toasts->shown())
        out << t.text;
    return out;
}

// The fake client's answers, on a later turn as a real client gives them.
class LaterHttp : public HttpClient
{
public:
    explicit LaterHttp(std::shared_ptr<FakeHttpClient> fake) : m_fake(std::move(fake)) {}
    void send(const HttpRequest &request, std::function<void(const HttpResponse &)> done) override
    {
        // The zero timer runs once control is back in the event loop, so `done` can't be called
        // from inside send. The lambda owns the request, the callback and a share of the fake
        // client, and needs nothing of this object when it fires.
        QTimer::singleShot(0, qApp, [fake = m_fake, request, done = std::move(done)] { fake->send(request, done); });
    }

private:
    std::shared_ptr<FakeHttpClient> m_fake;
};

// A small picture, as the encyclopedia's media host would send it.
QByteArray png()
{
    // Real PNG data, because the panel has to decode it before its label can hold a pixmap.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A missing view and an empty one both give an empty string; where that difference matters, check
// named() too.
QString shownText(const QWidget &root, const QString &name)
{
    const QList<HoverTextView *> views = named<HoverTextView>(root, name);
    return views.isEmpty() ? QString() : views.first()->toPlainText();
}

} // namespace

// The sentence panel as the user sees it: its tabs, the translations as they
// land, the AI's reply lines and their keep chips, the break-down and the
// correction, the retry bar, the phrase star and the copy button.
class SentenceViewTest : public QObject
{
    Q_OBJECT

    std::shared_ptr<SentenceModel> frenchModel(SentenceFixture &f)
    {
        // The fixture hands its services out as const; the cast allows the language list to be
        // replaced before the model gets them. The list includes "fr", the source language, so
        // that a test can check it isn't offered as a target.
        auto services = std::const_pointer_cast<SentenceServices>(f.services());
        services->activeLanguages = [] { return QStringList{"fr", "en", "ja"}; };
        auto m = std::make_shared<SentenceModel>(QStringLiteral("Il pleut. Viens vite !"), QStringLiteral("fr"),
                                                 services);
        // English is the one target chosen, which leaves Japanese as a language that can still be
        // added.
        m->targets = {QStringLiteral("en")};
        return m;
    }

private slots:
    void fourTabsInTheirOrder()
    {
        SentenceFixture f;
        SentenceView view(frenchModel(f), {});
        QStringList titles;
        // The titles are compared in child order, so this fails when a tab is added, renamed or
        // moved.
        for (const SegLabel *seg : view.findChildren<SegLabel *>())
            titles << seg->text();
        QCOMPARE(titles, (QStringList{"Traduire", "C'est quoi ?", "Grammaire", "Corriger"}));
        QCOMPARE(view.findChildren<SegLabel *>().first()->isOn(), true);
        QCOMPARE(view.width(), int(SentenceView::kWidth));
    }

    void offlineRowsAndTheCopyButton()
    {
        SentenceFixture f;
        auto m = frenchModel(f);
        SentenceView view(m, {});
        m->translate();
        settle();
        // The translation has been asked but `done` hasn't been called, so the row shows its
        // placeholder.
        QCOMPARE(shownText(view, "offlineText"), QStringLiteral("…"));
        QVERIFY(named<QToolButton>(view, "copy").isEmpty()); // nothing to copy while it runs
        // Both the chosen target and the one still to add have a capsule; the source language has
        // none.
        QCOMPARE(named<QToolButton>(view, "target-en").size(), 1);
        QCOMPARE(named<QToolButton>(view, "target-ja").size(), 1);
        QVERIFY(named<QToolButton>(view, "target-fr").isEmpty());

        // The blanks and the check mark are there on purpose: the row shows the text unchanged,
        // while the copy button puts only "It is raining." on the clipboard.
        f.translations.front().done(QStringLiteral(" It is raining. ✓\t"));
        settle();
        QCOMPARE(shownText(view, "offlineText"), QStringLiteral(" It is raining. ✓\t"));
        const QList<QToolButton *> copy = named<QToolButton>(view, "copy");
        QCOMPARE(copy.size(), 1);
        // Still empty here, so the text found after the click can only come from the click.
        QVERIFY(f.platform.clipboard->text().isEmpty());
        copy.first()->click();
        QCOMPARE(f.platform.clipboard->text(), QStringLiteral("It is raining."));
        QCOMPARE(toasts(f), QStringList{QStringLiteral("📋 Copié")});

        // A target added from its capsule shows its row at once.
        named<QToolButton>(view, "target-ja").first()->click();
        settle();
        // The new language goes after the existing one, and its row is there although no
        // translation for it has been answered.
        QCOMPARE(m->targets, (QStringList{"en", "ja"}));
        QCOMPARE(named<QWidget>(view, "offline-ja").size(), 1);
    }

    void replyLinesAndTheirChips()
    {
        SentenceFixture f;
        auto m = frenchModel(f);
        // Of these five lines only the first stays a text line. The terms line and the bracketed
        // placeholder disappear, the "Morceaux" line becomes two piece chips and the last line an
        // expression chip.
        m->cloud = QStringLiteral("Anglais : It's **raining**.\nTermes : Pleut = Rain\nExpression : [x] = y\n"
                                  "Morceaux : il pleut = it rains · viens vite = come quickly\n"
                                  "Expression : Viens vite = come quickly\n");
        SentenceView view(m, {});
        const QList<HoverTextView *> lines = named<HoverTextView>(view, "replyLine");
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first()->toPlainText(), QStringLiteral("Anglais : It's raining."));
        const QList<QToolButton *> chips = named<QToolButton>(view, "pieceChip");
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips.at(1)->accessibleName(), QStringLiteral("viens vite = come quickly"));
        QCOMPARE(named<QToolButton>(view, "expressionChip").size(), 1);
        QCOMPARE(named<QWidget>(view, "retryBar").size(), 1);

        // The second chip is clicked, so storing the first piece by mistake would show in the word
        // checked below.
        chips.at(1)->click();
        QCOMPARE(f.store->words().size(), 1);
        QCOMPARE(f.store->words().first().word, QStringLiteral("viens vite"));
        QCOMPARE(toasts(f).last(), QStringLiteral("★  Gardé dans Mes mots : viens vite = come quickly"));
        // The keep rebuilt the panel; the chip stays kept in its place.
        settle();
        // The chip is looked up again because the rebuild deleted the ones in `chips`. A second
        // click on it only reports that the word is kept already, and the store still holds one
        // word.
        QVERIFY(named<QToolButton>(view, "pieceChip").at(1)->text().endsWith(QStringLiteral("★")));
        named<QToolButton>(view, "pieceChip").at(1)->click();
        QCOMPARE(toasts(f).last(), QStringLiteral("★  Déjà gardé : viens vite"));
        QCOMPARE(f.store->words().size(), 1);
    }

    void breakdownTabAndItsRetry()
    {
        SentenceFixture f;
        auto m = frenchModel(f);
        SentenceView view(m, {});
        // Selecting the tab is enough to send the break-down request; the spinner stays until its
        // `done` is called.
        named<SegLabel>(view, "Grammaire").first()->click();
        settle();
        QCOMPARE(f.asked.size(), size_t(1));
        QCOMPARE(named<QWidget>(view, "spinner").size(), 1);
        // One line for each section of the break-down. The note, the structure and the expression
        // are sorted out, so the rest view holds the grammar line alone, behind its sparkle sign.
        f.asked.front().done(QStringLiteral("🤔 Note\nGrammaire : l'impératif\n**Structure** : Viens + vite\n"
                                            "Expression : Viens vite = come quickly"));
        settle();
        QVERIFY(named<QWidget>(view, "spinner").isEmpty());
        QCOMPARE(named<QWidget>(view, "structureBox").size(), 1);
        QCOMPARE(shownText(view, "breakdownRest"), QStringLiteral("✨ Grammaire : l'impératif"));
        named<QToolButton>(view, "retry").first()->click();
        settle();
        // value(0) gives a null pointer for an empty list, so a missing field fails the next check
        // instead of crashing the test.
        QLineEdit *reason = named<QLineEdit>(view, "retryReason").value(0);
        QVERIFY(reason);
        // The blanks and the line break around the remark must be gone from the prompt, where it
        // stands on a line of its own.
        reason->setText(QStringLiteral("  pas ça \n"));
        named<QPushButton>(view, "retrySend").first()->click();
        // No settle() is needed here: the click sends the second request directly. It carries the
        // `strong` flag along with the remark.
        QCOMPARE(f.asked.size(), size_t(2));
        QVERIFY(f.asked.at(1).request.strong);
        QVERIFY(f.asked.at(1).request.prompt.contains(QStringLiteral("Remarque de l'utilisateur : pas ça\n")));
    }

    void noProviderShowsTheSetupHint()
    {
        SentenceFixture f;
        f.ready = false;
        auto m = frenchModel(f);
        // An analysis is already present, yet without a provider the tab shows the setup hint in
        // place of the structure box, and opening the tab asks nothing.
        m->analysis = QStringLiteral("Structure : a + b");
        SentenceView view(m, {});
        QVERIFY(!named<QPushButton>(view, "finerTranslation").first()->isEnabled());
        named<SegLabel>(view, "Grammaire").first()->click();
        settle();
        QCOMPARE(named<QWidget>(view, "aiSetupHint").size(), 1);
        QVERIFY(named<QWidget>(view, "structureBox").isEmpty());
        QVERIFY(f.asked.empty());
    }

    // The local model server answers after the panel opened: the panel
    // offers the AI without being opened again.
    void theAIComingUpRedrawsThePanel()
    {
        SentenceFixture f;
        f.ready = false;
        auto m = frenchModel(f);
        SentenceView view(m, {});
        QVERIFY(!named<QPushButton>(view, "finerTranslation").first()->isEnabled());
        QCOMPARE(named<QWidget>(view, "aiSetupHint").size(), 1);
        // The flag changes before the signal, so that the redraw which aiChanged brings about
        // reads the new value.
        f.ready = true;
        f.aiChanged();
        settle();
        QVERIFY(named<QPushButton>(view, "finerTranslation").first()->isEnabled());
        QVERIFY(named<QWidget>(view, "aiSetupHint").isEmpty());
    }

    void correctionTab()
    {
        SentenceFixture f;
        auto m = frenchModel(f);
        // Tab and answer are set before the view exists, so the panel opens on a finished
        // correction and no request has to be answered.
        m->tab = SentenceModel::Correct;
        m->correction = QStringLiteral("Il pleut. Viens vite ! ✓\n\nL'impératif n'a pas de sujet.");
        SentenceView view(m, {});
        QCOMPARE(shownText(view, "corrected"), QStringLiteral("Il pleut. Viens vite ! ✓"));
        // The copy takes the corrected sentence only: the check mark and the explanation below it
        // stay out of the clipboard.
        named<QToolButton>(view, "copy").first()->click();
        QCOMPARE(f.platform.clipboard->text(), QStringLiteral("Il pleut. Viens vite !"));
    }

    void phraseStarFollowsTheStore()
    {
        SentenceFixture f;
        auto m = frenchModel(f);
        SentenceView view(m, {});
        // The minus button exists only while the phrase is kept. The count goes from 0 to 1 and 2
        // with two clicks on the star, then back to 1 and 0 with two on the minus, where the
        // button goes and the store is empty again.
        QVERIFY(named<QToolButton>(view, "phraseMinus").isEmpty());
        named<QToolButton>(view, "phraseStar").first()->click();
        settle();
        QCOMPARE(m->keptCount(), 1);
        // After the first keep the star no longer means keeping but counting once more, and its
        // accessible name says so.
        QCOMPARE(named<QToolButton>(view, "phraseStar").first()->accessibleName(),
                 QStringLiteral("Encore une fois : compteur +1"));
        // Each click is followed by a rebuild, so the button is searched for anew every time.
        named<QToolButton>(view, "phraseStar").first()->click();
        settle();
        QCOMPARE(named<QToolButton>(view, "phraseStar").first()->text(), QStringLiteral("2"));
        QCOMPARE(named<QToolButton>(view, "phraseMinus").first()->accessibleName(), QStringLiteral("Compteur −1"));
        named<QToolButton>(view, "phraseMinus").first()->click();
        settle();
        named<QToolButton>(view, "phraseMinus").first()->click();
        settle();
        QVERIFY(named<QToolButton>(view, "phraseMinus").isEmpty());
        QVERIFY(f.store->words().isEmpty());
    }

    // The add-term row never stores the running translation's placeholder,
    // and fills its field once the translation arrives.
    void addTermRowWaitsForTheTranslation()
    {
        SentenceFixture f;
        // The name of the work is set before the model is made, and it ends up in the stored entry
        // after the at sign.
        f.work->work = QStringLiteral("Le Roi Singe");
        auto m = f.model(QStringLiteral("悟空"), QStringLiteral("zh-Hans"), {"fr"});
        SentenceView view(m, {});
        m->translate();
        settle();
        QLineEdit *field = named<QLineEdit>(view, "termField").value(0);
        QVERIFY(field);
        QVERIFY(field->text().isEmpty());
        // The add button is found through the field: it is the first push button within the
        // field's parent. Another button placed before it in that row would be picked instead.
        QPushButton *add = field->parentWidget()->findChildren<QPushButton *>().value(0);
        QVERIFY(add && !add->isEnabled());
        // The full stop must not become part of the term: "Wukong." fills the field as "Wukong".
        f.translations.front().done(QStringLiteral("Wukong."));
        settle();
        // Field and button are looked up again, since the arrival of the translation rebuilt the
        // row.
        field = named<QLineEdit>(view, "termField").value(0);
        QCOMPARE(field->text(), QStringLiteral("Wukong"));
        add = field->parentWidget()->findChildren<QPushButton *>().value(0);
        add->click();
        QCOMPARE(f.work->stored, QStringList{QStringLiteral("悟空 = Wukong @ Le Roi Singe")});
        QCOMPARE(toasts(f).last(), QStringLiteral("📘 悟空 = Wukong"));
    }

    // The work bar over the AI's translation, while an AI can answer; a
    // change of work there asks the translation again.
    void workBar_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::addRow("an AI can answer") << true;
        QTest::addRow("no AI") << false;
    }
    void workBar()
    {
        QFETCH(bool, ready);
        SentenceFixture f;
        f.ready = ready;
        // Receives the panel's callback when the factory below runs, so the test can act as a work
        // bar whose work has changed.
        std::function<void()> changed;
        SentenceView::setWorkBar([&changed](std::function<void()> onChange) -> QWidget * {
            changed = std::move(onChange);
            auto *bar = new QWidget;
            bar->setObjectName(QStringLiteral("workBar"));
            return bar;
        });
        auto m = frenchModel(f);
        m->cloud = QStringLiteral("It is raining.");
        SentenceView view(m, {});
        // A second build on top of the constructor's: the old bar must be replaced, so that
        // exactly one is counted and not two.
        view.rebuild();
        settle();
        QCOMPARE(named<QWidget>(view, QStringLiteral("workBar")).size(), ready ? 1 : 0);
        if (ready) {
            const size_t asked = f.asked.size();
            // The change drops the current AI translation at once and sends exactly one new
            // request, compared with the count taken just before.
            changed();
            QVERIFY(!m->cloud);
            QCOMPARE(f.asked.size(), asked + 1);
        }
        // The factory is shared by all views and refers to the local `changed`, so it must be
        // removed before this function returns.
        SentenceView::setWorkBar(nullptr);
    }

    // The concept tab: the picture of a short text, the answer without its
    // place and related-words lines, the maps button, the related words.
    void conceptTab_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("maps");     // the maps button's text, empty when none
        QTest::addColumn<QStringList>("words"); // the related words' buttons
        // The three lines go to three places: the first is the answer shown, the pin line becomes
        // the maps button, and the words line is split at its semicolons into buttons labelled
        // with the terms, without bold marks or meanings.
        const QString pinAndWords = QStringLiteral("C'est quoi : une tour en fer.\n📍 Tour Eiffel, Paris, France\n"
                                                   "📚 tour = tower ; **fer** = iron ; sommet = top");
        // Twelve characters with the space and the exclamation mark counted. The next row has
        // thirteen and gets no picture, so the limit lies between the two.
        QTest::addRow("12 letters: a picture, pin line and words")
            << QStringLiteral("Tour Eiffel!") << QStringLiteral("fr") << pinAndWords << true
            << QStringLiteral("💡 C'est quoi : une tour en fer.")
            << QStringLiteral("📍 Voir sur la carte : Tour Eiffel, Paris, France")
            << QStringList{"tour", "fer", "sommet"};
        QTest::addRow("13 letters: no picture")
            << QStringLiteral("Tour Eiffelle") << QStringLiteral("fr") << pinAndWords << false
            << QStringLiteral("💡 C'est quoi : une tour en fer.")
            << QStringLiteral("📍 Voir sur la carte : Tour Eiffel, Paris, France")
            << QStringList{"tour", "fer", "sommet"};
        // Short enough for a picture, but written all in capitals. With neither a pin line nor a
        // words line, the maps button and the words box are missing too.
        QTest::addRow("an acronym: no picture")
            << QStringLiteral("NASA") << QStringLiteral("en") << QStringLiteral("C'est quoi : une agence.") << false
            << QStringLiteral("💡 C'est quoi : une agence.") << QString() << QStringList();
        // Once both lines are taken out, only the light bulb is left of the answer. The reading in
        // brackets is dropped from the button as well: "垃圾 (lājī)" gives 垃圾.
        QTest::addRow("only the pin and words lines")
            << QStringLiteral("回收站") << QStringLiteral("zh-Hant")
            << QStringLiteral("📍 Recycling Center, Taipei, Taiwan\n📚 垃圾 (lājī) = déchets") << true
            << QStringLiteral("💡 ") << QStringLiteral("📍 Voir sur la carte : Recycling Center, Taipei, Taiwan")
            << QStringList{"垃圾"};
        QTest::addRow("a failure message shows as an answer")
            << QStringLiteral("pluie") << QStringLiteral("fr") << QStringLiteral("L'IA n'a pas pu répondre.") << true
            << QStringLiteral("💡 L'IA n'a pas pu répondre.") << QString() << QStringList();
    }

    void conceptTab()
    {
        QFETCH(QString, text);
        QFETCH(QString, src);
        QFETCH(QString, answer);
        QFETCH(bool, picture);
        QFETCH(QString, shown);
        QFETCH(QString, maps);
        QFETCH(QStringList, words);
        SentenceFixture f;
        auto services = std::const_pointer_cast<SentenceServices>(f.services());
        QStringList opened;
        // Stands in for the lookup bubble and notes each text it is asked to open. It is set
        // before the model is built on these services.
        services->openText = [&opened](const QString &t) { opened << t; };
        auto m = std::make_shared<SentenceModel>(text, src, services);
        m->tab = SentenceModel::Concept;
        // The answer is put in place directly, so the first build of the view already shows the
        // finished concept tab.
        m->conceptText = answer;
        SentenceView view(m, {});
        QCOMPARE(named<WikiImage>(view, "picture").size(), picture ? 1 : 0);
        QCOMPARE(shownText(view, "conceptAnswer"), shown);
        const QList<QPushButton *> mapsButtons = named<QPushButton>(view, "mapsButton");
        QCOMPARE(mapsButtons.size(), maps.isEmpty() ? 0 : 1);
        if (!maps.isEmpty())
            QCOMPARE(mapsButtons.first()->text(), maps);
        QStringList related;
        for (const QPushButton *b : named<QPushButton>(view, "conceptWordOpen"))
            related << b->text();
        QCOMPARE(related, words);
        QCOMPARE(named<QWidget>(view, "conceptWords").size(), words.isEmpty() ? 0 : 1);
        // A related word opens in the lookup bubble.
        if (!words.isEmpty()) {
            // The last word is clicked, so a button that opens the first word instead would be
            // noticed when there are several.
            named<QPushButton>(view, "conceptWordOpen").last()->click();
            QCOMPARE(opened, QStringList{words.last()});
        }
        // The picture is asked of the one Chinese edition for any Chinese script.
        if (picture) {
            // "zh-Hant" becomes "zh", and the host to look for is zh.wikipedia.org; other
            // languages use their code as it is.
            const QString edition = src.startsWith(QLatin1String("zh")) ? QStringLiteral("zh") : src;
            bool asked = false;
            // All recorded requests are searched, so the test doesn't depend on the picture's
            // request being the first.
            for (const HttpRequest &r : f.platform.fakeHttp->requests())
                asked = asked || r.url.host() == edition + QStringLiteral(".wikipedia.org");
            QVERIFY(asked);
        }
    }

    // The picture arrives after the panel showed: the panel is refitted, and
    // a rebuild keeps the picture instead of asking for it again.
    void conceptPictureRefitsThePanel()
    {
        SentenceFixture f;
        const QString summary = QStringLiteral("https://fr.wikipedia.org/api/rest_v1/page/summary/Arc-en-ciel");
        const QString image = QStringLiteral("https://upload.wikimedia.org/arc.png");
        // The summary names the thumbnail's address, and the second response below answers that
        // address. The picture thus takes two requests, one after the other.
        f.platform.fakeHttp->respond(
            summary, HttpResponse{200,
                                  QJsonDocument(QJsonObject{{"type", "standard"},
                                                            {"title", "Arc-en-ciel"},
                                                            {"thumbnail", QJsonObject{{"source", image}}}})
                                      .toJson(),
                                  {}});
        f.platform.fakeHttp->respond(image, HttpResponse{200, png(), {}});
        // Installed before the view is built, so the picture is fetched through the delayed client
        // and arrives when the panel is already laid out.
        ExtrasServices later;
        later.http = std::make_shared<LaterHttp>(f.platform.fakeHttp);
        ExtrasServices::install(later);
        auto m = f.model(QStringLiteral("Arc-en-ciel"), QStringLiteral("fr"));
        int resized = 0;
        m->onResize = [&resized] { ++resized; };
        m->tab = SentenceModel::Concept;
        // The loading flag holds the picture back: until the answer is there, no widget is made
        // and nothing is requested.
        m->conceptLoading = true;
        SentenceView view(m, {});
        QVERIFY(named<WikiImage>(view, "picture").isEmpty()); // not while the answer runs
        QVERIFY(f.platform.fakeHttp->requests().isEmpty());
        m->conceptLoading = false;
        m->conceptText = QStringLiteral("C'est quoi : des couleurs dans le ciel.");
        m->publish();
        // Read after publish(), so a resize made during that call doesn't count; a further one has
        // to follow.
        const int before = resized;
        settle();
        QTRY_VERIFY(resized > before);
        // QTRY_VERIFY keeps the event loop running between its attempts, which lets the zero
        // timers of the delayed client fire and both answers arrive.
        QTRY_VERIFY(!named<QLabel>(view, "pictureImage").first()->pixmap().isNull());
        const QList<QLabel *> pictures = named<QLabel>(view, "pictureImage");
        QCOMPARE(pictures.size(), 1);
        QVERIFY(!pictures.first()->pixmap().isNull());
        const qsizetype asked = f.platform.fakeHttp->requests().size();
        // The summary and the image, one request each; this count must stay the same to the end of
        // the test.
        QCOMPARE(asked, 2);
        // Another tab and back, a rebuild: the same picture, nothing asked again.
        m->tab = SentenceModel::Translate;
        m->publish();
        settle();
        // Either way of leaving the tab is accepted: the picture widget may be gone, or still
        // exist but be hidden.
        QVERIFY(named<WikiImage>(view, "picture").isEmpty() || !named<WikiImage>(view, "picture").first()->isVisible());
        m->tab = SentenceModel::Concept;
        m->publish();
        settle();
        // Exactly one label with its pixmap already set, and an unchanged number of requests: the
        // loaded picture was used again.
        QCOMPARE(named<QLabel>(view, "pictureImage").size(), 1);
        QVERIFY(!named<QLabel>(view, "pictureImage").first()->pixmap().isNull());
        QCOMPARE(f.platform.fakeHttp->requests().size(), asked);
        // The services are shared by the whole program, so the delayed client is taken out again
        // before the next test.
        ExtrasServices::install(ExtrasServices{});
    }

    // An idiom badge opens the idiom in the lookup bubble.
    void idiomBadgeOpensTheIdiom()
    {
        SentenceFixture f;
        auto services = std::const_pointer_cast<SentenceServices>(f.services());
        QStringList opened;
        services->openText = [&opened](const QString &t) { opened << t; };
        auto m = std::make_shared<SentenceModel>(QStringLiteral("他一石二鸟地解决了问题。"), QStringLiteral("zh-Hans"), services);
        // The idiom is given to the model directly, so this covers the badge and its click but not
        // how idioms are found in a sentence.
        m->chengyus = {QStringLiteral("一石二鸟")};
        SentenceView view(m, {});
        const QList<QToolButton *> badges = named<QToolButton>(view, "idiom");
        QCOMPARE(badges.size(), 1);
        QCOMPARE(badges.first()->text(), QStringLiteral("📜 一石二鸟"));
        // Building the panel must not open anything. The click then passes on the bare idiom,
        // without the scroll sign in front of the badge's text.
        QVERIFY(opened.isEmpty());
        badges.first()->click();
        QCOMPARE(opened, QStringList{QStringLiteral("一石二鸟")});
    }
};

// Widgets need a QApplication, which this macro creates when a GUI build links the widgets module.
QTEST_MAIN(SentenceViewTest)
#include "tst_sentenceview.moc"
