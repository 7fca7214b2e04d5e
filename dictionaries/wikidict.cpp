#include "wikidict.h"

#include "datadamage.h"

#include "datafiles.h"
#include "datamapping.h"
#include "graphemes.h"
#include "heaptrim.h"
#include "sensecolumn.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unicode/uchar.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <unistd.h>
#include <vector>

// One list's bytes and the offset of every line start. Immutable once built,
// so the search reads it without copying. A mapped list never goes through
// its mapping whole: the line starts and the reading index are built from
// the file read through a small buffer, so only the pages that lookups touch
// become part of the program's memory.
struct WikiDict::Mapped
{
    QFile file;            // open while mapped, for the passes over the whole list
    DataMapping mapping;
    bool mapped = false;
    QByteArray owned;      // the bytes, when the file was read rather than mapped
    const char *bytes = nullptr;
    qint64 size = 0;
    std::vector<quint32> starts; // the file is below 4 GiB

    // Whether what was read is the file's: not once it shrank under the
    // mapping.
    bool intact() const { return !mapped || mapping.intact(); }

    // The bytes [begin, end).
    QByteArray range(qint64 begin, qint64 end) const
    {
        return end > begin ? QByteArray::fromRawData(bytes + begin, end - begin) : QByteArray();
    }

    // The same for a pass over the whole list: a mapped list's are read from
    // the file, not through the mapping; fewer when the file is shorter.
    QByteArray read(qint64 begin, qint64 end) const
    {
        if (!mapped || end <= begin)
            return range(begin, end);
        QByteArray out(end - begin, Qt::Uninitialized);
        qint64 done = 0;
        while (done < out.size()) {
            const ssize_t n = ::pread(file.handle(), out.data() + done, size_t(out.size() - done), off_t(begin + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        out.truncate(done);
        return out;
    }

    // Where line `line` ends, its line feed included.
    qint64 extentEnd(qsizetype line) const
    {
        return line + 1 < qsizetype(starts.size()) ? qint64(starts[size_t(line + 1)]) : size;
    }
};

namespace {

const QString kGlossSeparator = QStringLiteral(" ; ");
constexpr qsizetype kReservedLines = 450000;
// The buffer through which a whole list is read once.
constexpr qint64 kChunk = qint64(1) << 20;

// The bytes of one line without its line feed.
QByteArrayView withoutLineFeed(QByteArrayView bytes)
{
    return bytes.endsWith('\n') ? bytes.chopped(1) : bytes;
}
constexpr int kMaxReadingHits = 12;

const QRegularExpression &vulgarRegex()
{
    static const QRegularExpression re(
        QStringLiteral("\\b(fuck\\w*|cum|cumming|dick|pussy|twat|cunt|penis|vagina|vulva|clitoris|testicles?|"
                       "scrotum|genitals?|genitalia|masturbat\\w*|ejaculat\\w*|orgasm\\w*|semen|sperm|copulat\\w*|"
                       "sexual intercourse|have sex|having sex|has sex|blowjob|fellatio|cunnilingus|anal sex|"
                       "oral sex|whore|slut|tits|boobs|arse|asshole|shit\\w*|erection|horny|porn\\w*)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re;
}

} // namespace

WikiDict::WikiDict(const QString &name) : m_name(name) {}

WikiDict::WikiDict(const QString &name, const QString &filePath) : m_name(name), m_filePath(filePath) {}

WikiDict::~WikiDict() = default;

WikiDict &WikiDict::ja()
{
    static WikiDict d(QStringLiteral("ja-dict"));
    return d;
}

WikiDict &WikiDict::ru()
{
    static WikiDict d(QStringLiteral("ru-dict"));
    return d;
}

WikiDict &WikiDict::fr()
{
    static WikiDict d(QStringLiteral("fr-dict"));
    return d;
}

WikiDict &WikiDict::pl()
{
    static WikiDict d(QStringLiteral("pl-dict"));
    return d;
}

WikiDict *WikiDict::forLanguage(const QString &code)
{
    if (code == u"ja")
        return &ja();
    if (code == u"ru")
        return &ru();
    if (code == u"pl")
        return &pl();
    return nullptr;
}

WikiDict *WikiDict::forLanguageWithFrench(const QString &code)
{
    if (code == u"fr")
        return &fr();
    return forLanguage(code);
}

std::shared_ptr<const WikiDict::Mapped> WikiDict::data()
{
    return m_data.get([this](const std::function<bool()> &superseded) {
        const QString path = m_filePath.isEmpty() ? DataFiles::path(m_name + QStringLiteral(".tsv")) : m_filePath;
        return path.isEmpty() ? nullptr : load(path, superseded);
    });
}

std::shared_ptr<const WikiDict::Mapped> WikiDict::load(const QString &path, const std::function<bool()> &superseded)
{
    auto data = std::make_shared<Mapped>();
    data->file.setFileName(path);
    if (!data->file.open(QIODevice::ReadOnly))
        return nullptr;
    const qint64 size = data->file.size();
    if (size >= qint64(std::numeric_limits<quint32>::max()))
        return nullptr;
    // Mapped where `DataMapping` allows it, so that only the pages a lookup
    // reads stay in memory; read once into memory otherwise. Write
    // permissions say nothing here: root may always write, and installed
    // files are 0644.
    if (size == 0) {
        DataDamage::report(path, QStringLiteral("fichier vide"));
        return nullptr;
    }
    data->mapped = data->mapping.map(data->file, size);
    if (data->mapped) {
        data->bytes = data->mapping.bytes().data();
        data->size = size;
    } else {
        data->owned = data->file.readAll();
        data->file.close();
        if (data->owned.size() != size)
            return nullptr; // short read: the file changed under us
        data->bytes = data->owned.constData();
        data->size = data->owned.size();
    }

    // One pass for the line starts; a final line feed opens no empty line.
    data->starts.reserve(kReservedLines);
    data->starts.push_back(0);
    bool endsInLineFeed = false;
    qsizetype notUtf8 = 0;
    QByteArray begun; // the part of a line that began in an earlier chunk
    for (qint64 at = 0; at < size; at += kChunk) {
        if (superseded())
            return nullptr; // another thread's load was kept
        const qint64 chunkEnd = std::min(size, at + kChunk);
        const QByteArray chunk = data->read(at, chunkEnd);
        if (chunk.size() != chunkEnd - at)
            return nullptr; // a short read: the file changed under us
        endsInLineFeed = chunk.endsWith('\n');
        const char *p = chunk.constData();
        const char *end = p + chunk.size();
        while (const void *lf = std::memchr(p, '\n', size_t(end - p))) {
            const char *lineEnd = static_cast<const char *>(lf);
            // Each line is checked once as it is passed: a line that is not
            // UTF-8 stays where it is, so that the others keep their places,
            // and is never shown.
            const QByteArrayView rest(p, lineEnd - p);
            if (!(begun.isEmpty() ? rest.isValidUtf8() : QByteArrayView(begun.append(rest)).isValidUtf8()))
                ++notUtf8;
            begun.clear();
            p = lineEnd + 1;
            const qint64 next = at + (p - chunk.constData());
            if (next < size)
                data->starts.push_back(quint32(next));
        }
        begun.append(QByteArrayView(p, end - p));
    }
    if (!endsInLineFeed && !QByteArrayView(begun).isValidUtf8())
        ++notUtf8;
    DataDamage::reportLines(path, notUtf8, !endsInLineFeed);
    data->starts.shrink_to_fit();
    return data;
}

bool WikiDict::isMapped()
{
    const std::shared_ptr<const Mapped> d = data();
    return d && d->mapped;
}

qsizetype WikiDict::lineCount()
{
    const std::shared_ptr<const Mapped> d = data();
    return d ? qsizetype(d->starts.size()) : 0;
}

QByteArray WikiDict::lineBytes(const Mapped &d, qsizetype line)
{
    const qint64 begin = d.starts[size_t(line)];
    qint64 end = d.extentEnd(line);
    if (end > begin && d.bytes[end - 1] == '\n')
        --end;
    return d.range(begin, end);
}

std::optional<WikiDict::Match> WikiDict::parseLine(const Mapped &d, qsizetype line)
{
    const QByteArray bytes = lineBytes(d, line);
    if (!QByteArrayView(bytes).isValidUtf8())
        return std::nullopt; // told of as the list was loaded
    const QStringList fields = QString::fromUtf8(bytes).split(u'\t');
    if (fields.size() < 5 || !d.intact())
        return std::nullopt;
    Entry entry{fields[1], fields[2], fields[3], {}};
    for (const SenseColumn::Group &g : SenseColumn::parse(fields[4]))
        entry.senses.append(Sense{g.pos, demoteVulgar(g.glosses)});
    return Match{fields[0], entry};
}

std::optional<WikiDict::Entry> WikiDict::lookup(const QString &word)
{
    const std::shared_ptr<const Mapped> data = this->data();
    if (!data || data->starts.empty())
        return std::nullopt;

    const QByteArray key = word.toUtf8();
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const qsizetype klen = key.size();
    const auto *bytes = reinterpret_cast<const unsigned char *>(data->bytes);
    const qint64 size = data->size;
    const std::vector<quint32> &starts = data->starts;

    qsizetype lo = 0;
    qsizetype hi = qsizetype(starts.size()) - 1;
    while (lo <= hi) {
        const qsizetype mid = lo + (hi - lo) / 2;
        qint64 p = starts[size_t(mid)];
        qsizetype i = 0;
        int cmp = 0; // headword against key
        while (true) {
            const bool headEnds = p >= size || bytes[p] == '\t' || bytes[p] == '\n';
            const bool keyEnds = i >= klen;
            if (headEnds || keyEnds) {
                cmp = headEnds && keyEnds ? 0 : (headEnds ? -1 : 1);
                break;
            }
            if (bytes[p] != k[i]) {
                cmp = bytes[p] < k[i] ? -1 : 1;
                break;
            }
            ++p;
            ++i;
        }
        if (cmp == 0) {
            auto match = parseLine(*data, mid);
            if (!match)
                return std::nullopt;
            return match->second;
        }
        if (cmp < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    // Not found may come of zeros read in the place of a shrunk file's
    // bytes: that is said once.
    (void)data->intact();
    return std::nullopt;
}

namespace {

// The reading key of an ASCII reading in one pass: lower case, only a to z,
// "oo" as "ou", "mb" and "mp" as "nb" and "np". None of these rewrites makes
// or breaks another, so one left-to-right pass equals the rewrites in turn.
QString asciiReadingKey(const char *p, qsizetype n)
{
    QByteArray letters;
    letters.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        char c = p[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c >= 'a' && c <= 'z')
            letters.append(c);
    }
    QString key;
    key.reserve(letters.size());
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const char c = letters[i];
        const char next = i + 1 < letters.size() ? letters[i + 1] : '\0';
        if (c == 'o' && next == 'o') {
            key.append(u'o').append(u'u');
            ++i;
        } else if (c == 'm' && (next == 'b' || next == 'p')) {
            key.append(u'n');
        } else {
            key.append(QLatin1Char(c));
        }
    }
    return key;
}

bool isAscii(const char *p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (uchar(p[i]) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString WikiDict::readingKey(const QString &text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        const QByteArray latin = text.toLatin1();
        return asciiReadingKey(latin.constData(), latin.size());
    }
    QString s = text.toLower();
    static const std::pair<const char16_t *, const char16_t *> longVowels[] = {
        {u"ā", u"aa"}, {u"ī", u"ii"}, {u"ū", u"uu"}, {u"ē", u"ee"}, {u"ō", u"ou"},
        {u"â", u"aa"}, {u"î", u"ii"}, {u"û", u"uu"}, {u"ê", u"ee"}, {u"ô", u"ou"},
    };
    for (const auto &[from, to] : longVowels)
        s.replace(QString::fromUtf16(from), QString::fromUtf16(to));
    QString kept;
    kept.reserve(s.size());
    for (QChar c : std::as_const(s)) {
        if (c >= u'a' && c <= u'z')
            kept.append(c);
    }
    kept.replace(QStringLiteral("oo"), QStringLiteral("ou"));
    kept.replace(QStringLiteral("mb"), QStringLiteral("nb"));
    kept.replace(QStringLiteral("mp"), QStringLiteral("np"));
    return kept;
}

std::optional<QString> WikiDict::readingKeyOfLine(const Mapped &d, qsizetype line)
{
    return readingKeyOfBytes(lineBytes(d, line));
}

std::optional<QString> WikiDict::readingKeyOfBytes(QByteArrayView bytes)
{
    // Only the third column is read: cut at the first three tabs.
    const qsizetype t1 = bytes.indexOf('\t');
    if (t1 < 0)
        return std::nullopt;
    const qsizetype t2 = bytes.indexOf('\t', t1 + 1);
    if (t2 < 0)
        return std::nullopt;
    qsizetype t3 = bytes.indexOf('\t', t2 + 1);
    if (t3 < 0)
        t3 = bytes.size();
    const QByteArrayView raw = bytes.sliced(t2 + 1, t3 - t2 - 1);
    if (raw.isEmpty() || raw.contains(QByteArrayView("kanji")))
        return std::nullopt;
    if (isAscii(raw.data(), raw.size())) {
        if (raw[0] >= 'A' && raw[0] <= 'Z')
            return std::nullopt;
        return asciiReadingKey(raw.data(), raw.size());
    }
    const QString r = QString::fromUtf8(raw);
    if (r.isEmpty())
        return std::nullopt; // a reading of only a byte-order mark is no reading
    const char32_t first = r.at(0).isHighSurrogate() && r.size() > 1 ? QChar::surrogateToUcs4(r.at(0), r.at(1))
                                                                     : char32_t(r.at(0).unicode());
    if (u_isUUppercase(UChar32(first)))
        return std::nullopt;
    return readingKey(r);
}

namespace {

// A reading key's place in the index: a fixed hash, the same in every run.
// Keys that share one are told apart by reading their lines.
quint32 keyHash(const QString &key)
{
    quint32 h = 2166136261u;
    for (const QChar c : key) {
        h ^= c.unicode();
        h *= 16777619u;
    }
    return h;
}

} // namespace

std::shared_ptr<const WikiDict::ReadingIndex> WikiDict::buildReadingIndex(const Mapped &d,
                                                                          const std::function<bool()> &superseded)
{
    // The key's hash and the line only: a table of the keys themselves
    // held a few hundred megabytes for the life of the process.
    auto index = std::make_shared<ReadingIndex>();
    const qsizetype lines = qsizetype(d.starts.size());
    index->reserve(size_t(lines));
    // The file read once through a buffer, whole lines at a time.
    for (qsizetype i = 0; i < lines;) {
        if (superseded())
            return nullptr; // another thread's index was kept
        const qint64 begin = d.starts[size_t(i)];
        const QByteArray chunk = d.read(begin, std::max(std::min(d.size, begin + kChunk), d.extentEnd(i)));
        qsizetype next = i;
        for (; next < lines && d.extentEnd(next) - begin <= chunk.size(); ++next) {
            const qint64 from = qint64(d.starts[size_t(next)]) - begin;
            const QByteArrayView line = withoutLineFeed(QByteArrayView(chunk).sliced(from, d.extentEnd(next) - begin - from));
            if (const std::optional<QString> key = readingKeyOfBytes(line); key && !key->isEmpty())
                index->push_back({keyHash(*key), quint32(next)});
        }
        if (next == i)
            break; // a short read: the file changed under us
        i = next;
    }
    std::sort(index->begin(), index->end());
    index->shrink_to_fit();
    // What building freed on this thread goes back to the system.
    HeapTrim::shared().request();
    return index;
}

QList<WikiDict::Match> WikiDict::prepare(const QString &reading)
{
    const std::shared_ptr<const Mapped> data = this->data();
    if (!data || data->starts.empty())
        return {};
    const std::shared_ptr<const ReadingIndex> index = m_byReading.get(
        [&data](const std::function<bool()> &superseded) { return buildReadingIndex(*data, superseded); });
    if (!index)
        return {};

    const QString q = readingKey(reading);
    if (q.isEmpty())
        return {};
    const quint32 h = keyHash(q);
    auto it = std::lower_bound(index->begin(), index->end(), ReadingSlot{h, 0});
    QList<Match> out;
    int considered = 0; // the first lines of the key; one that does not parse counts too
    for (; it != index->end() && it->hash == h && considered < kMaxReadingHits; ++it) {
        // Lines in file order; another key of the same hash is passed over.
        if (readingKeyOfLine(*data, it->line) != q)
            continue;
        ++considered;
        if (auto match = parseLine(*data, it->line))
            out.append(*match);
    }
    return out;
}

std::optional<WikiDict::Match> WikiDict::longestMatch(const QString &text, int maxLength)
{
    if (maxLength <= 0)
        return std::nullopt;
    const QList<qsizetype> bounds = Graphemes::leading(text, maxLength);
    for (qsizetype n = bounds.size() - 1; n >= 1; --n) {
        const QString prefix = text.left(bounds[n]);
        if (auto entry = lookup(prefix))
            return Match{prefix, *entry};
    }
    return std::nullopt;
}

bool WikiDict::lemmaLeads(const Entry &own, const Entry &lemma)
{
    // The Polish list's tag of a headword whose source leads with a rare or
    // obsolete sense (scripts/data/20-wordlists).
    static const QString rare = QStringLiteral("rare");
    return own.tag == rare && lemma.tag != rare && !lemma.senses.isEmpty();
}

bool WikiDict::isVulgarGloss(const QString &gloss)
{
    // Animal senses are exempt; the last term covers birds' names ("tits").
    static const QString animals[] = {QStringLiteral("whale"), QStringLiteral("rooster"), QStringLiteral("female dog"),
                                      QStringLiteral("she-cat"), QStringLiteral("bird")};
    const QString lower = gloss.toLower();
    for (const QString &a : animals) {
        if (lower.contains(a))
            return false;
    }
    return vulgarRegex().match(gloss).hasMatch();
}

QString WikiDict::demoteVulgar(const QString &glosses)
{
    const QStringList pieces = glosses.split(kGlossSeparator);
    if (pieces.size() < 2)
        return glosses;
    QStringList clean;
    QStringList vulgar;
    for (const QString &p : pieces)
        (isVulgarGloss(p) ? vulgar : clean).append(p);
    if (vulgar.isEmpty() || clean.isEmpty())
        return glosses;
    return (clean + vulgar).join(kGlossSeparator);
}
