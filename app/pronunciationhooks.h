#pragma once

struct ShellHooks;

// Pronunciation and the small reference windows: the sound cards' player and
// speech, the grammar guide (tray menu and the nature panel), the mini word
// cards of the program's own text views.
void fillPronunciationHooks(ShellHooks &hooks);
