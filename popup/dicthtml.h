#pragma once

#include <QStringList>
#include <QTextDocument>
#include <memory>

// A dictionary entry's HTML turned into the text shown in the bubble: fonts
// at the bubble's scale, readable colours, a line before each sense number and
// list mark, part-of-speech names coloured and translated into the interface's
// language, fixed paragraph spacing. The HTML comes from outside the program:
// it is never allowed to load anything, and its size is capped.
namespace DictHTML {

// Longest HTML read, in UTF-16 code units; a longer entry is cut before it.
inline constexpr int kMaxHtmlLength = 256 * 1024;
// Default limit of `shorten`.
inline constexpr int kShortLimit = 700;

// The 50 part-of-speech names looked for, in their search order's source order.
const QStringList &posNames();

// The rendered entry (a document that refuses every resource).
std::unique_ptr<QTextDocument> render(const QString &html, double scale);
// The part-of-speech step of `render`, on a document already rendered.
void partsOfSpeech(double scale, QTextDocument &doc);
// The example sentences of the italic runs that contain one of `words`.
QStringList examples(const QTextDocument &doc, const QStringList &words);
// The same in two steps: every example sentence of the italic runs (taken
// on the document's thread), then those that contain one of `words` (any
// thread).
QStringList exampleCandidates(const QTextDocument &doc);
QStringList examplesAmong(const QStringList &candidates, const QStringList &words);
// Cuts a long text in place (at a line break soon after `limit`, else at
// `limit`) and ends it with a grey " …"; true when it was cut.
bool shorten(QTextDocument &doc, int limit = kShortLimit);

// The document's text with every line or paragraph break as "\n", one
// character per document position.
QString plainText(const QTextDocument &doc);
// The entry's text as it reads, for the definition parser: a paragraph or a
// list item a line, its inner line breaks as " • ", each numbered list item
// after its number ("2. ") as the list shows it, in the dictionary's own
// words (no label translated).
QString numberedText(const QString &html);
// The lowercased words of a text made of letters only.
QSet<QString> letterWords(const QString &text);

}
