/*
 * Publishes each installed set whole through an atomic pointer; a reader keeps its snapshot while
 * another replaces it.
 */
#include "workterms.h"

#include <atomic>

namespace {
std::atomic<std::shared_ptr<const WorkTerms>> g_terms{std::make_shared<const WorkTerms>()};
}

std::shared_ptr<const WorkTerms> WorkTerms::get()
{
    return g_terms.load();
}

void WorkTerms::install(WorkTerms terms)
{
    g_terms.store(std::make_shared<const WorkTerms>(std::move(terms)));
}
