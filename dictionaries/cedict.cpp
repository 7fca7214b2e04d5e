#include "cedict.h"

#include "cedictbuilder.h"
#include "cedicttables.h"
#include "chinesesplitrules.h"

#include "datafiles.h"
#include "debuglog.h"
#include "graphemes.h"
#include "likeliestsplit.h"
#include "loc.h"
#include "nfckey.h"
#include "platform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QThread>
#include <QVarLengthArray>
#include <algorithm>

#include <cmath>
#include <cstring>
#include <vector>

const QString CEDict::rareCharacterNote = QStringLiteral("(rare character: an old component, almost never used alone)");

using namespace CEDictBytes;

namespace {

using Tables = CEDict::Tables;

void showLater(const QString &text)
{
    if (!Platform::isInstalled() || !Platform::get().toasts)
        return;
    auto toasts = Platform::get().toasts;
    auto *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        toasts->show(text, 6.0);
        return;
    }
    QMetaObject::invokeMethod(app, [toasts, text] { toasts->show(text, 6.0); }, Qt::QueuedConnection);
}

} // namespace


// ---------------------------------------------------------------- map view

bool CEDict::Map::isEmpty() const { return !m_tables || m_tables->keyCount == 0; }

qsizetype CEDict::Map::size() const { return m_tables ? m_tables->keyCount : 0; }

bool CEDict::Map::contains(QStringView word) const { return m_tables && m_tables->isWord(word); }

EntryList CEDict::Map::value(QStringView word) const { return m_tables ? m_tables->value(word) : EntryList{}; }

EntryList CEDict::Map::filedUnder(QStringView word) const
{
    QVarLengthArray<char, 64> key;
    if (!m_tables || word.isEmpty() || !CEDictBytes::toUtf8(word, key))
        return {};
    const Tables::Slot *s = m_tables->find(QByteArrayView(key.constData(), key.size()));
    return s ? m_tables->entriesOf(*s) : EntryList{};
}

void CEDict::Map::forEach(const std::function<bool(const QString &, const EntryList &)> &fn) const
{
    if (!m_tables)
        return;
    for (const Tables::Slot &s : m_tables->buckets) {
        if (s.used() && !fn(QString::fromUtf8(m_tables->keyOf(s)), m_tables->entriesOf(s)))
            return;
    }
}

void CEDict::Map::forEachKey(const std::function<bool(const QString &)> &fn) const
{
    if (!m_tables)
        return;
    for (const Tables::Slot &s : m_tables->buckets) {
        if (s.used() && !fn(QString::fromUtf8(m_tables->keyOf(s))))
            return;
    }
}

QByteArrayView CEDict::Map::Headword::utf8() const { return m_tables.keyOf(m_tables.buckets[size_t(m_slot)]); }

EntryList CEDict::Map::Headword::entries() const { return m_tables.entriesOf(m_tables.buckets[size_t(m_slot)]); }

QStringList CEDict::Map::Headword::readings() const
{
    QStringList out;
    m_tables.forEachIndex(m_tables.buckets[size_t(m_slot)], [&](quint32 i) {
        const Tables::Raw &r = m_tables.entries[i];
        out.append(QString::fromUtf8(m_tables.slice(r, r.pinyin, r.pinyinLen)));
    });
    return out;
}

void CEDict::Map::forEachHeadword(const std::function<bool(const Headword &)> &fn) const
{
    if (!m_tables)
        return;
    const std::vector<Tables::Slot> &buckets = m_tables->buckets;
    for (size_t i = 0; i < buckets.size(); ++i) {
        if (buckets[i].used() && !fn(Headword(*m_tables, qsizetype(i))))
            return;
    }
}

// ---------------------------------------------------------------- CEDict

CEDict::CEDict() = default;
CEDict::~CEDict() = default;

CEDict &CEDict::shared()
{
    static CEDict instance;
    return instance;
}

std::shared_ptr<const CEDict::Tables> CEDict::tables() const { return m_tables.load(std::memory_order_acquire); }

bool CEDict::isMapped() const
{
    const std::shared_ptr<const Tables> t = tables();
    return t && t->dictMapping && (t->chars.isEmpty() || t->charsMapping);
}

