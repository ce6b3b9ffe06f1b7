/*
 * Takes in the state of an effect and drops the cached stages that a change makes stale.
 * SetObjectCount comes first, because the other setters fit their input to the number of objects
 * it set and drop the rest.
 */
#include "platform/threed/Effects.h"

#include "platform/gdi/fills/CFill.h"

namespace V3dApplet {

namespace {

// The result has exactly count entries, null where the input is null or too short. The caller owns
// the clones, so the fills passed in need not outlive the call.
std::vector<std::unique_ptr<VorelGDI::CFill>> Copies(const std::vector<const VorelGDI::CFill*>& fills,
                                                     std::size_t count)
{
    std::vector<std::unique_ptr<VorelGDI::CFill>> copies(count);
    for (std::size_t i = 0; i < count && i < fills.size(); ++i)
        if (fills[i])
            copies[i].reset(fills[i]->Clone());
    return copies;
}

} // namespace

void Effects::SetParameters(const Parameters& parameters)
{
    // Setting equal parameters again keeps the finished drawing.
    if (parameters == m_params)
        return;
    // The mesh is the extruded, bevelled body: only its lengths and bevel
    // make a new one.
    const bool sameBody = parameters.GetDepth() == m_params.GetDepth() &&
                          parameters.GetBevelWidth() == m_params.GetBevelWidth() &&
                          parameters.GetBevelHeight() == m_params.GetBevelHeight() &&
                          parameters.GetBevelKind() == m_params.GetBevelKind();
    m_params = parameters;
    if (sameBody)
        InvalidateView();
    else
        Invalidate();
}

void Effects::SetObjectCount(int count)
{
    const std::size_t size = std::size_t(std::max(0, count));
    // The four lists are resized together, since one index stands for the same object in all of
    // them.
    m_outlines.resize(size);
    m_boxes.resize(size);
    m_fills.resize(size);
    m_transparencies.resize(size);
    Invalidate();
}

void Effects::SetOutlines(const std::vector<V2DOutline>& outlines, const std::vector<CRect>& boxes)
{
    for (std::size_t i = 0; i < m_outlines.size(); ++i) {
        m_outlines[i] = i < outlines.size() ? outlines[i] : V2DOutline();
        // A box too large to measure is stored as an empty one, so later width and height sums
        // stay in range.
        m_boxes[i] = i < boxes.size() ? MeasurableBox(boxes[i]) : CRect();
    }
    Invalidate();
}

void Effects::SetFills(const std::vector<const VorelGDI::CFill*>& fills)
{
    m_fills = Copies(fills, m_outlines.size());
    Invalidate();
}

void Effects::SetTransparencies(const std::vector<const VorelGDI::CFill*>& transparencies)
{
    m_transparencies = Copies(transparencies, m_outlines.size());
    Invalidate();
}

void Effects::OnColourSchemeChanged()
{
    // InvalidateView would not be enough here: it keeps the painted fills, which still show the
    // old colours.
    Invalidate();
}

} // namespace V3dApplet
