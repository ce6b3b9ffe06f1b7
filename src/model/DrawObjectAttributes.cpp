// The drawable's fills, transparencies, line styles, border and decorations.

#include "model/DrawObject.h"

#include <utility>

#include "model/Border.h"
#include "model/DrawObjectInternal.h"
#include "platform/gdi/CFillNone.h"
#include "platform/gdi/CFillSolid.h"
#include "platform/gdi/CLineStyleNone.h"
#include "platform/gdi/CLineStyleSolid.h"
#include "platform/gdi/CTransparencyNone.h"

using DrawObjectInternal::kDefaultLineWidth;

namespace {

// Holds a clone of the fill, or of the none kind for null.
VorelGDI::CFill* CloneFill(const VorelGDI::CFill* fill, bool transparency)
{
    if (fill)
        return fill->Clone();
    if (transparency)
        return new VorelGDI::CTransparencyNone;
    return new VorelGDI::CFillNone;
}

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

const VorelGDI::CFill* DrawObject::GetVisibleBrushTransparency() const
{
    return IsVisible(m_pBrushTransparency) ? m_pBrushTransparency : nullptr;
}

const VorelGDI::CFill& DrawObject::GetEffectiveLineFill() const
{
    if (!IsVisible(m_pLineStyle) || !m_pPenFill)
        return VorelGDI::CFill::GetNull();
    return *m_pPenFill;
}

const VorelGDI::CLineStyle& DrawObject::GetEffectiveLineStyle() const
{
    if (!IsVisible(m_pPenFill) || !m_pLineStyle)
        return VorelGDI::CLineStyle::GetNull();
    return *m_pLineStyle;
}

bool DrawObject::HasVisibleAttributes() const
{
    if (IsVisible(m_pBrushFill))
        return true;
    const VorelGDI::CLineStyle& line = GetEffectiveLineStyle();
    if (!GetEffectiveLineFill().IsNone() && !line.IsNone() && line.GetWidth() > 0)
        return true;
    if (m_pBorder && m_pBorder->IsVisible())
        return true;
    return m_pFrontDecoration || m_pBackDecoration;
}

bool DrawObject::GetPenExtent(CSize& extent) const
{
    const VorelGDI::CLineStyle& line = GetEffectiveLineStyle();
    if (line.IsNone())
        return false;
    const LONG width = 2 * static_cast<LONG>(line.GetWidth());
    extent = CSize(width, width);
    return true;
}

void DrawObject::InvalidatePreviewOnEffects()
{
    if (HasEnabledEffects())
        InvalidatePreview(InvalidateDelay);
}

void DrawObject::SetPenFill(const VorelGDI::CFill* fill)
{
    const VorelGDI::CFillNone none;
    if (!fill)
        fill = &none;
    if (m_pPenFill && *m_pPenFill == *fill)
        return;
    // Cloned before anything is released: the value may be our saved one.
    VorelGDI::CFill* newFill = fill->Clone();
    if (IsVisible(m_pPenFill)) {
        delete m_pSavedPenFill;
        m_pSavedPenFill = m_pPenFill;
    } else {
        delete m_pPenFill;
    }
    m_pPenFill = newFill;
    InvalidateBounds(InvalidateDelay);
    InvalidatePreviewOnEffects();

    const bool penOn = IsVisible(m_pPenFill);
    if (penOn != IsVisible(m_pLineStyle)) {
        if (!penOn) {
            const VorelGDI::CLineStyleNone noLine;
            SetLineStyle(&noLine);
        } else if (m_pSavedLineStyle) {
            SetLineStyle(m_pSavedLineStyle);
        } else {
            const VorelGDI::CLineStyleSolid line(kDefaultLineWidth);
            SetLineStyle(&line);
        }
    }
}

void DrawObject::SetLineStyle(const VorelGDI::CLineStyle* lineStyle)
{
    const VorelGDI::CLineStyleNone none;
    if (!lineStyle)
        lineStyle = &none;
    if (m_pLineStyle && *m_pLineStyle == *lineStyle)
        return;
    VorelGDI::CLineStyle* newStyle = lineStyle->Clone();
    if (IsVisible(m_pLineStyle)) {
        delete m_pSavedLineStyle;
        m_pSavedLineStyle = m_pLineStyle;
    } else {
        delete m_pLineStyle;
    }
    m_pLineStyle = newStyle;
    InvalidateBounds(InvalidateDelay);
    InvalidatePreviewOnEffects();

    const bool lineOn = IsVisible(m_pLineStyle);
    if (lineOn != IsVisible(m_pPenFill)) {
        if (!lineOn) {
            const VorelGDI::CFillNone noFill;
            SetPenFill(&noFill);
        } else if (m_pSavedPenFill) {
            SetPenFill(m_pSavedPenFill);
        } else {
            const VorelGDI::CFillSolid black(0, CString(), 255);
            SetPenFill(&black);
        }
    }
}

void DrawObject::RestorePenAndLine(const VorelGDI::CFill* penFill, const VorelGDI::CFill* savedPenFill,
                                   const VorelGDI::CLineStyle* lineStyle,
                                   const VorelGDI::CLineStyle* savedLineStyle)
{
    const VorelGDI::CLineStyleNone none;
    VorelGDI::CFill* newPen = CloneFill(penFill, false);
    VorelGDI::CFill* newSavedPen = savedPenFill ? savedPenFill->Clone() : nullptr;
    VorelGDI::CLineStyle* newLine = (lineStyle ? lineStyle : &none)->Clone();
    VorelGDI::CLineStyle* newSavedLine = savedLineStyle ? savedLineStyle->Clone() : nullptr;
    delete m_pPenFill;
    delete m_pSavedPenFill;
    delete m_pLineStyle;
    delete m_pSavedLineStyle;
    m_pPenFill = newPen;
    m_pSavedPenFill = newSavedPen;
    m_pLineStyle = newLine;
    m_pSavedLineStyle = newSavedLine;
    InvalidateBounds(InvalidateDelay);
    InvalidatePreviewOnEffects();
}

void DrawObject::ReplaceFill(VorelGDI::CFill*& field, const VorelGDI::CFill* fill, bool transparency)
{
    VorelGDI::CFill* newFill = CloneFill(fill, transparency);
    delete field;
    field = newFill;
}

void DrawObject::SetPenTransparency(const VorelGDI::CFill* transparency)
{
    ReplaceFill(m_pPenTransparency, transparency, true);
}

void DrawObject::SetBrushFill(const VorelGDI::CFill* fill)
{
    ReplaceFill(m_pBrushFill, fill, false);
}

void DrawObject::SetBrushTransparency(const VorelGDI::CFill* transparency)
{
    ReplaceFill(m_pBrushTransparency, transparency, true);
}

void DrawObject::SetExtraFill(const VorelGDI::CFill* fill)
{
    ReplaceFill(m_pExtraFill, fill, false);
}

void DrawObject::SetExtraTransparency(const VorelGDI::CFill* transparency)
{
    ReplaceFill(m_pExtraTransparency, transparency, true);
}

void DrawObject::SetBorder(const Border* border)
{
    if (border && m_pBorder && m_pBorder->IsEqual(*border))
        return;
    Border* newBorder = border ? border->Clone() : nullptr;
    delete m_pBorder;
    m_pBorder = newBorder;
    InvalidateBounds(InvalidateDelay);
}

void DrawObject::SetDecoration(DrawObject*& field, const DrawObject* decoration)
{
    if (decoration == field)
        return;
    // Duplicated first: the given object may live inside the old one.
    DrawObject* copy = Duplicate(decoration);
    delete field;
    field = copy;
    InvalidateBounds(InvalidateDelay);
}

void DrawObject::SetFrontDecoration(const DrawObject* decoration)
{
    SetDecoration(m_pFrontDecoration, decoration);
}

void DrawObject::SetBackDecoration(const DrawObject* decoration)
{
    SetDecoration(m_pBackDecoration, decoration);
}

void DrawObject::DetachDecorations(DrawObject*& front, DrawObject*& back)
{
    front = std::exchange(m_pFrontDecoration, nullptr);
    back = std::exchange(m_pBackDecoration, nullptr);
    const V2DLtGeneral world = GetWorldTransform();
    if (front)
        front->ApplyTransform(world, 0);
    if (back)
        back->ApplyTransform(world, 0);
    InvalidateBounds(InvalidateDelay);
}

void DrawObject::AttachDecorations(DrawObject* front, DrawObject* back)
{
    const V2DLtGeneral inverse = GetWorldTransform().GetInverse();
    if (front)
        front->ApplyTransform(inverse, 0);
    if (back)
        back->ApplyTransform(inverse, 0);
    if (front != m_pFrontDecoration)
        delete std::exchange(m_pFrontDecoration, front);
    if (back != m_pBackDecoration)
        delete std::exchange(m_pBackDecoration, back);
    InvalidateBounds(InvalidateDelay);
}

void DrawObject::ExtractDecorationCopies(DrawObject*& front, DrawObject*& back)
{
    front = Duplicate(m_pFrontDecoration);
    back = Duplicate(m_pBackDecoration);
    SetBackDecoration(nullptr);
    SetFrontDecoration(nullptr);
    const V2DLtGeneral world = GetWorldTransform();
    if (front)
        front->ApplyTransform(world, 0);
    if (back)
        back->ApplyTransform(world, 0);
}

void DrawObject::RestoreDecorations(DrawObject* front, DrawObject* back)
{
    const V2DLtGeneral inverse = GetWorldTransform().GetInverse();
    if (front)
        front->ApplyTransform(inverse, 0);
    if (back)
        back->ApplyTransform(inverse, 0);
    SetFrontDecoration(front);
    SetBackDecoration(back);
    delete front;
    delete back;
}

void DrawObject::ConvertBorderToDecoration()
{
    // Rendering the border into a decoration picture needs the border
    // drawing, bitmap contexts, decorations and the PNG export, which come
    // with their own parts. Until then the border stays as it is.
}
