#pragma once

#include <QFrame>
#include <functional>

class TranslationModel;
class WordStore;

// The bubble's reminder of the sentence a word was kept with ("📎 Ta
// phrase"), for a word looked up again in another sentence. Its words are
// hover text, as the bubble's other sentences are.
class SavedSentenceLine : public QFrame
{
    Q_OBJECT
public:
    using WorkEmoji = std::function<QString(const QString &title)>;

    // The line for the bubble's model, or null when it has nothing to recall.
    static SavedSentenceLine *make(const TranslationModel &model, const WordStore &store, WorkEmoji workEmoji = {});

private:
    SavedSentenceLine(const QString &caption, const QString &sentence);
};
