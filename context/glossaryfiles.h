#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// The two files of the work terms, "glossaire.json" (work -> term -> official
// translation) and "glossaire-versions.json" ("variants", "chosen", "banned"),
// and the key of a chosen mark. Every string read is put in composed form, so
// that canonically equivalent titles and terms are one key.
namespace GlossaryFiles {

using Glossary = QMap<QString, QMap<QString, QString>>;
using TermLists = QMap<QString, QMap<QString, QStringList>>;

struct Versions
{
    TermLists variants;
    QStringList chosen;
    TermLists banned;
    bool operator==(const Versions &) const = default;
};

// Any other shape, type or a missing member of the versions file: none.
std::optional<Glossary> decodeGlossary(const QByteArray &bytes);
std::optional<Versions> decodeVersions(const QByteArray &bytes);
QByteArray encode(const Glossary &glossary);
// Exactly the three members.
QByteArray encode(const Versions &versions);

// Both files' bytes in one, written before the two files are: a program
// stopped between the two writes leaves it, and the next start takes the pair
// from it, never a new glossary with old versions. One JSON object,
// {"glossary": …, "versions": …}, each member the file's content.
QByteArray encodePair(const QByteArray &glossary, const QByteArray &versions);
// The two files' bytes; none unless both members decode.
std::optional<std::pair<QByteArray, QByteArray>> decodePair(const QByteArray &bytes);

// A chosen mark: the work, "|", the term, with "\" and "|" inside either
// written "\\" and "\|", so that a title or term holding "|" never meets
// another pair's mark. Titles and terms without them read as before.
QString chosenKey(const QString &work, const QString &term);

QString composed(const QString &text);

} // namespace GlossaryFiles
