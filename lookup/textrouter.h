#pragma once

#include <QPointF>
#include <QString>

class Lookup;
struct Snapshot;

// Where a text that did not come from the pointer-rest read goes: a word
// bubble in the right language, a term of the work, or the sentence bubble.
// The dictionary searches run in the background; only the answer of the
// latest request is shown.
class TextRouter
{
public:
    enum class Route { Word, Sentence, Term };

    explicit TextRouter(Lookup &lookup) : m_lookup(lookup) {}

    void showTextBubble(const QString &text, bool keepPlace, const QString &sentence, const QString &paragraph,
                        QPointF point);
    void lookupText(const QString &text, bool keepPlace, const QString &sentence);
    void lookupWord(const QString &word);
    void switchLanguage(const QString &lang, const QString &word, const QString &sentence);

    // The routing decision alone.
    Route route(const QString &text) const;

private:
    Snapshot wordSnapshot() const;
    Snapshot onlyLanguage(const QString &lang) const;
    void showTerm(const QString &text, const QString &sentence, bool keepPlace, QPointF point);

    Lookup &m_lookup;
};
