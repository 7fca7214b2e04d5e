#include "dicthtml.h"

#include "bubblecolors.h"
#include "fontsize.h"
#include "graphemes.h"
#include "htmlnesting.h"
#include "poslabel.h"
#include "safetextdocument.h"
#include "trim.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <algorithm>
#include <limits>

namespace DictHTML {

namespace {

struct Run
{
    int start;
    int length;
    QTextCharFormat format;
    QString text;
};

// The runs of equal character format, in text order.
QList<Run> runs(const QTextDocument &doc)
{
    QList<Run> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.isValid())
                out.append({f.position(), f.length(), f.charFormat(), f.text()});
        }
    }
    return out;
}

bool isBold(const QTextCharFormat &f)
{
    return f.fontWeight() >= QFont::Bold;
}

bool isItalic(const QTextCharFormat &f)
{
    return f.fontItalic();
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

QString trimBlanks(const QString &s)
{
    return Trim::chars(s, u" \t");
}

bool allNumbers(const QString &s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isNumber(); });
}

bool isSenseNumber(const QString &runText)
{
    const QString t = trimBlanks(runText);
    if (t.isEmpty() || Graphemes::count(t) > 4)
        return false;
    if (allNumbers(t))
        return true;
    static const QString roman = QStringLiteral("IVXL.");
    return t[0] != u'.' && std::all_of(t.begin(), t.end(), [](QChar c) { return roman.contains(c); });
}

bool isListMark(QChar c)
{
    switch (c.unicode()) {
    case 0x25A0: case 0x25AA: case 0x25B6: case 0x25B8: case 0x25C6:
    case 0x25C7: case 0x25CB: case 0x2022: case 0x2023: case 0x2756:
        return true;
    default:
        return false;
    }
}

void setFormat(QTextDocument &doc, int start, int length, const QTextCharFormat &f)
{
    QTextCursor c(&doc);
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    c.setCharFormat(f);
}

void mergeFormat(QTextDocument &doc, int start, int length, const QTextCharFormat &f)
{
    QTextCursor c(&doc);
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    c.mergeCharFormat(f);
}

// The character format of the character at `pos`.
QTextCharFormat formatAt(const QTextDocument &doc, int pos)
{
    QTextCursor c(const_cast<QTextDocument *>(&doc));
    c.setPosition(pos + 1);
    return c.charFormat();
}

// The entry cut to the length read, its nesting bounded.
QString cutAtTagBoundary(const QString &html)
{
    if (html.size() <= kMaxHtmlLength)
        return HtmlNesting::bounded(html);
    const qsizetype lastTag = html.lastIndexOf(u'<', kMaxHtmlLength - 1);
    return HtmlNesting::bounded(html.left(lastTag > 0 ? lastTag : kMaxHtmlLength));
}

// Backgrounds of boxes (div, table, cell) go the way of the text's.
void clearFrameBackgrounds(QTextFrame *frame)
{
    QTextFrameFormat f = frame->frameFormat();
    if (f.hasProperty(QTextFormat::BackgroundBrush)) {
        f.clearBackground();
        frame->setFrameFormat(f);
    }
    for (QTextFrame *child : frame->childFrames())
        clearFrameBackgrounds(child);
}

const QRegularExpression &posPattern()
{
    static const QRegularExpression re = [] {
        QStringList names = posNames();
        std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
            return Graphemes::count(a) > Graphemes::count(b);
        });
        QStringList escaped;
        for (const QString &n : names)
            escaped.append(QRegularExpression::escape(n));
        const QString pattern = QStringLiteral("(?i)(^|\\n|\\d\\s*|•\\s*|▸\\s*|\\|\\s*)(") + escaped.join(u'|')
                                + QStringLiteral(")(?=[\\s,.;:)]|$)");
        return QRegularExpression(pattern, QRegularExpression::MultilineOption
                                               | QRegularExpression::UseUnicodePropertiesOption);
    }();
    return re;
}

// The number of line breaks `text` ends with.
qsizetype trailingBreaks(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n) == u'\n')
        ++n;
    return n;
}

