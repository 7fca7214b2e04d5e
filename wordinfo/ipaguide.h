#pragma once

#include <QHash>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

// How to make one IPA sound: the articulation of each consonant and vowel,
// the numbered steps, the badges and the common trap, in the interface base
// language. Constant tables built once on first use (safe from any thread).
namespace IPAGuide {

enum class Place {
    bilabial,
    labiodental,
    dental,
    alveolar,
    postalveolar,
    retroflex,
    alveolopalatal,
    palatal,
    velar,
    uvular,
    glottal,
    labiovelar
};
enum class Manner { plosive, nasal, fricative, affricate, approximant, trill, tap, lateral };

QString rawValue(Place place);
QString rawValue(Manner manner);
std::optional<Place> placeFrom(const QString &raw);
std::optional<Manner> mannerFrom(const QString &raw);

struct ConsonantInfo
{
    Place place;
    Manner manner;
    bool voiced;
    bool rounded;
    bool operator==(const ConsonantInfo &) const = default;
};

struct VowelInfo
{
    double back; // 0 front … 1 back
    double open; // 0 close … 1 open
    bool rounded;
    bool nasal;
    bool operator==(const VowelInfo &) const = default;
};

// Symbol (NFC) -> articulation: 45 consonants, 26 vowels; no symbol is in both.
const QHash<QString, ConsonantInfo> &consonants();
const QHash<QString, VowelInfo> &vowels();
// The target of each place in the mouth drawing's units.
QPointF placePoint(Place place);

// The instruction lines of a symbol; empty for a symbol in neither table.
QStringList steps(const QString &symbol);
QStringList badges(const QString &symbol);
std::optional<QString> trap(const QString &symbol);
// French text in a French interface, its Chinese text in a Chinese one
// (English when it has none), English otherwise.
QString localized(const QString &fr, const QString &en);

// The French texts that have a Chinese text (41).
const QHash<QString, QString> &zhTexts();

} // namespace IPAGuide
