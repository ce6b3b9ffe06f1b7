#pragma once

#include <QImage>

#include "platform/geom/V2DLtGeneral.h"

class DornelView;
class DrawObject;

namespace VorelGDI {
class CRenderContextStack;
class CScreenRC;
} // namespace VorelGDI

// What the view shows under an object a drag changes: the view's drawing
// of everything that comes before the object, made once as the drag
// starts, so each step draws only the object and what lies over it. Held
// only while the drag changes nothing but the object's own drawing; any
// other change drops it.
class DragBackdrop
{
public:
    // Whether the view's drawing can be split at the object: a top-level
    // object of the one spread a single-page view shows, on a layer without
    // effects, with no colour transform or crop preview on the view.
    static bool CanSplitAt(DornelView& view, DrawObject& object);

    // Draws everything before the object into the context's bitmap over
    // the paper area, and keeps it. False, keeping nothing, when the split
    // did not hold. The bitmap is left to be drawn again.
    bool Take(DornelView& view, VorelGDI::CScreenRC& context, DrawObject& object, const CRect& paper);
    void Drop();
    bool IsHeld() const { return m_pObject != nullptr; }
    const DrawObject* GetObject() const { return m_pObject; }

    // Puts the kept pixels back within the context's clip, then draws the
    // object and everything after it over them. False when the backdrop
    // does not fit the context's image and map, or the split did not hold:
    // the caller then draws the area as usual.
    bool DrawOver(DornelView& view, VorelGDI::CRenderContextStack& context);

private:
    QImage m_image;
    V2DLtGeneral m_transform;
    const DrawObject* m_pObject = nullptr;
    const void* m_pParent = nullptr;
};
