#pragma once

#include <vector>

#include "platform/threed/BaseEffects.h"

namespace V3dApplet {

// A 3-D effect as its owner feeds it: the parameters, then the objects'
// outlines, fills and transparencies. Every change drops the last drawing.
class Effects : public BaseEffects
{
public:
    Effects() = default;

    const Parameters& GetParameters() const { return m_params; }
    void SetParameters(const Parameters& parameters);

    // Sizes the object lists; new objects have no outline and no fill.
    void SetObjectCount(int count);
    int GetObjectCount() const { return int(m_outlines.size()); }
    // One outline and box per object, in object order; entries beyond the
    // object count are ignored, missing ones left empty.
    void SetOutlines(const std::vector<V2DOutline>& outlines, const std::vector<CRect>& boxes);
    // Copies of the fills (null for none), in object order.
    void SetFills(const std::vector<const VorelGDI::CFill*>& fills);
    void SetTransparencies(const std::vector<const VorelGDI::CFill*>& transparencies);
    // Scheme colours in the fills now resolve to other colours.
    void OnColourSchemeChanged();
};

} // namespace V3dApplet
