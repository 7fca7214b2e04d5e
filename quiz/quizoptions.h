#pragma once

#include <QString>
#include <QStringList>

class UserDefaults;

// The quiz's options, each kept in the user defaults under its own key with
// its default. Read at each use, so a change made elsewhere shows at once.
class QuizOptions
{
public:
    explicit QuizOptions(UserDefaults &defaults) : m_d(defaults) {}

    int pick() const;              // "quizPick", 0
    bool speakOn() const;          // "quizSpeak", true
    bool speakSentence() const;    // "quizSpeakSentence", false
    bool sentenceFirst() const;    // "quizSentenceFirst", false
    bool selfGrade() const;        // "quizSelfGrade", true
    bool soundContext() const;     // "quizSoundContext", false
    QString keys() const;          // "quizKeys", "cvbn"
    int reviewMode() const;        // "reviewMode", 2

    void setPick(int v);
    void setSpeakOn(bool v);
    void setSpeakSentence(bool v);
    void setSentenceFirst(bool v);
    void setSelfGrade(bool v);
    void setSoundContext(bool v);
    void setKeys(const QString &v);
    void setReviewMode(int v);

    // The four grade keys of a key set: its characters in lower case when it
    // has exactly four, else the digits 1 to 4.
    static QStringList keyList(const QString &keyset);

private:
    bool flag(const char *key, bool fallback) const;
    UserDefaults &m_d;
};
