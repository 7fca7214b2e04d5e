/*
 * Describes the program's commands in one table, from which a menu action or a hot key finds its
 * entry. Each row pairs a test of the hooks, which tells whether the command can work, with a
 * function that runs it on the AppDelegate. Some rows call a hook directly through callHook, while
 * others go through a delegate method. The lookups and the list of unhandled commands walk this
 * same table, so a new command needs only its row here to be found by them.
 */
#include "shellcommands.h"

#include "appdelegate.h"
#include "shellhooks.h"

namespace {

// The test for commands that rest on no hook, such as quit or toggle: they never show up as
// unhandled.
bool always(const ShellHooks &)
{
    return true;
}

// The hook is a template argument, a pointer to a member of ShellHooks, so each use becomes a
// plain function whose address fits in the table without a capture.
template<auto Hook>
bool filled(const ShellHooks &hooks)
{
    return bool(hooks.*Hook);
}

// Tests the hook again before the call, since running a command does not go through its handled
// test: an empty hook makes the command do nothing.
template<auto Hook>
void callHook(AppDelegate &d)
{
    if (const auto &hook = d.hooks().*Hook)
        hook();
}

} // namespace

const QList<ShellCommand> &ShellCommands::all()
{
    using H = ShellHooks;
    // Built at the first call and kept until the program ends, so pointers to its rows stay valid.
    // The values are matched to the fields by position. The first of the two flags is true exactly
    // in the rows that have a key and a label; the other rows leave both texts empty. A row
    // without a hot key has std::nullopt. The hook tested is not always one of the same name:
    // openReview and openHighlights depend on openWords, and openContact on openSettings.
    static const QList<ShellCommand> table{
        {"savePassage", MenuAction::SavePassage, HotKey::SavePassage, QStringLiteral("d"),
         QStringLiteral("Garder le texte surligné (avec une catégorie)"), true, false, &filled<&H::savePassage>,
         &callHook<&H::savePassage>},
        {"captureRegion", MenuAction::CaptureRegion, HotKey::CaptureRegion, QStringLiteral("a"),
         QStringLiteral("Traduire une zone de l'écran"), true, false, &filled<&H::captureRegion>,
         &callHook<&H::captureRegion>},
        {"speakShown", MenuAction::SpeakCurrent, HotKey::SpeakShown, QStringLiteral("<"),
         QStringLiteral("Écouter le mot affiché"), true, false, &filled<&H::speak>,
         [](AppDelegate &d) { d.speakCurrent(); }},
        {"autoSpeak", MenuAction::ToggleAutoSpeak, HotKey::AutoSpeak, QStringLiteral("c"),
         QStringLiteral("Son automatique oui / non"), true, false, &always,
         [](AppDelegate &d) { d.toggleAutoSpeak(); }},
        {"closeAllBubbles", MenuAction::CloseAllBubbles, HotKey::CloseAllBubbles, QStringLiteral("q"),
         QStringLiteral("Fermer toutes les orlyns (même épinglées)"), true, true, &filled<&H::closeAllBubbles>,
         &callHook<&H::closeAllBubbles>},
        {"showShortcuts", MenuAction::ShowShortcuts, HotKey::Shortcuts, QStringLiteral("k"),
         QStringLiteral("Afficher / masquer cette liste"), true, true, &filled<&H::showShortcuts>,
         &callHook<&H::showShortcuts>},
        {"subtitleBand", MenuAction::ToggleSubtitleBand, HotKey::SubtitleBand, QStringLiteral("s"),
         QStringLiteral("Bande sous-titres (masquer / lire)"), true, true, &filled<&H::toggleSubtitleBand>,
         &callHook<&H::toggleSubtitleBand>},
        {"keepShown", MenuAction::StarCurrent, HotKey::KeepShown, QStringLiteral("f"),
         QStringLiteral("Garder le mot affiché (☆)"), true, false, &filled<&H::keepShownWord>,
         [](AppDelegate &d) { d.keepCurrentWord(); }},
        {"toggle", MenuAction::Toggle, HotKey::Toggle, QString(), QString(), false, true, &always,
         [](AppDelegate &d) { d.toggle(); }},
        {"checkUpdates", MenuAction::CheckUpdates, std::nullopt, QString(), QString(), false, false, &always,
         [](AppDelegate &d) { d.checkUpdates(); }},
        {"openWords", MenuAction::OpenWords, std::nullopt, QString(), QString(), false, false,
         &filled<&H::openWords>, [](AppDelegate &d) { d.openWords(); }},
        {"openReview", MenuAction::OpenReview, std::nullopt, QString(), QString(), false, false,
         &filled<&H::openWords>, [](AppDelegate &d) { d.openReview(); }},
        {"openHighlights", MenuAction::OpenHighlights, std::nullopt, QString(), QString(), false, false,
         &filled<&H::openWords>, [](AppDelegate &d) { d.openHighlights(); }},
        {"openGrammarGuide", MenuAction::OpenGrammarGuide, std::nullopt, QString(), QString(), false, false,
         &filled<&H::openGrammarGuide>, &callHook<&H::openGrammarGuide>},
        {"openSettings", MenuAction::OpenSettings, std::nullopt, QString(), QString(), false, false,
         &filled<&H::openSettings>, [](AppDelegate &d) { d.openSettings(); }},
        {"openTips", MenuAction::OpenTips, std::nullopt, QString(), QString(), false, false,
         &filled<&H::openTips>, &callHook<&H::openTips>},
        {"openContact", MenuAction::OpenContact, std::nullopt, QString(), QString(), false, false,
         &filled<&H::openSettings>, [](AppDelegate &d) { d.openContact(); }},
        {"openReport", MenuAction::OpenReport, std::nullopt, QString(), QString(), false, false,
         &filled<&H::openReport>, [](AppDelegate &d) { d.openReport(); }},
        {"relaunch", MenuAction::Relaunch, std::nullopt, QString(), QString(), false, false, &always,
         [](AppDelegate &d) { d.relaunchNow(); }},
        {"quit", MenuAction::Quit, std::nullopt, QString(), QString(), false, false, &always,
         [](AppDelegate &d) { d.quit(); }},
    };
    return table;
}

// Returns the first row with this action, or null when the table has none, so callers must test
// the result. The row belongs to the table and must not be deleted.
const ShellCommand *ShellCommands::forAction(MenuAction action)
{
    for (const ShellCommand &c : all())
        if (c.action == action)
            return &c;
    return nullptr;
}

// An empty hotKey never equals an id, so commands reached only by the menu, such as openTips,
// cannot match. Null means that no row has this key.
const ShellCommand *ShellCommands::forHotKey(HotKey id)
{
    for (const ShellCommand &c : all())
        if (c.hotKey == id)
            return &c;
    return nullptr;
}

// Names the commands whose test fails, in table order. One empty hook can give several names:
// without openWords, the list holds "openWords", "openReview" and "openHighlights". Only the hooks
// are looked at, and no command is run.
QStringList ShellCommands::unhandled(const ShellHooks &hooks)
{
    QStringList out;
    for (const ShellCommand &c : all())
        if (!c.handled(hooks))
            out << QString::fromLatin1(c.name);
    return out;
}
