#pragma once

#include <QString>
#include <QStringList>

// Where no gloss exists in the reader's language, the English one is shown
// rather than nothing, marked so that it is not taken for a translation:
// "hair (en)".
namespace EnglishFallback {

QString marked(const QString &englishGloss);
QStringList marked(const QStringList &englishGlosses);

} // namespace EnglishFallback
