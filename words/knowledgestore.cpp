/*
 * Holds the kept passages in memory and rewrites the whole JSON file after a change. The
 * constructor decodes the file into m_items; add(), remove() and restore() edit that list and end
 * in changed(), which emits the signal and then saves through JournalFile. Searches from the
 * bubble use m_match, a second list with the normalised text of each passage at the same index. It
 * is built at the first search that needs it, and from then on an edit that moves, adds or removes
 * a passage must do the same to both lists.
 */
#include "knowledgestore.h"

#include "graphemes.h"
#include "platform.h"
#include "refdate.h"
#include "storedjson.h"
#include "usage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

bool isBlankOrBreak(QChar c)
{
    return c.isSpace();
}

QString trimmed(const QString &s)
{
    return s.trimmed(); // white space and line breaks at both ends
}

bool longEnough(const QString &matchForm)
{
    // Cheap first: six UTF-16 units are needed for six characters.
    return matchForm.size() >= KnowledgeStore::kMinMatchChars
           && Graphemes::leading(matchForm, KnowledgeStore::kMinMatchChars).size() > KnowledgeStore::kMinMatchChars;
}

} // namespace

std::optional<QList<Passage>> PassageFile::decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = StoredJson::parse(bytes, &error);
    // Parsed but not an array is refused too, so the caller sets the file aside instead of
    // starting from an empty list and overwriting it.
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<Passage> out;
    for (const QJsonValue &v : doc.array()) {
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject o = v.toObject();
        const QJsonValue id = o.value(u"id"), text = o.value(u"text"), category = o.value(u"category"),
                         app = o.value(u"app"), title = o.value(u"title"), date = o.value(u"date");
        if (!id.isString() || !text.isString() || !category.isString() || !app.isString() || !title.isString()
            || !date.isDouble())
            return std::nullopt;
        const QUuid uuid = QUuid::fromString(id.toString());
        // QUuid also reads the form with braces, 38 characters long; the length test accepts only
        // the bare 36. An id of zeros parses but is null, and is refused as well.
        if (uuid.isNull() || id.toString().size() != 36)
            return std::nullopt;
        out.append({uuid, text.toString(), category.toString(), app.toString(), title.toString(), date.toDouble()});
    }
    return out;
}

