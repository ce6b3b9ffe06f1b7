/*
 * Moves, resizes, rotates or flips the stored selection and swaps position snapshots for undo. Do
 * records the objects in m_Before, then Apply walks them spread by spread and ApplyToObject picks
 * the transform for the kind. Undo and Redo do not transform again: Exchange captures the current
 * positions into one snapshot and restores the other. m_After is first filled by Undo, so Redo
 * depends on an Undo before it. Transforms joined with + act from left to right, and the helpers
 * use that to go into a coordinate frame, change something and come back out.
 */
#include "commands/objects/TransformSelectionCmd.h"

#include <utility>
#include <vector>

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/ThreeDObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/glyphobjects/GlyphObjectSettings.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"

IMPLEMENT_DYNAMIC(TransformSelectionCmd, SelectionCmd)

namespace {

constexpr UINT IDS_OBJECT_ROTATE = 1707;
constexpr UINT IDS_OBJECT_FLIP = 1594;
constexpr UINT IDS_OBJECT_MOVE = 1657;
constexpr UINT IDS_OBJECT_RESIZE = 1704;

// The object's box in its parent's coordinates.
CRect ParentBox(DrawObject& object)
{
    RECT box = object.GetBBox(true);
    object.GetLocalTransform().ApplyTo(box);
    return VCRect(box).Normalized();
}

CRect SpreadBox(DrawObject& object)
{
    RECT box = object.GetBBox(true);
    object.GetWorldTransform().ApplyTo(box);
    return VCRect(box).Normalized();
}

V2DLtGeneral AboutCentre(const CRect& box, const V2DLtGeneral& matrix)
{
    // Worked in double so that a half is kept: edges 0 and 101 give 50.5. Mirroring x in a box
    // from 100 to 300 takes its left edge from 100 to -100, then 100, then 300.
    const double cx = (static_cast<double>(box.left) + box.right) / 2;
    const double cy = (static_cast<double>(box.top) + box.bottom) / 2;
    return V2DLtTranslate(-cx, -cy) + matrix + V2DLtTranslate(cx, cy);
}

// Some ancestor of the object is selected too and carries it.
bool CarriedBySelectedAncestor(const DrawObject& object, const Selection& selected)
{
    for (const DrawObject* parent = object.GetParentDrawObject(); parent; parent = parent->GetParentDrawObject()) {
        if (selected.IsSelected(parent))
            return true;
    }
    return false;
}

GlyphObject* AnchorGlyph(DrawObject* object)
{
    return object ? dynamic_cast<GlyphObject*>(object->GetInlineAnchor()) : nullptr;
}

} // namespace

TransformSelectionCmd::TransformSelectionCmd(int kind) : m_nKind(kind)
{
}

TransformSelectionCmd::TransformSelectionCmd(int kind, const V2DLtGeneral& matrix, bool mergeable)
    : m_nKind(kind), m_Matrix(matrix), m_bMergeable(mergeable)
{
}

TransformSelectionCmd::~TransformSelectionCmd() = default;

CString TransformSelectionCmd::GetDescription(int) const
{
    switch (m_nKind) {
    case RotateLeft:
    case RotateRight:
    case TransformAboutCentre:
        return LoadResString(IDS_OBJECT_ROTATE);
    case FlipVertical:
    case FlipHorizontal:
        return LoadResString(IDS_OBJECT_FLIP);
    case Move:
        return LoadResString(IDS_OBJECT_MOVE);
    case Resize:
        return LoadResString(IDS_OBJECT_RESIZE);
    default:
        return CString();
    }
}

bool TransformSelectionCmd::FullSnapshot() const
{
    // Do and Exchange both ask here, so m_Before and m_After are captured in the same way.
    return m_nKind < 0 || m_nKind == FlipVertical || m_nKind == FlipHorizontal || m_nKind == Resize;
}

void TransformSelectionCmd::SetSelection(const Selection& selection)
{
    // The cached snapshot list belongs to the former selection; kept, it would make Do record the
    // wrong objects.
    m_pSnapshotObjects.reset();
    SelectionCmd::SetSelection(selection);
}

const Selection& TransformSelectionCmd::SnapshotSelection()
{
    if (m_pSnapshotObjects)
        return *m_pSnapshotObjects;
    const Selection* stored = GetSelection();
    auto objects = std::make_unique<Selection>(stored ? stored->GetDocument() : nullptr);
    for (int i = 0; stored && i < stored->GetCount(); ++i) {
        DrawObject* object = stored->GetAt(i);
        if (!object)
            continue;
        DrawObject* parent = object->GetParentDrawObject();
        // The content of a 3-D object is recorded through that object. The list is cached, so Undo
        // and Redo capture the same objects as Do.
        objects->AddObject(dynamic_cast<ThreeDObject*>(parent) ? parent : object);
    }
    m_pSnapshotObjects = std::move(objects);
    return *m_pSnapshotObjects;
}

