/*
 * Supplies the parts of one rollover to the general preview in PopupPreviewWnd and keeps their
 * relative offsets in step with their transforms. The base class asks for parts by number, and
 * GetPart maps these to the rollover itself, its Over object and its caption. After a move,
 * OnPartMoved recomputes the offsets; UpdateOwner passes the selected part's pixel values to the
 * dialog that contains the preview.
 */
#include "web/objects/ui/PopupRolloverPreviewWnd.h"

#include <cmath>

#include "platform/geom/V2DLtGeneral.h"
#include "web/objects/PopupRolloverDrawObject.h"
#include "web/objects/PopupRolloverObject.h"
#include "web/objects/PopupRolloverTextObject.h"
#include "web/objects/ui/PopupRolloverPositionDlg.h"

namespace {
// Rounds to whole units, because the relative offsets are computed from integer points.
CPoint Translation(const DrawObject& object)
{
    const V2DLtGeneral& transform = object.GetTransform();
    return CPoint(static_cast<LONG>(std::lround(transform.GetDx())), static_cast<LONG>(std::lround(transform.GetDy())));
}

void MoveBy(DrawObject& object, const CSize& distance)
{
    V2DLtGeneral transform = object.GetTransform();
    transform.SetDx(transform.GetDx() + distance.cx);
    transform.SetDy(transform.GetDy() + distance.cy);
    object.SetTransform(transform);
    object.InvalidateBounds(0);
}
} // namespace

PopupRolloverPreviewWnd::PopupRolloverPreviewWnd(DornelDoc* document, IDornelView* view, Spread* spread,
                                                 PopupRolloverObject* rollover, QWidget* parent)
    : PopupPreviewWnd(document, view, spread, rollover, parent), m_pRollover(rollover)
{
    setObjectName(QStringLiteral("PopupRolloverPreviewWnd"));
}

// Doubles as the highest valid part number, so the Part values must stay consecutive from 1, with
// the optional caption last.
int PopupRolloverPreviewWnd::GetPartCount() const
{
    if (!m_pRollover)
        return 0;
    return m_pRollover->GetPopupTextObject().GetIncludeText() ? CaptionPart : OverPart;
}

DrawObject* PopupRolloverPreviewWnd::GetPart(int part) const
{
    if (!m_pRollover || part < NormalPart || part > GetPartCount())
        return nullptr;
    if (part == NormalPart)
        return m_pRollover;
    if (part == OverPart)
        return &m_pRollover->GetPopupDrawObject();
    return &m_pRollover->GetPopupTextObject();
}

QRgb PopupRolloverPreviewWnd::GetPartColour(int part) const
{
    switch (part) {
    case NormalPart: return qRgb(0, 255, 0);
    case OverPart: return qRgb(0, 0, 255);
    default: return qRgb(255, 0, 0);
    }
}

bool PopupRolloverPreviewWnd::CanResizePart(int part) const
{
    return part == NormalPart || part == OverPart;
}

// Each value is rounded on its own. Edges at 10.4 and 20.6 pixels give left 10 and width 10,
// though the right edge alone would round to 21.
void PopupRolloverPreviewWnd::GetPartValues(int part, int& top, int& left, int& width, int& height) const
{
    const CRect rect = GetPartRect(part);
    top = static_cast<int>(std::lround(rect.top / kUnitsPerPixel));
    left = static_cast<int>(std::lround(rect.left / kUnitsPerPixel));
    width = static_cast<int>(std::lround(rect.Width() / kUnitsPerPixel));
    height = static_cast<int>(std::lround(rect.Height() / kUnitsPerPixel));
}

void PopupRolloverPreviewWnd::UpdateOwner()
{
    PopupRolloverPositionDlg* owner = nullptr;
    // Searches all the ancestors, so the preview may sit inside other widgets. Without such a
    // dialog above it, nothing is reported.
    for (QObject* up = parent(); up && !owner; up = up->parent())
        owner = qobject_cast<PopupRolloverPositionDlg*>(up);
    if (!owner)
        return;
    const int part = GetSelectedPart();
    if (part) {
        int top = 0, left = 0, width = 0, height = 0;
        GetPartValues(part, top, left, width, height);
        owner->ShowPartValues(top, left, width, height, part);
    }
    owner->EnablePartFields(part != NoPart, part == CaptionPart);
}

// Expects the moved part's transform to hold its new place already. With Normal at 100 and Over at
// 130 the offset is 30. Moving Normal by 10 keeps it at 30 when positions are relative, as Over
// moves along; otherwise Over stays and the offset becomes 20.
void PopupRolloverPreviewWnd::OnPartMoved(int part, const CSize& distance)
{
    if (!m_pRollover)
        return;
    PopupRolloverDrawObject& over = m_pRollover->GetPopupDrawObject();
    PopupRolloverTextObject& caption = m_pRollover->GetPopupTextObject();
    if (part == NormalPart && m_pRollover->GetIsPositionRelative()) {
        MoveBy(over, distance);
        MoveBy(caption, distance);
    }
    const CPoint normal = Translation(*m_pRollover);
    // Moving Normal changes both offsets, while moving Over or the caption changes only its own.
    if (part != CaptionPart)
        over.SetRelativeOffset(Translation(over) - normal);
    if (part != OverPart)
        caption.SetRelativeOffset(Translation(caption) - normal);
}

void PopupRolloverPreviewWnd::HideOriginal(bool hide)
{
    // A rollover that is not yet initialised leaves the original showing.
    if (m_pOriginal && m_pRollover && m_pRollover->GetIsInitialised())
        m_pOriginal->SetShowImage(!hide);
}
