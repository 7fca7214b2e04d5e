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
    {"shell.openGrammarGuide", "the grammar guide"},
    {"shell.openTips", "the guide and tips window"},
    {"shell.openReport", "the problem report window"},
    {"shell.applicationActivated", "the work context, told which application came to the front"},
    {"shell.showWelcomeIfNeeded", "the welcome window of the first start"},
    {"shell.showConsent", "the statistics consent"},
    {"shell.pingStats", "the usage statistics"},
    {"shell.inviteToTips", "the invitation to the tips"},
    {"shell.startupStep", "nothing in the program: the start-up tests watch the steps through it"},
    // The commands of the tray menu and the hot keys whose hook is open.
    {"command.openGrammarGuide", "the grammar guide"},
    {"command.openTips", "the guide and tips window"},
    {"command.openReport", "the problem report window"},
    // The lookup.
    {"lookup.terms", "the work context's term index"},
    {"lookup.speak", "the automatic speech of each new bubble, through the shell's speaker"},
    // The hover read.
    {"hover.findTerm", "the work context's term index"},
    {"hover.recognizeWork", "the work context"},
    {"hover.nameTagger", "a tagger of names: none on Debian, the dictionary's guess decides"},
    // The dictionary form of a word.
    {"baseForm.lemma", "the word tagger's lemmas"},
    // The word-gloss translation's work.
    {"workTerms.officialTerm", "the work context"},
    {"workTerms.translationContext", "the work context"},
    // The kept words' neighbours: placeholders that answer nothing.
    {"words.work", "the work context"},
    // The bubble's places for later views.
    {"bubble.relatedWords", "the related words"},
    {"bubble.relatedArrow", "the related words' arrow"},
    {"bubble.captureButton", "the capture button of a definition"},
    {"bubble.workTerms", "the current work's terms"},
};

} // namespace NotBuilt
