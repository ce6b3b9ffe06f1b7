// The drawable's fills, transparencies, line styles, border and decorations.

#include "model/DrawObject.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/Border.h"
#include "model/DrawObjectInternal.h"
#include "model/IDornelDoc.h"
#include "model/resources/ResourceManager.h"
#include "model/shapes/DecorationObject.h"
#include "platform/gdi/render/CBitmapRC.h"
#include "platform/gdi/bitmaps/VOZBitmapResource.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleNone.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/gdi/fills/CTransparencyNone.h"

using DrawObjectInternal::kDefaultLineWidth;

namespace {

// Holds a clone of the fill, or of the none kind for null.
VorelGDI::CFill* CloneFill(const VorelGDI::CFill* fill, bool transparency)
{
    // The clone belongs to the caller, and each caller here puts it straight into an owning field.
    if (fill)
        return fill->Clone();
    // Null becomes a real object of the matching none kind, so a field set through here holds a
    // fill that can be asked IsNone().
    if (transparency)
        return new VorelGDI::CTransparencyNone;
    return new VorelGDI::CFillNone;
}

// A null fill and a none fill count alike as invisible, so callers can pass a field's pointer
// without testing it first.
bool IsVisible(const VorelGDI::CFill* fill)
{
    return fill && !fill->IsNone();
}

bool IsVisible(const VorelGDI::CLineStyle* lineStyle)
{
    return lineStyle && !lineStyle->IsNone();
}

} // namespace

// ---------------------------------------------------------------- attributes

VorelGDI::CFill* DrawObject::WriteBrushFill()
{
    return m_Attributes.m_pBrushFill.Write();
}

// Folds a none transparency into null, so a caller has only one "nothing to apply" case to test.
const VorelGDI::CFill* DrawObject::GetVisibleBrushTransparency() const
{
    return IsVisible(m_Attributes.m_pBrushTransparency.get()) ? m_Attributes.m_pBrushTransparency.get()
                                                              : nullptr;
}

// Checks the line style, not just the fill: a pen fill without a visible line yields the null
// fill. The result refers to the object's own field, so it must not be kept across a setter call.
const VorelGDI::CFill& DrawObject::GetEffectiveLineFill() const
{
    if (!IsVisible(m_Attributes.m_pLineStyle.get()) || !m_Attributes.m_pPenFill)
        return VorelGDI::CFill::GetNull();
    return *m_Attributes.m_pPenFill;
}

// Mirror of GetEffectiveLineFill, here checking the pen fill. If the fill is visible but the
// stored style is none, that none style is returned, so callers still test IsNone().
const VorelGDI::CLineStyle& DrawObject::GetEffectiveLineStyle() const
{
    if (!IsVisible(m_Attributes.m_pPenFill.get()) || !m_Attributes.m_pLineStyle)
        return VorelGDI::CLineStyle::GetNull();
    return *m_Attributes.m_pLineStyle;
}

bool DrawObject::HasVisibleAttributes() const
{
    if (IsVisible(m_Attributes.m_pBrushFill.get()))
        return true;
    const VorelGDI::CLineStyle& line = GetEffectiveLineStyle();
    // Each getter has already checked the other's field, so a line counts only with a visible
    // fill, a visible style and a width above zero.
    if (!GetEffectiveLineFill().IsNone() && !line.IsNone() && line.GetWidth() > 0)
        return true;
    if (m_Attributes.m_pBorder && m_Attributes.m_pBorder->IsVisible())
        return true;
    // A decoration counts by merely being present, while the border above is asked whether it is
    // visible.
    return m_Attributes.m_pFrontDecoration || m_Attributes.m_pBackDecoration;
}

// Returns false when there is no effective line and then leaves extent untouched, so the caller
// must not read it.
bool DrawObject::GetPenExtent(CSize& extent) const
{
    const VorelGDI::CLineStyle& line = GetEffectiveLineStyle();
    if (line.IsNone())
        return false;
    // Twice the line width in both directions: a width of 3 gives an extent of 6 x 6.
    const LONG width = 2 * static_cast<LONG>(line.GetWidth());
    extent = CSize(width, width);
    return true;
}

void DrawObject::InvalidatePreviewOnEffects()
{
    if (HasEnabledEffects())
        InvalidatePreview(InvalidateDelay);
}

