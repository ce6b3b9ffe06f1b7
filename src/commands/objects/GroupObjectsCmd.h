#pragma once

#include <vector>

#include "commands/SelectionCmd.h"
#include "model/settings/ObjectPositions.h"

class GroupObject;

// Gathers the selected objects of each spread into a new group, which takes
// the place of the first selected object of that spread.
class GroupObjectsCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(GroupObjectsCmd)

public:
    GroupObjectsCmd();
    ~GroupObjectsCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // The groups of the last Do or Redo, one per spread, in spread order.
    const std::vector<GroupObject*>& GetGroups() const { return m_Groups; }
    bool AreGroupsDetached() const { return m_bGroupsDetached; }

    // Moves the spread's selected objects, in stacking order, into the
    // group, which takes the place of the first of them; their look on the
    // page stays. Equally rotated members make a group turned by their
    // angle around upright members; the group's origin is its box.
    static void GatherOnSpread(Selection& stored, Spread* spread, GroupObject* group);
    // Refuses (ObjectNesting), before anything moves, a gathering that would
    // nest some member deeper than a file may hold: each member goes one
    // level down, inside a group placed where the spread's first selected
    // object is.
    static void CheckGatherFits(Selection& selected);

private:
    void DeleteGroups();
    // Fills the group (a new one when null) with the spread's members.
    GroupObject* GroupOnSpread(Selection& stored, Spread* spread, GroupObject* group);

    bool m_bGroupsDetached = false;
    std::vector<GroupObject*> m_Groups;
    // The selected objects, snapshotted before grouping.
    ObjectPositions m_MemberPositions;
};
