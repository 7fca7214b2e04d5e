/*
 * Loads the preferences from the user defaults into fields held in memory and announces their
 * changes. The constructor first runs create(), which reads each listed field by its type and
 * rule, corrects the computed defaults and performs the one-time migrations. Only then are the
 * fields' signals connected, so nothing set while loading reaches fieldChanged. The language guess
 * comes last in create(), because it replaces modes that were read or computed before it.
 */
#include "settings.h"

#include "debuglog.h"
#include "platform.h"

#include <QCoreApplication>
#include <QThread>
#include <cmath>

namespace {

// Which read a field gets. QString fields ignore it: readField() chooses their branch by type
// alone.
enum class Rule { Typed, Integer, Boolean, String };

// A stored number of the field's type, converted only when exact.
std::optional<bool> typedBool(const QVariant &v)
{
    switch (UserDefaults::kindOf(v)) {
    case UserDefaults::Kind::Bool: return v.toBool();
    case UserDefaults::Kind::Integer:
        // A stored 1 gives true, but a stored 2 gives nothing, so the field takes its default
        // instead of counting as true.
        if (v.toLongLong() == 0 || v.toLongLong() == 1)
            return v.toLongLong() == 1;
        return std::nullopt;
    case UserDefaults::Kind::Real:
        if (v.toDouble() == 0.0 || v.toDouble() == 1.0)
            return v.toDouble() == 1.0;
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<qint64> typedInt(const QVariant &v)
{
    switch (UserDefaults::kindOf(v)) {
    case UserDefaults::Kind::Bool: return v.toBool() ? 1 : 0;
    case UserDefaults::Kind::Integer: return v.toLongLong();
    case UserDefaults::Kind::Real: {
        const double d = v.toDouble();
        // The bound stays under 2^63 (about 9.223e18), beyond which the cast would be undefined.
        // 3.0 gives 3, 3.5 gives nothing.
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.2e18)
            return static_cast<qint64>(d);
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

std::optional<double> typedDouble(const QVariant &v)
{
    switch (UserDefaults::kindOf(v)) {
    case UserDefaults::Kind::Bool: return v.toBool() ? 1.0 : 0.0;
    case UserDefaults::Kind::Integer: {
        const qint64 i = v.toLongLong();
        // The round trip refuses integers a double cannot hold: 2^53 + 1 comes back as 2^53,
        // differs, and is dropped.
        if (static_cast<qint64>(static_cast<double>(i)) == i)
            return static_cast<double>(i);
        return std::nullopt;
    }
    case UserDefaults::Kind::Real: return v.toDouble();
    default: return std::nullopt;
    }
}

template <typename T>
T readField(const UserDefaults &d, const QString &key, Rule rule, const T &def)
{
    if constexpr (std::is_same_v<T, QString>) {
        const QString s = d.string(key);
        // Only a null string yields the default; an empty one that is not null is kept as the
        // value.
        return s.isNull() ? def : s;
    } else {
        switch (rule) {
        // Out of the integer's range reads as the default, like any other
        // value that holds no integer.
        case Rule::Integer: return static_cast<T>(UserDefaults::toInteger(d.object(key)).value_or(def));
        // `def` plays no part under this rule: the store's own answer stands.
        case Rule::Boolean: return static_cast<T>(d.boolean(key));
        default: break;
        }
        const QVariant v = d.object(key);
        if constexpr (std::is_same_v<T, bool>)
            return typedBool(v).value_or(def);
        else if constexpr (std::is_same_v<T, qint64>)
            return typedInt(v).value_or(def);
        else
            return typedDouble(v).value_or(def);
    }
}

// Tells a stored value from a default, which the field itself cannot show after loading. A stored
// true counts, since typedInt() reads it as 1.
bool holdsInteger(const UserDefaults &d, const QString &key)
{
    return typedInt(d.object(key)).has_value();
}

} // namespace

Settings::Settings(std::shared_ptr<UserDefaults> store, const QStringList &preferredLanguages, QObject *parent)
    : QObject(parent), d(std::move(store))
{
    create(preferredLanguages);
    for (SettingBase *f : fields())
        connect(f, &SettingBase::changed, this, [this, f] { emit fieldChanged(f->key()); });
    // The log runs on every thread; it follows this switch through an atomic.
    DebugLog::setFileEnabled(debugLog.get());
    connect(&debugLog, &SettingBase::changed, this, [this] { DebugLog::setFileEnabled(debugLog.get()); });
}

Settings &Settings::shared()
{
    // The first call reads the platform's user defaults and languages, so the platform has to be
    // installed by then. The fields are children of the instance and follow it to the
    // application's thread.
    static Settings *instance = [] {
        const Platform &p = Platform::get();
        auto *s = new Settings(p.defaults, p.languages->languages());
        if (QCoreApplication *app = QCoreApplication::instance(); app && s->thread() != app->thread())
            s->moveToThread(app->thread());
        return s;
    }();
    return *instance;
}

QList<SettingBase *> Settings::fields()
{
    // Expanding the list macro gives one address per field, so an entry added to ORLYN_SETTINGS
    // gets its signal connected without a change here.
    return {
#define ORLYN_LIST_SETTING(Type, name, rule, def) &name,
        ORLYN_SETTINGS(ORLYN_LIST_SETTING)
#undef ORLYN_LIST_SETTING
    };
}

void Settings::create(const QStringList &preferredLanguages)
{
    UserDefaults &store = *d;
    // An empty list gives an empty string, which matches none of the language prefixes tested
    // below.
    const QString first = preferredLanguages.value(0);

// setQuietly() leaves the store alone, so an absent key stays absent; the holdsInteger() and
// contains() tests further down depend on that.
#define ORLYN_READ_SETTING(Type, name, rule, def) \
    name.setQuietly(readField<Type>(store, QStringLiteral(#name), Rule::rule, def));
    ORLYN_SETTINGS(ORLYN_READ_SETTING)
#undef ORLYN_READ_SETTING

    // Computed defaults.
    if (!holdsInteger(store, QStringLiteral("zhMode")))
        zhMode.setQuietly(store.integer(QStringLiteral("chineseMode")) == 1 ? 1 : 0);
    // With "pl-PL" first and no integer stored, the mode is 0; with another language it is 2. It
    // is not written, so it is worked out again at each start until a mode is stored.
    if (!holdsInteger(store, QStringLiteral("plMode")))
        plMode.setQuietly(first.startsWith(u"pl") ? 0 : 2);
    if (!holdsInteger(store, QStringLiteral("popupTheme")))
        popupTheme.setQuietly(kDefaultThemeIndex);

    // Theme reset: users still on the old default move once to the new one;
    // a theme the user chose is kept.
    if (!store.boolean(QStringLiteral("theme173"))) {
        store.setBool(QStringLiteral("theme173"), true);
        // A stored 3 passes untouched, while 0 or no integer at all becomes 6. This time the value
        // is written too, since setQuietly() alone would not outlast the run.
        if (!holdsInteger(store, QStringLiteral("popupTheme"))
            || store.integer(QStringLiteral("popupTheme")) == kOldDefaultThemeIndex) {
            popupTheme.setQuietly(kDefaultThemeIndex);
            store.setInteger(QStringLiteral("popupTheme"), kDefaultThemeIndex);
        }
    }

    // Icon reset, before the icon is read (the read above saw the old value).
    if (!store.boolean(QStringLiteral("iconWest132"))) {
        // Unlike the theme reset, this replaces whatever icon was stored, but only once.
        store.setString(QStringLiteral("appIcon"), QStringLiteral("west"));
        store.setBool(QStringLiteral("iconWest132"), true);
    }
    appIcon.setQuietly(readField<QString>(store, QStringLiteral("appIcon"), Rule::String, QStringLiteral("west")));

    if (!store.boolean(QStringLiteral("learnGuess167")))
        guessLanguageModes(preferredLanguages);
}

// Runs once per store, guarded by the flag it sets, and fills in the modes that have no stored
// key. plMode is left out, as create() computes it.
void Settings::guessLanguageModes(const QStringList &preferredLanguages)
{
    UserDefaults &store = *d;
    store.setBool(QStringLiteral("learnGuess167"), true);
    // A mode the user chose stands; every other one takes the guess's
    // value, never the default's, which would read a language nobody chose.
    bool anyChosen = false;
    // Must be gathered before the loop below: set() writes the missing keys, after which
    // contains() would find them all.
    for (const char *key : {"zhMode", "frMode", "enMode", "thMode", "jaMode", "ruMode"})
        anyChosen |= store.contains(QString::fromLatin1(key));

    const QString first = preferredLanguages.value(0);
    const QString own = first.startsWith(u"zh") ? QStringLiteral("zh")
                        : first.startsWith(u"fr") ? QStringLiteral("fr")
                                                  : QStringLiteral("en");
    const QStringList learned = own == u"zh" ? QStringList{QStringLiteral("fr"), QStringLiteral("en")}
                                             : QStringList{QStringLiteral("zh")};
    const std::pair<const char *, Setting<qint64> *> modes[] = {
        {"zh", &zhMode}, {"fr", &frMode}, {"en", &enMode}, {"th", &thMode}, {"ja", &jaMode}, {"ru", &ruMode}};
    for (const auto &[code, field] : modes) {
        const QString c = QString::fromLatin1(code);
        if (store.contains(c + QStringLiteral("Mode")))
            continue;
        // For "fr-FR", own is "fr" and learned is "zh", so zh, fr and en get 0 while th, ja and ru
        // get 2. For "de", own falls back to "en", and fr gets 2 as well. set() also stores the
        // value, so the next start reads it back.
        field->set(c == own || c == u"en" || learned.contains(c) ? 0 : 2);
    }
    // A single mode stored beforehand is enough to keep this key.
    if (!anyChosen)
        store.remove(QStringLiteral("tipsShown1"));
}

// Matches the bare code exactly: "zh-TW" gives nullptr, so the result needs a check before use.
const Setting<qint64> *Settings::modeField(const QString &code) const
{
    if (code == u"zh") return &zhMode;
    if (code == u"fr") return &frMode;
    if (code == u"en") return &enMode;
    if (code == u"th") return &thMode;
    if (code == u"ja") return &jaMode;
    if (code == u"ru") return &ruMode;
    if (code == u"pl") return &plMode;
    return nullptr;
}

// Stricter than typedBool(): a stored integer 0 is not a Bool and reads as true, as does an absent
// key.
bool Settings::storedBoolOrTrue(const QString &key, const UserDefaults &store)
{
    const QVariant v = store.object(key);
    return UserDefaults::kindOf(v) == UserDefaults::Kind::Bool ? v.toBool() : true;
}