int CEDict::maxLen() const
{
    const auto t = tables();
    return t ? t->maxLen : 1;
}

void CEDict::load(const QString &path)
{
    load(path, DataFiles::path(QStringLiteral("unihan.tsv")), DataFiles::path(QStringLiteral("wordfreq.tsv")));
}

void CEDict::load(const QString &path, const QString &unihanPath) { load(path, unihanPath, QString()); }

void CEDict::load(const QString &path, const QString &unihanPath, const QString &wordCountPath)
{
    // One load at a time, and none once the tables are published.
    State expected = m_state.load();
    do {
        if (expected == State::Loading || expected == State::Loaded)
            return;
    } while (!m_state.compare_exchange_weak(expected, State::Loading));

    QElapsedTimer timer;
    timer.start();
    QString why;
    std::optional<CEDictBuilder::FileText> dict = CEDictBuilder::readUtf8File(path, &why);
    if (!dict) {
        m_state.store(State::Failed, std::memory_order_release);
        DebugLog::log(QStringLiteral("Dictionnaire chinois non chargé (%1) : %2")
                          .arg(path.isEmpty() ? QStringLiteral("cedict.txt") : path, why));
        showLater(Loc::t(
            QStringLiteral("Dictionnaire chinois introuvable ou illisible : la lecture du chinois est désactivée.")));
        return;
    }

    auto built = std::make_shared<Tables>();
    built->dict = dict->bytes;
    QString ignored;
    std::optional<CEDictBuilder::FileText> chars = CEDictBuilder::readUtf8File(unihanPath, &ignored);
    if (chars)
        built->chars = chars->bytes;
    std::optional<CEDictBuilder::FileText> counts;
    if (!wordCountPath.isEmpty()) {
        // Without counts, word finding falls back to the fewest words.
        counts = CEDictBuilder::readUtf8File(wordCountPath, &ignored);
        if (!counts)
            DebugLog::log(QStringLiteral("Fréquences des mots chinois absentes (%1) : %2").arg(wordCountPath, ignored));
    }
    CEDictBuilder::build(*built, chars.has_value(), counts ? &counts->bytes : nullptr);
    counts.reset();
    // The tables point into the texts by offset: the files' mappings serve
    // them as well as the copies read, which are then given back.
    CEDictBuilder::mapInPlace(*dict, built->dict, built->dictMapping);
    dict.reset();
    if (chars) {
        CEDictBuilder::mapInPlace(*chars, built->chars, built->charsMapping);
        chars.reset();
    }

    const qsizetype headwords = built->keyCount;
    // Published whole: a reader sees no tables or the finished ones.
    m_tables.store(std::shared_ptr<const Tables>(std::move(built)), std::memory_order_release);
    m_state.store(State::Loaded, std::memory_order_release);
    DebugLog::log(QStringLiteral("Dictionnaire chinois chargé : %1 entrées en %2 ms").arg(headwords).arg(timer.elapsed()));
}

bool CEDict::isHan(char32_t c)
{
    return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x2FA1F);
}

bool CEDict::isHan(QStringView character)
{
    if (character.isEmpty())
        return false;
    const char16_t c = character[0].unicode();
    if (QChar::isHighSurrogate(c)) {
        if (character.size() < 2 || !character[1].isLowSurrogate())
            return false;
        return isHan(QChar::surrogateToUcs4(c, character[1].unicode()));
    }
    return isHan(char32_t(c));
}

bool CEDict::isMeaninglessGloss(QStringView gloss)
{
    static const QString prefixes[] = {QStringLiteral("used in"),     QStringLiteral("variant of"),
                                       QStringLiteral("old variant"), QStringLiteral("see "),
                                       QStringLiteral("surname"),     QStringLiteral("CL:")};
    for (const QString &p : prefixes)
        if (gloss.startsWith(p))
            return true;
    return false;
}

