#pragma once

#include "platform/gdi/render/CRenderer.h"

class DrawObject;

// Draws one object into a render context, in whatever transform the
// context holds; nothing while no object is set. The view owns one.
class CObjectRenderer : public VorelGDI::CRenderer
{
public:
    // Not owned.
    void SetObject(DrawObject* object) { m_pObject = object; }
    DrawObject* GetObject() const { return m_pObject; }

    void Render(VorelGDI::CRenderContextStack& context, const CRect& paper) override;

private:
    DrawObject* m_pObject = nullptr;
};
