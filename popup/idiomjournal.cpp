/*
 * Holds the one installed journal and shares its ownership; callers of get() must allow for null.
 */
#include "idiomjournal.h"

namespace {
std::shared_ptr<IdiomJournal> &installed()
{
    static std::shared_ptr<IdiomJournal> journal;
    return journal;
}
} // namespace

void IdiomJournal::install(std::shared_ptr<IdiomJournal> journal)
{
    installed() = std::move(journal);
}

IdiomJournal *IdiomJournal::get()
{
    return installed().get();
}
