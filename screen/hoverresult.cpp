/*
 * Builds the results of a hover read and derives from them a comparison key, a copy with another
 * sentence, and the word's place in its sentence. Both factories start `written` equal to `text`
 * and leave `at` unknown, for the reader to set afterwards.
 */
#include "hoverresult.h"

HoverResult HoverResult::chinese(QString text, EntryList entries, QString context)
{
    HoverResult r;
    r.kind = Kind::Chinese;
    r.text = std::move(text);
    // Copied from the field, as the parameter has just been moved from.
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
    // Chinese results leave `lang` empty, hence the fixed prefix. The sentence plays no part, so
    // one word met in two sentences has one key.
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

WordInSentence HoverResult::placed() const
{
    return WordInSentence::placed(written.isEmpty() ? text : written, context, at);
}