QString CEDict::convertScript(QStringView text, Script towards) const
{
    const auto t = tables();
    if (!t || text.isEmpty())
        return text.toString();
    const auto &single = towards == Script::Traditional ? t->s2tSingle : t->t2sSingle;
    const auto &multi = towards == Script::Traditional ? t->s2tMulti : t->t2sMulti;
    if (single.isEmpty() && multi.isEmpty())
        return text.toString();
    const QList<qsizetype> b = Graphemes::boundaries(text);
    const qsizetype n = b.size() - 1;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QStringView ch = text.sliced(b[i], b[i + 1] - b[i]);
        // Words first, longest first: the pair a word has in the dictionary
        // (头发 → 頭髮, 只有 → 只有) is right where its characters alone
        // would go wrong (发 → 發, 只 → 祇).
        if (isHan(ch)) {
            qsizetype taken = 0;
            for (qsizetype len = qMin<qsizetype>(n - i, t->maxLen); len >= 2 && !taken; --len) {
                const QStringView word = text.sliced(b[i], b[i + len] - b[i]);
                if (const auto other = t->pairedForm(word, towards)) {
                    out += QString::fromUtf8(*other);
                    taken = len;
                }
            }
            if (taken) {
                i += taken - 1;
                continue;
            }
        }
        const char32_t first = Graphemes::firstScalar(ch);
        const bool onePoint = ch.size() == (first > 0xFFFF ? 2 : 1);
        if (onePoint) {
            auto it = single.constFind(first);
            if (it != single.constEnd()) {
                out += *it;
                continue;
            }
        } else if (!multi.isEmpty()) {
            auto it = multi.constFind(ch.toString());
            if (it != multi.constEnd()) {
                out += *it;
                continue;
            }
        }
        out += ch;
    }
    return out;
}

// ---------------------------------------------------------------- word finding

namespace {

// The likeliest split of the characters b[from]..b[to] of the text: each
// word scored by how often it is used (the word count file), a word the
// counts miss by its rarest character, a tenth as often. With the words'
// classes: the counts hold every word used more often than their least
// counted one, so a word they leave out whose parts they count so often
// that chance alone would have set them side by side more often than that
// is one their running text cut in its parts; where the tagged lexicon
// does not know it either (我去 in 我去商店) and it is no name, it counts no
// more than the least counted word, while a rare word of rarer characters
// (尚未) keeps its tenth. Without counts, the fewest words, then the fewest single
// characters. With the classes too, a word its neighbours read as a phrase
// is cut in two (ChineseSplitRules).
CEDict::Segmentation likeliestSplit(const Tables &t, QStringView text, const QList<qsizetype> &b, qsizetype from,
                                    qsizetype to, const CEDict::WordClasses &classes = {})
{
    const int n = int(to - from);
    const QStringView run = text.sliced(b[from], b[to] - b[from]);
    // One UTF-8 copy of the run; a character's bytes begin at at[i].
    bool asBytes = !NfcKey::mayChange(run);
    QVarLengthArray<char, 512> utf8;
    QVarLengthArray<qsizetype, 128> at(n + 1);
    QVarLengthArray<bool, 128> han(n);
    QVarLengthArray<double, 128> alone(n); // count of the character as a word
    QVarLengthArray<char, 16> piece;
    for (int i = 0; i < n && asBytes; ++i) {
        at[i] = utf8.size();
        asBytes = toUtf8(text.sliced(b[from + i], b[from + i + 1] - b[from + i]), piece);
        utf8.append(piece.constData(), piece.size());
    }
    at[n] = utf8.size();
    const auto find = [&](int i, int len) -> const Tables::Slot * {
        if (asBytes)
            return t.find(QByteArrayView(utf8.constData() + at[i], at[i + len] - at[i]));
        return t.find(text.sliced(b[from + i], b[from + i + len] - b[from + i]));
    };
    const bool counted = !t.counts.empty();
    for (int i = 0; i < n; ++i) {
        han[i] = CEDict::isHan(text.sliced(b[from + i], b[from + i + 1] - b[from + i]));
        const Tables::Slot *s = han[i] ? find(i, 1) : nullptr;
        alone[i] = s ? std::max(0.5, double(t.countOf(s))) : 0.1;
    }
    // How often two counted words that make up the word at i would stand
    // side by side by chance, at its likeliest cut.
    const auto chanceCount = [&](int i, int len) {
        double most = 0;
        for (int k = 1; k < len; ++k) {
            const Tables::Slot *head = find(i, k);
            const Tables::Slot *tail = head ? find(i + k, len - k) : nullptr;
            if (tail)
                most = std::max(most, double(t.countOf(head)) * double(t.countOf(tail)));
        }
        return most / std::exp(t.logTotal);
    };
    // A name the dictionary lists (北京大学, its reading capitalised) is a
    // word a reader sees whole, though the counts and the tagged lexicon's
    // classes leave names out.
    const auto isName = [&](const Tables::Slot &slot) {
        const EntryList entries = t.entriesOf(slot);
        return !entries.isEmpty() && std::all_of(entries.cbegin(), entries.cend(), [](const Entry &e) {
            return e.isName();
        });
    };
    const auto score = [&](int i, int len) -> std::optional<double> {
        if (len == 1) {
            if (!han[i])
                return counted ? 0.0 : -1.0;
            return counted ? std::log(alone[i]) - t.logTotal : -1.001;
        }
        if (!han[i])
            return std::nullopt;
        const Tables::Slot *s = find(i, len);
        if (!s)
            return std::nullopt;
        if (!counted)
            return -1.0;
        double count = t.countOf(s);
        if (count <= 0) {
            double rarest = alone[i];
            for (int k = i + 1; k < i + len; ++k)
                rarest = std::min(rarest, alone[k]);
            count = std::max(0.5, rarest / 10);
            if (classes && chanceCount(i, len) > t.leastCount && !isName(*s)
                && !classes(text.sliced(b[from + i], b[from + i + len] - b[from + i])))
                count = std::min(count, t.leastCount);
        }
        return std::log(count) - t.logTotal;
    };
    CEDict::Segmentation out;
    for (const LikeliestSplit::Piece &p : LikeliestSplit::of(n, t.maxLen, score))
        out.append({p.start, p.length});
    if (!classes)
        return out;
    ChineseSplitRules::Run rules;
    rules.text = [&](int start, int length) {
        return text.sliced(b[from + start], b[from + start + length] - b[from + start]).toString();
    };
    rules.score = score;
    rules.countedScore = [&](int i, int len) {
        const Tables::Slot *s = find(i, len);
        const double count = s ? double(t.countOf(s)) : 0;
        return std::log(count > 0 ? count : t.leastCount) - t.logTotal;
    };
    rules.classifier = [&](int i) {
        const Tables::Slot *s = han[i] ? find(i, 1) : nullptr;
        if (!s)
            return false;
        for (const Entry &e : t.entriesOf(*s))
            for (const QString &d : e.defs)
                if (d.contains(QLatin1String("classifier")))
                    return true;
        return false;
    };
    rules.classes = classes;
    return ChineseSplitRules::apply(out, rules);
}

} // namespace

