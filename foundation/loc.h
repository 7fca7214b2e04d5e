#pragma once

#include <QHash>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// The interface language and the translation of interface texts. Every text
// the interface shows is written in French, and the French text is the key of
// its translation. Nothing is cached but the tables: each call reads the
// interface language again, so a change shows in the next text built.
// All functions may be called from any thread.
class Loc
{
public:
    // "fr", "en", "zh", "th", "ru" or "pl" (or an unknown stored code as is).
    static QString lang();
    static bool isTraditional();
    // "zh" becomes "zh-Hans" or "zh-Hant"; other codes are returned as they are.
    static QString contentLang(const QString &code);
    // Thai, Russian and Polish interfaces read French/English/Chinese-only
    // contents in English.
    static QString baseLang();
    static const QStringList &extraLangs();
    static QString localeId();
    // The French name of the interface language, for AI prompts.
    static QString languageName();
    // The language in which definitions of a learned language are shown;
    // std::nullopt when they stay in the dictionary's own language.
    static std::optional<QString> definitionLang(const QString &code);

    static QString t(const QString &french);
    // t() of a French text that means something else in `context` (a
    // context of the tables, "EditMenu"); a text the context does not hold
    // is translated as t() does.
    static QString t(const QString &french, const QString &context);

    // The tables t() may read, each built on first use.
    struct Tables
    {
        const QHash<QString, QString> &(*en)();
        const QHash<QString, QString> &(*zhHans)();
        const QHash<QString, QString> &(*zhHant)();
        const QHash<QString, QString> &(*th)();
        const QHash<QString, QString> &(*ru)();
        const QHash<QString, QString> &(*pl)();
    };
    // t() for a given interface language, over the given tables.
    static QString translate(const QString &french, const QString &lang, bool traditional, const Tables &tables);

    // Fills "%@" (any value), "%d" (an integer) and "%%" in order; positional
    // forms "%1$@" and "%2$d" take the numbered argument.
    static QString format(const QString &text, const QVariantList &args);
    // t() and format() in one step.
    static QString tf(const QString &french, const QVariantList &args) { return format(t(french), args); }

    static QString appVersion();
    static QString versionLine();
    // `day` with the fields of an ICU skeleton ("EEEdMMM": short weekday,
    // day, short month; "dMMMy"; "dMMM") in the order and with the words the
    // interface language writes them: "lun. 14 déc.", "Mon, Dec 14",
    // "12月14日周一". Gregorian, ASCII digits.
    static QString date(const QDate &day, const char *skeleton);
};
