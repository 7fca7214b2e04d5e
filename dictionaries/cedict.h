#pragma once

#include "entry.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// The offline Chinese-English dictionary and the owner of the two character
// maps between simplified and traditional script.
//
// Filled once (load) on a background thread; the tables are built aside and
// published whole as one immutable snapshot, so every reader on any thread
// sees either no dictionary or the complete one. Lookups never lock.
class CEDict
{
public:
    // Where the one start-up load stands. Lookups of every other language
    // need only `state() != Loading`; Chinese lookups need `loaded()`.
    enum class State { NotLoaded, Loading, Loaded, Failed };
    enum class Script { Traditional, Simplified }; // direction of convertScript

    static constexpr int kMaxLenCap = 12;
    static constexpr int kReservedKeys = 200000;
    static const QString rareCharacterNote;

    struct Match
    {
        QString word;
        EntryList entries;
    };
    struct WordHit
    {
        QString word;
        EntryList entries;
        qsizetype start = 0; // UTF-16 offset of the word's first character
    };
    // A segment of a run: start and length counted in characters.
    struct Segment
    {
        int start = 0;
        int length = 0;
        bool operator==(const Segment &) const = default;
    };
    using Segmentation = QList<Segment>;
    // A word's classes in the tagged lexicon's letters (first the usual
    // class: n noun, v verb, m numeral, q classifier…; see
    // ChineseClassTable), or none for a word it does not know.
    using WordClasses = std::function<std::optional<QString>(QStringView word)>;

    class Tables;

    // Read-only view of the headword map (headword -> entries in file order).
    // Keeps the snapshot it was taken from alive; empty before loading.
    class Map
    {
    public:
        Map() = default;
        explicit Map(std::shared_ptr<const Tables> tables) : m_tables(std::move(tables)) {}
        bool isEmpty() const;
        qsizetype size() const; // number of headwords
        bool contains(QStringView word) const;
        EntryList value(QStringView word) const; // empty when absent
        EntryList operator[](QStringView word) const { return value(word); }
        // The entries of the headword written exactly as `word`, which is not
        // composed first as `value` composes it: those `forEach` gives it.
        EntryList filedUnder(QStringView word) const;
        // Visits every headword with its entries; stops when fn returns false.
        void forEach(const std::function<bool(const QString &word, const EntryList &entries)> &fn) const;
        // Visits every headword only (cheaper when entries are not needed).
        void forEachKey(const std::function<bool(const QString &word)> &fn) const;

        // A headword met by forEachHeadword: its UTF-8 bytes (valid, composed)
        // and, decoded only when asked, its text and entries.
        class Headword
        {
        public:
            QByteArrayView utf8() const;
            QString word() const { return QString::fromUtf8(utf8()); }
            EntryList entries() const;
            // Each entry's reading alone, in entry order.
            QStringList readings() const;

        private:
            friend class Map;
            Headword(const Tables &tables, qsizetype slot) : m_tables(tables), m_slot(slot) {}
            const Tables &m_tables;
            qsizetype m_slot;
        };
        // Visits every headword; for walks that decode only some headwords or
        // some entries, with no key looked up twice.
        void forEachHeadword(const std::function<bool(const Headword &)> &fn) const;

    private:
        std::shared_ptr<const Tables> m_tables;
    };

    CEDict();
    ~CEDict();
    CEDict(const CEDict &) = delete;
    CEDict &operator=(const CEDict &) = delete;

    // The program's one dictionary, created empty on first use.
    static CEDict &shared();

    // Fills the dictionary from a CC-CEDICT text file, then completes the
    // single characters from the character table (unihan.tsv among the data
    // files, or the path given). Any thread; publishes once. A missing or
    // undecodable dictionary file leaves the dictionary empty, state Failed,
    // logs it and tells the user.
    void load(const QString &path);
    void load(const QString &path, const QString &unihanPath);
    // The same, with how often each word is used ("word TAB count" lines,
    // wordfreq.tsv among the data files): word finding then picks the
    // likeliest split of a run of characters, else the one of fewest words.
    void load(const QString &path, const QString &unihanPath, const QString &wordCountPath);

    bool loaded() const { return state() == State::Loaded; }
    // Loaded or failed: lookups of other languages need not wait any longer.
    bool settled() const
    {
        const State s = state();
        return s == State::Loaded || s == State::Failed;
    }
    State state() const { return m_state.load(std::memory_order_acquire); }

    Map map() const { return Map(tables()); }
    int maxLen() const;
    EntryList lookup(QStringView word) const { return map().value(word); }
    bool contains(QStringView word) const { return map().contains(word); }

    // Word finding; all bounded by maxLen, all read-only, any thread.
    std::optional<Match> longestMatch(QStringView text) const;
    // With the words' classes, a dictionary word that its neighbours make a
    // phrase of two words is not the word at the offset (ChineseSplitRules).
    std::optional<WordHit> wordAt(QStringView text, qsizetype utf16Offset, const WordClasses &classes = {}) const;
    QStringList segment(QStringView text) const;
    QList<Match> wordsIn(QStringView text, int limit = 40) const;
    static int singleCount(const Segmentation &segmentation);

    // Conversion by the dictionary's own word pairs, longest first, then by
    // characters; characters without a pair stay.
    QString convertScript(QStringView text, Script towards) const;

    // True when the first Unicode scalar of the character is a CJK ideograph
    // (U+3400-U+9FFF, U+F900-U+FAFF, U+20000-U+2FA1F).
    static bool isHan(QStringView character);
    static bool isHan(char32_t scalar);

    // A gloss that only points elsewhere ("variant of", "see ", "CL:"…).
    static bool isMeaninglessGloss(QStringView gloss);

    // True when the published tables read the dictionary's own file mapped
    // (a data folder's, only ever replaced whole), not a copy in memory.
    bool isMapped() const;

    // The published snapshot, or null before loading.
    std::shared_ptr<const Tables> tables() const;

private:
    std::atomic<std::shared_ptr<const Tables>> m_tables;
    std::atomic<State> m_state{State::NotLoaded};
};
