/*
 * Hands a request to the running copy over a Unix stream socket, using only the standard library
 * and system calls. A caller picks the request with requestFor, finds the address with socketPath
 * and passes both to ask, which blocks until an answer comes or a limit runs out. Each step can
 * decline: with nullopt, an empty path, or a Result other than Answered.
 */
#include "handover.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace HandOver {

namespace {

// Closes the socket on every way out.
struct Descriptor
{
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::optional<std::string_view> requestFor(int count, const char *const *arguments)
{
    if (count == 0)
        return kReopen;
    if (count == 1 && std::strcmp(arguments[0], "--lookup-selection") == 0)
        return kLookupSelection;
    if (count == 1 && std::strcmp(arguments[0], "--review") == 0)
        return kReview;
    return std::nullopt;
}

std::string socketPath()
{
    const char *dir = std::getenv("XDG_RUNTIME_DIR");
    if (!dir || dir[0] != '/')
        return {};
    // The same checks as the toolkit's before it takes the folder: any
    // doubt, and the program finds its folder itself.
    struct stat info;
    // The mask keeps the nine permission bits, so 0700 passes while 0750 or 0755 yields an empty
    // path.
    if (::stat(dir, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()
        || (info.st_mode & 0777) != 0700)
        return {};
    std::string path(dir);
    if (path.back() != '/')
        path += '/';
    path += kSocketName;
    return path;
}

Result ask(const std::string &path, std::string_view request, int answerMs)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that exactly fills the field is refused too, as the zeroed structure must keep a
    // terminating null after it.
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return Result::NoListener;
    std::memcpy(address.sun_path, path.data(), path.size());
    const Descriptor socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    if (socket.fd < 0)
        return Result::NoListener;
    // A copy too busy to take the connection makes connect() wait: no
    // longer than for its answer.
    const timeval limit{answerMs / 1000, (answerMs % 1000) * 1000};
    ::setsockopt(socket.fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    int connected;
    do
        connected = ::connect(socket.fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address));
    while (connected != 0 && errno == EINTR);
    if (connected != 0)
        return Result::NoListener;

    // From here a copy listens: whatever goes wrong is its silence.
    size_t sent = 0;
    // send() may take only part of the request, so the loop resumes at `sent`. MSG_NOSIGNAL makes
    // a closed peer an error here instead of a SIGPIPE that could end the process.
    while (sent < request.size()) {
        const ssize_t n = ::send(socket.fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Result::Silent;
        sent += size_t(n);
    }
    // One deadline covers all reads, so interruptions and partial answers do not restart the wait:
    // with 1000 ms, a byte arriving after 400 leaves 600.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(answerMs);
    std::string answer;
    while (answer.find('\n') == std::string::npos && answer.size() < kDone.size()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return Result::Silent;
        pollfd wait{socket.fd, POLLIN, 0};
        const int ready = ::poll(&wait, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return Result::Silent;
        char buffer[8];
        const ssize_t n = ::recv(socket.fd, buffer, sizeof(buffer), 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // closed before a whole answer
        answer.append(buffer, size_t(n));
    }
    // Only the exact line counts: `ok` without its newline when the peer closes, or extra bytes
    // read along with it, is Silent.
    return answer == kDone ? Result::Answered : Result::Silent;
}

} // namespace HandOver
