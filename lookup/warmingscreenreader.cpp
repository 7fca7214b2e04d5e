/*
 * Passes reads and preparations on to the wrapped reader, and runs a one-time callback after the
 * first answer that carries a result.
 */
#include "warmingscreenreader.h"

#include <utility>

WarmingScreenReader::WarmingScreenReader(std::shared_ptr<ScreenReader> reader, std::function<void()> warmUp)
    : m_reader(std::move(reader)), m_warmUp(std::make_shared<std::function<void()>>(std::move(warmUp)))
{
}

void WarmingScreenReader::read(const ReadRequest &request, std::function<void(ReadAnswer)> done)
{
    if (!*m_warmUp) {
        m_reader->read(request, std::move(done));
        return;
    }
    // The callback shares ownership of the warm-up function and does not capture this object, so
    // it needs only the function to outlive the read.
    m_reader->read(request, [warmUp = m_warmUp, done = std::move(done)](ReadAnswer answer) {
        const bool word = answer.result.has_value();
        done(std::move(answer));
        // The bubble first: the loads must not go before it.
        if (word && *warmUp)
            std::exchange(*warmUp, {})();
    });
}

void WarmingScreenReader::prepare(QPointF point, const Snapshot &snapshot)
{
    m_reader->prepare(point, snapshot);
}
