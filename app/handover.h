#pragma once

#include <optional>
#include <string>
#include <string_view>

// The client side of the running copy's request socket (`SingleInstance`),
// in plain C++: the launcher asks the running copy with it before any
// library of the program is loaded, so that a desktop shortcut's
// `orlyn --lookup-selection` costs a process start and one round trip.
namespace HandOver {

// The request lines the running copy understands, and its answer.
inline constexpr std::string_view kReopen = "reopen\n";
inline constexpr std::string_view kLookupSelection = "lookup-selection\n";
inline constexpr std::string_view kReview = "review\n";
inline constexpr std::string_view kDone = "ok\n";
// The socket's name in the runtime folder.
inline constexpr std::string_view kSocketName = "orlyn.socket";

enum class Result {
    Answered,   // the running copy took the request
    NoListener, // nobody listens there: no copy runs, or it is still starting
    Silent      // a copy listens but did not answer in time
};

// The request a command line hands over as it is, or nothing when the
// program must read the command line itself (--help, unknown options …).
// `arguments` holds the arguments after the program's name.
std::optional<std::string_view> requestFor(int count, const char *const *arguments);

// The socket's path in $XDG_RUNTIME_DIR when that folder is one the program
// itself would use (absolute, a folder of this user, private to them);
// empty otherwise, so that the program decides.
std::string socketPath();

// Sends `request` to the socket at `path` and waits at most `answerMs` for
// the answer.
Result ask(const std::string &path, std::string_view request, int answerMs);

} // namespace HandOver
