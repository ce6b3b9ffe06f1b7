#pragma once

#include "commands/SelectionCmd.h"
#include "platform/mfc/CPoint.h"

// Moves the selection's rotation centre; drags of the centre merge, and one
// Undo returns it to where it was before the first.
class MoveRotationCentreCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(MoveRotationCentreCmd)

public:
    // The new centre in spread coordinates.
    MoveRotationCentreCmd(const CPoint& centre, bool mergeable);
    ~MoveRotationCentreCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    void Merge(VCCmd* other) override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

protected:
    bool CanMergeWith(const SelectionCmd& other) const override;

private:
    CPoint m_ptOldCentre;
    CPoint m_ptNewCentre;
    bool m_bMergeable;
    // A single object's own centre as it was, in its own coordinates; an
    // object without one gets none back.
    bool m_bHadCentre = false;
    CPoint m_ptOldLocal;
};
