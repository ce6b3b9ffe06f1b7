/*
 * Gathers the selected objects into one new group per spread. Do reduces the selection to its
 * outermost objects and ends in Redo, which checks the nesting depth, records the members'
 * positions and builds the groups; Undo unlinks the groups and restores the positions. The group
 * objects survive an undo and are used again by the next Redo, so pointers to them stay valid.
 * m_bGroupsDetached tells who owns them: the document while it is false, this command while it is
 * true.
 */
#include "commands/objects/GroupObjectsCmd.h"

#include <algorithm>
#include <cmath>

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/IDornelDoc.h"
#include "model/ObjectNesting.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/visitors/InfoVisitor3D.h"
#include "platform/common/ResourceStrings.h"
#include "platform/geom/V2DLtRotate.h"

IMPLEMENT_DYNAMIC(GroupObjectsCmd, SelectionCmd)

namespace {
constexpr UINT IDS_GROUP_OBJECTS = 1250;
constexpr double kPi = 3.14159265358979323846;

// The rotation of the object's own transform, in whole degrees.
int WholeDegrees(const DrawObject& object)
{
    // Rounding lets nearly equal rotations count as the same: 29.6 and 30.4 degrees both give 30.
    return static_cast<int>(std::lround(object.GetTransform().GetRotation() * 180.0 / kPi));
}

// The selected objects of the spread in stacking order.
std::vector<DrawObject*> MembersOnSpread(const Selection& selected, Spread* spread)
{
    InfoVisitor3D visitor(selected.GetDocument());
    // Objects on non-printing layers are grouped too.
    visitor.SetSkipNonPrintingLayers(false);
    visitor.VisitSpread(spread);
    std::vector<DrawObject*> members;
    for (int i = 0; i < visitor.Objects.GetCount(); ++i) {
        DrawObject* object = visitor.Objects.GetAt(i);
        if (selected.Contains(object))
            members.push_back(object);
    }
    return members;
}
} // namespace

void GroupObjectsCmd::CheckGatherFits(Selection& selected)
{
    for (Spread* spread = selected.GetFirstSpread(); spread; spread = selected.GetNextSpread(spread)) {
        const DrawObject* first = selected.GetFirstObjectOnSpread(spread);
        if (!first)
            continue;
        int tallest = 0;
        for (const DrawObject* member : MembersOnSpread(selected, spread))
            tallest = std::max(tallest, ObjectNesting::Height(member));
        // The group goes in where the spread's first selected object is and adds one level above
        // its tallest member. With two levels above that object and a tallest member of height 3,
        // the check is for 2 and 4.
        ObjectNesting::CheckFits(ObjectNesting::LevelsAbove(first), 1 + tallest);
    }
}

GroupObjectsCmd::GroupObjectsCmd() = default;

GroupObjectsCmd::~GroupObjectsCmd()
{
    // Groups that are in the document belong to it and must not be deleted here.
    if (m_bGroupsDetached)
        DeleteGroups();
}

void GroupObjectsCmd::DeleteGroups()
{
    for (GroupObject* group : m_Groups)
        delete group;
    m_Groups.clear();
}

CString GroupObjectsCmd::GetDescription(int) const
{
    return LoadResString(IDS_GROUP_OBJECTS);
}

void GroupObjectsCmd::Do(Selection* selection)
{
    if (!selection)
        return;
    // A member selected with its container stays inside it: moved into the
    // new group on its own, the group could land inside the container it
    // takes in, and both would leave the document.
    SetSelection(OutermostOf(*selection));
    Redo();
}

GroupObject* GroupObjectsCmd::GroupOnSpread(Selection& stored, Spread* spread, GroupObject* group)
{
    // A group used again still has the transform from its last build, perhaps a rotation, and has
    // to start from the identity like a new one.
    if (group)
        group->SetTransform(V2DLtGeneral());
    else
        group = new GroupObject;
    m_Groups.push_back(group);
    GatherOnSpread(stored, spread, group);
    return group;
}

