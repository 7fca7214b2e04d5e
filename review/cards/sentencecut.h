#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The word tokens of a kept sentence and where cutting it is advised. Every
// position here counts user-perceived characters (grapheme clusters), the
// unit the store's sentence cut takes, so a cut never splits one.
namespace SentenceCut {

// The longest dictionary word at the start of a text, or empty.
using LongestWord = std::function<QString(const QString &text)>;
// The shared Chinese dictionary's longest match; empty while it is not loaded.
LongestWord chineseDictionary();

// Chinese and Japanese: dictionary words stay whole, every other character is
// a token. Other languages: tokens end after each space, which they keep.
// The tokens put end to end give the sentence back.
QStringList tokens(const QString &sentence, const QString &lang, const LongestWord &longest = chineseDictionary());
// More than 12 Han or kana characters (Chinese, Japanese); else more than 10
// words between spaces.
bool isLong(const QString &sentence, const QString &lang);
// A cut between token i - 1 and token i after punctuation or before a connector.
bool isAdvisedCut(const QStringList &tokens, int i);
// The character position at which token i begins.
int cutPosition(const QStringList &tokens, int i);
const QStringList &connectors();

} // namespace SentenceCut
