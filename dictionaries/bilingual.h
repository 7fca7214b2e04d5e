#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class WikiDict;

// English part-of-speech names of the word lists -> their French names.
const QHash<QString, QString> &posFrench();

// Chinese equivalents of an English or French word for a reader who reads
// definitions in Chinese, from the English-Chinese list (CC-CEDICT turned
// round, "CC-CEDICT"), the French-Chinese dictionary ("CFDICT") and the
// French-Chinese list ("Wiktionnaire"). No state of its own; any thread.
class Bilingual
{
public:
    struct Result
    {
        QStringList lines;
        QString label; // source label; empty when nothing was found
        bool operator==(const Result &) const = default;
    };

    static WikiDict &enZh();
    static WikiDict &frZh();

    // language: the word's language ("en", "fr"); dictionaryForm: its base
    // form when known; target: the definition language (only "zh…" gives
    // results).
    static Result lookup(const QString &word, const QString &language, const std::optional<QString> &dictionaryForm,
                         const QString &target);
    // At most two Chinese equivalents of a French word joined by " / ".
    static std::optional<QString> frenchToChinese(const QString &word);
};
