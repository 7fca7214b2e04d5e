#include "dictddictionaries.h"

#include "dictdentry.h"
#include "dictzipfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QByteArray kBase64 = QByteArrayLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
constexpr qsizetype kMaxRecord = 16 << 20; // no dictionary record is larger
constexpr int kMaxMatches = 64;
// No index line is longer; a file without line breaks (damaged, or no index
// at all) then costs a few reads per search instead of the whole file.
constexpr qint64 kMaxLine = 64 << 10;

std::optional<qint64> base64Number(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    qint64 n = 0;
    for (char c : text) {
        const qsizetype v = kBase64.indexOf(c);
        if (v < 0)
            return std::nullopt;
        n = n * 64 + v;
    }
    return n;
}

// The index file read through seeks: no copy of a large index stays in
// memory, and a file replaced by an upgrade is simply read anew.
class IndexFile
{
public:
    explicit IndexFile(const QString &path) : m_file(path) {}
    bool open()
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        m_size = m_file.size();
        return true;
    }
    qint64 size() const { return m_size; }

    // The first line start at or after p.
    qint64 lineStartAtOrAfter(qint64 p)
    {
        if (p <= 0)
            return 0;
        qint64 at = p - 1;
        const qint64 limit = std::min(m_size, at + kMaxLine);
        while (at < limit) {
            if (!m_file.seek(at))
                return m_size;
            const QByteArray block = m_file.read(4096);
            if (block.isEmpty())
                return m_size;
            const qsizetype nl = block.indexOf('\n');
            if (nl >= 0)
                return at + nl + 1;
            at += block.size();
        }
        return m_size;
    }

    // The line starting at `start`, without its line feed; `next` gets the
    // start of the following line.
    QByteArray lineAt(qint64 start, qint64 *next)
    {
        QByteArray line;
        qint64 at = start;
        const qint64 limit = std::min(m_size, start + kMaxLine);
        while (at < limit && m_file.seek(at)) {
            const QByteArray block = m_file.read(4096);
            if (block.isEmpty())
                break;
            const qsizetype nl = block.indexOf('\n');
            if (nl >= 0) {
                line += block.left(nl);
                *next = at + nl + 1;
                return line;
            }
            line += block;
            at += block.size();
        }
        *next = m_size; // an overlong line ends the readable index
        return line;
    }

private:
    QFile m_file;
    qint64 m_size = 0;
};

QByteArray keyOfLine(const QByteArray &line)
{
    const qsizetype tab = line.indexOf('\t');
    return tab < 0 ? line : line.left(tab);
}

// How the index compares keys: byte for byte in databases that keep all
// characters or case, else as dictd does, on the lower-case letters, digits
// and blanks only (GCIDE's index holds "Water", sorted among "water...").
QByteArray comparable(const QByteArray &key, bool folded)
{
    if (!folded)
        return key;
    return DictdDictionaries::indexKey(QString::fromUtf8(key)).toUtf8();
}

// Index lines whose key equals `key`, in index order.
QList<QByteArray> findLines(const QString &indexPath, const QByteArray &rawKey, bool folded)
{
    IndexFile index(indexPath);
    if (!index.open())
        return {};
    const QByteArray key = comparable(rawKey, folded);
    // Smallest position whose next line has a key >= the searched key.
    qint64 lo = 0;
    qint64 hi = index.size();
    while (lo < hi) {
        const qint64 mid = lo + (hi - lo) / 2;
        const qint64 start = index.lineStartAtOrAfter(mid);
        bool atLeast = true;
        if (start < index.size()) {
            qint64 next = 0;
            atLeast = !(comparable(keyOfLine(index.lineAt(start, &next)), folded) < key);
        }
        if (atLeast)
            hi = mid;
        else
            lo = mid + 1;
    }
    QList<QByteArray> out;
    qint64 at = index.lineStartAtOrAfter(lo);
    while (at < index.size() && out.size() < kMaxMatches) {
        qint64 next = 0;
        const QByteArray line = index.lineAt(at, &next);
        if (comparable(keyOfLine(line), folded) != key)
            break;
        out << line;
        at = next;
    }
    return out;
}

// The headword as the record writes it on its first line, when the start of
// that line is the key; else none.
std::optional<QString> headwordOf(const QString &text, const QString &key, bool allChars, bool caseSensitive)
{
    const QString first = text.section(u'\n', 0, 0).trimmed();
    QString typed;
    for (qsizetype i = 0; i < first.size(); ++i) {
        typed = DictdDictionaries::indexKey(first.left(i + 1), allChars, caseSensitive);
        if (typed == key.trimmed() && (i + 1 == first.size() || !first.at(i + 1).isLetterOrNumber()))
            return first.left(i + 1);
        if (typed.size() > key.size())
            break;
    }
    return std::nullopt;
}

} // namespace