V2DLtGeneral TransformSelectionCmd::BoxChange(const DrawObject& object, const CRect& before, const CRect& after)
{
    const V2DLtGeneral own(after, before);
    if (own.IsIdentity())
        return own;
    const V2DLtGeneral world = object.GetWorldTransform();
    // From spread to object, the box change there, and back to the spread. If the world transform
    // has no inverse, the box change is returned alone.
    V2DLtGeneral onSpread = world.IsInvertible() ? world.GetInverse() : V2DLtGeneral();
    onSpread += own;
    if (world.IsInvertible())
        onSpread += world;
    return onSpread;
}

void TransformSelectionCmd::ApplyInSpreadSpace(DrawObject& object, const V2DLtGeneral& change)
{
    V2DLtGeneral transform = change;
    if (const DrawObject* parent = object.GetParentDrawObject()) {
        const V2DLtGeneral toSpread = parent->GetWorldTransform();
        // Parent to spread, the change, spread to parent. In a group scaled by 2 and shifted by
        // 100, a move of 50 takes 10 to 120, 170 and then 35: 25 units there, 50 on the spread.
        if (!toSpread.IsIdentity() && toSpread.IsInvertible())
            transform = toSpread + change + toSpread.GetInverse();
    }
    object.ApplyTransform(transform, 0);
}

void TransformSelectionCmd::Flip(DrawObject& object) const
{
    const CRect before = ParentBox(object);
    const V2DLtGeneral local = object.GetLocalTransform();
    if (!local.IsInvertible())
        return;
    const V2DLtScale mirror = m_nKind == FlipVertical ? V2DLtScale(1, -1) : V2DLtScale(-1, 1);
    // Mirrored in the object's own axes, so that a rotated object flips
    // along its own sides.
    object.ApplyTransform(local.GetInverse() + AboutCentre(object.GetBBox(true), V2DLtGeneral(mirror)) + local, 0);
    const CRect after = ParentBox(object);
    // Puts the top left corner back: if left went from 100 to 103, the object moves by -3.
    object.ApplyTransform(V2DLtTranslate(before.left - after.left, before.top - after.top), 0);
}

void TransformSelectionCmd::ResizeSingle(DrawObject& object)
{
    const V2DLtGeneral local = object.GetLocalTransform();
    m_nResizeRounds = 0;
    if (!local.IsInvertible()) {
        ApplyInSpreadSpace(object, m_Matrix);
        return;
    }
    // The target in the object's own axes: its box mapped by the matrix as
    // the matrix acts there.
    V2DLtGeneral change = m_Matrix;
    if (const DrawObject* parent = object.GetParentDrawObject()) {
        const V2DLtGeneral toSpread = parent->GetWorldTransform();
        if (toSpread.IsInvertible())
            change = toSpread + m_Matrix + toSpread.GetInverse();
    }
    RECT target = object.GetBBox(true);
    (local + change + local.GetInverse()).ApplyTo(target);
    const CRect goal = VCRect(target).Normalized();

    // With its local transform taken off, the object's parent box is its box in its own axes, the
    // frame goal is measured in. The transform goes back on after the loop, also when the rounds
    // run out.
    object.ApplyTransform(local.GetInverse(), 0);
    // Objects round their sizes as they take a scale; a few passes bring the
    // box onto the target, and one that never gets there stops.
    while (m_nResizeRounds < MaxResizeRounds) {
        const CRect current = ParentBox(object);
        if (current == goal)
            break;
        ++m_nResizeRounds;
        // A goal 300 wide and a box 100 wide scale by 3; should the object settle at 299, the next
        // round scales by 300/299.
        object.ApplyTransform(V2DLtGeneral(goal, current), 0);
    }
    object.ApplyTransform(local, 0);
}

void TransformSelectionCmd::ApplyToObject(DrawObject& object, const Selection& selected)
{
    // Its ancestor takes it along; transformed itself as well, it would move by 20 for a move of
    // 10.
    if (CarriedBySelectedAncestor(object, selected))
        return;
    switch (m_nKind) {
    case RotateLeft:
    case RotateRight: {
        const V2DLtRotate turn(m_nKind == RotateLeft ? -9000 : 9000);
        ApplyInSpreadSpace(object, AboutCentre(SpreadBox(object), V2DLtGeneral(turn)));
        break;
    }
    case FlipVertical:
    case FlipHorizontal:
        Flip(object);
        break;
    case Move:
        ApplyInSpreadSpace(object, m_Matrix);
        break;
    case Resize:
        // The passes towards an exact box are for one object alone. Several share one matrix, so
        // they scale as a group.
        if (selected.GetCount() == 1)
            ResizeSingle(object);
        else
            ApplyInSpreadSpace(object, m_Matrix);
        break;
    case TransformAboutCentre:
        ApplyInSpreadSpace(object, AboutCentre(SpreadBox(object), m_Matrix));
        break;
    default:
        break;
    }
}

