// The render context's picture drawing: bitmap resources, bitmaps with a
// name, and the placeholder box drawn where a picture is missing.
#include "platform/gdi/render/CRenderContextStack.h"

#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/gdi/fills/CTransparency.h"

namespace VorelGDI {

namespace {

constexpr DWORD kBoxColour = MakeColourWord(224, 224, 224);
constexpr DWORD kLineColour = MakeColourWord(128, 128, 128);
constexpr DWORD kNameColour = MakeColourWord(0, 0, 0);

} // namespace

// Accepts a rectangle with its sides swapped; one without width or height draws nothing, not even
// the name. Without a frame only the border goes: the fill and the diagonals stay.
void CRenderContextStack::DrawPictureBox(const RECT& rect, const CString& name, bool framed)
{
    CRect box(rect);
    box.NormalizeRect();
    if (box.Width() == 0 || box.Height() == 0)
        return;
    PushBrush(CSurfaceBrush(kBoxColour));
    PushPen(CSurfacePen(framed ? CSurfacePen::Solid : CSurfacePen::Null, 1, kLineColour));
    Rectangle(box);
    PopPen();
    PopBrush();

    // Pushed anew because the pen above is a null one when the box is unframed, and the diagonals
    // must show either way.
    PushPen(CSurfacePen(CSurfacePen::Solid, 1, kLineColour));
    const POINT falling[2] = {{box.left, box.top}, {box.right, box.bottom}};
    const POINT rising[2] = {{box.right, box.top}, {box.left, box.bottom}};
    Polyline(falling, 2);
    Polyline(rising, 2);
    PopPen();

    if (name.IsEmpty())
        return;
    // The name is centred and may be wider than the box, so the clip cuts it at the edges.
    PushClipArea(box);
    PushBrush(CSurfaceBrush(kNameColour));
    TextOutW(box.CenterPoint(), name, AlignCentre | AlignMiddle);
    PopBrush();
    PopClipArea();
}

// The file name goes along even when there is a bitmap, because DrawBitmap may still have to fall
// back to the named box.
void CRenderContextStack::DrawBitmapResource(BitmapResource& resource, const RECT& rect)
{
    const Kernel::CPtr<CBitmap> bitmap = resource.GetDisplayBitmap();
    if (bitmap)
        DrawBitmap(*bitmap, rect, resource.GetFileName());
    else
        DrawPictureBox(rect, resource.GetFileName(), true);
}

void CRenderContextStack::DrawBitmap(const CBitmap& bitmap, const RECT& rect, const CString& name)
{
    // Only a valid CLtBitmap has pixels to draw here; another kind of CBitmap ends in the
    // placeholder.
    const auto* pixels = dynamic_cast<const CLtBitmap*>(&bitmap);
    if (pixels && pixels->IsValid())
        DrawBitmap(*pixels, rect);
    else
        DrawPictureBox(rect, name, true);
}

// Gives the null fill both for an empty stack and for a top entry without a fill, so callers need
// no pointer test. The reference should not be kept past ForgetBrush, which drops the entry
// holding the fill.
const CFill& CRenderContextStack::GetCurrentBrushFill() const
{
    if (m_brushFills.empty())
        return CFill::GetNull();
    const BrushFills& top = m_brushFills.back();
    return top.fill ? *top.fill : CFill::GetNull();
}

const CFill& CRenderContextStack::GetCurrentBrushTransparency() const
{
    if (m_brushFills.empty())
        return CTransparency::GetNull();
    const BrushFills& top = m_brushFills.back();
    return top.transparency ? *top.transparency : CTransparency::GetNull();
}

// Unlike the brush getters, the pen getters return a null pointer when there is nothing to give,
// so callers must test it.
const CFill* CRenderContextStack::GetCurrentPenFill() const
{
    return m_penFills.empty() ? nullptr : m_penFills.back().fill.get();
}

const CFill* CRenderContextStack::GetCurrentPenTransparency() const
{
    return m_penFills.empty() ? nullptr : m_penFills.back().transparency.get();
}

const CLineStyle* CRenderContextStack::GetCurrentLineStyle() const
{
    return m_penFills.empty() ? nullptr : m_penFills.back().style.get();
}

// Stores clones, so the caller keeps its own objects. An entry is pushed even when both arguments
// are null: it hides the brush below, and ForgetBrush has its own entry to pop.
void CRenderContextStack::RememberBrush(const CFill* fill, const CFill* transparency)
{
    BrushFills fills;
    if (fill)
        fills.fill.reset(fill->Clone());
    if (transparency)
        fills.transparency.reset(transparency->Clone());
    m_brushFills.push_back(std::move(fills));
}

// An empty stack is tolerated here, where PopMesh reports the imbalance.
void CRenderContextStack::ForgetBrush()
{
    if (!m_brushFills.empty())
        m_brushFills.pop_back();
}

} // namespace VorelGDI
