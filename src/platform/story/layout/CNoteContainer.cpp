/*
 * Makes a column's note placer on first use and keeps it until it is released or the container
 * dies.
 */
#include "platform/story/layout/CNoteContainer.h"

#include "platform/story/layout/CNotePlacer.h"

namespace Story {

CNoteContainer::CNoteContainer() = default;

CNoteContainer::CNoteContainer(const CNoteContainer&) {}

CNoteContainer::~CNoteContainer() = default;

CNotePlacer& CNoteContainer::UseNotePlacer(CLayout& layout)
{
    // Later calls ignore their layout: the placer keeps the one it was made with until released.
    if (!m_placer)
        m_placer = std::make_unique<CNotePlacer>(&layout, *this);
    return *m_placer;
}

void CNoteContainer::ReleaseNotePlacer()
{
    m_placer.reset();
}

} // namespace Story
