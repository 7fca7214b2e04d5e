#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The dictionaries installed on the desktop (dictd databases on Linux, see
// SystemDictionaries): one is picked per language by keywords in its name,
// or the one the user named, and words are looked up in it. Returns the raw
// definition text; DefFormat cuts it into senses. Static, any thread; the
// list of installed dictionaries is built once per process.
class AppleDict
{
public:
    struct D
    {
        QString name; // the dictionary's own name
        QString ref;  // the backend's reference to it
        bool operator==(const D &) const = default;
    };

    // The installed dictionaries sorted by name, built on the first call.
    static const QList<D> &preload();
    // The dictionary to use: the one named exactly `preferred`, else the
    // first that fits the language's keywords; none when nothing fits.
    static std::optional<D> dictionaryFor(const QString &preferred, const QString &lang);
    static std::optional<D> dictionary(const QString &preferred, const QString &lang)
    {
        return dictionaryFor(preferred, lang);
    }

    // The text of at most two records of the word, joined by "<hr>".
    static std::optional<QString> lookup(const QString &word, const QString &preferred, const QString &lang);
    // The whole text definition of the word, a line break before each marker.
    static std::optional<QString> definitionParts(const QString &word, const QString &preferred,
                                                  const QString &lang);
    static QString breakAtMarkers(const QString &text);

    // A record's headword close enough to the searched word: equal, one
    // inside the other, or the same first three letters (case and accents
    // aside).
    static bool headwordMatches(const QString &headword, const QString &word);
    // The same headword, case, accents and homograph numbers aside.
    static bool sameHeadword(const QString &a, const QString &b);
    static const QSet<QString> &frenchFunctionWords();

    // The forms a word is searched under: as written, lower case, and the
    // part after an elided article ("l'arbre" -> "arbre").
    static QStringList variants(const QString &word);
    static std::optional<QString> textDefinition(const QString &form, const QString &name, const QString &lang);
    static bool mentionsOtherLanguage(const QString &name);
    // Case- and diacritic-insensitive form of a text, without locale.
    static QString fold(const QString &text);
    // Name keywords of a language, in order of preference.
    static QStringList keywords(const QString &lang);
};
