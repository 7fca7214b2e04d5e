#include "hoverresult.h"

#include <algorithm>

HoverResult HoverResult::chinese(QString text, EntryList entries, QString context)
{
    HoverResult r;
    r.kind = Kind::Chinese;
    r.text = std::move(text);
    r.written = r.text;
    r.entries = std::move(entries);
    r.context = std::move(context);
    return r;
}

HoverResult HoverResult::word(QString text, QString lang, std::optional<ParsedDef> def, std::optional<QString> html,
                              std::optional<Conjugation> conj, QString context)
{
    HoverResult r;
    r.kind = Kind::Word;
    r.text = std::move(text);
    r.written = r.text;
    r.lang = std::move(lang);
    r.def = std::move(def);
    r.html = std::move(html);
    r.conj = std::move(conj);
    r.context = std::move(context);
    return r;
}

QString HoverResult::key() const
{
    return (isChinese() ? QStringLiteral("zh") : lang) + u':' + text;
}

HoverResult HoverResult::withContext(const QString &context) const
{
    const QString trimmed = context.trimmed();
    if (trimmed.isEmpty())
        return *this;
    HoverResult r = *this;
    r.context = trimmed;
    // The word keeps its place where the new sentence holds the old one up
    // to the word (the same sentence going on on the next line).
    if (at >= 0) {
        const qsizetype shift = trimmed.indexOf(context.left(at + written.size()));
        r.at = shift >= 0 ? shift + at : -1;
    }
    return r;
}

QString HoverResult::judgedContext() const
{
    return judgedText(context, at, (written.isEmpty() ? text : written).size());
}

QString HoverResult::judgedText(const QString &text, qsizetype at, qsizetype size)
{
    if (at <= 0 || size <= 0 || at + size > text.size())
        return text;
    const QString word = text.mid(at, size);
    // Any case and inside another word too: the judges' searches differ.
    const qsizetype earlier = text.lastIndexOf(word, at - 1, Qt::CaseInsensitive);
    if (earlier < 0)
        return text;
    qsizetype from = std::min(earlier + size, at);
    // From a word's beginning, never from the middle of one, in the
    // scripts that space their words.
    const auto inSpacedWord = [](QChar c) {
        const QChar::Script script = c.script();
        return (c.isLetterOrNumber() || c.isMark()) && script != QChar::Script_Han && script != QChar::Script_Hiragana
               && script != QChar::Script_Katakana && script != QChar::Script_Thai;
    };
    while (from < at && inSpacedWord(text.at(from)))
        ++from;
    while (from < at && text.at(from).isSpace())
        ++from;
    return text.mid(from);
}
