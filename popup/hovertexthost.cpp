/*
 * Holds the one installed host; get() lends a plain pointer, null until install() supplies one.
 */
#include "hovertexthost.h"

namespace {
std::shared_ptr<HoverTextHost> &installed()
{
    static std::shared_ptr<HoverTextHost> host;
    return host;
}
}

void HoverTextHost::install(std::shared_ptr<HoverTextHost> host)
{
    installed() = std::move(host);
}

HoverTextHost *HoverTextHost::get()
{
    return installed().get();
}