std::optional<CEDict::Match> CEDict::longestMatch(QStringView text) const
{
    const auto t = tables();
    if (!t || t->keyCount == 0)
        return std::nullopt;
    const QList<qsizetype> b = Graphemes::leading(text, t->maxLen);
    if (b.size() < 2 || !isHan(text.first(b[1])))
        return std::nullopt;
    for (qsizetype len = b.size() - 1; len >= 1; --len) {
        const QStringView word = text.first(b[len]);
        if (const Tables::Slot *s = t->find(word))
            return Match{word.toString(), t->entriesOf(*s)};
    }
    return std::nullopt;
}

QStringList CEDict::segment(QStringView text) const
{
    const auto t = tables();
    const QList<qsizetype> b = Graphemes::boundaries(text);
    const qsizetype n = b.size() - 1;
    QStringList out;
    if (!t || t->keyCount == 0) {
        for (qsizetype i = 0; i < n; ++i)
            out.append(text.sliced(b[i], b[i + 1] - b[i]).toString());
        return out;
    }
    // Split in pieces at characters no word can start or end on
    // (punctuation, spaces), so each split stays short.
    for (qsizetype from = 0; from < n;) {
        qsizetype to = from + 1;
        while (to < n && to - from < 4096 && text[b[to]].isLetterOrNumber())
            ++to;
        for (const Segment &s : likeliestSplit(*t, text, b, from, to))
            out.append(text.sliced(b[from + s.start], b[from + s.start + s.length] - b[from + s.start]).toString());
        from = to;
    }
    return out;
}

