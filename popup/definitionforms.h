#pragma once

#include "translationmodel.h"

#include <QList>
#include <QString>
#include <QStringList>

// Which form the word bubble's main content takes, and what its rows say.
// The dictionaries give up to three kinds of content; the model's two
// switches choose among them.
namespace DefinitionForms {

enum class Form {
    Direct,  // numbered direct translations
    Short,   // the essential senses, translated when all have arrived
    Rich,    // the dictionary's full rendered text
    Senses,  // every parsed sense
    Nothing, // the "no definition" message
};

// What the dictionaries returned for the word.
struct Content
{
    QStringList essentials;
    bool hasRich = false;
    bool hasDef = false;
    bool hasDictionaryDefinition() const { return !essentials.isEmpty() || hasRich || hasDef; }
};

struct Row
{
    int number = 0; // shown as "1."
    QString text;
    bool operator==(const Row &) const = default;
};

Form choose(const Content &content, const TranslationModel &model);

// The direct translations, numbered from 1.
QList<Row> directRows(const TranslationModel &model);
// The essentials with the sense the sentence points to first, translated
// only when every one of them has its translation.
QList<Row> shortRows(const TranslationModel &model, const QStringList &essentials);
// Every parsed sense, numbered from 1.
QList<Row> numbered(const QStringList &texts);

// The direct list offers the dictionary's own senses only when there are some.
bool showsOriginalLink(const Content &content);
// "Version courte" leads somewhere only when there are essentials to show;
// without them the link would do nothing, so it is left out.
bool showsShortVersionLink(const Content &content);

// The language chip's text (French key, before localisation).
QString languageLabelKey(const QString &lang);

}
