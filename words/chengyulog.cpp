/*
 * Keeps a list of idioms in memory and rewrites the whole JSON file after each meeting. The
 * constructor loads the list through decode(), and record() changes it, signals the change and
 * saves it through encode().
 */
#include "chengyulog.h"

#include "platform.h"
#include "refdate.h"
#include "storedjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

bool isInteger(const QJsonValue &v)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    // Below 9.0e15 a double holds whole numbers exactly, so the later cast to qint64 loses
    // nothing: 3.0 passes, 3.5 does not.
    return std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15;
}

} // namespace

std::optional<QList<SeenChengyu>> SeenChengyuFile::decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = StoredJson::parse(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<SeenChengyu> out;
    for (const QJsonValue &v : doc.array()) {
        // One bad record refuses the whole file rather than dropping out silently, as the next
        // save would erase it. An empty array is valid and gives an empty list.
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject o = v.toObject();
        const QJsonValue word = o.value(u"word"), pinyin = o.value(u"pinyin"), definition = o.value(u"definition"),
                         count = o.value(u"count"), last = o.value(u"last");
        // A missing key reads as an undefined value, which fails these type tests too.
        if (!word.isString() || !pinyin.isString() || !definition.isString() || !isInteger(count)
            || !last.isDouble())
            return std::nullopt;
        out.append({word.toString(), pinyin.toString(), definition.toString(), qint64(count.toDouble()),
                    last.toDouble()});
    }
    return out;
}

QByteArray SeenChengyuFile::encode(const QList<SeenChengyu> &items)
{
    QJsonArray array;
    for (const SeenChengyu &c : items)
        array.append(QJsonObject{{QStringLiteral("word"), c.word},
                                 {QStringLiteral("pinyin"), c.pinyin},
                                 {QStringLiteral("definition"), c.definition},
                                 {QStringLiteral("count"), c.count},
                                 {QStringLiteral("last"), c.last}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

ChengyuLog::ChengyuLog(QString path, QObject *parent)
    : QObject(parent),
      m_file(std::move(path), QStringLiteral("chengyu-vus"),
             QStringLiteral("Les chengyu croisés ne peuvent pas être enregistrés ; ils restent en mémoire :"))
{
    QByteArray bytes;
    if (m_file.read(&bytes) != JournalFile::Read::Bytes)
        return;
    // A file that was read but does not decode is set aside, and the list starts empty.
    if (auto decoded = SeenChengyuFile::decode(bytes))
        m_items = std::move(*decoded);
    else
        m_file.setAside();
}

QString ChengyuLog::defaultPath()
{
    return Platform::get().dataDir + QStringLiteral("/chengyu-vus.json");
}

ChengyuLog &ChengyuLog::shared()
{
    // Created on first use and never deleted, so no destructor runs at exit.
    static ChengyuLog *log = new ChengyuLog(defaultPath());
    return *log;
}

QList<SeenChengyu> ChengyuLog::newestFirst() const
{
    QList<SeenChengyu> out = m_items;
    std::stable_sort(out.begin(), out.end(), [](const SeenChengyu &a, const SeenChengyu &b) { return a.last > b.last; });
    return out;
}

qint64 ChengyuLog::record(const QString &word, const QString &pinyin, const QString &definition)
{
    const double now = RefDate::now();
    qint64 count = 1;
    auto it = std::find_if(m_items.begin(), m_items.end(), [&](const SeenChengyu &c) { return c.word == word; });
    if (it != m_items.end()) {
        // The gap is measured from the previous meeting, not from the last one counted. Meetings
        // at 0, 50 and 100 seconds leave the count at 1, as each gap is 50; one at 161 is 61
        // seconds later and makes it 2. A gap of exactly 60 does not count.
        if (now - it->last > kSeparateMeetingSeconds)
            ++it->count;
        it->last = now; // every meeting starts the minute again
        count = it->count;
    } else {
        m_items.append({word, pinyin, definition, 1, now});
    }
    // Listeners connected directly see the new list before it is written, and the count is
    // returned whether or not the write succeeds.
    emit itemsChanged();
    save();
    return count;
}

bool ChengyuLog::save()
{
    return m_file.write(SeenChengyuFile::encode(m_items));
}
