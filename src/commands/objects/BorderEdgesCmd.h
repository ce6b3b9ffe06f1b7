#pragma once

#include <vector>

#include "commands/SelectionCmd.h"

// Switches which edges of the selected objects' borders are drawn.
class BorderEdgesCmd : public SelectionCmd
{
    DECLARE_DYNAMIC(BorderEdgesCmd)

public:
    // The style bits of the mask take the values of edgeBits; the property
    // page passes the four edge bits 0x20, 0x40, 0x80 and 0x100.
    BorderEdgesCmd(DWORD edgeBits, DWORD mask);
    ~BorderEdgesCmd() override;

    CString GetDescription(int maxLength) const override;
    void Undo() override;
    void Redo() override;
    using SelectionCmd::Do;
    void Do(Selection* selection) override;

private:
    DWORD m_dwEdgeBits;
    DWORD m_dwMask;
    // The style word of each framed object, in selection order.
    std::vector<DWORD> m_SavedStyles;
};
