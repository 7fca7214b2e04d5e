// The `orlyn` command. It loads none of the program's libraries: loading
// them costs most of a start (hundreds of milliseconds on a busy machine),
// which a desktop shortcut's `orlyn --lookup-selection` would pay only to
// send one line to the copy already running. So the request goes to that
// copy from here; when none answers, or the command line asks for more, the
// program itself takes over this process, arguments and name unchanged.
#include "handover.h"

#include <climits>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The program, beside this file as installed (bin/ and libexec/ side by
// side); the build tree keeps the same layout.
std::string programPath()
{
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0)
        return {};
    std::string path(self, size_t(n));
    path.erase(path.rfind('/') + 1);
    return path + ORLYN_LAUNCHER_TO_PROGRAM;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto request = HandOver::requestFor(argc - 1, argv + 1)) {
        // As long as the program itself waits for the running copy's answer.
        constexpr int kAnswerMs = 5000;
        switch (HandOver::ask(HandOver::socketPath(), *request, kAnswerMs)) {
        case HandOver::Result::Answered:
            std::fputs(*request == HandOver::kLookupSelection ? "Orlyn: already running; asked it to look up the selection\n"
                       : *request == HandOver::kReview        ? "Orlyn: already running; asked it to open the review page\n"
                                                              : "Orlyn: already running; asked it to show itself\n",
                       stderr);
            return 0;
        case HandOver::Result::Silent:
            std::fputs("Orlyn: already running, but it does not answer\n", stderr);
            return 1;
        case HandOver::Result::NoListener:
            break; // the program claims its place, or waits for a copy still starting
        }
    }
    const std::string program = programPath();
    if (!program.empty())
        ::execv(program.c_str(), argv);
    std::fprintf(stderr, "Orlyn: cannot start %s\n", program.empty() ? "the program" : program.c_str());
    return 127;
}
