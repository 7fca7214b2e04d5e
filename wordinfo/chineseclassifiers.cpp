/*
 * Reads classifiers out of dictionary glosses and matches them against the text before a noun.
 * countedThings and nounClassifiers look at the first note in the joined glosses and shape it for
 * display. classifierOfTheSentence instead gathers candidates from every note through
 * classifiersOfNote, walks back from the noun, and accepts a candidate only when characterBefore
 * finds a character that countsAfter admits. No state is kept between calls.
 */
#include "chineseclassifiers.h"

#include "cedict.h"
#include "closedwordclasses.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// At most `limit` characters, cut where a gloss ends ("books, periodicals,
// files" rather than "books, periodicals, files et").
QString cutAtGloss(const QString &input, qsizetype limit)
{
    QString text = input.trimmed();
    for (const char16_t *etc : {u" etc.", u" etc"})
        if (text.endsWith(QStringView(etc)))
            text = text.chopped(QStringView(etc).size()).trimmed();
    if (text.size() <= limit)
        return text;
    // The text is longer than the limit here, so index `limit` exists, and a separator there still
    // leaves `limit` characters. Without one the cut falls at a space: at 28, "long thin things
    // such as rivers and roads" becomes "long thin things such as". A text with neither is cut
    // mid-word.
    for (qsizetype i = limit; i > 0; --i)
        if (text.at(i) == u',' || text.at(i) == u';')
            return text.left(i).trimmed();
    const qsizetype space = text.left(limit + 1).lastIndexOf(u' ');
    return space > 0 ? text.left(space).trimmed() : text.left(limit);
}

// The classifiers of the "CL:" note that starts at `from` in `joined`, in
// its order, each in the forms it is written in ("條|条[tiao2]": 條 and 条,
// the simplified last); none for a note that names none. The note ends
// where its gloss does.
QList<QStringList> classifiersOfNote(const QString &joined, qsizetype from)
{
    static const QRegularExpression reading(QStringLiteral("\\[[^\\]]*\\]"));
    static const QRegularExpression noteEnd(QStringLiteral("[;/)]"));
    // Skips the three characters of "CL:". With the readings removed, "CL:條|条[tiao2],個|个[ge4]"
    // gives two classifiers of two forms each.
    QString note = joined.mid(from + 3);
    note.remove(reading);
    const qsizetype end = note.indexOf(noteEnd);
    if (end >= 0)
        note.truncate(end);
    QList<QStringList> classifiers;
    for (const QString &piece : note.split(u',', Qt::SkipEmptyParts)) {
        QStringList forms;
        for (const QString &form : piece.split(u'|', Qt::SkipEmptyParts)) {
            const QString written = form.trimmed();
            const QList<uint> scalars = written.toUcs4();
            // The emptiness test is needed because all_of holds for an empty list.
            if (!written.isEmpty()
                && std::all_of(scalars.cbegin(), scalars.cend(), [](uint c) { return CEDict::isHan(char32_t(c)); }))
                forms << written;
        }
        if (!forms.isEmpty())
            classifiers << forms;
    }
    return classifiers;
}

} // namespace

std::optional<QString> ChineseClassifiers::countedThings(const QString &joined)
{
    const qsizetype cl = joined.indexOf(QStringLiteral("classifier for "));
    if (cl < 0)
        return std::nullopt;
    // 15 is the length of "classifier for "; the nearest of the four delimiters then ends the
    // text, which may leave it empty rather than none.
    QString rest = joined.mid(cl + 15);
    qsizetype cut = rest.size();
    for (QChar c : {u';', u'(', u')', u'/'}) {
        const qsizetype i = rest.indexOf(c);
        if (i >= 0 && i < cut)
            cut = i;
    }
    rest = rest.left(cut).trimmed();
    return cutAtGloss(rest, 28);
}

