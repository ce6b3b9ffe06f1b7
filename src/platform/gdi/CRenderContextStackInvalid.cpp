/*
 * Keeps the list of paper areas that wait to be redrawn. Areas are stored normalised and not
 * merged, so equal ones can stand side by side, and the removing methods compare whole rectangles
 * for equality.
 */
#include "platform/gdi/CRenderContextStack.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace VorelGDI {

void CRenderContextStack::AddInvalidRegion(const CRect& paper, bool render, bool painted, bool feedback)
{
    CRect normal = paper;
    // The edges are put in order first, because a rectangle with swapped edges would count as
    // empty and be lost.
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
    // Only regions flagged for rendering survive here.
    std::erase_if(m_invalidRegions, [](const InvalidRegion& region) { return !region.render; });
}

void CRenderContextStack::RemoveRenderRegion(const CRect& paper)
{
    // One call takes out one entry, so a rectangle added twice needs two calls. It must come with
    // ordered edges, as the stored ones have them.
    auto found = std::find_if(m_invalidRegions.begin(), m_invalidRegions.end(),
                              [&](const InvalidRegion& region) { return region.render && region.paper == paper; });
    if (found != m_invalidRegions.end())
        m_invalidRegions.erase(found);
}

void CRenderContextStack::RemoveRenderRegions(const std::vector<CRect>& papers)
{
    if (papers.empty())
        return;
    // The order itself has no meaning; it only lets the search below find equal rectangles side by
    // side.
    const auto before = [](const CRect& a, const CRect& b) {
        return std::tie(a.left, a.top, a.right, a.bottom) < std::tie(b.left, b.top, b.right, b.bottom);
    };
    std::vector<CRect> left = papers;
    std::sort(left.begin(), left.end(), before);
    // Each given rectangle takes out the first render region equal to it.
    std::vector<char> taken(left.size(), 0);
    std::erase_if(m_invalidRegions, [&](const InvalidRegion& region) {
        if (!region.render)
            return false;
        // Equal rectangles are used up one by one: given A twice and three render regions A, the
        // first two go and the third stays.
        auto it = std::lower_bound(left.begin(), left.end(), region.paper, before);
        for (; it != left.end() && *it == region.paper; ++it) {
            char& used = taken[std::size_t(it - left.begin())];
            if (!used) {
                used = 1;
                return true;
            }
        }
        return false;
    });
}

} // namespace VorelGDI
