/*
 * Turns three flags and the switch's hot key letter into the icon's dimming, its one badge and a
 * translated tooltip.
 */
#include "statusappearance.h"

#include "hotkeyprefs.h"
#include "loc.h"

StatusAppearance StatusAppearance::make(bool enabled, bool updateReady, bool trusted, const QString &toggleLetter)
{
    StatusAppearance a;
    a.dimmed = !enabled;
    a.badge = updateReady ? Badge::Update : !trusted ? Badge::Untrusted : Badge::None;

    QString state = Loc::t(enabled ? QStringLiteral("activée (clic : Réglages · clic droit : menu · ⌥X : éteindre)")
                                   : QStringLiteral("désactivée (clic : Réglages · clic droit : menu · ⌥X : allumer)"));
    // Filled in after the translation, so that the text looked up stays fixed; a translation must
    // keep ⌥X for the real keys to show.
    state.replace(QStringLiteral("⌥X"), HotKeyPrefs::prefix() + toggleLetter);
    a.toolTip = QStringLiteral("Orlyn : ") + state;
    // The tooltip tells of both conditions when both hold, while the badge has room for one.
    if (updateReady)
        a.toolTip += QStringLiteral("\n⬆︎ ") + Loc::t(QStringLiteral("Nouvelle version disponible")) + QStringLiteral(" : ")
                     + Loc::t(QStringLiteral("menu Orlyn → Mettre à jour"));
    if (!trusted)
        a.toolTip += QStringLiteral("\n• ") + Loc::t(QStringLiteral("Autorise Orlyn à lire l'écran (clic → Autoriser)"));
    return a;
}
