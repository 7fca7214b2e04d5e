#pragma once

// What is not built yet: every plug point the running program leaves open,
// by the name its start-up line gives it, and what will fill it. A
// placeholder that answers nothing is listed here too. The program's plug
// test (app_tst_orlynplugs) fails when a plug is open and not listed, and
// when a listed plug was filled: a subsystem that lands takes its lines out.
namespace NotBuilt {

struct Plug
{
    const char *plug;
    const char *filledBy;
};

inline constexpr Plug kPlugs[] = {
    // The shell's windows and its start-up extras.
    {"shell.openSettings", "the settings window"},
    {"shell.openWords", "the kept-word list and the review window"},
    {"shell.openGrammarGuide", "the grammar guide"},
    {"shell.openTips", "the guide and tips window"},
    {"shell.openReport", "the problem report window"},
    {"shell.showShortcuts", "the shortcuts list window"},
    {"shell.closeShortcuts", "the shortcuts list window"},
    {"shell.savePassage", "the passage keeper (highlighted text with a category)"},
    {"shell.applicationActivated", "the work context, told which application came to the front"},
    {"shell.showWelcomeIfNeeded", "the welcome window of the first start"},
    {"shell.showConsent", "the statistics consent"},
    {"shell.pingStats", "the usage statistics"},
    {"shell.inviteToTips", "the invitation to the tips"},
    {"shell.refreshRates", "the AI costs' exchange rates"},
    {"shell.startupStep", "nothing in the program: the start-up tests watch the steps through it"},
    // The commands of the tray menu and the hot keys whose hook is open.
    {"command.savePassage", "the passage keeper"},
    {"command.showShortcuts", "the shortcuts list window"},
    {"command.openWords", "the kept-word list"},
    {"command.openReview", "the review window (through the kept-word list)"},
    {"command.openHighlights", "the highlights list (through the kept-word list)"},
    {"command.openGrammarGuide", "the grammar guide"},
    {"command.openSettings", "the settings window"},
    {"command.openTips", "the guide and tips window"},
    {"command.openContact", "the contact form (through the settings window)"},
    {"command.openReport", "the problem report window"},
    // The lookup.
    {"lookup.terms", "the work context's term index"},
    {"lookup.speak", "the automatic speech of each new bubble, through the shell's speaker"},
    // The hover read.
    {"hover.frenchInfinitive", "the French conjugator"},
    {"hover.frenchConjugate", "the French conjugator's tables"},
    {"hover.englishInfinitive", "the English conjugator"},
    {"hover.englishForms", "the English conjugator's forms"},
    {"hover.findTerm", "the work context's term index"},
    {"hover.recognizeWork", "the work context"},
    {"hover.nameTagger", "a tagger of names: none on Debian, the dictionary's guess decides"},
    // The dictionary form of a word.
    {"baseForm.frenchInfinitive", "the French conjugator"},
    {"baseForm.englishInfinitive", "the English conjugator"},
    {"baseForm.lemma", "the word tagger's lemmas"},
    // The word-gloss translation's work.
    {"workTerms.officialTerm", "the work context"},
    {"workTerms.translationContext", "the work context"},
    // The kept words' neighbours: placeholders that answer nothing.
    {"words.work", "the work context"},
    {"words.places", "the places of kept words"},
    {"words.themes", "the themed review schedule"},
    // The bubble's places for later views.
    {"bubble.picture", "the word's picture"},
    {"bubble.unitBox", "the unit conversion box"},
    {"bubble.placeButton", "the places of kept words"},
    {"bubble.encyclopediaBadge", "the encyclopedia badge"},
    {"bubble.relatedWords", "the related words"},
    {"bubble.relatedArrow", "the related words' arrow"},
    {"bubble.toolTabs", "the bubble's tool tabs"},
    {"bubble.ownDefinition", "the user's own definition"},
    {"bubble.masteryDot", "the review's mastery dot"},
    {"bubble.captureButton", "the capture button of a definition"},
    {"bubble.workTerms", "the current work's terms"},
    {"bubble.mapsButton", "the maps button of a place name"},
    {"bubble.passageBadge", "the kept passages' badge"},
    {"bubble.chengyuBadge", "the idiom badge of a Chinese chengyu"},
};

} // namespace NotBuilt
