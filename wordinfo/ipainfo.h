#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// What the clickable IPA line knows of IPA: descriptions of the symbols in
// French, English and Chinese with example words, notes on modifiers, the
// tone letters, and the cutting of a transcription into segments. Texts are
// chosen by the interface base language, not through the interface tables.
// Every table is built once on first use (safe from any thread) and never
// changes.
struct IPASymbol
{
    QString fr;
    QString en;
    QList<std::pair<QString, QString>> examples; // (language code, word)

    // The description in the interface base language ("zh" in Chinese,
    // traditional characters for a traditional interface).
    QString localizedText() const;
};

namespace IPAInfo {

struct Segment
{
    int id = 0;
    QString text;                // as it stands in the transcription
    std::optional<QString> base; // the sound; none for tone runs and plain characters
    QStringList mods;            // modifier characters after the base
    bool isTone = false;

    bool clickable() const { return base.has_value() || isTone; }
    // What the card looks up: the base, else the text (a tone run).
    QString key() const { return base.value_or(text); }
    bool operator==(const Segment &) const = default;
};

struct Note
{
    QString fr;
    QString en;
};

// Symbol -> description, 71 entries; `symbolOrder` lists them in table order.
const QHash<QString, IPASymbol> &symbols();
const QStringList &symbolOrder();
const QHash<QString, QString> &zhSymbols();
// Modifier character (one code point, as a string) -> note; seven entries.
const QHash<QString, Note> &modifierNotes();
const QHash<QString, QString> &zhModifierNotes();
// Tone letter -> pitch level 1 to 5.
const QHash<QChar, int> &toneLetters();
// Symbol -> base name of its recording ("ipa_00" …), 62 entries.
const QHash<QString, QString> &soundFiles();
// The six two-letter affricates.
const QStringList &affricates();

// Cuts an IPA string into segments, one pass over its characters. A letter
// with combining marks that is not itself a symbol is read as its letter and
// the marks as modifiers; tie bars are dropped and the Latin g is read as ɡ,
// so transcriptions from other sources find their cards.
QList<Segment> segments(const QString &ipa);

// The description of a run of tone letters ("˨˩˦" → "… 214 — …").
QString toneText(const QString &run);
QString modifierNoteText(const QString &modifier, const QString &fr, const QString &en);

} // namespace IPAInfo
