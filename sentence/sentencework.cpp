#include "sentenceneighbours.h"

namespace {
std::shared_ptr<SentenceWork> &registered()
{
    static std::shared_ptr<SentenceWork> work = std::make_shared<NoSentenceWork>();
    return work;
}
} // namespace

void SentenceWork::install(std::shared_ptr<SentenceWork> work)
{
    registered() = work ? std::move(work) : std::make_shared<NoSentenceWork>();
}

std::shared_ptr<SentenceWork> SentenceWork::installed()
{
    return registered();
}