void TransformSelectionCmd::Apply(Selection& live)
{
    Selection& stored = *GetSelection();
    // Read before the rotation centre is transformed and set again afterwards, so the anchor is
    // the same at the end.
    const int centreState = live.GetRotationCentreAnchor();
    for (Spread* spread = stored.GetFirstSpread(); spread; spread = stored.GetNextSpread(spread)) {
        for (DrawObject* object = stored.GetFirstObjectOnSpread(spread); object;
             object = stored.GetNextObjectOnSpread(object))
            ApplyToObject(*object, stored);
    }
    if (m_nKind >= Move && m_nKind <= TransformAboutCentre)
        live.TransformRotationCentre(m_Matrix);
    live.SetRotationCentreAnchor(centreState);
    NormaliseThreeD();
}

void TransformSelectionCmd::NormaliseThreeD()
{
    Selection* stored = GetSelection();
    for (int i = 0; i < stored->GetCount(); ++i) {
        auto* threeD = dynamic_cast<ThreeDObject*>(stored->GetAt(i));
        if (!threeD)
            continue;
        const V2DLtGeneral local = threeD->GetTransform();
        if (local.IsIdentity())
            continue;
        // The matrix is reset and its offset alone handed to Transform: with dx 30 and dy 10, the
        // object gets a shift by 30 and 10.
        threeD->SetTransform(V2DLtGeneral());
        threeD->Transform(V2DLtTranslate(local.GetDx(), local.GetDy()));
    }
}

void TransformSelectionCmd::UpdateAnchor(Selection& selection)
{
    if (!m_bUpdateAnchor || selection.GetCount() != 1)
        return;
    DrawObject* object = selection.GetAt(0);
    GlyphObject* glyph = AnchorGlyph(object);
    if (!glyph)
        return;
    const Story::CLayPos position = glyph->GetLayPos();
    if (!position.HasPosition())
        return;
    // A copy is changed, so a failed InitFromObjectPosition leaves the glyph's settings as they
    // were.
    GlyphObjectSettings settings = glyph->GetSettings();
    if (!settings.InitFromObjectPosition(object, position, true))
        return;
    // Saved once, and only when new settings are about to be set. Undo puts them back and empties
    // the pointer, so the next Redo saves afresh.
    if (!m_pSavedAnchor)
        m_pSavedAnchor = std::make_unique<GlyphObjectSettings>(glyph->GetSettings());
    glyph->UncomposeText();
    glyph->SetSettings(settings);
}

void TransformSelectionCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    UpdateViews(SelectionHint::BeforeChange);
    // Recorded where they stand: nothing moves them before the change.
    m_Before.CaptureSelection(SnapshotSelection(), FullSnapshot());
    Apply(*selection);
    UpdateAnchor(*selection);
    UpdateViews(SelectionHint::AfterChange);
    if (m_bReselect)
        UpdateViews(SelectionHint::Moved);
    UpdateViews(SelectionHint::TextWrap);
}

void TransformSelectionCmd::Exchange(ObjectPositions& capture, ObjectPositions& restore, bool undo)
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    // Noted before the restore, which may take objects to another spread; the last call needs the
    // spreads they were on.
    const std::vector<Spread*> before = SpreadsOf(*stored);
    UpdateViews(SelectionHint::BeforeChange);
    // The other snapshot puts every object back at once, so the objects
    // are recorded where they stand.
    capture.CaptureSelection(SnapshotSelection(), FullSnapshot());
    // Must follow the capture, which would otherwise record the restored positions and lose the
    // other side of the step.
    restore.RestoreAll(true);
    if (undo) {
        if (m_pSavedAnchor) {
            if (GlyphObject* glyph = AnchorGlyph(stored->GetSingleObject())) {
                glyph->UncomposeText();
                glyph->SetSettings(*m_pSavedAnchor);
            }
            m_pSavedAnchor.reset();
        }
    } else {
        UpdateAnchor(*stored);
    }
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
    UpdateWrapOfSpreadsLeft(before, *stored);
}

void TransformSelectionCmd::Undo()
{
    Exchange(m_After, m_Before, true);
}

void TransformSelectionCmd::Redo()
{
    Exchange(m_Before, m_After, false);
}

bool TransformSelectionCmd::CanMergeWith(const SelectionCmd& other) const
{
    const auto& transform = static_cast<const TransformSelectionCmd&>(other);
    // The mergeable flag of this command counts, not that of the other.
    return m_bMergeable && transform.m_nKind == m_nKind && m_nKind >= Move && m_nKind <= TransformAboutCentre;
}

void TransformSelectionCmd::Merge(VCCmd* other)
{
    auto* transform = dynamic_cast<TransformSelectionCmd*>(other);
    // The later matrix acts after this one: moves by 10 and 5 become one by 15. The snapshots need
    // no change, as m_Before holds the start and Undo captures the end.
    if (transform && m_nKind >= Move && m_nKind <= TransformAboutCentre)
        m_Matrix += transform->m_Matrix;
}
