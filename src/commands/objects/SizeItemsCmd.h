#pragma once

#include "commands/SelectionCmd.h"
#include "model/settings/ObjectPositions.h"

// Makes the selected objects as wide and/or as high as the reference
// object, the one added to the selection last. Each object is scaled about
// the centre of its own bounding rectangle.
class SizeItemsCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(SizeItemsCmd)

public:
    SizeItemsCmd();
    SizeItemsCmd(bool sameWidth, bool sameHeight);
    ~SizeItemsCmd() override;

    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

    bool GetSameWidth() const { return m_bSameWidth; }
    bool GetSameHeight() const { return m_bSameHeight; }

private:
    bool m_bSameWidth = false;
    bool m_bSameHeight = false;
    // Taken before each Do or Redo; Undo puts them back.
    ObjectPositions m_Positions;
};
