/*
 * Supplies the default behaviour behind the mouse on the corner box and the rulers. A corner drag
 * lives here: the press sets the mode and start point, moves act on them and the release clears
 * the mode. An indent drag is held by the Ruler itself, and its release is turned into commands
 * for the window that hosts the rulers. A press on a ruler away from its markers asks that window
 * for a guide instead.
 */
#include "ui/RulerOwner.h"

#include <QCursor>
#include <QWidget>

#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/mfc/CCmdTarget.h"
#include "platform/ui/services/KeyState.h"
#include "platform/ui/V2DScrollView32.h"
#include "ui/Ruler.h"
#include "ui/RulerMan.h"

void RulerOwner::OnRulerManMouseMove(RulerMan* corner, UINT, int x, int y)
{
    if (m_nCornerDragMode == NoCornerDrag || CPoint(x, y) == m_cornerDragStart)
        return;
    // The point is relative to the corner, which moves along. Started at (20, 20), a pointer at
    // (25, 20) moves the rulers by 5, after which the same spot reads (20, 20) again.
    if (m_nCornerDragMode == MoveRulers)
        corner->MoveBy(x - m_cornerDragStart.x, y - m_cornerDragStart.y);
    else
        corner->DrawCrossHair(x, y);
}

void RulerOwner::OnRulerMouseMove(Ruler* ruler, UINT, int x, int)
{
    if (ruler->IsDraggingIndent())
        ruler->DragIndentTo(x);
}

void RulerOwner::OnRulerManLButtonDown(RulerMan* corner, UINT flags, int x, int y)
{
    // Returning here leaves the mode at NoCornerDrag, so the moves and the release that follow do
    // nothing.
    if (corner->IsLocked() || !corner->HitGrip(x, y))
        return;
    m_nCornerDragMode = (flags & 0x0004) ? MoveRulers : MoveOrigin;
    m_cornerDragStart = CPoint(x, y);
}

void RulerOwner::OnRulerLButtonDown(Ruler* ruler, UINT, int x, int y)
{
    m_pLastRuler = ruler;
    const Ruler::Marker marker = ruler->HitMarker(x, y);
    if (marker != Ruler::Marker::None) {
        // The tab index has a meaning for a tab stop alone; the other markers pass -1.
        ruler->BeginIndentDrag(marker, marker == Ruler::Marker::TabStop ? ruler->HitTab(x, y) : -1);
        return;
    }
    if (IsCropPreviewOn())
        return;
    bool vertical = ruler->IsVertical();
    // GetKeyState is negative while the key is down. ALT swaps the guide's direction, so a
    // horizontal ruler then asks for a vertical guide.
    if (GetKeyState(VK_MENU) < 0)
        vertical = !vertical;
    SendRulerCommand(ruler, vertical ? kAddVerticalGuide : kAddHorizontalGuide);
}

void RulerOwner::OnRulerManLButtonUp(RulerMan* corner, UINT, int x, int y)
{
    // A release on the start point counts as a plain click and leaves the origin alone.
    if (!corner->IsLocked() && m_nCornerDragMode == MoveOrigin && CPoint(x, y) != m_cornerDragStart) {
        corner->DrawCrossHair(-1, -1);
        const QPoint drop = corner->parentWidget() ? corner->mapToParent(QPoint(x, y)) : QPoint(x, y);
        CPoint paper(drop.x(), drop.y());
        // ApplyTo changes paper in place. If it becomes (500, 300) and the page origin is (200,
        // 100), the new origin is (300, 200).
        corner->GetBaseTransform().ApplyTo(static_cast<POINT&>(paper));
        const CPoint& page = corner->GetPageOrigin();
        corner->SetOrigin(paper.x - page.x, paper.y - page.y);
    }
    // Reached on each release, also after moving the rulers, so no drag outlives the button.
    m_nCornerDragMode = NoCornerDrag;
}

void RulerOwner::OnRulerLButtonUp(Ruler* ruler, UINT, int, int)
{
    if (!ruler->IsDraggingIndent())
        return;
    switch (ruler->EndIndentDrag()) {
    case Ruler::Marker::LeftIndent:
        SendRulerCommand(ruler, kParagraphLeftIndent);
        break;
    case Ruler::Marker::RightIndent:
        SendRulerCommand(ruler, kParagraphRightIndent);
        break;
    case Ruler::Marker::FirstIndent:
        SendRulerCommand(ruler, kParagraphFirstIndent);
        break;
    // The box moves both indents together, so two commands go out.
    case Ruler::Marker::LeftBox:
        SendRulerCommand(ruler, kParagraphLeftIndent);
        SendRulerCommand(ruler, kParagraphFirstIndent);
        break;
    case Ruler::Marker::TabStop:
        SendRulerCommand(ruler, kTabStop);
        break;
    case Ruler::Marker::None:
        break;
    }
}

// A locked corner gets the double click as an ordinary press, which the default handler ignores
// but an override may use. Otherwise a corner at (40, 30) is moved by (-41, -31) to (-1, -1),
// which stores (0, 0).
void RulerOwner::OnRulerManDblClk(RulerMan* corner, UINT flags, int x, int y)
{
    if (corner->IsLocked()) {
        OnRulerManLButtonDown(corner, flags, x, y);
        return;
    }
    // Home: the stored place at the parent's top-left.
    corner->MoveBy(-1 - corner->x(), -1 - corner->y());
    corner->SetOrigin(0, 0);
}

void RulerOwner::OnRulerDblClk(Ruler*, UINT, int, int)
{
}

void RulerOwner::OnRulerCancel(Ruler* ruler)
{
    const QPoint at = ruler->mapFromGlobal(QCursor::pos());
    // The move comes first so that the indent ends under the cursor. Both calls are virtual, so a
    // window's overrides take part as in a real release.
    OnRulerMouseMove(ruler, 0, at.x(), at.y());
    OnRulerLButtonUp(ruler, 0, at.x(), at.y());
}

XorOverlay* RulerOwner::GetRulerOverlay(const QWidget* rulerWindow) const
{
    const QWidget* host = rulerWindow ? rulerWindow->parentWidget() : nullptr;
    auto* view = host ? dynamic_cast<V2DScrollView32*>(host->parentWidget()) : nullptr;
    return view ? &view->GetXorOverlay() : nullptr;
}

// The target is the parent of the window the ruler lies on. If there is none, or it is not a
// CCmdTarget, the command is dropped.
void RulerOwner::SendRulerCommand(Ruler* ruler, UINT id)
{
    const QWidget* host = ruler->parentWidget();
    if (auto* target = host ? dynamic_cast<CCmdTarget*>(host->parentWidget()) : nullptr)
        target->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
}

bool RulerOwner::IsCropPreviewOn() const
{
    VCAppRegistry* registry = VCAppRegistry::Instance();
    VCRegistry* settings = registry ? registry->GetRegistry(0) : nullptr;
    return settings && settings->GetBool(u"Settings", u"Crop Preview", false);
}
