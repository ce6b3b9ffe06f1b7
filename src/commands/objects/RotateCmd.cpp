/*
 * Rotates the stored objects about one point, and undoes and redoes by exchanging position
 * snapshots, not by turning back. Do fixes the centre, fills m_Before and then transforms each
 * object in its own or its parent's space. m_After stays unfilled until the first Undo captures
 * the current positions into it. This is also what lets merged rotations undo in one step.
 */
#include "commands/objects/RotateCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"

IMPLEMENT_DYNAMIC(RotateCmd, SelectionCmd)

namespace {
constexpr UINT IDS_OBJECT_ROTATE = 1707;

V2DLtGeneral RotationAbout(int angle, double x, double y)
{
    // The terms act from left to right: with angle 9000 about (100, 50), that point moves to (0,
    // 0), stays there during the turn and returns to (100, 50).
    return V2DLtTranslate(-x, -y) + V2DLtRotate(angle) + V2DLtTranslate(x, y);
}

V2DLtGeneral InverseOf(const V2DLtGeneral& transform)
{
    // A transform that cannot be inverted yields a default one, so callers need no check of their
    // own.
    return transform.IsInvertible() ? transform.GetInverse() : V2DLtGeneral();
}
} // namespace

RotateCmd::RotateCmd(int angle, int anchorKind, bool mergeable)
    : m_nAngle(angle), m_nAnchorKind(anchorKind), m_bMergeable(mergeable)
{
}

RotateCmd::RotateCmd(int angle, bool parentSpace, int anchorKind, bool mergeable)
    : m_nAngle(angle), m_nAnchorKind(anchorKind), m_bMergeable(mergeable), m_bParentSpace(parentSpace)
{
}

RotateCmd::~RotateCmd() = default;

CString RotateCmd::GetDescription(int) const
{
    return LoadResString(IDS_OBJECT_ROTATE);
}

void RotateCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    UpdateViews(SelectionHint::BeforeChange);
    // Taken before any object turns, since turning would move the edges and corners it is measured
    // from. It is kept for CanMergeWith.
    m_ptCentre = selection->GetAnchorPoint(m_nAnchorKind);
    Selection& stored = *GetSelection();
    m_Before.CaptureAndRestore(stored, true);
    Spread* first = stored.GetFirstSpread();
    for (int i = 0; i < stored.GetCount(); ++i) {
        DrawObject& object = *stored.GetAt(i);
        // Each object gets its own copy of the centre, converted into the space in which its turn
        // is applied; objects under different parents need different coordinates for the same
        // point.
        CPoint centre = m_ptCentre;
        if (m_bParentSpace) {
            V2DLtGeneral parent;
            if (const DrawObject* up = object.GetParentDrawObject())
                parent = up->GetWorldTransform();
            InverseOf(parent).ApplyTo(static_cast<POINT&>(centre));
        } else {
            InverseOf(Selection::GetTransformToAncestor(&object, first)).ApplyTo(static_cast<POINT&>(centre));
        }
        const V2DLtGeneral turn = RotationAbout(m_nAngle, centre.x, centre.y);
        if (m_bParentSpace) {
            object.ApplyTransform(turn, 0);
        } else {
            // Taking the local transform off, turning and putting it back leaves the turn acting
            // before the local transform, that is, in the object's own space. The copy is needed
            // because the first ApplyTransform already changes the object.
            const V2DLtGeneral local = object.GetLocalTransform();
            object.ApplyTransform(InverseOf(local), 0);
            object.ApplyTransform(turn, 0);
            object.ApplyTransform(local, 0);
        }
    }
    // The caller's selection gets the turn about the unconverted centre, not about one object's
    // local point.
    selection->SetPendingTransform(RotationAbout(m_nAngle, m_ptCentre.x, m_ptCentre.y));
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::Moved);
    UpdateViews(SelectionHint::TextWrap);
}

void RotateCmd::Exchange(ObjectPositions& capture, ObjectPositions& restore)
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    // Listed before the restore, because the objects may then stand on other spreads and the wrap
    // on those they left needs updating too.
    const std::vector<Spread*> before = SpreadsOf(*stored);
    UpdateViews(SelectionHint::BeforeChange);
    // The current positions must be captured before the restore overwrites them, or the opposite
    // step would have nothing to put back.
    capture.CaptureAndRestore(*stored, true);
    restore.RestoreAll(true);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
    UpdateWrapOfSpreadsLeft(before, *stored);
}

void RotateCmd::Undo()
{
    Exchange(m_After, m_Before);
}

void RotateCmd::Redo()
{
    Exchange(m_Before, m_After);
}

bool RotateCmd::CanMergeWith(const SelectionCmd& other) const
{
    // The cast relies on the other command being a RotateCmd already. Equal centres are required
    // because angles about different points cannot simply be added.
    const auto& rotate = static_cast<const RotateCmd&>(other);
    return m_bMergeable && rotate.m_nAnchorKind == m_nAnchorKind && rotate.m_ptCentre == m_ptCentre;
}

void RotateCmd::Merge(VCCmd* other)
{
    // Turns of 1000 and 500 become one of 1500. m_Before is left alone, so Undo returns to the
    // positions before the first turn.
    if (auto* rotate = dynamic_cast<RotateCmd*>(other))
        m_nAngle += rotate->m_nAngle;
}
