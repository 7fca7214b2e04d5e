#include "testgroup.h"

#include <cstdio>
#include <map>
#include <string>

// The entry of a program that holds several tests: `program <test> [QtTest
// options]` runs that test alone, as its own program would, with the rest of
// the command line.

namespace {

std::map<std::string, TestGroup::Main> &registry()
{
    // Filled by static constants of the test files, which may run before
    // any other static of this file is made.
    static std::map<std::string, TestGroup::Main> tests;
    return tests;
}

void listTests(const char *program)
{
    std::fprintf(stderr, "usage: %s <test> [test options]; its tests:\n", program);
    for (const auto &[name, main] : registry())
        std::fprintf(stderr, "  %s\n", name.c_str());
}

} // namespace

bool TestGroup::add(const char *name, Main main)
{
    return registry().emplace(name, main).second;
}

int main(int argc, char *argv[])
{
    if (argc < 2) {
        listTests(argv[0]);
        return 2;
    }
    const auto test = registry().find(argv[1]);
    if (test == registry().end()) {
        std::fprintf(stderr, "%s: no test named \"%s\"\n", argv[0], argv[1]);
        listTests(argv[0]);
        return 2;
    }
    // The test sees itself started as the program it used to be, beside this
    // one: the application's name, and what QtTest and QStandardPaths derive
    // from it, stay the test's own.
    std::string self = argv[0];
    const std::size_t slash = self.rfind('/');
    self = (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + test->first;
    argv[1] = self.data();
    return test->second(argc - 1, argv + 1);
}
