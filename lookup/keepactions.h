#pragma once

#include "lookupports.h"

#include <QString>

class Lookup;
class TranslationModel;

// The bubble's keep actions on the kept-word store, with their toasts.
class KeepActions
{
public:
    explicit KeepActions(Lookup &lookup) : m_lookup(lookup) {}

    // The star: keeps the word when the bubble shows it as not kept, stops
    // keeping it when the bubble shows it as kept. The store is asked again
    // first, so a bubble that is out of date never removes a word it did not
    // know was kept.
    // Keeps the word with what the bubble shows (its translations, and the
    // entry's reading and forms), or stops keeping it.
    void toggle(TranslationModel &model, const QString &word, const QString &lang, const QString &definition,
                const QString &context, const KeptReading &reading = {});
    // `reading`: a Chinese word's reading shown (tone marks), whose record the star counts.
    void bump(TranslationModel &model, const QString &word, const QString &lang, const QString &reading = {});
    void unbump(TranslationModel &model, const QString &word, const QString &lang, const QString &reading = {});
    // Removes one star from what the bubble on screen shows (a sentence or a
    // word); says so when it is not kept.
    void unkeepShown();
    // Keeps a sentence structure met with the word, in the word's sentence.
    bool saveStructure(const QString &structure, const QString &word, const QString &lang, const QString &context);

private:
    Lookup &m_lookup;
};
