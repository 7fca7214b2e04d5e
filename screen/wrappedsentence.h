#pragma once

#include <QString>
#include <functional>
#include <optional>

// A sentence that a read cut at a line wrap. Browser pages are read one
// visual line at a time and a pixel read reads one line band: a sentence
// that reaches the end of the text read without ending goes on in the next
// visual line of the same paragraph. Pure text rules; the readers supply
// the lines.
class WrappedSentence
{
public:
    // Whether the sentence at the UTF-16 `index` of `text` reaches the end
    // of the text (blanks aside) without a sentence end.
    static bool runsOn(const QString &text, qsizetype index);

    // `text` followed by the next visual line: as a line wrap joins them,
    // with no blank beside CJK text and one blank between other words.
    static QString joined(const QString &text, const QString &next);

    // The next visual line of the same paragraph, asked once per line taken;
    // none at a paragraph's end (a blank gap, another element, a failure).
    using NextLine = std::function<std::optional<QString>()>;

    // `text` with the following lines its sentence at `index` runs into,
    // taken while that sentence runs on and at most `maxLines` of them.
    // `index` keeps its meaning in the answer.
    static QString continued(const QString &text, qsizetype index, const NextLine &nextLine,
                             int maxLines = kMaxLines);
    // A few lines: a sentence runs over more rarely, and each line costs a
    // request or a recognition.
    static constexpr int kMaxLines = 3;
};
