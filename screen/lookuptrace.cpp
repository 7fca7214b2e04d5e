// The trace line of every hover read and the screen-capture permission.

#include "debuglog.h"
#include "hoverlookup.h"
#include "hoverservices.h"

#include "platform.h"

#include <QDateTime>
#include <atomic>
#include <climits>

namespace {

// Unlocked on purpose: two reads at once at worst both ask the platform.
std::atomic<qint64> lastCheckMs{LLONG_MIN};
std::atomic<bool> lastAnswer{false};

qint64 nowMs()
{
    if (Platform::isInstalled() && Platform::get().clock)
        return Platform::get().clock->now().toMSecsSinceEpoch();
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

bool HoverLookup::screenCaptureAllowed()
{
    const qint64 last = lastCheckMs.load();
    if (last == LLONG_MIN || nowMs() - last > kCaptureRecheckMs) {
        const auto probe = HoverServices::get()->captureProbe;
        lastAnswer = probe && probe->canCaptureScreen();
        lastCheckMs = nowMs();
    }
    return lastAnswer;
}

std::optional<HoverResult> HoverLookup::logTrace(std::optional<HoverResult> result, const QString &step,
                                                 const QString &trace, std::chrono::steady_clock::time_point start)
{
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    const QString label = result ? result->key() : QStringLiteral("rien");
    // The line holds text read off the screen: it goes to the diagnostic log
    // and nowhere else.
    DebugLog::log(trace + u' ' + step + QStringLiteral(" → ") + label + QStringLiteral(" · ")
                  + QString::number(elapsed) + QStringLiteral(" ms"));
    return result;
}
