#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Where threads of different scheduling priorities meet on one table.
namespace ThreadPriority {
// The calling thread's niceness: higher runs later. Linux schedules each
// thread on its own.
int niceness();
} // namespace ThreadPriority

// What every caller of a `BuiltOnce` gets once its build threw: the build's
// own message, the same for each.
class BuildFailed : public std::runtime_error
{
public:
    explicit BuildFailed(const std::string &why) : std::runtime_error("the table could not be built: " + why) {}
};

// A table built once, on first use, and published whole: readers then take
// it without waiting. The reading is prepared ahead on lowered threads, and
// a rest may ask for the very table such a thread is building: on a busy
// machine that thread gets a fraction of a core, and a rest that waited for
// it waited seconds (nothing lets an ordinary program raise a thread's
// priority again). So a caller waits only for a build that runs at its own
// priority or above; where every build under way runs below it, it builds
// the table itself, and the first build done is the one kept. A build told
// it is superseded may stop early; what it returns then is dropped. A build
// that gives nothing (a missing file) is kept too: never tried again. A
// build that throws is an outcome as well: it and every caller after it get
// `BuildFailed` with its message, and none waits for a build that ended. Any
// thread.
template<typename T>
class BuiltOnce
{
public:
    using Table = std::shared_ptr<const T>;
    // Builds the table; `superseded()` turns true once another build was kept.
    using Build = std::function<Table(const std::function<bool()> &superseded)>;

    // The table, built by `build` unless it was already. Throws
    // `BuildFailed` when the build kept threw.
    Table get(const Build &build)
    {
        const int mine = ThreadPriority::niceness();
        std::unique_lock locked(m_lock);
        while (!m_built) {
            const auto best = std::min_element(m_builders.cbegin(), m_builders.cend());
            if (best == m_builders.cend() || *best > mine)
                return buildHere(build, mine, locked);
            m_done.wait(locked);
        }
        return kept();
    }

    // Whether a build was kept.
    bool built() const
    {
        const std::lock_guard locked(m_lock);
        return m_built;
    }

private:
    Table buildHere(const Build &build, int niceness, std::unique_lock<std::mutex> &locked)
    {
        m_builders.push_back(niceness);
        locked.unlock();
        Table table;
        std::optional<std::string> failure;
        try {
            table = build([this] { return built(); });
        } catch (const std::exception &e) {
            failure = e.what();
        } catch (...) {
            failure = "an error of no known kind";
        }
        locked.lock();
        m_builders.erase(std::find(m_builders.begin(), m_builders.end(), niceness));
        if (!m_built) {
            m_table = std::move(table);
            m_failure = std::move(failure);
            m_built = true;
        }
        m_done.notify_all();
        return kept();
    }

    // What was kept, under the lock.
    Table kept() const
    {
        if (m_failure)
            throw BuildFailed(*m_failure);
        return m_table;
    }

    mutable std::mutex m_lock;
    std::condition_variable m_done;
    bool m_built = false;
    Table m_table;
    std::optional<std::string> m_failure; // the message of a build that threw
    std::vector<int> m_builders; // the niceness of each build under way
};
