#pragma once

#include <QString>
#include <QStringList>

// The dictionary forms behind a Japanese verb or adjective form built from
// several inflections one after another (食べさせられなかった: causative,
// passive, negative, past), the irregular する and 来る included. Each step
// undoes one inflection and knows what kind of word it leaves (an ichidan
// verb, a godan verb, an i-adjective, a te-form ...), so that the next step
// only applies where that kind of word takes it. The list holds guesses: the
// caller keeps a form its word list knows as a verb or adjective.
class JapaneseDeinflection
{
public:
    // Candidate dictionary forms, those of fewer steps first; never the form
    // itself.
    static QStringList candidates(const QString &form);
    // "する" or "来る" when the whole form is one of theirs (した, しない,
    // 来い); kana forms of くる are left out, they are too often other words
    // (きた, こい).
    static QString irregularVerb(const QString &form);
    // The same, given the form's candidates.
    static QString irregularVerbAmong(const QStringList &candidates);
};
