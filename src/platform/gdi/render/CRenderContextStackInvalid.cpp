/*
 * Keeps the list of paper areas waiting to be drawn again, adding them normalized, dropping empty
 * ones and leaving duplicates as separate entries.
 */
#include "platform/gdi/render/CRenderContextStack.h"

#include <algorithm>

namespace VorelGDI {

void CRenderContextStack::AddInvalidRegion(const CRect& paper, bool render, bool painted, bool feedback)
{
    CRect normal = paper;
    normal.NormalizeRect();
    if (normal.IsRectEmpty())
        return;
    m_invalidRegions.push_back(InvalidRegion{normal, render, painted, feedback});
}

void CRenderContextStack::RemoveInvalidRegions(bool keepRenderRegions)
{
    if (!keepRenderRegions) {
        m_invalidRegions.clear();
        return;
    }
    std::erase_if(m_invalidRegions, [](const InvalidRegion& region) { return !region.render; });
}

// Takes out the first match only, so an area added twice needs two calls. The match is exact: a
// rectangle not yet normalized finds nothing.
void CRenderContextStack::RemoveRenderRegion(const CRect& paper)
{
    auto found = std::find_if(m_invalidRegions.begin(), m_invalidRegions.end(),
                              [&](const InvalidRegion& region) { return region.render && region.paper == paper; });
    if (found != m_invalidRegions.end())
        m_invalidRegions.erase(found);
}

} // namespace VorelGDI
