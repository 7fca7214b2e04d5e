#include "wordcontent.h"

#include "defformat.h"
#include "dicthtml.h"
#include "poslabel.h"

WordContent WordContent::of(const HoverResult &result, double scale)
{
    WordContent c;
    if (result.isChinese())
        return c;
    if (result.html) {
        std::unique_ptr<QTextDocument> doc = DictHTML::render(*result.html, scale);
        if (doc && !doc->isEmpty()) {
            // The entry as it reads, its list numbers written: the rendered
            // text has lost them, and with them every sense but one.
            c.parsed = DefFormat::parse(DictHTML::numberedText(*result.html), result.text);
            // The header's part of speech in the interface language, as
            // the rendered entry shows it.
            if (const std::optional<QString> label = PosLabel::localized(c.parsed->header))
                c.parsed->header = *label;
            c.rich = std::move(doc);
        }
    }
    if (!c.parsed)
        c.parsed = result.def;
    if (!c.parsed)
        return c;
    c.essentials = DefFormat::essentials(*c.parsed);
    // Blanks and bars around it go; a long one is cut.
    QString header = c.parsed->header;
    qsizetype from = 0, to = header.size();
    const auto trimmable = [](QChar ch) { return ch.isSpace() || ch == u'|'; };
    while (from < to && trimmable(header.at(from)))
        ++from;
    while (to > from && trimmable(header.at(to - 1)))
        --to;
    c.header = header.mid(from, to - from).left(kHeaderLength);
    return c;
}
