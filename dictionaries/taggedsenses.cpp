/*
 * Converts between the lines a definition is shown as and a list of senses with their part of
 * speech. fromLines() reads lines through labelledLine(), while text() and labelled() join the
 * list again without and with labels. relabelled() works on a plain string, piece by piece, and
 * needs no list.
 */
#include "taggedsenses.h"

namespace TaggedSenses {

namespace {

const QString kDash = QStringLiteral(" — ");
const QString kSenses = QStringLiteral(" / ");
const QString kGroups = QStringLiteral(" · ");

// "label — text" or "[label] text": the part of speech and the text.
std::optional<TaggedSense> labelledLine(const QString &line)
{
    const QString s = line.trimmed();
    // The brackets must hold at least one character. With an unknown label the line goes on to the
    // dash test, and if that fails too the brackets stay in the text.
    if (s.startsWith(u'[')) {
        const qsizetype close = s.indexOf(u']');
        if (close > 1)
            if (const auto pos = PartsOfSpeech::fromLabel(s.mid(1, close - 1)))
                return TaggedSense{pos, s.mid(close + 1).trimmed()};
    }
    const qsizetype dash = s.indexOf(kDash);
    if (dash > 0)
        if (const auto pos = PartsOfSpeech::fromLabel(s.left(dash)))
            return TaggedSense{pos, s.mid(dash + kDash.size()).trimmed()};
    return std::nullopt;
}

} // namespace

QList<TaggedSense> fromLines(const QStringList &lines, const QString &header)
{
    std::optional<PartOfSpeech> current;
    const QStringList headWords = header.split(u' ', Qt::SkipEmptyParts);
    if (!headWords.isEmpty())
        current = PartsOfSpeech::fromLabel(headWords.last());
    QList<TaggedSense> out;
    for (const QString &line : lines) {
        TaggedSense sense{current, line.trimmed()};
        if (const auto l = labelledLine(line))
            sense = *l;
        // Set even when the text is empty, so a line holding only "[verbe]" is dropped but still
        // gives its part of speech to the lines after it.
        current = sense.pos;
        if (!sense.text.isEmpty())
            out << sense;
    }
    return out;
}

QString text(const QList<TaggedSense> &senses)
{
    QStringList texts;
    for (const TaggedSense &s : senses)
        texts << s.text;
    return texts.join(kSenses);
}

QString labelled(const QList<TaggedSense> &senses)
{
    QStringList groups;
    QStringList texts;
    std::optional<PartOfSpeech> pos;
    // Ends the run of senses gathered so far, using the `pos` they share; it must therefore run
    // before `pos` moves on. Only neighbours are grouped: noun, verb, noun makes three groups.
    const auto close = [&] {
        if (!texts.isEmpty())
            groups << (pos ? PartsOfSpeech::label(*pos) + kDash : QString()) + texts.join(kSenses);
        texts.clear();
    };
    for (qsizetype i = 0; i < senses.size(); ++i) {
        if (i > 0 && senses[i].pos != pos)
            close();
        pos = senses[i].pos;
        texts << senses[i].text;
    }
    // The last run has no change of part of speech after it to end it.
    close();
    return groups.join(kGroups);
}

QString relabelled(const QString &text)
{
    QStringList pieces = text.split(kSenses);
    bool changed = false;
    for (QString &piece : pieces) {
        const qsizetype dash = piece.indexOf(kDash);
        if (dash <= 0)
            continue;
        const auto pos = PartsOfSpeech::fromLabel(piece.left(dash));
        if (!pos)
            continue;
        const QString label = PartsOfSpeech::label(*pos);
        // A label that is already right leaves `changed` alone, so a text with nothing to replace
        // is returned as it came.
        if (piece.left(dash).trimmed() == label)
            continue;
        // mid(dash) still begins with the separator, so only the label is exchanged.
        piece = label + piece.mid(dash);
        changed = true;
    }
    return changed ? pieces.join(kSenses) : text;
}

} // namespace TaggedSenses
