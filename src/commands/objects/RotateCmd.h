#pragma once

#include "commands/SelectionCmd.h"
#include "model/settings/ObjectPositions.h"
#include "platform/mfc/CPoint.h"

// Turns every selected object by an angle about a point of the selection
// (an edge middle, a corner, the centre or the rotation centre). Mergeable
// rotations of one selection about the same point fold into one step.
class RotateCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(RotateCmd)

public:
    // The angle in hundredths of a degree; anchor kinds as
    // Selection::GetAnchorPoint. The rotation acts in each object's own
    // space unless parentSpace, when it turns the object's placement.
    RotateCmd(int angle, int anchorKind, bool mergeable);
    RotateCmd(int angle, bool parentSpace, int anchorKind, bool mergeable);
    ~RotateCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Merge(VCCmd* other) override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    int GetAngle() const { return m_nAngle; }
    const CPoint& GetCentre() const { return m_ptCentre; }

protected:
    bool CanMergeWith(const SelectionCmd& other) const override;

private:
    void Exchange(ObjectPositions& capture, ObjectPositions& restore);

    int m_nAngle;
    int m_nAnchorKind;
    CPoint m_ptCentre;
    bool m_bMergeable;
    bool m_bParentSpace = false;
    // Snapshots before the rotation and after it; Undo and Redo put them
    // back, so the objects return exactly.
    ObjectPositions m_Before;
    ObjectPositions m_After;
};