// Keeps pen fill and line style switched on or off together by calling SetLineStyle when they
// differ. Setting null on a visible red pen saves red, stores none, then turns the line off and
// saves its style too. Setting blue afterwards finds the line off and brings the saved style back.
void DrawObject::SetPenFill(const VorelGDI::CFill* fill)
{
    const VorelGDI::CFillNone none;
    if (!fill)
        fill = &none;
    if (m_Attributes.m_pPenFill && *m_Attributes.m_pPenFill == *fill)
        return;
    // Cloned before anything is released: the value may be our saved one.
    VorelGDI::CFill* newFill = fill->Clone();
    // Only a visible fill is saved, so replacing none by something else keeps the last visible
    // fill. The move releases the former saved fill, which the argument may point to, so the
    // argument must not be read from here on.
    if (IsVisible(m_Attributes.m_pPenFill.get()))
        m_Attributes.m_pSavedPenFill = std::move(m_Attributes.m_pPenFill);
    m_Attributes.m_pPenFill.reset(newFill);
    InvalidateBounds(InvalidateDelay);
    InvalidatePreviewOnEffects();

    const bool penOn = IsVisible(m_Attributes.m_pPenFill.get());
    // The nested call meets the same test with both sides already equal, which ends the mutual
    // recursion.
    if (penOn != IsVisible(m_Attributes.m_pLineStyle.get())) {
        if (!penOn) {
            const VorelGDI::CLineStyleNone noLine;
            SetLineStyle(&noLine);
        } else if (m_Attributes.m_pSavedLineStyle) {
            // Passing our own saved style is fine because SetLineStyle clones it before it changes
            // either field.
            SetLineStyle(m_Attributes.m_pSavedLineStyle.get());
        } else {
            // No visible line has been saved yet, so a solid one of the default width makes the
            // pen show.
            const VorelGDI::CLineStyleSolid line(kDefaultLineWidth);
            SetLineStyle(&line);
        }
    }
}

// The counterpart of SetPenFill with the same steps: compare, clone, save the visible value,
// replace, then bring the pen fill into the same on or off state.
void DrawObject::SetLineStyle(const VorelGDI::CLineStyle* lineStyle)
{
    const VorelGDI::CLineStyleNone none;
    if (!lineStyle)
        lineStyle = &none;
    if (m_Attributes.m_pLineStyle && *m_Attributes.m_pLineStyle == *lineStyle)
        return;
    VorelGDI::CLineStyle* newStyle = lineStyle->Clone();
    if (IsVisible(m_Attributes.m_pLineStyle.get()))
        m_Attributes.m_pSavedLineStyle = std::move(m_Attributes.m_pLineStyle);
    m_Attributes.m_pLineStyle.reset(newStyle);
    InvalidateBounds(InvalidateDelay);
    InvalidatePreviewOnEffects();

    const bool lineOn = IsVisible(m_Attributes.m_pLineStyle.get());
    if (lineOn != IsVisible(m_Attributes.m_pPenFill.get())) {
        if (!lineOn) {
            const VorelGDI::CFillNone noFill;
            SetPenFill(&noFill);
        } else if (m_Attributes.m_pSavedPenFill) {
            SetPenFill(m_Attributes.m_pSavedPenFill.get());
        } else {
            // Without a saved pen fill the line would have nothing to be drawn with, so it gets a
            // solid one.
            const VorelGDI::CFillSolid black(0, CString(), 255);
            SetPenFill(&black);
        }
    }
}

// Writes the four fields directly instead of through the setters. SetPenFill and SetLineStyle
// would switch each other and overwrite the saved values, so a recorded combination could not be
// put back exactly. A null pen or line is stored as the none kind.
void DrawObject::RestorePenAndLine(const VorelGDI::CFill* penFill, const VorelGDI::CFill* savedPenFill,
                                   const VorelGDI::CLineStyle* lineStyle,
                                   const VorelGDI::CLineStyle* savedLineStyle)
{
    const VorelGDI::CLineStyleNone none;
    // Cloned before anything is released: the values may be our own.
    VorelGDI::CFill* newPen = CloneFill(penFill, false);
    VorelGDI::CFill* newSavedPen = Kernel::ClonePtr<VorelGDI::CFill>::CloneOf(savedPenFill);
    VorelGDI::CLineStyle* newLine = (lineStyle ? lineStyle : &none)->Clone();
    VorelGDI::CLineStyle* newSavedLine = Kernel::ClonePtr<VorelGDI::CLineStyle>::CloneOf(savedLineStyle);
    m_Attributes.m_pPenFill.reset(newPen);
    m_Attributes.m_pSavedPenFill.reset(newSavedPen);
    m_Attributes.m_pLineStyle.reset(newLine);
    m_Attributes.m_pSavedLineStyle.reset(newSavedLine);
    InvalidateBounds(InvalidateDelay);
    InvalidatePreviewOnEffects();
}

