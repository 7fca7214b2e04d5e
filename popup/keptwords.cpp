/*
 * Holds the one installed store; a second install() replaces the first, and null removes it.
 */
#include "keptwords.h"

namespace {
std::shared_ptr<KeptWords> &installed()
{
    static std::shared_ptr<KeptWords> store;
    return store;
}
}

void KeptWords::install(std::shared_ptr<KeptWords> store)
{
    installed() = std::move(store);
}

KeptWords *KeptWords::get()
{
    return installed().get();
}
