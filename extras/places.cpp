/*
 * Finds the place a written name stands for in two offline tables, and describes it for display.
 * tables() supplies both together: the keyed lines of one file, and a sorted list of country names
 * from the other. A lookup trims and lower-cases the text, searches the countries first and the
 * lines second, and decodes the fields of a line only when it matches. The binary search relies on
 * loadCountries leaving its list sorted by key, with no key twice.
 */
#include "places.h"

#include "datafiles.h"
#include "loc.h"
#include "utf8file.h"

#include <QStringView>
#include <algorithm>
#include <array>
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
    // The length is passed because ICU's buffer need not end in a zero. The characters are copied,
    // so the result outlives the ICU string.
    const QString s(reinterpret_cast<const QChar *>(name.getBuffer()), name.length());
    if (s.isEmpty() || s == cc)
        return std::nullopt;
    return s;
}

QString interfaceLocale()
{
    const QString lang = Loc::lang();
    // ICU takes a bare "zh" as Simplified Chinese, so the script has to be spelled out.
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
    // Only the ends are trimmed: "(Saint-Denis)," gives "Saint-Denis". Text made only of spaces
    // and punctuation gives an empty string.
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

// The first eight fields of a line that names a place: key, kind, lat,
// lon, population, name, country code, admin.
using Fields = std::array<QByteArrayView, 8>;
// The views point into the line, so its bytes must outlive the result.
std::optional<Fields> fieldsOf(QByteArrayView line)
{
    Fields f;
    size_t fields = 0;
    // Stops after eight fields, so further columns are ignored. A tab at the very end of the line
    // still yields a last, empty field.
    for (qsizetype from = 0; fields < f.size();) {
        const qsizetype next = line.indexOf('\t', from);
        f[fields++] = line.sliced(from, (next < 0 ? line.size() : next) - from);
        if (next < 0)
            break;
        from = next + 1;
    }
    // placeAt reads the two coordinates without testing them again and counts on this check.
    if (fields < f.size() || !number(f[2]) || !number(f[3]))
        return std::nullopt;
    return f;
}

// The key of a line that names a place, a leading byte-order mark left out.
std::optional<QByteArrayView> keyOf(QByteArrayView line)
{
    const std::optional<Fields> f = fieldsOf(line);
    if (!f)
        return std::nullopt;
    QByteArrayView key = f->at(0);
    // Left in place, the mark would make the first key of a file differ from the text looked up.
    if (key.startsWith("\xEF\xBB\xBF"))
        key = key.sliced(3);
    return key;
}

} // namespace

QString GeoPlace::label() const
{
    const icu::Locale in(interfaceLocale().toLatin1().constData());
    const QString country = regionName(cc, in).value_or(cc);
    // A city-state is not named twice: "Singapore" with no admin and the country "Singapore" gives
    // just "Singapore".
    QStringList kept;
    for (const QString &part : {name, admin, country})
        if (!part.isEmpty() && !kept.contains(part))
            kept << part;
    return kept.join(QStringLiteral(" · "));
}

double GeoPlace::spanMeters() const
{
    // The side of a square of the same area, in metres, widened by 1.6: 250000 km² gives 500 km,
    // then 800000 m. An area of 0, as when none could be read, ends at the lower bound of 300000.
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
    (void)tables();
}

std::shared_ptr<const Places::Tables> Places::tables()
{
    return m_tables.get([this](const std::function<bool()> &) {
        auto tables = std::make_shared<Tables>();
        (void)tables->lines.load(
            m_placesPath.isEmpty() ? DataFiles::path(QStringLiteral("places.tsv")) : m_placesPath, keyOf);
        // Done whatever the load above returned, so country names can still be found without the
        // other file.
        tables->countries = loadCountries();
        return std::shared_ptr<const Tables>(std::move(tables));
    });
}

