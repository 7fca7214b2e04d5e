#include "warmingscreenreader.h"

#include <utility>

WarmingScreenReader::WarmingScreenReader(std::shared_ptr<ScreenReader> reader, std::function<void()> warmUp)
    : m_reader(std::move(reader)), m_warmUp(std::move(warmUp))
{
}

void WarmingScreenReader::read(const ReadRequest &request, std::function<void(ReadAnswer)> done)
{
    // The read is asked for first: the warm-up's loads must not go before it.
    const std::function<void()> warmUp = std::exchange(m_warmUp, {});
    m_reader->read(request, std::move(done));
    if (warmUp)
        warmUp();
}
