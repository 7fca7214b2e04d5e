#include "cedict.h"

#include "cedictbuilder.h"
#include "cedicttables.h"

#include "datafiles.h"
#include "debuglog.h"
#include "graphemes.h"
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

#include <cstring>
#include <vector>

const QString CEDict::rareCharacterNote = QStringLiteral("(rare character: an old component, almost never used alone)");

using namespace CEDictBytes;

namespace {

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

// ---------------------------------------------------------------- CEDict

CEDict::CEDict() = default;
CEDict::~CEDict() = default;

CEDict &CEDict::shared()
{
    static CEDict instance;
    return instance;
}

std::shared_ptr<const CEDict::Tables> CEDict::tables() const { return m_tables.load(std::memory_order_acquire); }

int CEDict::maxLen() const
{
    const auto t = tables();
    return t ? t->maxLen : 1;
}

void CEDict::load(const QString &path) { load(path, DataFiles::path(QStringLiteral("unihan.tsv"))); }

void CEDict::load(const QString &path, const QString &unihanPath)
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
    std::optional<QByteArray> dict = CEDictBuilder::readUtf8File(path, &why);
    if (!dict) {
        m_state.store(State::Failed, std::memory_order_release);
        DebugLog::log(QStringLiteral("Dictionnaire chinois non chargé (%1) : %2")
                          .arg(path.isEmpty() ? QStringLiteral("cedict.txt") : path, why));
        showLater(Loc::t(
            QStringLiteral("Dictionnaire chinois introuvable ou illisible : la lecture du chinois est désactivée.")));
        return;
    }

    auto built = std::make_shared<Tables>();
    built->dict = std::move(*dict);
    QString ignored;
    std::optional<QByteArray> chars = CEDictBuilder::readUtf8File(unihanPath, &ignored);
    if (chars)
        built->chars = std::move(*chars);
    CEDictBuilder::build(*built, chars.has_value());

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
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i + 1 < b.size(); ++i) {
        const QStringView ch = text.sliced(b[i], b[i + 1] - b[i]);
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
    const int maxLen = t ? t->maxLen : 1;
    const QList<qsizetype> b = Graphemes::boundaries(text);
    const qsizetype n = b.size() - 1;
    QStringList out;
    for (qsizetype i = 0; i < n;) {
        const qsizetype left = qMin<qsizetype>(n - i, maxLen);
        qsizetype take = 1;
        if (t && isHan(text.sliced(b[i], b[i + 1] - b[i]))) {
            for (qsizetype len = left; len >= 2; --len) {
                if (t->isWord(text.sliced(b[i], b[i + len] - b[i]))) {
                    take = len;
                    break;
                }
            }
        }
        out.append(text.sliced(b[i], b[i + take] - b[i]).toString());
        i += take;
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

std::optional<CEDict::WordHit> CEDict::wordAt(QStringView text, qsizetype offset) const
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
    const int maxLen = t->maxLen;

    Segmentation forward;
    for (int i = 0; i < n;) {
        const int L = qMin(n - i, maxLen);
        int take = 1;
        for (int l = L; l >= 2; --l) {
            if (t->isWord(word(i, l))) {
                take = l;
                break;
            }
        }
        forward.append({i, take});
        i += take;
    }
    Segmentation backward;
    for (int j = n; j > 0;) {
        const int L = qMin(j, maxLen);
        int take = 1;
        for (int l = L; l >= 2; --l) {
            if (t->isWord(word(j - l, l))) {
                take = l;
                break;
            }
        }
        backward.prepend({j - take, take});
        j -= take;
    }
    const auto containing = [P](const Segmentation &segs) {
        for (const Segment &s : segs)
            if (P >= s.start && P < s.start + s.length)
                return s;
        return Segment{P, 1};
    };
    const Segment F = containing(forward), B = containing(backward);
    Segment chosen;
    if (F == B)
        chosen = F;
    else if (backward.size() < forward.size())
        chosen = B;
    else if (backward.size() > forward.size())
        chosen = F;
    else
        chosen = singleCount(backward) <= singleCount(forward) ? B : F;

    const QStringView w = word(chosen.start, chosen.length);
    if (const Tables::Slot *s = t->find(w))
        return WordHit{w.toString(), t->entriesOf(*s), b[runStart + chosen.start]};
    return fallback();
}
