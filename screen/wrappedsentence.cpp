#include "wrappedsentence.h"

#include "cedict.h"
#include "charscripts.h"
#include "hoverlookup.h"
#include "textcuts.h"

namespace {

// Han, kana, and CJK and full-width punctuation.
bool isCjk(QStringView c)
{
    if (c.isEmpty())
        return false;
    const char16_t u = c.front().unicode();
    return CEDict::isHan(c) || isKana(c) || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF);
}

} // namespace

bool WrappedSentence::runsOn(const QString &text, qsizetype index)
{
    if (index < 0 || index >= text.size())
        return false;
    // A line break ends a paragraph: a wrapped line ends with none.
    static const QString enders = QStringLiteral(".!?。！？\n…");
    for (qsizetype i = index; i < text.size(); ++i)
        if (enders.contains(text[i]))
            return false;
    return true;
}

QString WrappedSentence::joined(const QString &text, const QString &next)
{
    const QString tail = next.trimmed();
    if (text.isEmpty() || tail.isEmpty())
        return text + tail;
    if (text.back().isSpace())
        return text + tail;
    // Chinese and Japanese put no blank between words, so none at a wrap.
    if (isCjk(TextCuts::characters(QStringView(text).right(2)).last())
        || isCjk(TextCuts::characters(QStringView(tail).left(2)).first()))
        return text + tail;
    return text + u' ' + tail;
}

QString WrappedSentence::continued(const QString &text, qsizetype index, const NextLine &nextLine, int maxLines)
{
    QString out = text;
    for (int taken = 0; taken < maxLines && nextLine && runsOn(out, index); ++taken) {
        const std::optional<QString> next = nextLine();
        if (!next || next->trimmed().isEmpty())
            break;
        out = joined(out, *next);
    }
    return out;
}