QList<CEDict::Match> CEDict::wordsIn(QStringView text, int limit) const
{
    QList<Match> out;
    const auto t = tables();
    if (limit <= 0 || !t || t->keyCount == 0)
        return out;
    const QList<qsizetype> b = Graphemes::boundaries(text);
    const qsizetype n = b.size() - 1;
    QSet<QString> given;
    for (qsizetype i = 0; i < n && out.size() < limit;) {
        const qsizetype left = qMin<qsizetype>(n - i, t->maxLen);
        qsizetype advance = 1;
        for (qsizetype len = left; len >= 1; --len) {
            const QStringView word = text.sliced(b[i], b[i + len] - b[i]);
            if (const Tables::Slot *s = t->find(word)) {
                QString w = word.toString();
                if (!given.contains(w)) {
                    given.insert(w);
                    out.append(Match{w, t->entriesOf(*s)});
                }
                advance = len;
                break;
            }
        }
        i += advance;
    }
    return out;
}

int CEDict::singleCount(const Segmentation &segmentation)
{
    int n = 0;
    for (const Segment &s : segmentation)
        n += s.length == 1 ? 1 : 0;
    return n;
}

std::optional<CEDict::WordHit> CEDict::wordAt(QStringView text, qsizetype offset, const WordClasses &classes) const
{
    if (offset < 0 || offset >= text.size())
        return std::nullopt;
    const auto t = tables();
    const auto fallback = [&]() -> std::optional<WordHit> {
        if (auto m = longestMatch(text.sliced(offset)))
            return WordHit{m->word, m->entries, offset};
        return std::nullopt;
    };
    if (!t || t->keyCount == 0)
        return std::nullopt;

    constexpr int kSide = 24;
    const qsizetype len = text.size();
    // Characters are found in a window around the offset, widened when a
    // character at its edge could be cut, so a long text costs no more than
    // a short one.
    QList<qsizetype> b;
    qsizetype k = 0, runStart = 0, runEnd = 0;
    for (qsizetype margin = kSide * 4 + 8;; margin *= 2) {
        const qsizetype lo = qMax<qsizetype>(0, offset - margin);
        const qsizetype hi = qMin<qsizetype>(len, offset + margin);
        b = Graphemes::boundaries(text.sliced(lo, hi - lo));
        for (qsizetype &x : b)
            x += lo;
        const qsizetype m = b.size() - 1;
        k = 0;
        while (k + 1 < m && b[k + 1] <= offset)
            ++k;
        const auto han = [&](qsizetype g) { return isHan(text.sliced(b[g], b[g + 1] - b[g])); };
        bool widen = false;
        // Run start: back over Han characters, at most kSide of them.
        qsizetype j = k;
        for (int taken = 0; b[j] > 0 && taken < kSide;) {
            if (lo > 0 && j - 1 <= 0) {
                widen = true;
                break;
            }
            if (!han(j - 1))
                break;
            --j;
            ++taken;
        }
        // Run end: forward over Han characters, the one at the offset first.
        qsizetype e = k;
        for (int taken = 0; !widen && b[e] < len && taken < kSide;) {
            if (e == m - 1 && hi < len) {
                widen = true;
                break;
            }
            if (!han(e))
                break;
            ++e;
            ++taken;
        }
        if (widen && (lo > 0 || hi < len))
            continue;
        runStart = j;
        runEnd = e;
        break;
    }

    if (runEnd <= k || b[runEnd] - b[runStart] <= 1)
        return fallback();
    const int n = int(runEnd - runStart);
    const int P = int(k - runStart);
    if (P >= n)
        return fallback();
    const auto word = [&](int start, int length) {
        return text.sliced(b[runStart + start], b[runStart + start + length] - b[runStart + start]);
    };
    Segment chosen{P, 1};
    for (const Segment &s : likeliestSplit(*t, text, b, runStart, runEnd, classes))
        if (P >= s.start && P < s.start + s.length)
            chosen = s;

    const QStringView w = word(chosen.start, chosen.length);
    if (const Tables::Slot *s = t->find(w))
        return WordHit{w.toString(), t->entriesOf(*s), b[runStart + chosen.start]};
    return fallback();
}
