#pragma once

#include "plugpoints.h"

#include <QString>
#include <functional>
#include <optional>

// Where the dictionary form of a word comes from: the French and English
// conjugators and the language tagger's lemma. The program installs them at
// start-up; a source left empty gives nothing.
struct BaseFormSources
{
    std::function<std::optional<QString>(const QString &word, const QString &sentence)> frenchInfinitive;
    std::function<std::optional<QString>(const QString &word, const QString &sentence)> englishInfinitive;
    std::function<std::optional<QString>(const QString &word, const QString &sentence, const QString &lang)> lemma;

    static void install(BaseFormSources sources);
    static BaseFormSources installed();
};

#define ORLYN_BASE_FORM_SOURCES(X) X(frenchInfinitive) X(englishInfinitive) X(lemma)
ORLYN_PLUG_POINTS(BaseFormSources, ORLYN_BASE_FORM_SOURCES)

// The dictionary form of a word in its sentence, or the word itself.
QString baseForm(const QString &word, const QString &lang, const QString &sentence);
