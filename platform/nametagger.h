#pragma once

#include <QList>
#include <QString>

// Finds the names of people, places and organisations in a text, a name of
// several words coming as one span. May be called from several threads.
class NameTagger
{
public:
    enum class Kind { Person, Place, Organization };
    struct Name
    {
        qsizetype start = 0;  // UTF-16 offset in the text
        qsizetype length = 0; // UTF-16 units
        Kind kind = Kind::Person;
        bool operator==(const Name &) const = default;
    };

    virtual ~NameTagger() = default;
    // The names found, in text order; empty when there are none or the text's
    // language is not handled.
    virtual QList<Name> names(const QString &text) const = 0;
};
