#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// The grammar guide's contents: the basics of six languages on four pages
// each (word order, parts of speech, prepositions and particles, tenses),
// a short example per row with its explanation in French, English and
// Chinese. Constant data built once on first use.
namespace GrammarGuide {

struct GRow
{
    QString head;
    QString fr;
    QString en;
    QString zh;
    std::optional<QString> key; // the part-of-speech key, on the "natures" page only
};

struct GSection
{
    QString id;
    QList<GRow> rows;
};

// (code, native label) of the six languages, in the picker's order.
const QList<std::pair<QString, QString>> &languages();
// "ordre", "natures", "prep", "temps".
const QStringList &sectionIds();
// The four pages of a language; an unknown code gives the Chinese pages.
QList<GSection> sections(const QString &lang);
// The rows of one page; an unknown page gives none.
QList<GRow> rows(const QString &lang, const QString &section);
QString sectionTitle(const QString &section);
// The explanation in the interface base language.
QString rowText(const GRow &row);
// The guide language for a word of `lang` read in `text`.
QString guideLanguage(const QString &lang, const QString &text);
// The language the window opens on: the one given, else the one stored under
// "guideLang", else French for a Chinese interface and Chinese otherwise.
QString windowLanguage(const std::optional<QString> &lang, const std::optional<QString> &stored,
                       const QString &interfaceLang);

} // namespace GrammarGuide
