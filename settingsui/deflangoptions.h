#pragma once

#include <QList>
#include <QString>

// The choices of a learned language's "Langue des définitions" picker,
// stored under "defLang." and the language's code.
namespace DefLangOptions {

struct Option
{
    QString tag; // what is stored
    QString label;
};

// Automatic and the dictionary's own language always; French, English and
// each Chinese script while the user reads or learns that language, or
// while it is the stored choice, which thus never loses its option.
QList<Option> options(const QString &stored);
QString key(const QString &code);
// The stored choice, "auto" when there is none.
QString stored(const QString &code);
void store(const QString &code, const QString &tag);

} // namespace DefLangOptions