struct DictdDictionaries::Database
{
    QString id;
    QDateTime changed; // of the text file when it was opened
    qint64 size = -1;
    QDateTime indexChanged;
    qint64 indexSize = -1;
    bool broken = false;
    QString indexPath;
    std::unique_ptr<DictzipFile> text;
    bool allChars = false;
    bool caseSensitive = false;

    bool folded() const { return !allChars && !caseSensitive; }

    QList<QByteArray> lines(const QString &word) const
    {
        return findLines(indexPath, indexKey(word, allChars, caseSensitive).toUtf8(), folded());
    }

    std::optional<QString> recordText(const QByteArray &line) const
    {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 3)
            return std::nullopt;
        const auto offset = base64Number(fields[1]);
        const auto length = base64Number(fields[2]);
        if (!offset || !length || *length > kMaxRecord)
            return std::nullopt;
        const auto bytes = text->read(*offset, *length);
        if (!bytes)
            return std::nullopt;
        return QString::fromUtf8(*bytes);
    }

    // A database's own records: "00-database-short" or "00databaseshort".
    std::optional<QString> meta(const QString &name) const
    {
        for (const QString &key : {QStringLiteral("00-database-") + name, QStringLiteral("00database") + name}) {
            const QList<QByteArray> found = findLines(indexPath, key.toUtf8(), folded());
            if (!found.isEmpty())
                return recordText(found.first());
        }
        return std::nullopt;
    }
};

DictdDictionaries::DictdDictionaries(const QString &folder) : m_folder(folder) {}

DictdDictionaries::~DictdDictionaries() = default;

QString DictdDictionaries::indexKey(const QString &word, bool allChars, bool caseSensitive)
{
    QString key;
    key.reserve(word.size());
    const QString folded = caseSensitive ? word : word.toLower();
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar c = folded.at(i);
        if (allChars) {
            key.append(c);
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < folded.size()) {
            const char32_t u = QChar::surrogateToUcs4(c, folded.at(i + 1));
            if (QChar::isLetterOrNumber(u))
                key.append(c).append(folded.at(i + 1));
            ++i;
            continue;
        }
        if (c.isLetterOrNumber() || c == u' ')
            key.append(c);
    }
    return key;
}

QStringList DictdDictionaries::languagesOf(const QString &baseName)
{
    static const QHash<QString, QString> iso = {
        {"eng", "en"}, {"fra", "fr"}, {"deu", "de"}, {"spa", "es"}, {"ita", "it"}, {"por", "pt"},
        {"nld", "nl"}, {"swe", "sv"}, {"dan", "da"}, {"nor", "no"}, {"fin", "fi"}, {"pol", "pl"},
        {"ces", "cs"}, {"slk", "sk"}, {"hun", "hu"}, {"ron", "ro"}, {"rus", "ru"}, {"ukr", "uk"},
        {"bul", "bg"}, {"hrv", "hr"}, {"srp", "sr"}, {"ell", "el"}, {"tur", "tr"}, {"ara", "ar"},
        {"heb", "he"}, {"hin", "hi"}, {"jpn", "ja"}, {"kor", "ko"}, {"zho", "zh"}, {"tha", "th"},
        {"vie", "vi"}, {"ind", "id"}, {"lat", "la"}, {"gle", "ga"}, {"cym", "cy"}, {"isl", "is"},
    };
    // English-only databases shipped by Debian.
    static const QStringList english = {"gcide", "wn", "devil", "jargon", "foldoc", "vera", "elements",
                                        "moby-thesaurus", "bouvier", "easton", "hitchcock", "world02"};
    if (english.contains(baseName))
        return {QStringLiteral("en")};
    QStringList out;
    for (const QString &part : baseName.split(u'-')) {
        const auto it = iso.constFind(part);
        if (it != iso.constEnd() && !out.contains(*it))
            out << *it;
    }
    return out;
}

