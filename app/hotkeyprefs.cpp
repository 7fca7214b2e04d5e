/*
 * Keeps the user's choices for the hot keys, a letter and an off flag per key, in the user
 * defaults, and builds labels and conflict texts from them. A changed choice is stored first, then
 * the keys are registered again through the application's hook, then a change signal goes out. The
 * containers behind registeredLabels and refused are shared state handed out by reference, and
 * what label, noteConflict and showIntroOnce do depends on their present content.
 */
#include "hotkeyprefs.h"

#include "appdelegate.h"
#include "loc.h"
#include "platform.h"
#include "settings.h"
#include "shellcommands.h"

#include <algorithm>

namespace {

QString idText(HotKey id)
{
    return QString::number(hotKeyNumber(id));
}

QString letterKey(HotKey id)
{
    return QStringLiteral("hk.letter.") + idText(id);
}

QString offKey(HotKey id)
{
    return QStringLiteral("hk.off.") + idText(id);
}

UserDefaults &defaults()
{
    return *Platform::get().defaults;
}

// Registers the keys anew, then tells the views that list them (the General
// tab's shortcuts) that a hot key's preference changed.
void registerAgain(const QString &key)
{
    if (AppDelegate *d = AppDelegate::shared(); d && d->hooks().registerHotKeys)
        d->hooks().registerHotKeys();
    emit Settings::shared().fieldChanged(key);
}

void showShortcuts()
{
    if (AppDelegate *d = AppDelegate::shared(); d && d->hooks().showShortcuts)
        d->hooks().showShortcuts();
}

QList<HotKey> sortedRefused()
{
    // A QSet has no fixed order; sorting keeps the conflict signature the same for the same keys.
    QList<HotKey> ids = HotKeyPrefs::refused().values();
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The label of the shortcuts list's own hot key, or `otherwise` when it is off.
QString shortcutsLabelOr(const QString &otherwise)
{
    const QString label = HotKeyPrefs::label(HotKey::Shortcuts);
    return label.isEmpty() ? otherwise : label;
}

} // namespace

const QList<HotKeyPrefs::Def> &HotKeyPrefs::all()
{
    // The commands' table holds the hot keys; the on/off switch has no title
    // of its own in the list.
    static const QList<Def> table = [] {
        QList<Def> defs;
        for (const ShellCommand &c : ShellCommands::all())
            if (c.hotKey && !c.title.isEmpty())
                defs.append({*c.hotKey, c.letter, c.title});
        return defs;
    }();
    return table;
}

std::optional<HotKeyPrefs::Def> HotKeyPrefs::def(HotKey id)
{
    for (const Def &d : all())
        if (d.id == id)
            return d;
    return std::nullopt;
}

const QString &HotKeyPrefs::letters()
{
    static const QString l = QStringLiteral("abcdefghijklmnopqrstuvwxyz<,");
    return l;
}

QString HotKeyPrefs::letter(HotKey id)
{
    // A null string means nothing is stored, while an empty one would be returned as the chosen
    // letter. Without a stored letter, the toggle takes its own from the settings and the others
    // from the table, or a null string if they are not in it.
    const QString stored = defaults().string(letterKey(id));
    if (!stored.isNull())
        return stored;
    if (id == HotKey::Toggle)
        return Settings::shared().toggleLetter().toLower();
    const auto d = def(id);
    return d ? d->letter : QString();
}

bool HotKeyPrefs::hasCustomLetter(HotKey id)
{
    return defaults().contains(letterKey(id));
}

void HotKeyPrefs::setLetter(HotKey id, const QString &letter)
{
    // Picking the default letter removes the entry instead of storing it, so hasCustomLetter turns
    // false and the key follows the table again.
    const auto d = def(id);
    if (d && d->letter == letter)
        defaults().remove(letterKey(id));
    else
        defaults().setString(letterKey(id), letter);
    registerAgain(letterKey(id));
}

bool HotKeyPrefs::isOn(HotKey id)
{
    return !defaults().boolean(offKey(id));
}

void HotKeyPrefs::setOn(HotKey id, bool on)
{
    defaults().setBool(offKey(id), !on);
    registerAgain(offKey(id));
}

bool HotKeyPrefs::isPreference(const QString &key)
{
    // Covers the letter and off entries and `hk.warned` as well, but not `hkIntro143`, which has
    // no dot after `hk`.
    return key.startsWith(QLatin1String("hk."));
}

QString HotKeyPrefs::prefix()
{
    return QStringLiteral("Ctrl+Alt+");
}

QString HotKeyPrefs::label(HotKey id)
{
    if (!isOn(id))
        return {};
    // A registered label takes precedence over the preferred letter, which serves only while the
    // map has no entry for the key; `k` gives `Ctrl+Alt+K`.
    const QString key = registeredLabels().contains(id) ? registeredLabels().value(id) : letter(id);
    return prefix() + key.toUpper();
}

QString HotKeyPrefs::withHint(const QString &title, HotKey id)
{
    const QString l = label(id);
    return l.isEmpty() ? title : title + QStringLiteral("   ") + l;
}

QMap<HotKey, QString> &HotKeyPrefs::registeredLabels()
{
    static QMap<HotKey, QString> labels;
    return labels;
}

QSet<HotKey> &HotKeyPrefs::refused()
{
    static QSet<HotKey> ids;
    return ids;
}

QString HotKeyPrefs::conflictSignature()
{
    // Number and letter of each refused key, such as `2k,5r` for keys 2 and 5. A new letter or
    // another refused key changes the text, and so allows a new warning.
    QStringList parts;
    for (HotKey id : sortedRefused())
        parts << idText(id) + letter(id);
    return parts.join(u',');
}

QString HotKeyPrefs::conflictLines()
{
    QStringList lines;
    for (HotKey id : sortedRefused())
        if (const auto d = def(id))
            lines << QStringLiteral("• ") + prefix() + letter(id).toUpper() + QStringLiteral(" — ") + Loc::t(d->title);
    return lines.join(u'\n');
}

void HotKeyPrefs::noteConflict()
{
    if (refused().isEmpty())
        return;
    const QString signature = conflictSignature();
    if (defaults().string(QStringLiteral("hk.warned")) == signature)
        return;
    // Only the latest signature is kept, and it is stored before the alert is shown, so an
    // unchanged conflict is not announced again.
    defaults().setString(QStringLiteral("hk.warned"), signature);
    // Lines and ids are taken now because the refused set may change before the delayed alert
    // runs; its second button then acts on the keys the alert named.
    const QString lines = conflictLines();
    const QList<HotKey> ids = sortedRefused();

    Platform::get().clock->after(kConflictAlertMs, [lines, ids] {
        QString advice = Loc::t(QStringLiteral(
            "Orlyn ne peut pas l'utiliser. Choisis une autre lettre, ou désactive-le dans Orlyn. Tu peux le changer à "
            "tout moment : ⌥K ou Réglages → Général → Raccourcis."));
        advice.replace(QStringLiteral("⌥K"), shortcutsLabelOr(QStringLiteral("Réglages")));
        const int answer = Platform::get().alerts->ask(
            Loc::t(QStringLiteral("Raccourci déjà utilisé par une autre app")), lines + QStringLiteral("\n\n") + advice,
            {Loc::t(QStringLiteral("Changer la lettre…")), Loc::t(QStringLiteral("Désactiver dans Orlyn")),
             Loc::t(QStringLiteral("Plus tard"))});
        if (answer == 0) {
            showShortcuts();
        } else if (answer == 1) {
            // The flags are written directly, as setOn would register all the keys again for each
            // id; the one registerAgain below covers them together.
            for (HotKey id : ids)
                defaults().setBool(offKey(id), true);
            registerAgain(ids.isEmpty() ? QString() : offKey(ids.first()));
            QString toast = Loc::t(QStringLiteral("Raccourci désactivé — ⌥K pour le réactiver"));
            // Looked up after the flags are set: if the shortcuts key was itself switched off, its
            // label is empty and the settings path appears instead.
            toast.replace(QStringLiteral("⌥K"), shortcutsLabelOr(QStringLiteral("Réglages → Général → Raccourcis")));
            Platform::get().toasts->show(toast, AppDelegate::kToastSeconds);
        }
    });
}

namespace {
std::function<bool()> &welcomeShown()
{
    static std::function<bool()> shown;
    return shown;
}
} // namespace

void HotKeyPrefs::setWelcomeShown(std::function<bool()> shown)
{
    welcomeShown() = std::move(shown);
}

void HotKeyPrefs::showIntroOnce()
{
    const QString key = QStringLiteral("hkIntro143");
    // Skipped while the conflict alert speaks of the keys; tried again at
    // the next start.
    if (defaults().boolean(key) || !refused().isEmpty())
        return;
    Platform::get().clock->after(kIntroMs, [key] {
        // Marked only once shown: a list that cannot be shown yet (its
        // panel not installed) is shown at a later start.
        // The welcome of a first start speaks first; the list comes at a
        // later start.
        AppDelegate *d = AppDelegate::shared();
        // The mark is tested again, since another pending call may have set it during the delay. A
        // welcome check that was never set does not hold the list back.
        if (defaults().boolean(key) || !d || !d->hooks().showShortcuts || (welcomeShown() && welcomeShown()()))
            return;
        defaults().setBool(key, true);
        d->hooks().showShortcuts();
    });
}
