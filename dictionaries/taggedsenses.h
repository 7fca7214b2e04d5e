#pragma once

#include "partofspeech.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One sense of a definition with its part of speech, when known.
struct TaggedSense
{
    std::optional<PartOfSpeech> pos;
    QString text;

    bool operator==(const TaggedSense &) const = default;
};

// The senses a kept word's definition is made of, with their part of speech
// as data, and shown with the labels of the interface language of the
// moment. The text stored beside them holds the senses alone, joined by
// " / ", so that a program that does not know them shows the senses
// without a label. Pure functions, any thread.
namespace TaggedSenses {

// The senses a bubble shows ("nom — street", "[verbe] cover with bread",
// "street"), their labels read in any interface language; a sense without
// a label has the part of speech of the one before it, the first the one
// `header` ends with ("street noun").
QList<TaggedSense> fromLines(const QStringList &lines, const QString &header = {});
// What the definition stores: the senses' texts joined by " / ".
QString text(const QList<TaggedSense> &senses);
// The senses labelled in the interface language: "nom — street / road ·
// verbe — pave".
QString labelled(const QList<TaggedSense> &senses);
// A text kept before senses were kept as data ("существительное — couch"):
// each " / " piece that starts with a part-of-speech label and " — " gets the
// label of the interface language; anything else stays as written.
QString relabelled(const QString &text);

} // namespace TaggedSenses
