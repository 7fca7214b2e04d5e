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
    {"shell.startupStep", "nothing in the program: the start-up tests watch the steps through it"},
    // The commands of the tray menu and the hot keys whose hook is open.
    // The lookup.
    {"lookup.speak", "the automatic speech of each new bubble, through the shell's speaker"},
    // The hover read.
    {"hover.nameTagger", "a tagger of names: none on Debian, the dictionary's guess decides"},
    // The dictionary form of a word.
    {"baseForm.lemma", "the word tagger's lemmas"},
    // The bubble's places for later views.
    {"bubble.captureButton", "the capture button of a definition"},
};

} // namespace NotBuilt
