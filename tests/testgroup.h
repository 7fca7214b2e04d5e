#pragma once

// Several tests share one program (see scripts/testgroup.cmake): each
// test's own main, renamed, is kept here under its test's name, and the
// program's main runs the one named by its first argument.

namespace TestGroup {

using Main = int (*)(int argc, char *argv[]);

// Keeps `main` as the test `name`; answers true so that a static constant
// can call it before the program's main.
bool add(const char *name, Main main);

} // namespace TestGroup
