#pragma once

#include "cedict.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

// One dictionary word with its sound, as the sound questions compare them.
// Its texts are kept by the tables it comes from, in one block for all
// words: QuizTables::simp, trad, syllables and meaning give them.
struct SoundWord
{
    int score = 0; // commonness of its least common character
    // Each syllable's number (`QuizTables::soundId`); QuizTables::baseId,
    // initialId and finalId give the numbers of its base without the tone
    // digit, its initial and its final. Compared by the thousands when a
    // word sound question looks for its neighbours. A word has two to four
    // syllables; the places after the last are unused.
    std::array<int, 4> sylIds{};

private:
    friend class QuizTables;
    quint32 m_textAt = 0;     // its simplified form, traditional form and meaning, one after the other (UTF-8)
    quint32 m_meaningLen = 0;
    quint16 m_simpLen = 0;
    quint16 m_tradLen = 0;
    quint8 m_length = 0;      // syllables
    bool m_sameTrad = false;  // written alike in both scripts: no traditional text of its own
};
Q_DECLARE_TYPEINFO(SoundWord, Q_RELOCATABLE_TYPE);

// What the quiz derives from the Chinese dictionary: how common each
// character is, which characters share a reading, a familiar two-character
// word for each character, and the words of two to four characters with
// their sounds. Built once per dictionary snapshot, then only read.
class QuizTables
{
public:
    // The tables of the dictionary's current snapshot, built at the first
    // request, on any thread; null while the dictionary is empty, so a later
    // request builds again. While another thread builds them, a caller that
    // will not wait gets null at once.
    static std::shared_ptr<const QuizTables> of(const CEDict &dict, bool wait = true);
    // Whether a build is under way on some thread.
    static bool building();
    static std::shared_ptr<QuizTables> build(const CEDict::Tables &dict);

    // A character found in this many words or more is an everyday one.
    static constexpr int kEverydayCount = 60;

    // Occurrences in headwords of two or more characters; absent counts 0.
    int count(const QString &character) const;
    // Every character of `text` is found in kEverydayCount words or more.
    bool everyday(const QString &text) const;
    // Whether `character` may stand beside `asked` as an option: beside an
    // everyday character, never one that no word of two characters or more
    // holds (𤣰, 㲸); beside a rarer one, any.
    bool commonBeside(const QString &character, const QString &asked) const;
    // Whether `character` may be offered as another sound beside `asked`:
    // one of the unified block every Chinese font draws, never a rare
    // character of its extensions that shows as an empty box (𥆑), and
    // common beside it as `commonBeside` tells.
    bool soundOption(const QString &character, const QString &asked) const;
    int count(char32_t character) const { return m_counts.value(character, 0); }
    bool commonerFirst(const QString &a, const QString &b) const { return count(a) > count(b); }
    bool hintOrder(const QString &a, const QString &b, const QString &around) const;
    // Characters read `syllable` ("lü4"), most common first; the first `max`
    // of them when max is not negative.
    QStringList syllable(const QString &syllable, int max = -1) const;
    QStringList hintList(const QString &character) const;
    const QList<SoundWord> &soundWords(int length) const;
    // The numbers of the base, initial and final of a sound word's syllable
    // (a number of its sylIds).
    int baseId(int sylId) const { return m_syllableParts[size_t(sylId)].base; }
    int initialId(int sylId) const { return m_syllableParts[size_t(sylId)].initial; }
    int finalId(int sylId) const { return m_syllableParts[size_t(sylId)].final; }
    // The texts of one of this table's sound words.
    QString simp(const SoundWord &word) const;
    QString trad(const SoundWord &word) const;
    QStringList syllables(const SoundWord &word) const; // numbered, one per character
    QString meaning(const SoundWord &word) const;       // a short gloss
    // The number of a syllable, base, initial or final met in the sound
    // words; -1 for one never met.
    int soundId(const QString &sound) const { return m_soundIds.value(sound, -1); }

    enum class HintScript { Simplified = 0, Traditional = 1, AsIs = 2 };
    // A familiar two-character word holding the first character of `text`,
    // other than `word` in either script, and where `reading` (a numbered
    // syllable) is given, one whose shown reading reads the character so;
    // "" when there is none.
    QString hintWord(const QString &text, HintScript script, const QString &word, const CEDict &dict,
                     const QString &reading = QString()) const;

private:
    int weight(const QString &word, const QString &around) const;
    struct Run;
    // A character's run of hint words (null when it has none) and the text
    // of the hint word at a place of m_hintOrder.
    const Run *hintRun(const QString &character) const;
    QString hintText(quint32 index) const;

    QHash<char32_t, int> m_counts;
    // A run of a list: where it starts and how long it is.
    struct Run
    {
        quint32 start = 0;
        quint32 count = 0;
    };
    // Each syllable's characters: a run of m_syllableOrder.
    QHash<QString, Run> m_syllableRuns;
    std::vector<char32_t> m_syllableOrder;
    // Each character's hint words: a run of m_hintOrder, which numbers
    // words whose texts are in m_hintTexts from m_hintStarts[i] to [i + 1].
    QHash<char32_t, Run> m_hintRuns;
    std::vector<quint32> m_hintOrder;
    std::vector<quint32> m_hintStarts;
    QString m_hintTexts;
    QHash<int, QList<SoundWord>> m_soundWords;
    QHash<QString, int> m_soundIds;
    QStringList m_soundNames; // by soundId
    struct SyllableParts
    {
        int base = -1, initial = -1, final = -1;
    };
    std::vector<SyllableParts> m_syllableParts; // by soundId, for the syllables of sound words
    QByteArray m_soundTexts; // every sound word's texts, in UTF-8
};
