#pragma once

#include "reviewservices.h"
#include "savedword.h"

#include <QHash>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class WordStore;

// The sentence translation and the meaning a review card shows. A sense's
// translation is the one kept with the word, else the translation server's,
// else the AI's (which is kept as the word's automatic translation). Main
// thread.
class CardTranslator
{
public:
    using Completion = std::function<void(std::optional<QString>)>;
    // The senses of a Chinese word in the French-Chinese dictionary.
    using FrenchGlosses = std::function<QStringList(const QString &word)>;

    CardTranslator(WordStore &store, SentenceTranslator &translator, ReviewAI &ai);
    ~CardTranslator();

    // The completion may run at once, later, or twice (a better second
    // answer). Asking again for a sense whose request is out joins it: the
    // request is made once.
    void autoTranslateSentence(const SavedWord &w, int k, const std::optional<QString> &meaning, Completion done);
    int requestsInFlight() const { return int(m_pending.size()); }

    // The translation seems to render the meaning.
    static bool meaningInTranslation(const QString &translation, const QString &meaning);
    // The meaning shown for sense `k`: French glosses for a Chinese word kept
    // with an English meaning when definitions are read in French.
    static QString cardMeaning(const SavedWord &w, int k, const QString &meaning, const FrenchGlosses &glosses);
    static FrenchGlosses frenchChineseDictionary();

private:
    struct Pending
    {
        QList<Completion> waiting;
        std::optional<std::optional<QString>> delivered; // the last answer given
    };
    void deliver(const QString &key, const std::optional<QString> &text, bool last);
    void askAI(const QString &key, const SavedWord &w, int k, const QString &sentence, const QString &hint,
               const QString &target, bool second);

    WordStore &m_store;
    SentenceTranslator &m_translator;
    ReviewAI &m_ai;
    QHash<QString, Pending> m_pending;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