// Deletes the document's trailing line breaks. A break that is a table
// cell's or frame's edge cannot be deleted (an entry may end inside a cell):
// the first such one ends the work. The text is read once: each deletion's
// effect is told by the document's length, and read again only when a
// deletion took more than its one character.
void dropTrailingBreaks(QTextDocument &doc)
{
    QString text = plainText(doc);
    qsizetype length = text.size();
    qsizetype trailing = trailingBreaks(text);
    int count = doc.characterCount();
    while (trailing > 0) {
        QTextCursor c(&doc);
        c.setPosition(int(length));
        c.deletePreviousChar();
        const int after = doc.characterCount();
        if (after >= count)
            return;
        if (after == count - 1) {
            --length;
            --trailing;
        } else {
            text = plainText(doc);
            length = text.size();
            trailing = trailingBreaks(text);
        }
        count = after;
    }
}

// Leaves at most two line breaks in a row (one empty line), deleting the
// first breaks of a longer run; a break that cannot be deleted (a cell's or
// frame's edge) stays and the run goes on after it. One pass over the text
// read once: positions in it are the document's less the characters deleted
// before them, and the text is read again only when a deletion took more
// than its one character.
void dropExtraEmptyLines(QTextDocument &doc)
{
    static const QString three = QStringLiteral("\n\n\n");
    QString text = plainText(doc);
    int deleted = 0; // characters deleted before the position looked at
    int count = doc.characterCount();
    for (qsizetype at = text.indexOf(three); at >= 0;) {
        qsizetype runEnd = at;
        while (runEnd < text.size() && text.at(runEnd) == u'\n')
            ++runEnd;
        qsizetype p = at; // the run's first break not yet dealt with
        bool reread = false;
        while (runEnd - p >= 3) {
            // Deleted as the character before the next position: deleting
            // it forward would lay out its whole paragraph again to find
            // where the character ends, and a paragraph may hold every line
            // of the entry. The two refuse the same characters (a cell's or
            // a frame's edge), and a line break is one character either way.
            QTextCursor c(&doc);
            c.setPosition(int(p) - deleted + 1);
            c.deletePreviousChar();
            const int after = doc.characterCount();
            if (after == count - 1) {
                ++deleted;
            } else if (after != count) {
                // More than the break went, or something came: the text is
                // read again and the search goes on from this place (after
                // the break, when it stayed).
                const qsizetype from = p - deleted + (after < count ? 0 : 1);
                count = after;
                text = plainText(doc);
                deleted = 0;
                at = text.indexOf(three, from);
                reread = true;
                break;
            }
            count = after;
            ++p;
        }
        if (!reread)
            at = text.indexOf(three, runEnd);
    }
}

} // namespace

const QStringList &posNames()
{
    static const QStringList names = {
        "noun", "verb", "adjective", "adverb", "pronoun", "preposition", "conjunction", "interjection",
        "exclamation", "determiner", "phrasal verb", "abbreviation", "prefix", "suffix", "plural noun",
        "mass noun", "modal verb", "auxiliary verb", "transitive verb", "intransitive verb", "article",
        "numeral", "idiom", "phrase", "nom masculin", "nom féminin", "nom", "verbe transitif",
        "verbe intransitif", "verbe pronominal", "verbe", "adjectif", "adverbe", "pronom", "préposition",
        "conjonction", "interjection", "déterminant", "locution", "article", "n.m.", "n.f.", "v.tr.",
        "v.intr.", "v.pr.", "adj.", "adv.", "prép.", "conj.", "interj."};
    return names;
}

QString plainText(const QTextDocument &doc)
{
    QString t = doc.toRawText();
    for (QChar &c : t) {
        const char16_t u = c.unicode();
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1)
            c = u'\n';
    }
    return t;
}

