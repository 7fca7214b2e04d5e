#pragma once

// What the running program leaves open on Linux: every plug point nothing
// fills, by the name its start-up line gives it, and why it stays open. A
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
    {"shell.startupStep", "nothing in the program, on purpose: the start-up tests watch the steps through it"},
    // The hover read.
    {"hover.nameTagger", "a tagger of names: none on Debian, the dictionary's guess decides"},
};

} // namespace NotBuilt
