#pragma once

#include "platform/ui/commandbars/CXTPUnitComboBox.h"

// The line width on the line tools' bars: the usual widths to choose, or
// any width to type, in the document's line unit (points at first).
class DNXTPLineWidthComboBox : public CXTPUnitComboBox
{
public:
    explicit DNXTPLineWidthComboBox(UINT id, CXTPCommandBar* parent = nullptr);

    // Shows the widths in the unit; nothing changes when the unit is the
    // one in use and the widths are listed.
    void InitUnit(const VCUnit& unit);
};