QString numberedText(const QString &html)
{
    SafeTextDocument doc;
    doc.setHtml(cutAtTagBoundary(html));
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString line = b.text();
        // A line inside a paragraph (an example, a list of synonyms) belongs
        // to it, set apart as the flat text of a system dictionary sets it.
        line.replace(QChar::LineSeparator, QStringLiteral(" • "));
        if (const QTextList *list = b.textList())
            line = list->itemText(b) + u' ' + line;
        lines << line;
    }
    return lines.join(u'\n');
}

QSet<QString> letterWords(const QString &text)
{
    QSet<QString> words;
    QString current;
    for (QChar c : text) {
        if (c.isLetter()) {
            current += c;
        } else if (!current.isEmpty()) {
            words.insert(current.toLower());
            current.clear();
        }
    }
    if (!current.isEmpty())
        words.insert(current.toLower());
    return words;
}

std::unique_ptr<QTextDocument> render(const QString &html, double scale)
{
    auto doc = std::make_unique<SafeTextDocument>();
    doc->setHtml(QStringLiteral("<html><head><meta charset='utf-8'><style>body{font-family:sans-serif;"
                                "font-size:13px;}</style></head><body>")
                 + cutAtTagBoundary(html) + QStringLiteral("</body></html>"));

    const BubbleColors colors = BubbleColors::current();
    const double defaultSize = 13;

    // Fonts at the bubble's scale, the label colour, no backgrounds; the
    // sense numbers are found on the same runs.
    QList<int> breaks;
    for (const Run &r : runs(*doc)) {
        QTextCharFormat f = r.format;
        double size = f.fontPointSize();
        if (size <= 0)
            size = f.hasProperty(QTextFormat::FontPixelSize) ? f.intProperty(QTextFormat::FontPixelSize)
                                                             : defaultSize;
        f.clearProperty(QTextFormat::FontPixelSize);
        f.setFontPointSize(FontSize::points(size * scale * 1.08));
        f.setForeground(colors.label);
        f.clearBackground();
        setFormat(*doc, r.start, r.length, f);
        if (isBold(r.format) && isSenseNumber(r.text))
            breaks.append(r.start);
    }

    const QString text = plainText(*doc);
    for (int i = 0; i < text.size(); ++i) {
        if (isListMark(text[i]))
            breaks.append(i);
    }
    std::sort(breaks.begin(), breaks.end(), std::greater<int>());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    for (int p : breaks) {
        if (p == 0 || isLineBreak(doc->characterAt(p - 1)))
            continue;
        QTextCursor c(doc.get());
        c.setPosition(p);
        c.insertBlock(c.blockFormat(), formatAt(*doc, p));
    }

    partsOfSpeech(scale, *doc);

    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat bf = b.blockFormat();
        bf.setLineHeight(5 * scale, QTextBlockFormat::LineDistanceHeight);
        bf.setBottomMargin(12 * scale);
        bf.setTopMargin(0);
        bf.clearBackground();
        QTextCursor c(b);
        c.setBlockFormat(bf);
    }
    clearFrameBackgrounds(doc->rootFrame());

    // No trailing line breaks and at most one empty line anywhere, in one
    // edit: the document tells of its changes once, at the end.
    QTextCursor edit(doc.get());
    edit.beginEditBlock();
    dropTrailingBreaks(*doc);
    dropExtraEmptyLines(*doc);
    edit.endEditBlock();
    return doc;
}

