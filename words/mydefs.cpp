/*
 * Keeps the user's definitions in a hash and writes the whole hash as one JSON object at each
 * set(). The constructor fills it from the file, and key() builds the "lang|word" string that both
 * lookup and storage use. Definitions are trimmed before they are stored, so an empty string can
 * stand for "none".
 */
#include "mydefs.h"

#include "platform.h"
#include "storedjson.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

std::optional<QHash<QString, QString>> decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = StoredJson::parse(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    QHash<QString, QString> out;
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        // One value that is not a string refuses the whole file; skipping it would drop it at the
        // next write.
        if (!it.value().isString())
            return std::nullopt;
        out.insert(it.key(), it.value().toString());
    }
    return out;
}

} // namespace

MyDefs::MyDefs(QString path, QObject *parent)
    : QObject(parent),
      m_file(std::move(path), QStringLiteral("mes-definitions"),
             QStringLiteral("Tes définitions ne peuvent pas être enregistrées ; elles restent en mémoire :"))
{
    QByteArray bytes;
    // Absent or unreadable, the map starts empty; in the second case m_file also refuses later
    // writes.
    if (m_file.read(&bytes) != JournalFile::Read::Bytes)
        return;
    // A file of another shape is set aside, never emptied by the next change.
    if (auto decoded = decode(bytes))
        m_map = std::move(*decoded);
    else
        m_file.setAside();
}

QString MyDefs::defaultPath()
{
    return Platform::get().dataDir + QStringLiteral("/mes-definitions.json");
}

MyDefs &MyDefs::shared()
{
    static MyDefs *defs = new MyDefs(defaultPath());
    return *defs;
}

QString MyDefs::key(const QString &word, const QString &lang)
{
    // " Chat " in "fr" gives "fr|Chat".
    return lang + u'|' + word.trimmed();
}

QString MyDefs::definition(const QString &word, const QString &lang) const
{
    return m_map.value(key(word, lang));
}

void MyDefs::set(const QString &word, const QString &lang, const QString &text)
{
    const QString t = text.trimmed();
    const QString k = key(word, lang);
    // For a blank text the test itself removes the entry and tells whether there was one.
    // Otherwise a missing entry reads as "", which differs from `t`, so a new word counts as a
    // change.
    const bool changed = t.isEmpty() ? m_map.remove(k) > 0 : m_map.value(k) != t;
    if (t.isEmpty())
        m_map.remove(k);
    else
        m_map.insert(k, t);
    if (changed)
        emit mapChanged();
    QJsonObject o;
    for (auto it = m_map.cbegin(); it != m_map.cend(); ++it)
        o.insert(it.key(), it.value());
    // Reached even when nothing changed: setting the same text again gives a failed write another
    // try.
    m_file.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
}
