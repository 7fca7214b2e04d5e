#pragma once

struct ShellHooks;

// Notes with `OpenPlugs` every plug point of the program nothing filled: the
// shell's hooks, the lookup's, the hover read's and the bubble's services,
// the bubble's slots and the registries the subsystems install into. Main
// thread, once the start-up has wired everything.
void noteProgramPlugs(const ShellHooks &hooks);