std::vector<Places::Country> Places::loadCountries() const
{
    std::vector<Country> countries;
    const std::optional<QString> read =
        Utf8File::readText(m_countriesPath.isEmpty() ? DataFiles::path(QStringLiteral("countries.tsv")) : m_countriesPath);
    if (!read)
        return countries;
    const QString &text = *read;
    std::vector<icu::Locale> locales;
    for (const char *id : kCountryLocales)
        locales.emplace_back(id);
    for (QStringView line : QStringView(text).split(u'\n', Qt::SkipEmptyParts)) {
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
            countries.push_back(Country{name->toLower(), std::move(entry)});
        }
    }
    // Equal keys keep their order, and the last one counts.
    std::stable_sort(countries.begin(), countries.end(), [](const Country &a, const Country &b) { return a.key < b.key; });
    // Removes repeats in place; "kept" counts the entries already settled. Keys a, a, b: the
    // second a overwrites slot 0, b moves to slot 1, and the resize cuts the list to two.
    size_t kept = 0;
    for (size_t i = 0; i < countries.size(); ++i) {
        if (kept > 0 && countries[kept - 1].key == countries[i].key)
            countries[kept - 1] = std::move(countries[i]);
        else
            countries[kept++] = std::move(countries[i]);
    }
    countries.resize(kept);
    return countries;
}

std::optional<GeoPlace> Places::placeAt(QByteArrayView line)
{
    const std::optional<Fields> f = fieldsOf(line);
    if (!f)
        return std::nullopt;
    GeoPlace p;
    // Decoding drops a leading byte-order mark: a field of only that is empty.
    const QString kind = QString::fromUtf8(f->at(1));
    p.kind = kind.isEmpty() ? QChar(u'c') : kind.front();
    p.lat = *number(f->at(2));
    p.lon = *number(f->at(3));
    bool popOk = false;
    p.pop = f->at(4).toLongLong(&popOk);
    if (!popOk)
        p.pop = 0;
    p.name = QString::fromUtf8(f->at(5));
    p.cc = QString::fromUtf8(f->at(6));
    if (!f->at(7).isEmpty())
        p.admin = QString::fromUtf8(f->at(7));
    return p;
}

std::optional<GeoPlace> Places::find(const Tables &tables, const QString &key)
{
    const std::vector<Country> &countries = tables.countries;
    // Needs the plain QString order used by the sort. It finds the first key not below the wanted
    // one, so equality still has to be tested.
    const auto country = std::lower_bound(countries.cbegin(), countries.cend(), key,
                                          [](const Country &c, const QString &k) { return c.key < k; });
    if (country != countries.cend() && country->key == key)
        return country->place;
    // The last line of the key: a later one replaces an earlier one.
    const std::optional<QByteArrayView> line = tables.lines.last(key.toUtf8());
    return line ? placeAt(*line) : std::nullopt;
}

std::optional<GeoPlace> Places::lookup(const QString &text)
{
    // Held for the whole call, so the tables stay alive while they are searched.
    const std::shared_ptr<const Tables> t = tables();
    const QString trimmed = trimmedText(text);
    // Counted in code points: an ideograph outside the basic plane takes two QChars but is still
    // one character, and is refused.
    if (trimmed.toUcs4().size() < 2)
        return std::nullopt;
    if (std::optional<GeoPlace> p = find(*t, trimmed.toLower()))
        return p;
    // The same character has two forms in Chinese names: when 台北 is not found, 臺北 is tried, and
    // the other way round below.
    if (trimmed.contains(QChar(0x53F0)))
        return find(*t, QString(trimmed).replace(QChar(0x53F0), QChar(0x81FA)));
    if (trimmed.contains(QChar(0x81FA)))
        return find(*t, QString(trimmed).replace(QChar(0x81FA), QChar(0x53F0)));
    return std::nullopt;
}

std::optional<GeoPlace> Places::lookupCapitalized(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const QChar first = text.front();
    const ushort u = first.unicode();
    // Case is tested only for these two alphabets: "paris" is refused, while "東京", in a script
    // without capitals, goes through.
    const bool latin = (u < 0x80 && first.isLetter()) || (u >= 0xC0 && u <= 0xFF);
    const bool cyrillic = u >= 0x0400 && u <= 0x04FF;
    if ((latin || cyrillic) && !first.isUpper())
        return std::nullopt;
    return lookup(text);
}

qsizetype Places::count()
{
    const std::shared_ptr<const Tables> t = tables();
    return qsizetype(t->lines.count() + t->countries.size());
}