// Same result as RestorePenAndLine, but it copies the pointers instead of calling Clone on the
// values.
void DrawObject::RestoreSharedPenAndLine(const Kernel::CowPtr<VorelGDI::CFill>& penFill,
                                         const Kernel::CowPtr<VorelGDI::CFill>& savedPenFill,
                                         const Kernel::CowPtr<VorelGDI::CLineStyle>& lineStyle,
                                         const Kernel::CowPtr<VorelGDI::CLineStyle>& savedLineStyle)
{
    // Copied before anything is released: the values may be our own.
    Kernel::CowPtr<VorelGDI::CFill> pen = penFill ? penFill : Kernel::CowPtr<VorelGDI::CFill>(new VorelGDI::CFillNone);
    Kernel::CowPtr<VorelGDI::CFill> savedPen = savedPenFill;
    Kernel::CowPtr<VorelGDI::CLineStyle> line =
        lineStyle ? lineStyle : Kernel::CowPtr<VorelGDI::CLineStyle>(new VorelGDI::CLineStyleNone);
    Kernel::CowPtr<VorelGDI::CLineStyle> savedLine = savedLineStyle;
    // All four locals are filled before the first field changes, so an argument that refers to one
    // of these fields has already been read.
    m_Attributes.m_pPenFill = std::move(pen);
    m_Attributes.m_pSavedPenFill = std::move(savedPen);
    m_Attributes.m_pLineStyle = std::move(line);
    m_Attributes.m_pSavedLineStyle = std::move(savedLine);
    InvalidateBounds(InvalidateDelay);
    InvalidatePreviewOnEffects();
}

// Pen and line go first and as one step, since their own setters would influence each other. The
// rest are independent and use the normal setters, which store copies, so the record stays usable.
void DrawObject::RestoreAttributes(const DrawAttributes& recorded)
{
    RestorePenAndLine(recorded.m_pPenFill.get(), recorded.m_pSavedPenFill.get(), recorded.m_pLineStyle.get(),
                      recorded.m_pSavedLineStyle.get());
    SetPenTransparency(recorded.m_pPenTransparency.get());
    SetBrushFill(recorded.m_pBrushFill.get());
    SetBrushTransparency(recorded.m_pBrushTransparency.get());
    SetBorder(recorded.m_pBorder.get());
    SetFrontDecoration(recorded.m_pFrontDecoration.get());
    SetBackDecoration(recorded.m_pBackDecoration.get());
}

// Only swaps the value: unlike SetPenFill it makes no comparison, saves nothing and invalidates
// nothing.
void DrawObject::ReplaceFill(Kernel::CowPtr<VorelGDI::CFill>& field, const VorelGDI::CFill* fill,
                             bool transparency)
{
    // The clone is made before reset releases the old fill, so the argument may be the field's own
    // value.
    field.reset(CloneFill(fill, transparency));
}

void DrawObject::SetPenTransparency(const VorelGDI::CFill* transparency)
{
    ReplaceFill(m_Attributes.m_pPenTransparency, transparency, true);
}

void DrawObject::SetBrushFill(const VorelGDI::CFill* fill)
{
    ReplaceFill(m_Attributes.m_pBrushFill, fill, false);
}

void DrawObject::SetBrushTransparency(const VorelGDI::CFill* transparency)
{
    ReplaceFill(m_Attributes.m_pBrushTransparency, transparency, true);
}

void DrawObject::SetExtraFill(const VorelGDI::CFill* fill)
{
    ReplaceFill(m_Attributes.m_pExtraFill, fill, false);
}

