/*
 * Searches the lower-cased text for fixed phrases in three passes and stops at the first hit; None
 * means no phrase was found.
 */
#include "frenchgender.h"

FrenchGender::Gender FrenchGender::of(const QString &text)
{
    const QString g = text.toLower();
    // These go first because "n. m. et f." also contains "n. m.", which the masculine pass would
    // accept.
    for (const char *both : {"n. m. et f.", "n. f. et m.", "n.m. et f.", "n.f. et m.", "nom masculin et féminin",
                             "nom féminin et masculin", "n. m. ou f.", "n. f. ou m.", "n. m. f.", "n. f. m."})
        if (g.contains(QString::fromUtf8(both)))
            return Gender::Both;
    for (const char *f : {"nom féminin", "n. f.", "n.f."})
        if (g.contains(QString::fromUtf8(f)))
            return Gender::Feminine;
    for (const char *m : {"nom masculin", "n. m.", "n.m."})
        if (g.contains(QString::fromUtf8(m)))
            return Gender::Masculine;
    return Gender::None;
}
