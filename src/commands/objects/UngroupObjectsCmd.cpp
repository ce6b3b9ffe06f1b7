/*
 * Replaces each selected group by its members and can put the groups back. Redo captures the
 * positions of the stored selection, moves the members out in front of their group, then unlinks
 * the empty group and keeps its pointer. Undo restores the captured positions. The flag
 * m_bGroupsBack ties these together: it blocks a second Redo or Undo in a row and decides who
 * deletes the groups.
 */
#include "commands/objects/UngroupObjectsCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/Selection.h"
#include "model/shapes/GroupObject.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(UngroupObjectsCmd, SelectionCmd)

namespace {
constexpr UINT IDS_UNGROUP_OBJECTS = 1287;

void TransformAllPorts(DrawObject& object, const V2DLtGeneral& transform)
{
    object.TransformPorts(transform);
    for (Tree* child = object.GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* drawable = dynamic_cast<DrawObject*>(child))
            TransformAllPorts(*drawable, transform);
    }
}
} // namespace

UngroupObjectsCmd::UngroupObjectsCmd() = default;

UngroupObjectsCmd::~UngroupObjectsCmd()
{
    // Undo leaves m_Dissolved filled, so this flag alone keeps groups that are back in the
    // document from being deleted here.
    if (m_bGroupsBack)
        return;
    for (GroupObject* group : m_Dissolved)
        delete group;
}

CString UngroupObjectsCmd::GetDescription(int) const
{
    return LoadResString(IDS_UNGROUP_OBJECTS);
}

void UngroupObjectsCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    SetSelection(*selection);
    Redo();
}

void UngroupObjectsCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored || !m_bGroupsBack)
        return;
    for (int i = 0; i < stored->GetCount(); ++i)
        stored->GetAt(i)->OnRemovedFromDocument();
    UpdateViews(SelectionHint::BeforeChange);
    UpdateViews(SelectionHint::Deselect);
    // Must come before the first Unlink, because Undo has only these positions to rebuild the tree
    // from.
    m_Positions.CaptureAndRestore(*stored, true);

    Selection members(stored->GetDocument());
    m_Dissolved.clear();
    for (int i = 0; i < stored->GetCount(); ++i) {
        auto* group = dynamic_cast<GroupObject*>(stored->GetAt(i));
        if (!group)
            continue;
        m_Dissolved.push_back(group);
        const V2DLtGeneral transform = group->GetLocalTransform();
        // A transform that cannot be inverted falls back to a default-constructed matrix for the
        // link points.
        const V2DLtGeneral inverse = transform.IsInvertible() ? transform.GetInverse() : V2DLtGeneral();
        // Unlinking makes the next member the first child. Each goes directly before the group, so
        // members A, B, C end up as A, B, C, group.
        while (auto* member = dynamic_cast<DrawObject*>(group->GetFirstChild())) {
            member->Unlink();
            group->InsertBefore(member);
            member->SetAttachedToBottom(group->IsAttachedToBottom());
            members.AddObject(member);
            member->ApplyTransform(transform, 0);
            // The members stay where they stood on the spread, and so do
            // their link points.
            TransformAllPorts(*member, inverse);
        }
        // The group marks the insertion place until its last member is out, so it leaves the tree
        // only now.
        group->Unlink();
    }
    m_bGroupsBack = false;

    // The views get the members here, as the stored selection still names the unlinked groups.
    UpdateViews(SelectionHint::Select, &members);
    UpdateViews(SelectionHint::AfterChange, &members);
    UpdateViews(SelectionHint::TextWrap, &members);
    for (int i = 0; i < stored->GetCount(); ++i)
        stored->GetAt(i)->OnDetachedFromDocument();
}

void UngroupObjectsCmd::Undo()
{
    if (!GetSelection() || m_bGroupsBack)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    UpdateViews(SelectionHint::Deselect);
    m_Positions.RestoreAll(true);
    m_bGroupsBack = true;
    UpdateViews(SelectionHint::Select);
    UpdateViews(SelectionHint::AfterChange);
    UpdateViews(SelectionHint::TextWrap);
}
