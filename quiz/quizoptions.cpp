/*
 * Maps each quiz setting to a key of the defaults store, which getters read at every call and
 * setters write directly. Fallbacks live in the getters, so an absent setting is answered without
 * being written.
 */
#include "quizoptions.h"

#include "graphemes.h"
#include "userdefaults.h"

bool QuizOptions::flag(const char *key, bool fallback) const
{
    const QString k = QString::fromLatin1(key);
    // The kind is tested before reading, so a value stored as something other than a Bool gives
    // the fallback instead of being converted.
    return UserDefaults::kindOf(m_d.object(k)) == UserDefaults::Kind::Bool ? m_d.boolean(k) : fallback;
}

int QuizOptions::pick() const
{
    return int(m_d.integer(QStringLiteral("quizPick")));
}
bool QuizOptions::speakOn() const { return flag("quizSpeak", true); }
bool QuizOptions::speakSentence() const { return flag("quizSpeakSentence", false); }
bool QuizOptions::sentenceFirst() const { return flag("quizSentenceFirst", false); }
bool QuizOptions::selfGrade() const { return flag("quizSelfGrade", true); }
bool QuizOptions::soundContext() const { return flag("quizSoundContext", false); }

QString QuizOptions::keys() const
{
    const QVariant v = m_d.object(QStringLiteral("quizKeys"));
    // Only the kind is checked here; keyList() deals with a text of the wrong length.
    return UserDefaults::kindOf(v) == UserDefaults::Kind::String ? v.toString() : QStringLiteral("cvbn");
}

int QuizOptions::reviewMode() const
{
    // Testing for the key tells a stored 0, which is returned, from an absent setting, which gives
    // 2.
    return m_d.contains(QStringLiteral("reviewMode")) ? int(m_d.integer(QStringLiteral("reviewMode"))) : 2;
}

void QuizOptions::setPick(int v) { m_d.setInteger(QStringLiteral("quizPick"), v); }
void QuizOptions::setSpeakOn(bool v) { m_d.setBool(QStringLiteral("quizSpeak"), v); }
void QuizOptions::setSpeakSentence(bool v) { m_d.setBool(QStringLiteral("quizSpeakSentence"), v); }
void QuizOptions::setSentenceFirst(bool v) { m_d.setBool(QStringLiteral("quizSentenceFirst"), v); }
void QuizOptions::setSelfGrade(bool v) { m_d.setBool(QStringLiteral("quizSelfGrade"), v); }
void QuizOptions::setSoundContext(bool v) { m_d.setBool(QStringLiteral("quizSoundContext"), v); }
void QuizOptions::setKeys(const QString &v) { m_d.setString(QStringLiteral("quizKeys"), v); }
void QuizOptions::setReviewMode(int v) { m_d.setInteger(QStringLiteral("reviewMode"), v); }

QStringList QuizOptions::keyList(const QString &keyset)
{
    const QStringList chars = Graphemes::characters(keyset.toLower());
    // The four keys are counted as whole characters after lowering: "CVBN" gives c, v, b, n, while
    // "cvb" or an empty text falls back to the digits.
    if (chars.size() == 4)
        return chars;
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
}