std::optional<QString> ChineseClassifiers::nounClassifiers(const QString &joined)
{
    const qsizetype counted = joined.indexOf(QStringLiteral("CL:"));
    if (counted < 0)
        return std::nullopt;
    const QString after = joined.mid(counted + 3);
    qsizetype end = 0;
    // Takes the leading run of Han characters, commas and bars, stepping two units over a
    // surrogate pair. A bracket ends the run, so a reading left in the glosses hides the
    // classifiers after it: "個|个[ge4],位[wei4]" gives only "cl. 个".
    while (end < after.size()) {
        const QChar c = after.at(end);
        if (c == u',' || c == u'|') {
            ++end;
            continue;
        }
        const char32_t scalar = c.isHighSurrogate() && end + 1 < after.size()
                                    ? QChar::surrogateToUcs4(c, after.at(end + 1))
                                    : char32_t(c.unicode());
        if (!CEDict::isHan(scalar))
            break;
        end += scalar > 0xFFFF ? 2 : 1;
    }
    QStringList classifiers;
    for (const QString &piece : after.left(end).split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(u'|', Qt::SkipEmptyParts);
        classifiers << (parts.isEmpty() ? piece : parts.last());
    }
    // The empty text tells callers that a note exists but names nothing usable; nullopt means
    // there is no note.
    if (classifiers.isEmpty() || classifiers.first().isEmpty())
        return QString();
    return QStringLiteral("cl. ") + classifiers.mid(0, 2).join(QStringLiteral(" / "));
}

std::optional<char32_t> ChineseClassifiers::characterBefore(const WordInSentence &word)
{
    const QString &sentence = word.sentence;
    qsizetype at = word.at;
    while (at > 0 && sentence.at(at - 1).isSpace())
        --at;
    if (at <= 0)
        return std::nullopt;
    const QChar c = sentence.at(at - 1);
    if (c.isLowSurrogate() && at >= 2 && sentence.at(at - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(sentence.at(at - 2), c);
    return char32_t(c.unicode());
}

QString ChineseClassifiers::characterText(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

bool ChineseClassifiers::isNumeral(char32_t c)
{
    return ClosedWordClasses::isChineseNumeral(characterText(c)) || QChar::isDigit(c);
}

bool ChineseClassifiers::countsAfter(char32_t c)
{
    return isNumeral(c) || ClosedWordClasses::isChineseDemonstrative(characterText(c)) || c == U'第' || c == U'多';
}

std::optional<QString> ChineseClassifiers::classifierOfTheSentence(const WordInSentence &placed, const EntryList &entries)
{
    constexpr qsizetype kDescribing = 4;
    QStringList listed;
    for (const Entry &e : entries) {
        // The separator holds the ";" that classifiersOfNote stops at, so a note cannot run on
        // into the next gloss.
        const QString joined = e.defs.join(QStringLiteral(" ; "));
        for (qsizetype at = joined.indexOf(QStringLiteral("CL:")); at >= 0;
             at = joined.indexOf(QStringLiteral("CL:"), at + 3))
            for (const QStringList &forms : classifiersOfNote(joined, at))
                listed << forms;
    }
    const QString &sentence = placed.sentence;
    // `end` is where a candidate would finish, nearest the noun first. In 一条大河 with 河 at 3,
    // nothing listed ends at 3; 大 is Han, so `end` moves to 2, where 条 matches at 1 after 一.
    for (qsizetype end = placed.at; end > 0 && placed.at - end <= kDescribing; --end) {
        for (const QString &c : std::as_const(listed)) {
            const qsizetype start = end - c.size();
            // A candidate at the sentence's start has no counting word before it, and a negative
            // start would be out of range for the slice.
            if (start < 1 || QStringView(sentence).sliced(start, c.size()) != c)
                continue;
            const WordInSentence counted{c, sentence, start};
            // A listed character that no counting word precedes does not end the search: the other
            // candidates and positions are still tried.
            if (const std::optional<char32_t> before = characterBefore(counted); before && countsAfter(*before))
                return c;
        }
        // Only Han characters describe the noun between it and its
        // classifier.
        const QChar c = sentence.at(end - 1);
        // Half a surrogate pair cannot be tested alone and is let through; a blank or punctuation
        // stops the walk.
        if (!c.isSurrogate() && !CEDict::isHan(char32_t(c.unicode())))
            break;
    }
    return std::nullopt;
}