void DrawObject::SetExtraTransparency(const VorelGDI::CFill* transparency)
{
    ReplaceFill(m_Attributes.m_pExtraTransparency, transparency, true);
}

void DrawObject::SetBorder(const Border* border)
{
    // The comparison needs both borders; a null argument goes straight on to CopyFrom.
    if (border && m_Attributes.m_pBorder && m_Attributes.m_pBorder->IsEqual(*border))
        return;
    m_Attributes.m_pBorder.CopyFrom(border);
    InvalidateBounds(InvalidateDelay);
}

// Stores a duplicate, so the caller keeps ownership of the object passed in and may even pass a
// local one.
void DrawObject::SetDecoration(std::unique_ptr<DrawObject>& field, const DrawObject* decoration)
{
    // Covers the field's own object as well as null given for an empty field; neither needs a
    // redraw.
    if (decoration == field.get())
        return;
    // Duplicated first: the given object may live inside the old one.
    field.reset(Duplicate(decoration));
    InvalidateBounds(InvalidateDelay);
}

void DrawObject::SetFrontDecoration(const DrawObject* decoration)
{
    SetDecoration(m_Attributes.m_pFrontDecoration, decoration);
}

void DrawObject::SetBackDecoration(const DrawObject* decoration)
{
    SetDecoration(m_Attributes.m_pBackDecoration, decoration);
}

// Hands the decorations themselves to the caller, who must delete them or give them back through
// AttachDecorations. Either may be null. They are stored relative to this object, so they get its
// world transform to keep their place once separate.
void DrawObject::DetachDecorations(DrawObject*& front, DrawObject*& back)
{
    front = m_Attributes.m_pFrontDecoration.release();
    back = m_Attributes.m_pBackDecoration.release();
    const V2DLtGeneral world = GetWorldTransform();
    if (front)
        front->ApplyTransform(world, 0);
    if (back)
        back->ApplyTransform(world, 0);
    InvalidateBounds(InvalidateDelay);
}

// Takes ownership of both objects, without duplicating them, and undoes the world transform. If
// the object's world transform is a shift by 10, detaching moves a decoration by 10 and attaching
// moves it by -10.
void DrawObject::AttachDecorations(DrawObject* front, DrawObject* back)
{
    const V2DLtGeneral inverse = GetWorldTransform().GetInverse();
    if (front)
        front->ApplyTransform(inverse, 0);
    if (back)
        back->ApplyTransform(inverse, 0);
    // Resetting a unique_ptr to the pointer it already holds would delete the object and keep a
    // dangling pointer.
    if (front != m_Attributes.m_pFrontDecoration.get())
        m_Attributes.m_pFrontDecoration.reset(front);
    if (back != m_Attributes.m_pBackDecoration.get())
        m_Attributes.m_pBackDecoration.reset(back);
    InvalidateBounds(InvalidateDelay);
}

// Unlike DetachDecorations, this returns duplicates in world coordinates and drops the originals.
// The caller owns both results.
void DrawObject::ExtractDecorationCopies(DrawObject*& front, DrawObject*& back)
{
    // The duplicates must be taken before the setters below release the originals.
    front = Duplicate(m_Attributes.m_pFrontDecoration.get());
    back = Duplicate(m_Attributes.m_pBackDecoration.get());
    SetBackDecoration(nullptr);
    SetFrontDecoration(nullptr);
    const V2DLtGeneral world = GetWorldTransform();
    if (front)
        front->ApplyTransform(world, 0);
    if (back)
        back->ApplyTransform(world, 0);
}

// Counterpart of ExtractDecorationCopies. It consumes both arguments: they must be two separate
// heap objects not held by this object, and the caller must not use them afterwards.
void DrawObject::RestoreDecorations(DrawObject* front, DrawObject* back)
{
    // The setters store duplicates, so these owners delete the passed objects on return.
    const std::unique_ptr<DrawObject> ownedFront(front);
    const std::unique_ptr<DrawObject> ownedBack(back);
    const V2DLtGeneral inverse = GetWorldTransform().GetInverse();
    // Transformed before the setters run, because the duplicates they store take over the state at
    // that moment.
    if (front)
        front->ApplyTransform(inverse, 0);
    if (back)
        back->ApplyTransform(inverse, 0);
    SetFrontDecoration(front);
    SetBackDecoration(back);
}