std::shared_ptr<DictdDictionaries::Database> DictdDictionaries::database(const QString &id)
{
    QString textPath = id + QStringLiteral(".dict.dz");
    if (!QFileInfo::exists(textPath))
        textPath = id + QStringLiteral(".dict");
    const QFileInfo text(textPath);

    const QFileInfo index(id + QStringLiteral(".index"));

    std::lock_guard guard(m_lock);
    // An upgraded package brings a new text with a new chunk table: open it
    // anew. A database that failed to open is tried again once its files
    // change (a package being unpacked while we start).
    const auto cached = m_databases.constFind(id);
    if (cached != m_databases.constEnd() && (*cached)->changed == text.lastModified()
        && (*cached)->size == text.size() && (*cached)->indexChanged == index.lastModified()
        && (*cached)->indexSize == index.size())
        return (*cached)->broken ? nullptr : *cached;

    auto db = std::make_shared<Database>();
    db->id = id;
    db->indexPath = index.filePath();
    db->changed = text.lastModified();
    db->size = text.size();
    db->indexChanged = index.lastModified();
    db->indexSize = index.size();
    db->text = std::make_unique<DictzipFile>(textPath);
    const auto flag = [&](const QByteArray &key) {
        return !findLines(db->indexPath, key, false).isEmpty() || !findLines(db->indexPath, key, true).isEmpty();
    };
    if (!index.exists() || !db->text->open()) {
        db->broken = true;
    } else {
        db->allChars = flag("00-database-allchars");
        db->caseSensitive = flag("00-database-case-sensitive") || flag("00databasecasesensitive");
    }
    m_databases.insert(id, db);
    return db->broken ? nullptr : db;
}

QList<SystemDictionaries::Dictionary> DictdDictionaries::available()
{
    QList<Dictionary> out;
    const QDir dir(m_folder);
    const QStringList indexes = dir.entryList({QStringLiteral("*.index")}, QDir::Files, QDir::Name);
    for (const QString &file : indexes) {
        const QString base = file.chopped(6);
        const QString id = dir.filePath(base);
        const auto db = database(id);
        if (!db)
            continue;
        QString name = db->meta(QStringLiteral("short")).value_or(QString());
        // Older databases repeat the record's key on its first line.
        QStringList lines = name.split(u'\n', Qt::SkipEmptyParts);
        if (!lines.isEmpty() && lines.first().trimmed().startsWith(QLatin1String("00")))
            lines.removeFirst();
        name = lines.isEmpty() ? base : lines.first().trimmed();
        out.append({name, id, languagesOf(base)});
    }
    return out;
}

std::optional<QList<SystemDictionaries::Record>> DictdDictionaries::rawRecords(const QString &dictionaryId,
                                                                                const QString &search)
{
    const auto db = database(dictionaryId);
    if (!db || search.isEmpty())
        return std::nullopt;
    const QString key = indexKey(search, db->allChars, db->caseSensitive);
    if (key.trimmed().isEmpty())
        return std::nullopt;
    QList<Record> out;
    for (const QByteArray &line : db->lines(search)) {
        Record r;
        r.text = db->recordText(line);
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() >= 4 && !fields[3].isEmpty())
            r.headword = QString::fromUtf8(fields[3]);
        else if (r.text)
            r.headword = headwordOf(*r.text, key, db->allChars, db->caseSensitive);
        out.append(r);
    }
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

std::optional<QList<SystemDictionaries::Record>> DictdDictionaries::records(const QString &dictionaryId,
                                                                             const QString &search)
{
    auto found = rawRecords(dictionaryId, search);
    if (!found)
        return std::nullopt;
    // A record is shown as HTML: its parts when its layout is known, else
    // its lines as they stand.
    for (Record &r : *found) {
        if (!r.text)
            continue;
        if (const auto entry = DictdEntry::parse(*r.text)) {
            r.text = entry->html();
        } else {
            QStringList lines = r.text->trimmed().split(u'\n');
            for (QString &l : lines)
                l = l.trimmed().toHtmlEscaped();
            r.text = QStringLiteral("<p>") + lines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
        }
    }
    return found;
}

std::optional<QString> DictdDictionaries::textDefinition(const QString &dictionaryId, const QString &word)
{
    QStringList ids;
    if (!dictionaryId.isEmpty()) {
        ids << dictionaryId;
    } else {
        QList<Dictionary> all = available();
        std::sort(all.begin(), all.end(), [](const Dictionary &a, const Dictionary &b) { return a.name < b.name; });
        for (const Dictionary &d : all)
            ids << d.id;
    }
    for (const QString &id : ids) {
        const auto found = rawRecords(id, word);
        if (!found)
            continue;
        // The records of one word (GCIDE writes one per part of speech) make
        // one definition, its senses numbered per part of speech.
        std::optional<DictdEntry> merged;
        std::optional<QString> firstText;
        for (const Record &r : *found) {
            if (!r.text || r.text->trimmed().isEmpty())
                continue;
            if (!firstText)
                firstText = r.text->trimmed();
            const auto entry = DictdEntry::parse(*r.text);
            if (!entry)
                continue;
            if (merged)
                merged->append(*entry);
            else
                merged = entry;
        }
        if (merged)
            return merged->flatText();
        if (firstText)
            return firstText;
    }
    return std::nullopt;
}
