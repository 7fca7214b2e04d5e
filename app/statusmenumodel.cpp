/*
 * Turns a snapshot of the program's state into the ordered list of entries of the tray's menu, as
 * data with no widget in it. build() sets the order; the helpers before it each make one kind of
 * entry, or take one by value, change it and hand it back, so that they nest: checkable(item(...),
 * shown). French wording passes through Loc::t on its way into a title, and whether an action can
 * be chosen comes from the state's set of available actions. Nothing is kept between calls, so a
 * change of state shows only in a list built after it.
 */
#include "statusmenumodel.h"

#include "hotkeyprefs.h"
#include "loc.h"
#include "shellcommands.h"

namespace StatusMenuModel {

namespace {

// The entry of a command; its hot key named beside the title when the
// commands' table says so.
MenuEntry item(const QString &title, MenuAction action, const QString &icon, const StatusMenuState &state)
{
    // The hot key is added only when three things hold: the table has a command for the action,
    // that command asks for the hint, and it has a hot key. The pointer is tested first because
    // the lookup may find no command.
    MenuEntry e;
    const ShellCommand *command = ShellCommands::forAction(action);
    e.title = command && command->menuHint && command->hotKey ? withHint(title, *command->hotKey, state) : title;
    e.action = action;
    e.icon = icon;
    // An unavailable action still gets its entry, so the entries keep their places whatever can be
    // done at the moment.
    e.enabled = state.available.contains(action);
    return e;
}

// Title and icon stay empty and the action stays None: only the kind counts.
MenuEntry separator()
{
    MenuEntry e;
    e.kind = MenuEntry::Kind::Separator;
    return e;
}

MenuEntry header(const QString &french)
{
    MenuEntry e;
    e.kind = MenuEntry::Kind::Header;
    // Translated before the capitals: Loc::t is given the French as written, and the capitals then
    // apply to the language shown.
    e.title = Loc::t(french).toUpper();
    e.enabled = false;
    return e;
}

// The check mark is independent of `enabled`: an entry can be ticked and greyed at once.
MenuEntry checkable(MenuEntry e, bool checked)
{
    e.checkable = true;
    e.checked = checked;
    return e;
}

MenuEntry withShortcut(MenuEntry e, const QString &shortcut)
{
    e.shortcut = shortcut;
    return e;
}

} // namespace

QString toggleHint(const QString &toggleLetter)
{
    // The sentence is translated with ⌥X still in it, and the real key put in afterwards. A
    // translation must therefore keep ⌥X exactly, or the replacement finds nothing and the key
    // goes unnamed.
    QString hint = Loc::t(QStringLiteral("(⌥X allume ou éteint)"));
    return hint.replace(QStringLiteral("⌥X"), HotKeyPrefs::prefix() + toggleLetter);
}

QString withHint(const QString &title, HotKey hotKey, const StatusMenuState &state)
{
    // The label function may be unset, and calling an empty std::function throws, hence the test.
    // With the label "Alt+D", "Mes mots…" becomes "Mes mots…   Alt+D"; with an empty label the
    // title comes back unchanged, without trailing blanks.
    const QString label = state.hotKeyLabel ? state.hotKeyLabel(hotKey) : QString();
    return label.isEmpty() ? title : title + QStringLiteral("   ") + label;
}

QList<MenuEntry> build(const StatusMenuState &state)
{
    const auto t = [](const char *french) { return Loc::t(QString::fromUtf8(french)); };
    QList<MenuEntry> menu;

    // The title tells the present state, not what a click will bring.
    menu << item(QStringLiteral("🫧 ") + t(state.enabled ? "Orlyn activée" : "Orlyn éteinte") + QStringLiteral("   ")
                     + toggleHint(state.toggleLetter),
                 MenuAction::Toggle, QStringLiteral("system-shutdown"), state);
    // CheckUpdates has one entry in the menu, in one of two places: here when an update is ready,
    // otherwise under the help submenu. The two conditions must stay opposite.
    if (state.updateReady)
        menu << item(QStringLiteral("⬆︎ ") + t("Mettre à jour maintenant"), MenuAction::CheckUpdates,
                     QStringLiteral("system-software-update"), state);
    menu << separator();

    menu << header(QStringLiteral("Lire"));
    menu << item(t("Une zone de l'écran"), MenuAction::CaptureRegion,
                 QStringLiteral("zoom-select"), state);
    menu << checkable(item(t("Bande sous-titres"), MenuAction::ToggleSubtitleBand,
                           QStringLiteral("view-split-top-bottom"), state),
                      state.subtitleBandShown);
    menu << item(t("Écouter le mot affiché"), MenuAction::SpeakCurrent,
                 QStringLiteral("audio-volume-high"), state);

    menu << header(QStringLiteral("Garder"));
    menu << item(t("Garder le mot affiché"), MenuAction::StarCurrent, QStringLiteral("starred"),
                 state);
    menu << item(t("Garder le texte surligné"), MenuAction::SavePassage,
                 QStringLiteral("format-text-highlight"), state);

    menu << header(QStringLiteral("Apprendre"));
    // The summary arrives as finished text and is not translated here. It shares its action with
    // the next entry, so both are enabled or greyed together.
    if (!state.todaySummary.isEmpty())
        menu << item(state.todaySummary, MenuAction::OpenWords, QStringLiteral("office-chart-bar"), state);
    menu << item(t("Mes mots…"), MenuAction::OpenWords, QStringLiteral("view-list-details"), state);
    QString review = t("Ruzera…");
    // A count of 12 gives "Ruzera…   (12 à relire)" in French; zero leaves the bare title.
    if (state.reviewCount != 0)
        review += QStringLiteral("   (") + QString::number(state.reviewCount) + u' ' + t("à relire") + u')';
    menu << item(review, MenuAction::OpenReview, QStringLiteral("view-refresh"), state);
    menu << item(t("Mes surlignés…"), MenuAction::OpenHighlights, QStringLiteral("format-text-highlight"), state);
    menu << item(t("Repères de grammaire…"), MenuAction::OpenGrammarGuide, QStringLiteral("accessories-dictionary"),
                 state);
    menu << separator();

    // The shortcut is only text carried by the entry; nothing here binds the key.
    menu << withShortcut(item(t("Réglages…"), MenuAction::OpenSettings, QStringLiteral("preferences-system"), state),
                         QStringLiteral("Ctrl+,"));

    // Filled by hand, as item() would need an action. It keeps the default `enabled`, so the
    // submenu does not depend on which of its children are available.
    MenuEntry help;
    help.kind = MenuEntry::Kind::Submenu;
    help.title = t("Aide");
    help.icon = QStringLiteral("help-about");
    help.children << item(t("Guide et astuces…"), MenuAction::OpenTips, QStringLiteral("help-hint"), state);
    help.children << item(t("Raccourcis clavier"), MenuAction::ShowShortcuts,
                          QStringLiteral("input-keyboard"), state);
    help.children << checkable(item(t("Son automatique oui / non"), MenuAction::ToggleAutoSpeak,
                                    QStringLiteral("audio-speakers"), state),
                               state.autoSpeak);
    help.children << item(t("Fermer les orlyns"), MenuAction::CloseAllBubbles,
                          QStringLiteral("window-close"), state);
    help.children << separator();
    if (!state.updateReady)
        help.children << item(t("Vérifier les mises à jour…"), MenuAction::CheckUpdates,
                              QStringLiteral("system-software-update"), state);
    help.children << item(t("Nous écrire…"), MenuAction::OpenContact, QStringLiteral("mail-message-new"), state);
    help.children << item(t("Signaler un problème…"), MenuAction::OpenReport, QStringLiteral("tools-report-bug"),
                          state);
    help.children << item(t("Relancer Orlyn"), MenuAction::Relaunch, QStringLiteral("view-refresh"), state);
    // Also made without item(): the line has no action and is there to be read, so it is disabled
    // outright.
    MenuEntry version;
    version.title = state.versionLine;
    version.icon = QStringLiteral("help-about");
    version.enabled = false;
    help.children << version;
    menu << help;
    menu << separator();

    menu << withShortcut(item(t("Quitter Orlyn"), MenuAction::Quit, QStringLiteral("application-exit"), state),
                         QStringLiteral("Ctrl+Q"));
    return menu;
}

}
