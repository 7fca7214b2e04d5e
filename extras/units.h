#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// The dimension of a unit; its factors turn it into square metres, metres,
// kilograms or litres. Degrees Fahrenheit are converted by formula.
enum class UnitDim { Area, Length, Mass, Volume, Temp };

struct UnitDef
{
    QStringList names; // lower case where the script has case
    QStringList langs; // empty: every language ("zh" for both scripts)
    UnitDim dim;
    double si;
    QString symbol;
    bool needsNumber;
    QString note; // French, shown through Loc::t
    bool metric;
    int parts = 0; // of the smaller unit said after it in one amount: «2 kg 300»
};

// Numbers before a unit or currency word, and quantities restated in the
// user's units. Fixed tables are built once; every function reads the
// settings and the interface language at each call and keeps nothing.
namespace Units {

// Characters written between a number and its unit that make it approximate.
extern const QString approximationMarkers;

// The number that ends `text`: Arabic digits with separators and a Chinese
// multiplier, else a run of Chinese numerals; none when there is none.
std::optional<double> parseNumber(const QString &text);
struct Number
{
    double value;
    bool approximate;
    std::optional<double> high; // a range's upper end; `value` is its lower one
};
// The amount that ends `text`: a number with its scale word and linking
// word («3,5 millions d'», "2 billion"), else `parseNumber`.
std::optional<double> parseAmount(const QString &text);
// The scale of a scale word right after `from` ("million", 万, 亿), or none.
std::optional<double> scaleAfter(const QString &text, qsizetype from);
// A feet-and-inches length in a text ("5 ft 11 in", "5'11\""), with its span.
struct FeetInches
{
    qsizetype start;
    qsizetype end;
    double feet;
    double inches;
};
QList<FeetInches> feetAndInches(const QString &text);
QString feetAndInchesLine(const FeetInches &pair);
// The number written just before the first occurrence of `word`, with its
// scale word («3,5 millions d'euros»), read whole as `amountAround` reads it.
std::optional<Number> numberBefore(const QString &word, const QString &sentence, int parts = 0);
// The amount a unit or currency word standing at [at, end) of `text` counts,
// read whole: the number before it with its scale word, a range's lower end
// («de 100 à 150», "20 to 30", 七八十, 3000〜5000), a half said with it ("two
// and a half", "a mile and a half", 两斤半), and the smaller part after it of
// which `parts` make one (100: «2 euros 50», "4 dollars and 20 cents"; 1000:
// «2 kg 300»; 10, the Chinese yuan's tenths: 一块二, 三块五毛); none without
// a number.
std::optional<Number> amountAround(const QString &text, qsizetype at, qsizetype end, int parts = 0);
// "80–120" for a range, else the number, in the interface locale.
QString formatAmount(const Number &amount);
// Whether `word` stands in a per-unit phrase («每公斤», «/kg», «par kilo»).
bool isPerUnit(const QString &word, const QString &sentence);
// A number in the interface locale with as many decimals as its size deserves.
QString formatNumber(double value);

const QList<UnitDef> &table();

// A quantity in the base unit in the user's units; empty when nothing shows.
QString symbol(UnitDim dim, bool metricSource, double quantity);
// A comparison with a familiar size in the interface language, or none.
std::optional<QString> comparison(UnitDim dim, double quantity);

// The lines of a looked-up unit word: "📏 …", then a comparison and a note.
QStringList conversions(const QString &word, const QString &lang, const QString &sentence);
// At most 4 lines for the quantities of a whole text.
QStringList scan(const QString &text, const QString &lang);

// Whether `text` has a letter right before `from` or right at `to`.
bool touchesLetters(const QString &text, qsizetype from, qsizetype to);

} // namespace Units
