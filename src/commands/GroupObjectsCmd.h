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

private:
    void DeleteGroups();
    // Fills the group (a new one when null) with the spread's members.
    GroupObject* GroupOnSpread(Selection& stored, Spread* spread, GroupObject* group);

    bool m_bGroupsDetached = false;
    std::vector<GroupObject*> m_Groups;
    // The selected objects, snapshotted before grouping.
    ObjectPositions m_MemberPositions;
};