QByteArray PassageFile::encode(const QList<Passage> &items)
{
    QJsonArray array;
    for (const Passage &p : items)
        array.append(QJsonObject{{QStringLiteral("id"), p.id.toString(QUuid::WithoutBraces).toUpper()},
                                 {QStringLiteral("text"), p.text},
                                 {QStringLiteral("category"), p.category},
                                 {QStringLiteral("app"), p.app},
                                 {QStringLiteral("title"), p.title},
                                 {QStringLiteral("date"), p.date}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

KnowledgeStore::KnowledgeStore(QString path, QObject *parent)
    : QObject(parent),
      m_file(std::move(path), QStringLiteral("savoir"),
             QStringLiteral("Les passages gardés ne peuvent pas être enregistrés ; ils restent en mémoire :"))
{
    QByteArray bytes;
    if (m_file.read(&bytes) == JournalFile::Read::Bytes) {
        // One bad record must not cost every passage at the next keep: the
        // file goes aside and the user is told.
        if (auto decoded = PassageFile::decode(bytes))
            m_items = std::move(*decoded);
        else
            m_file.setAside();
    }
}

void KnowledgeStore::prepareMatch() const
{
    // Const because queries call it: only the mutable cache changes. Once the flag is set the list
    // is not rebuilt, so an edit of m_items that skips m_match would make later searches return
    // the wrong passage.
    if (m_matchReady)
        return;
    m_match.clear();
    m_match.reserve(m_items.size());
    for (const Passage &p : m_items) {
        const QString n = normalizeForMatch(p.text);
        m_match.append({n, longEnough(n)});
    }
    m_matchReady = true;
}

QString KnowledgeStore::defaultPath()
{
    return Platform::get().dataDir + QStringLiteral("/savoir.json");
}

KnowledgeStore &KnowledgeStore::shared()
{
    // Made at the first call and not deleted, so its file object is still there when the quit
    // signal asks for a last write.
    static KnowledgeStore *store = new KnowledgeStore(defaultPath());
    return *store;
}

QString KnowledgeStore::normalizeCategory(const QString &category)
{
    auto strip = [](QChar c) { return c.isSpace() || c == u'#'; };
    // Blanks and # signs go from both ends, then inner spaces become hyphens: "## Mon Idée #"
    // gives "mon-idée". Two inner spaces give two hyphens, and a # in the middle stays. A category
    // made only of these characters becomes empty, which categories() leaves out.
    qsizetype b = 0, e = category.size();
    while (b < e && strip(category.at(b)))
        ++b;
    while (e > b && strip(category.at(e - 1)))
        --e;
    QString out = category.mid(b, e - b);
    out.replace(u' ', u'-');
    return out.toLower();
}

QString KnowledgeStore::normalizeForMatch(const QString &text)
{
    const QString lower = text.toLower();
    QString out;
    out.reserve(lower.size());
    bool pendingBlank = false;
    for (const QChar c : lower) {
        if (isBlankOrBreak(c)) {
            // A blank is only noted here and written before the next visible character. Leading
            // blanks are dropped because `out` is still empty, trailing ones because nothing
            // follows: "  Le \n Chat " gives "le chat".
            pendingBlank = !out.isEmpty();
            continue;
        }
        if (pendingBlank)
            out += u' ';
        pendingBlank = false;
        out += c;
    }
    return out;
}

void KnowledgeStore::sortNewestFirst(QList<Passage> &passages)
{
    std::stable_sort(passages.begin(), passages.end(), [](const Passage &a, const Passage &b) { return a.date > b.date; });
}

void KnowledgeStore::changed()
{
    emit itemsChanged();
    save();
}

void KnowledgeStore::add(const QString &text, const QString &category, const QString &app, const QString &title)
{
    const QString t = trimmed(text);
    if (t.isEmpty())
        return;
    const QString c = normalizeCategory(category);
    const double now = RefDate::now();
    // The comparison is exact after trimming, so a difference in case makes a second passage.
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const Passage &p) { return p.text == t; });
    if (it != m_items.end()) {
        it->category = c;
        // The new date brings the category to the front of categories(). The app and title of the
        // first keep stay, and m_match needs no change since the text is the same.
        it->date = now;
    } else {
        m_items.append({QUuid::createUuid(), t, c, app, title, now});
        // Before the first search there is no cache to extend: prepareMatch() will cover this
        // passage with the others.
        if (m_matchReady) {
            const QString n = normalizeForMatch(t);
            m_match.append({n, longEnough(n)});
        }
    }
    changed();
    Usage::bump(QStringLiteral("savoir"));
}

KnowledgeStore::Removed KnowledgeStore::remove(const QUuid &id)
{
    Removed removed;
    // Going backwards, a removal shifts only the places already visited, so `i` is still the
    // position in the full list.
    for (qsizetype i = m_items.size() - 1; i >= 0; --i)
        if (m_items.at(i).id == id) {
            // Prepending turns the backward walk into ascending positions, the order restore()
            // relies on.
            removed.passages.prepend({i, m_items.at(i)});
            m_items.removeAt(i);
            if (m_matchReady)
                m_match.removeAt(i);
        }
    changed();
    return removed;
}

void KnowledgeStore::restore(const Removed &removed)
{
    bool any = false;
    // Lowest position first, so each insertion finds the earlier ones in place. With B (1) and D
    // (3) taken from A B C D E, A C E becomes A B C E, then A B C D E.
    for (const auto &[position, passage] : removed.passages) {
        const QUuid id = passage.id;
        if (std::any_of(m_items.cbegin(), m_items.cend(), [&](const Passage &p) { return p.id == id; }))
            continue;
        // The list may have become shorter since the removal; a position past the end then means
        // the end.
        const qsizetype at = std::clamp<qsizetype>(position, 0, m_items.size());
        m_items.insert(at, passage);
        if (m_matchReady) {
            const QString n = normalizeForMatch(passage.text);
            m_match.insert(at, {n, longEnough(n)});
        }
        any = true;
    }
    if (any)
        changed();
}

QStringList KnowledgeStore::categories() const
{
    QList<Passage> sorted = m_items;
    // A copy is sorted, since the stored order must stay as it is. The first time a category comes
    // up is then its latest use, and later ones are skipped.
    sortNewestFirst(sorted);
    QStringList out;
    for (const Passage &p : std::as_const(sorted))
        if (!p.category.isEmpty() && !out.contains(p.category))
            out << p.category;
    return out;
}

std::optional<Passage> KnowledgeStore::existing(const QString &text) const
{
    // Trimmed as add() does it, so this finds the passage that add() would re-categorise.
    const QString q = trimmed(text);
    for (const Passage &p : m_items)
        if (p.text == q)
            return p;
    return std::nullopt;
}

std::optional<Passage> KnowledgeStore::passageContaining(const QString &text) const
{
    const QString q = normalizeForMatch(text);
    // Tested before prepareMatch(), so a query that is too short does not cause the cache to be
    // built.
    if (!longEnough(q) || m_items.isEmpty())
        return std::nullopt;
    prepareMatch();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const MatchForm &n = m_match.at(i);
        // The flag keeps a short passage from matching inside any longer sentence that happens to
        // hold it.
        if (n.text.size() <= q.size() && n.longEnough && q.contains(n.text))
            return m_items.at(i);
        // No flag is needed this way round: the query, the shorter of the two, has already passed
        // the test.
        if (n.text.size() >= q.size() && n.text.contains(q))
            return m_items.at(i);
    }
    return std::nullopt;
}

bool KnowledgeStore::save()
{
    return m_file.write(PassageFile::encode(m_items));
}
