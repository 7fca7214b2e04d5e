#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The translation directions the word bubble will use, which the Languages
// tab checks against the local translation server, and how a result reads.
namespace TranslationPairs {

using Pair = QPair<QString, QString>; // source, target

// French, English and Thai words into their targets, then Chinese into
// French and Thai, each only while its language is learned and its
// direction is on; no pair twice. Japanese, Polish and Russian words never
// take part.
QList<Pair> toCheck();
// "FR → EN": the two languages' badges, a code without one as it is.
QString label(const Pair &pair);
// "✅ prête", or "✖︎ non disponible" when the server does not serve the pair.
QString status(bool installed);

} // namespace TranslationPairs
