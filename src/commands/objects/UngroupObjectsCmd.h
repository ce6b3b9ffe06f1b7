#pragma once

#include <vector>

#include "commands/SelectionCmd.h"
#include "model/settings/ObjectPositions.h"

class GroupObject;

// Dissolves the selected groups: their members take each group's place, in
// order; other selected objects pass through untouched.
class UngroupObjectsCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(UngroupObjectsCmd)

public:
    UngroupObjectsCmd();
    ~UngroupObjectsCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    // False while the dissolved groups are out of the document and owned here.
    bool AreGroupsBack() const { return m_bGroupsBack; }

private:
    ObjectPositions m_Positions;
    // The groups the last Redo dissolved. Only these are touched when the
    // command goes: the other objects may be gone with their document.
    std::vector<GroupObject*> m_Dissolved;
    bool m_bGroupsBack = true;
};
