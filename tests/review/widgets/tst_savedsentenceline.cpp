/*
 * Checks when the bubble recalls the sentence a word was kept with, and what that line says. The
 * line is made from the bubble's model and the store, and appears only if the word is marked as
 * saved and the bubble's sentence differs from the kept one. One test makes it directly; the other
 * registers a factory for the bubble's slot and lets a definition view call it.
 */
#include "bubbleslots.h"
#include "definitionview.h"
#include "hovertextview.h"
#include "review/cards/reviewfixture.h"
#include "savedsentenceline.h"
#include "translationmodel.h"

#include <QLabel>
#include <QtTest>

using namespace ReviewFixture;

// The bubble's reminder of a kept word's sentence, made from the bubble's
// model in the place the bubble leaves for it.
class SavedSentenceLineTest : public QObject
{
    Q_OBJECT

    static std::shared_ptr<TranslationModel> model(bool saved, const QString &word, const QString &context)
    {
        auto m = TranslationModel::create();
        m->setSaved(saved);
        m->headword = word;
        m->context = context;
        return m;
    }

private slots:
    void theLineRecallsTheKeptSentence()
    {
        ReviewSetup setup;
        SavedWord chat = word(QStringLiteral("chat"));
        chat.context = QStringLiteral("Le chat dort sur le canapé.");
        chat.source = QStringLiteral("Amélie");
        const WordStore &store = setup.with({chat});

        // No parent is given, so the test owns the line. The model is a temporary that may be gone
        // after this statement, so the line can't go on relying on that reference. The function
        // turns a work's title into the emoji put before it.
        std::unique_ptr<SavedSentenceLine> line(SavedSentenceLine::make(
            *model(true, QStringLiteral("chat"), QStringLiteral("Un chat passe.")), store,
            [](const QString &title) { return title == u"Amélie" ? QStringLiteral("🎬") : QString(); }));
        QVERIFY(line);
        QCOMPARE(line->findChild<QLabel *>(QStringLiteral("savedSentenceCaption"))->text(),
                 QStringLiteral("Ta phrase · 🎬 Amélie :"));
        QCOMPARE(line->findChild<HoverTextView *>(QStringLiteral("savedSentenceText"))->toPlainText(), chat.context);

        // No line is made when it would only repeat the sentence on screen, nor, below, when the
        // model isn't marked as saved.
        QVERIFY(!SavedSentenceLine::make(*model(true, QStringLiteral("chat"), chat.context), store));
        QVERIFY(!SavedSentenceLine::make(*model(false, QStringLiteral("chat"), QStringLiteral("Un chat passe.")), store));
    }

    // In a bubble's definition view, through the place made for it.
    void theBubbleShowsItInItsPlace()
    {
        ReviewSetup setup;
        SavedWord chat = word(QStringLiteral("chat"));
        chat.context = QStringLiteral("Le chat dort sur le canapé.");
        WordStore &store = setup.with({chat});
        // The factory is registered for the whole program and holds the store by reference. A null
        // result leaves the place empty.
        BubbleSlots::setContextFactory(BubbleSlots::Slot::SavedSentence,
                                       [&store](const BubbleSlots::Context &c) -> QWidget * {
                                           return c.model ? SavedSentenceLine::make(*c.model, store) : nullptr;
                                       });
        DefinitionView::Input in;
        in.word = QStringLiteral("chat");
        in.lang = QStringLiteral("fr");
        DefinitionView view(in, model(true, QStringLiteral("chat"), QStringLiteral("Un chat passe.")), {});
        QVERIFY(view.findChild<SavedSentenceLine *>(QStringLiteral("savedSentence")));
        // Differs from the view above only in its sentence, which is the kept one.
        DefinitionView same(in, model(true, QStringLiteral("chat"), chat.context), {});
        // Searches by type alone, so a line under another object name would be found too.
        QVERIFY(!same.findChild<SavedSentenceLine *>());
        // Clears the factory before the store it refers to goes away with this test.
        BubbleSlots::setContextFactory(BubbleSlots::Slot::SavedSentence, {});
    }
};

QTEST_MAIN(SavedSentenceLineTest)
#include "tst_savedsentenceline.moc"
