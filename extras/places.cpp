#include "places.h"

#include "datafiles.h"
#include "loc.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace {

// The locales whose names of a country are keys, in this order.
const char *const kCountryLocales[] = {"fr", "en", "zh_Hans", "zh_Hant", "ja", "ru", "th", "pl"};

// The name ICU gives a region in a locale; none when it only knows the code.
std::optional<QString> regionName(const QString &cc, const icu::Locale &in)
{
    const icu::Locale region("", cc.toLatin1().constData());
    icu::UnicodeString name;
    region.getDisplayCountry(in, name);
    const QString s(reinterpret_cast<const QChar *>(name.getBuffer()), name.length());
    if (s.isEmpty() || s == cc)
        return std::nullopt;
    return s;
}

QString interfaceLocale()
{
    const QString lang = Loc::lang();
    if (lang == u"zh")
        return Loc::isTraditional() ? QStringLiteral("zh_Hant") : QStringLiteral("zh_Hans");
    return lang;
}

bool trimmable(QChar c)
{
    return c.isSpace() || c.isPunct();
}

QString trimmedText(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && trimmable(text.at(from)))
        ++from;
    while (to > from && trimmable(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

std::optional<double> number(QStringView field)
{
    bool ok = false;
    const double v = field.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> number(QByteArrayView field)
{
    bool ok = false;
    const double v = field.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString readUtf8(const QString &path, bool *ok)
{
    QFile f(path);
    *ok = false;
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {};
    *ok = true;
    return text;
}

} // namespace

QString GeoPlace::label() const
{
    const icu::Locale in(interfaceLocale().toLatin1().constData());
    const QString country = regionName(cc, in).value_or(cc);
    QStringList kept;
    for (const QString &part : {name, admin, country})
        if (!part.isEmpty() && !kept.contains(part))
            kept << part;
    return kept.join(QStringLiteral(" · "));
}

double GeoPlace::spanMeters() const
{
    if (kind == u'n')
        return std::clamp(std::sqrt(std::max(area, 1.0)) * 1000 * 1.6, 300000.0, 9000000.0);
    if (kind == u'r')
        return 350000;
    return pop > 2000000 ? 60000 : 30000;
}

Places::Places(QString placesPath, QString countriesPath)
    : m_placesPath(std::move(placesPath)), m_countriesPath(std::move(countriesPath))
{
}

Places &Places::shared()
{
    static Places instance;
    return instance;
}

void Places::ensureLoaded()
{
    QMutexLocker locker(&m_lock);
    load();
}

void Places::load()
{
    if (m_loaded)
        return;
    m_loaded = true; // a missing file is never tried again
    // The file is read as bytes and cut there: only the keys and the fields
    // kept become strings, so the load never holds a decoded copy of the
    // whole file.
    QFile file(m_placesPath.isEmpty() ? DataFiles::path(QStringLiteral("places.tsv")) : m_placesPath);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (QByteArrayView(bytes).isValidUtf8()) {
        m_keyText.reserve(bytes.size() / 3);
        m_keys.reserve(170000);
        m_places.reserve(32000);
        // Lines of one place differ only by their key: share one row.
        QHash<QByteArrayView, qint32> rows;
        rows.reserve(32000);
        // Many places share a country: share its code's string too.
        QHash<QByteArrayView, QString> codes;
        const char *const data = bytes.constData();
        qsizetype start = 0;
        while (start < bytes.size()) {
            qsizetype end = bytes.indexOf('\n', start);
            if (end < 0)
                end = bytes.size();
            const QByteArrayView line(data + start, end - start);
            start = end + 1;
            const qsizetype tab = line.indexOf('\t');
            if (tab < 0)
                continue;
            const QByteArrayView rest = line.sliced(tab + 1);
            const auto known = rows.constFind(rest);
            if (known != rows.cend()) {
                addKey(line.first(tab), *known);
                continue;
            }
            QByteArrayView f[9];
            int fields = 0;
            for (qsizetype from = 0; fields < 9;) {
                const qsizetype next = line.indexOf('\t', from);
                f[fields++] = line.sliced(from, (next < 0 ? line.size() : next) - from);
                if (next < 0)
                    break;
                from = next + 1;
            }
            if (fields < 8)
                continue;
            const std::optional<double> lat = number(f[2]);
            const std::optional<double> lon = number(f[3]);
            if (!lat || !lon)
                continue;
            GeoPlace p;
            // Decoding drops a leading byte-order mark: a field of only that is empty.
            const QString kind = QString::fromUtf8(f[1]);
            p.kind = kind.isEmpty() ? QChar(u'c') : kind.front();
            p.lat = *lat;
            p.lon = *lon;
            bool popOk = false;
            p.pop = f[4].toLongLong(&popOk);
            if (!popOk)
                p.pop = 0;
            p.name = QString::fromUtf8(f[5]);
            QString &code = codes[f[6]];
            if (code.isNull())
                code = QString::fromUtf8(f[6]);
            p.cc = code;
            if (!f[7].isEmpty())
                p.admin = QString::fromUtf8(f[7]);
            const qint32 index = qint32(m_places.size());
            rows.insert(rest, index);
            addKey(f[0], index);
            m_places.push_back(std::move(p));
        }
    }
    bool ok = false;
    const QString countries =
        readUtf8(m_countriesPath.isEmpty() ? DataFiles::path(QStringLiteral("countries.tsv")) : m_countriesPath, &ok);
    const size_t placeKeys = m_keys.size();
    if (!ok) {
        sortKeys(placeKeys);
        return;
    }
    std::vector<icu::Locale> locales;
    for (const char *id : kCountryLocales)
        locales.emplace_back(id);
    for (QStringView line : QStringView(countries).split(u'\n', Qt::SkipEmptyParts)) {
        const QList<QStringView> f = line.split(u'\t');
        if (f.size() < 4)
            continue;
        const std::optional<double> lat = number(f.at(1));
        const std::optional<double> lon = number(f.at(2));
        if (!lat || !lon)
            continue;
        GeoPlace p;
        p.kind = u'n';
        p.lat = *lat;
        p.lon = *lon;
        p.cc = f.at(0).toString();
        p.area = number(f.at(3)).value_or(0);
        for (const icu::Locale &locale : locales) {
            const std::optional<QString> name = regionName(p.cc, locale);
            if (!name)
                continue;
            GeoPlace entry = p;
            entry.name = *name;
            const qint32 index = qint32(m_places.size());
            m_places.push_back(std::move(entry));
            addKey(name->toLower(), index);
        }
    }
    sortKeys(placeKeys);
}

void Places::addKey(QStringView key, qint32 row)
{
    m_keys.push_back(Key{quint32(m_keyText.size()), quint32(key.size()), row});
    m_keyText.append(key);
}

void Places::addKey(QByteArrayView utf8, qint32 row)
{
    const qsizetype at = m_keyText.size();
    // Decoded in place: UTF-16 never needs more units than UTF-8 has bytes.
    m_keyText.resize(at + utf8.size());
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QChar *end = decoder.appendToBuffer(m_keyText.data() + at, utf8);
    m_keyText.truncate(end - m_keyText.constData());
    m_keys.push_back(Key{quint32(at), quint32(m_keyText.size() - at), row});
}

void Places::sortKeys(size_t placeKeys)
{
    // Equal keys keep their order, and the last one counts, as a later line
    // (a country after the places) replaces an earlier one.
    // The places file comes sorted: only the countries' keys need sorting,
    // then both runs are merged.
    const auto less = [this](const Key &a, const Key &b) { return keyText(a) < keyText(b); };
    const auto middle = m_keys.begin() + qsizetype(std::min(placeKeys, m_keys.size()));
    if (!std::is_sorted(m_keys.begin(), middle, less))
        std::stable_sort(m_keys.begin(), middle, less);
    std::stable_sort(middle, m_keys.end(), less);
    std::inplace_merge(m_keys.begin(), middle, m_keys.end(), less);
    // Of equal keys the last stays, in place.
    size_t kept = 0;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (kept > 0 && keyText(m_keys[kept - 1]) == keyText(m_keys[i]))
            m_keys[kept - 1] = m_keys[i];
        else
            m_keys[kept++] = m_keys[i];
    }
    m_keys.resize(kept);
}

std::optional<GeoPlace> Places::find(const QString &key) const
{
    const auto it = std::lower_bound(m_keys.cbegin(), m_keys.cend(), QStringView(key),
                                     [this](const Key &k, QStringView text) { return keyText(k) < text; });
    if (it == m_keys.cend() || keyText(*it) != key)
        return std::nullopt;
    return m_places.at(size_t(it->row));
}

std::optional<GeoPlace> Places::lookup(const QString &text)
{
    QMutexLocker locker(&m_lock);
    load();
    const QString trimmed = trimmedText(text);
    if (trimmed.toUcs4().size() < 2)
        return std::nullopt;
    if (std::optional<GeoPlace> p = find(trimmed.toLower()))
        return p;
    if (trimmed.contains(QChar(0x53F0)))
        return find(QString(trimmed).replace(QChar(0x53F0), QChar(0x81FA)));
    if (trimmed.contains(QChar(0x81FA)))
        return find(QString(trimmed).replace(QChar(0x81FA), QChar(0x53F0)));
    return std::nullopt;
}

std::optional<GeoPlace> Places::lookupCapitalized(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QChar first = text.front();
    const ushort u = first.unicode();
    const bool latin = (u < 0x80 && first.isLetter()) || (u >= 0xC0 && u <= 0xFF);
    const bool cyrillic = u >= 0x0400 && u <= 0x04FF;
    if ((latin || cyrillic) && !first.isUpper())
        return std::nullopt;
    return lookup(text);
}

qsizetype Places::count()
{
    QMutexLocker locker(&m_lock);
    load();
    return qsizetype(m_keys.size());
}
