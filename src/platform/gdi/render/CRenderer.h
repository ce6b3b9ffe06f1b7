#pragma once

#include "platform/mfc/CRect.h"

namespace VorelGDI {

class CRenderContextStack;

// What a render context asks to draw an area again: the renderer draws the
// document into the context (view transform set, clip in force) for the
// paper rectangle, which it may use to skip what lies outside.
class CRenderer
{
public:
    virtual ~CRenderer() = default;
    virtual void Render(CRenderContextStack& context, const CRect& paper) = 0;
};

} // namespace VorelGDI
