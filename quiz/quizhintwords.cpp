// The hint words of the quiz tables: for each character, the familiar
// two-character words that hold it, heaviest partner first, and the one a
// question shows beside a character, which reads it as the question does.
#include "quiztables.h"

#include "graphemes.h"
#include "pinyinsounds.h"
#include "shownentry.h"

namespace {

// Whether the reading the bubble shows first for `word` gives the
// character `character` the numbered syllable `reading` ("huan2").
bool readsAs(const QString &word, const QString &character, const QString &reading, const CEDict &dict)
{
    const std::optional<ShownEntry::Shown> shown = ShownEntry::of(word, dict.lookup(word));
    if (!shown)
        return false;
    const qsizetype at = Graphemes::characters(word).indexOf(character);
    const QStringList syllables = PinyinSounds::syllables(shown->entry.pinyin);
    return at >= 0 && at < syllables.size() && syllables.at(at) == PinyinSounds::normalized(reading);
}

} // namespace

const QuizTables::Run *QuizTables::hintRun(const QString &character) const
{
    // Listed by code point: a text of exactly one.
    char32_t c = 0;
    if (character.size() == 1 && !character.front().isSurrogate())
        c = character.front().unicode();
    else if (character.size() == 2 && character.front().isHighSurrogate() && character.back().isLowSurrogate())
        c = QChar::surrogateToUcs4(character.front(), character.back());
    else
        return nullptr;
    const auto it = m_hintRuns.constFind(c);
    return it == m_hintRuns.constEnd() ? nullptr : &*it;
}

QString QuizTables::hintText(quint32 index) const
{
    const quint32 word = m_hintOrder[index];
    return m_hintTexts.mid(m_hintStarts[word], m_hintStarts[word + 1] - m_hintStarts[word]);
}

QStringList QuizTables::hintList(const QString &character) const
{
    const Run *run = hintRun(character);
    if (!run)
        return {};
    QStringList out;
    out.reserve(run->count);
    for (quint32 i = run->start; i < run->start + run->count; ++i)
        out << hintText(i);
    return out;
}

QString QuizTables::hintWord(const QString &text, HintScript script, const QString &word, const CEDict &dict,
                             const QString &reading) const
{
    if (text.isEmpty())
        return {};
    const QString first = Graphemes::firstCharacters(text, 1);
    if (!CEDict::isHan(QStringView(first)))
        return {};
    const Run *run = hintRun(first);
    QString listed = first;
    if (!run) {
        const QString trad = dict.convertScript(text, CEDict::Script::Traditional);
        const QString other = trad != text ? trad : dict.convertScript(text, CEDict::Script::Simplified);
        listed = Graphemes::firstCharacters(other, 1);
        run = hintRun(listed);
    }
    if (!run)
        return {};
    const QString wordTrad = dict.convertScript(word, CEDict::Script::Traditional);
    const QString wordSimp = dict.convertScript(word, CEDict::Script::Simplified);
    // Most calls take the first word or the second: each is made on the way.
    for (quint32 i = run->start; i < run->start + run->count; ++i) {
        const QString h = hintText(i);
        if (h == word || h == wordTrad || h == wordSimp)
            continue;
        // 生还 beside 还 asked as hái, 不觉 beside 觉 asked as jiào: a word
        // that reads the character otherwise teaches the other reading.
        if (!reading.isEmpty() && !readsAs(h, listed, reading, dict))
            continue;
        switch (script) {
        case HintScript::Simplified: return dict.convertScript(h, CEDict::Script::Simplified);
        case HintScript::Traditional: return dict.convertScript(h, CEDict::Script::Traditional);
        case HintScript::AsIs: return h;
        }
    }
    return {};
}