void partsOfSpeech(double scale, QTextDocument &doc)
{
    const BubbleColors colors = BubbleColors::current();
    for (const Run &r : runs(doc)) {
        const QString t = trimBlanks(r.text);
        QTextCharFormat f;
        if (isBold(r.format) && !t.isEmpty() && Graphemes::count(t) <= 3 && allNumbers(t))
            f.setForeground(colors.blue);
        else if (isItalic(r.format))
            f.setForeground(colors.secondaryLabel);
        else
            continue;
        mergeFormat(doc, r.start, r.length, f);
    }

    const QRegularExpression &re = posPattern();
    if (!re.isValid())
        return;
    QTextCharFormat label;
    label.setForeground(colors.orange);
    label.setFontWeight(QFont::Bold);

    struct Range
    {
        int start;
        int length;
    };
    QList<Range> ranges;
    const QString text = plainText(doc);
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int start = int(m.capturedStart(2));
        const int length = int(m.capturedLength(2));
        if (!formatAt(doc, start).hasProperty(QTextFormat::FontPointSize)) {
            QTextCharFormat sized = label;
            sized.setFontPointSize(FontSize::points(13 * scale));
            mergeFormat(doc, start, length, sized);
        } else {
            mergeFormat(doc, start, length, label);
        }
        ranges.append({start, length});
    }

    const QSet<QString> names(posNames().begin(), posNames().end());
    for (const Run &r : runs(doc)) {
        if (!isItalic(r.format))
            continue;
        const QString name =
            Trim::by(r.text, [](QChar c) { return c.isSpace() || c.isPunct() || isLineBreak(c); }).toLower();
        if (!names.contains(name))
            continue;
        mergeFormat(doc, r.start, r.length, label);
        const qsizetype found = r.text.indexOf(name, 0, Qt::CaseInsensitive);
        if (found >= 0)
            ranges.append({r.start + int(found), int(name.size())});
    }

    std::stable_sort(ranges.begin(), ranges.end(), [](const Range &a, const Range &b) { return a.start > b.start; });
    QSet<int> handled;
    int limit = std::numeric_limits<int>::max();
    // The text's length, followed through the document's as labels are
    // replaced rather than read again for each.
    qsizetype length = plainText(doc).size();
    for (const Range &r : ranges) {
        if (handled.contains(r.start))
            continue;
        handled.insert(r.start);
        const int end = r.start + r.length;
        if (end > limit || end > length)
            continue;
        QTextCursor c(&doc);
        c.setPosition(r.start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        if (const std::optional<QString> localized = PosLabel::localized(c.selectedText())) {
            const QTextCharFormat first = formatAt(doc, r.start);
            const int before = doc.characterCount();
            c.insertText(*localized, first);
            length += doc.characterCount() - before;
        }
        limit = r.start;
    }
}

QStringList exampleCandidates(const QTextDocument &doc)
{
    QStringList out;
    static const QString dropped = QStringLiteral(":;|•");
    for (const Run &r : runs(doc)) {
        if (!isItalic(r.format))
            continue;
        const QString t = Trim::by(r.text, [](QChar c) { return c.isSpace() || isLineBreak(c) || dropped.contains(c); });
        if (Graphemes::count(t) < 12 || !t.contains(u' '))
            continue;
        for (const QString &piece : t.split(QStringLiteral(" | "))) {
            const QString part = trimBlanks(piece);
            if (Graphemes::count(part) >= 12 && !out.contains(part))
                out.append(part);
        }
    }
    return out;
}

QStringList examplesAmong(const QStringList &candidates, const QStringList &words)
{
    QSet<QString> wanted;
    for (const QString &w : words)
        wanted.insert(w.toLower());
    QStringList out;
    if (wanted.isEmpty())
        return out;
    for (const QString &part : candidates)
        if (letterWords(part).intersects(wanted))
            out.append(part);
    return out;
}

QStringList examples(const QTextDocument &doc, const QStringList &words)
{
    return examplesAmong(exampleCandidates(doc), words);
}

bool shorten(QTextDocument &doc, int limit)
{
    const QString text = plainText(doc);
    if (text.size() <= qsizetype(limit) + 200)
        return false;
    qsizetype cut = limit;
    const qsizetype lineBreak = text.indexOf(u'\n', limit);
    if (lineBreak >= 0 && lineBreak <= qsizetype(limit) + 500)
        cut = lineBreak;
    // Never between the two halves of a character.
    cut = Graphemes::floor(text, cut);
    QTextCursor c(&doc);
    c.setPosition(int(cut));
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    QTextCharFormat ellipsis;
    ellipsis.setForeground(BubbleColors::current().secondaryLabel);
    c.insertText(QStringLiteral(" …"), ellipsis);
    return true;
}

}