void GroupObjectsCmd::GatherOnSpread(Selection& stored, Spread* spread, GroupObject* group)
{
    DrawObject* first = stored.GetFirstObjectOnSpread(spread);
    // The new group will live in the parent of the first object, so that parent's coordinates are
    // the common space for all members. Without a parent, or with a transform that has no inverse,
    // toReference stays the identity.
    DrawObject* reference = first ? first->GetParentDrawObject() : nullptr;
    V2DLtGeneral toReference;
    if (reference && reference->GetWorldTransform().IsInvertible())
        toReference = reference->GetWorldTransform().GetInverse();

    Selection members(stored.GetDocument());
    bool sameAngle = true;
    int angle = 0;
    for (DrawObject* member : MembersOnSpread(stored, spread)) {
        // Takes the member from its own parent's coordinates to the world and from there to the
        // reference's, so it keeps its place on the page though its parent changes. For a member
        // that already has the reference as parent the two steps cancel out.
        V2DLtGeneral into;
        if (const DrawObject* parent = member->GetParentDrawObject())
            into = parent->GetWorldTransform();
        into += toReference;
        member->ApplyTransform(into, 0);
        // The angle is read after the transform, so members from differently rotated parents are
        // compared in the same space.
        const int memberAngle = WholeDegrees(*member);
        if (members.IsEmpty())
            angle = memberAngle;
        else if (memberAngle != angle)
            sameAngle = false;
        members.AddObject(member);
    }
    // The group takes its place in the document before the members are appended, because
    // AppendChild gives them a new parent and their old places would no longer be there to go by.
    ReplaceObjectsOnSpread(nullptr, first, members, spread, group);
    for (int i = 0; i < members.GetCount(); ++i)
        group->AppendChild(members.GetAt(i));

    if (sameAngle && angle != 0) {
        // Equally rotated members make a rotated group whose box fits them.
        const V2DLtGeneral unturn(V2DLtRotate(-angle * 100));
        for (int i = 0; i < members.GetCount(); ++i)
            members.GetAt(i)->ApplyTransform(unturn, 0);
        group->NormaliseOrigin();
        group->ApplyTransform(V2DLtGeneral(V2DLtRotate(angle * 100)), 0);
    } else {
        group->NormaliseOrigin();
    }
    group->RebuildPorts();
    group->RecalcWrapOutline();
}

void GroupObjectsCmd::Redo()
{
    Selection* stored = GetSelection();
    if (!stored)
        return;
    // The check comes before the first change, so a selection that would nest too deeply is
    // refused with the document untouched.
    CheckGatherFits(*stored);
    UpdateViews(SelectionHint::BeforeChange);

    // Positions are captured before any group is built, as gathering changes the members'
    // transforms and parents.
    m_MemberPositions.CaptureAndRestore(*stored, true);

    // A redo gives the same group objects again: later steps of the redo
    // list may work on them.
    std::vector<GroupObject*> detached;
    // The old groups are moved out of m_Groups because GroupOnSpread adds each group to that list
    // again, whether used again or new.
    if (m_bGroupsDetached)
        detached.swap(m_Groups);
    m_Groups.clear();
    std::size_t reuse = 0;
    for (Spread* spread = stored->GetFirstSpread(); spread; spread = stored->GetNextSpread(spread))
        GroupOnSpread(*stored, spread, reuse < detached.size() ? detached[reuse++] : nullptr);
    // Groups left over when there are fewer spreads than before are in no document and in no list,
    // so they are deleted here.
    for (; reuse < detached.size(); ++reuse)
        delete detached[reuse];
    m_bGroupsDetached = false;

    IDornelDoc* document = stored->GetDocument();
    if (document && GetUpdateViews())
        document->UpdateAllViews(nullptr, SelectionHint::Deselect, nullptr);
    Selection groups(document);
    for (GroupObject* group : m_Groups)
        groups.AddObject(group);
    UpdateViews(SelectionHint::Select, &groups);
    UpdateViews(SelectionHint::AfterChange, &groups);
}

void GroupObjectsCmd::Undo()
{
    Selection* stored = GetSelection();
    if (!stored || m_bGroupsDetached)
        return;
    // The groups are told of their removal while they are still linked in the document.
    for (GroupObject* group : m_Groups)
        group->OnRemovedFromDocument();
    UpdateViews(SelectionHint::BeforeChange);
    IDornelDoc* document = stored->GetDocument();
    if (document && GetUpdateViews())
        document->UpdateAllViews(nullptr, SelectionHint::Deselect, nullptr);

    // The groups leave the tree first; the members then go back to their recorded places and have
    // their links attached again.
    for (GroupObject* group : m_Groups)
        group->Unlink();
    m_MemberPositions.RestoreAll(true);
    for (int i = 0; i < stored->GetCount(); ++i)
        stored->GetAt(i)->AttachLinks();
    // From here on the command owns the groups: the destructor deletes them unless a Redo puts
    // them back, and a second Undo returns at once.
    m_bGroupsDetached = true;

    UpdateViews(SelectionHint::Select);
    UpdateViews(SelectionHint::AfterChange);
    for (GroupObject* group : m_Groups)
        group->OnDetachedFromDocument();
}
