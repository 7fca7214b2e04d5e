#pragma once

#include <QString>

// French cardinal numbers as a sentence writes them, for the judges that
// read a word by its neighbours: after a number comes the noun counted
// (« 3 livres », « deux portes »). Any thread.
namespace FrenchNumbers {

// `word` lowercase: a cardinal in words ("trois"; not « neuf », also
// "new", nor « un », an article first) or in figures ("3", "1,5").
bool isCardinal(const QString &word);
// Figures alone, with a decimal comma or point between them.
bool isFigures(const QString &word);

} // namespace FrenchNumbers
