#pragma once

#include <QList>
#include <QString>

class Settings;

// Which pages the Languages tab offers and which one it shows. Each learned
// language has a page; the last page, "more", is always there. A language
// counts as learned while its mode is not 2 (off).
namespace LanguagePages {

inline const QString kMore = QStringLiteral("more");

struct Language
{
    QString code;  // "zh", "fr", "en", "th", "ja", "ru", "pl"
    QString label; // the segment's label, in the interface language
    qint64 mode;   // 0 on hover, 1 with the hold key, 2 off
};

struct Segment
{
    QString tag; // a language code or kMore
    QString label;
};

// The seven languages in their fixed order, with their current modes. The
// languages' own names stay as written; French, English and Thai are named in
// the interface language.
QList<Language> table(const Settings &settings);
// The languages on, in table order; all seven when none is on, so that the
// tab never has nothing to show.
QList<Language> shown(const QList<Language> &table);
// The page shown for the user's last choice: "more" and a shown language
// stay; anything else (a language switched off, nothing chosen yet) gives the
// first shown language.
QString effective(const QString &chosen, const QList<Language> &shown);
// One segment per shown language, then "Plus de dictionnaires".
QList<Segment> segments(const QList<Language> &shown);
// The page that serves a selection: a language's own, "more", and the
// Chinese page for anything else.
QString pageFor(const QString &selection);

} // namespace LanguagePages
