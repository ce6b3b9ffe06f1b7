/*
 * Numbers providers from one atomic counter, so concurrent constructions get different values.
 */
#include "platform/story/layout/FontProvider.h"

#include <atomic>

namespace Story {

unsigned long long FontProvider::NewInstance()
{
    static std::atomic<unsigned long long> next{1};
    return next++;
}

} // namespace Story