// Replaces the border by a decoration showing a picture of it. The border is removed only in the
// last step, so each early return leaves the object as it was.
void DrawObject::ConvertBorderToDecoration()
{
    Border* border = GetBorder();
    if (!border)
        return;
    // The border drawn as a 3 x 3 tiled picture: a square of three border
    // widths, every edge shown, so that each tile holds one corner or side.
    constexpr int kPixels = 1026;
    // At least 1, so that a border of width 0 still gives a square with an area.
    const LONG width = std::max(1, border->GetWidth());
    // A copy, because the hidden edges are cleared only for the picture; the real border's style
    // is read again below for the flags.
    Border drawn(*border);
    drawn.SetStyle(border->GetStyle() & ~Border::AllEdgesHidden);
    VorelGDI::CBitmapRC rc(kPixels, kPixels, 32, true);
    if (!rc.IsValid())
        return;
    // With a width of 4 the square is 12 x 12. Spread over 1026 pixels, each of the 3 x 3 tiles is
    // 342 pixels wide and covers 4 units, exactly one border width.
    const RECT square{0, 0, 3 * width, 3 * width};
    rc.SetViewTransform(V2DLtGeneral(RECT{0, 0, kPixels, kPixels}, square));
    rc.SetIntensityGamma(0.05);
    rc.SetDrawQuality(1);
    // The band is drawn inside the rectangle given.
    drawn.Render(rc, square);
    const Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = rc.DetachBitmap();
    if (!bitmap)
        return;
    bitmap->SetTransparent(true);

    Kernel::CPtr<VorelGDI::VOZBitmapResource> resource(new VorelGDI::VOZBitmapResource);
    if (!resource->CreateFromBitmap(Kernel::CPtr<VorelGDI::CBitmap>(bitmap.get()), 3, 3))
        return;
    resource->SetEmbedding(true);
    if (!DecorationObject::StorePngData(*resource, *bitmap))
        return;
    if (IDornelDoc* document = GetDocument()) {
        if (ResourceManager* resources = document->GetResourceManager()) {
            // An equal bitmap resource already in the document is used instead of adding a second
            // one. The cast gives null both when nothing is found and when the match is of another
            // type, and then the new resource is added.
            auto* equal = dynamic_cast<VorelGDI::VOZBitmapResource*>(resources->FindEqualResource(resource.get()));
            if (equal)
                resource = equal;
            else
                resources->AddResource(resource.get());
        }
    }

    DecorationObject decoration(resource.get());
    decoration.SetWeight(border->GetWidth());
    decoration.FitToRect(CRect(GetBBox(true)), true);
    const DWORD style = border->GetStyle();
    // The border style marks hidden edges while these flags mark shown ones, so each test is
    // inverted. A style with only TopHidden set gives left, right and bottom.
    DWORD flags = 0;
    if (!(style & Border::LeftHidden))
        flags |= VorelGDI::TiledBorderLeft;
    if (!(style & Border::RightHidden))
        flags |= VorelGDI::TiledBorderRight;
    if (!(style & Border::TopHidden))
        flags |= VorelGDI::TiledBorderTop;
    if (!(style & Border::BottomHidden))
        flags |= VorelGDI::TiledBorderBottom;
    // Alignments 1 and 2 are stored as that number in the placement bits; any other value leaves
    // them at zero.
    if (border->GetAlign() == 1)
        flags |= 1u << VorelGDI::TiledBorderPlacementShift;
    else if (border->GetAlign() == 2)
        flags |= 2u << VorelGDI::TiledBorderPlacementShift;
    if (border->IsScalable())
        flags |= VorelGDI::TiledBorderScaleWeight;
    decoration.SetBorderFlags(flags);
    decoration.InvalidateBounds(InvalidateDelay);
    // A border drawn before the fill must stay beneath it, so it becomes the back decoration. The
    // setter duplicates the local object, which ends with this function.
    if (border->IsDrawnBeforeFill())
        SetBackDecoration(&decoration);
    else
        SetFrontDecoration(&decoration);
    // Comes last because the border pointer refers to the object's own border, which is read up to
    // this point.
    SetBorder(nullptr);
}
