#pragma once

#include "ui/controls/EditableListCtrlItemColour.h"

// A colour option's row: without a colour it reads "(not set)" when the
// option then publishes nothing, "Transparent" otherwise.
class EditableListCtrlItemColourOption : public EditableListCtrlItemColour
{
public:
    static constexpr int IDS_NOT_SET = 6288;

    EditableListCtrlItemColourOption(const CString& label, const VorelGDI::CColour* colour, bool allowTransparent,
                                     bool dontExportTransparent)
        : EditableListCtrlItemColour(label, colour, allowTransparent ? 1 : 0),
          m_bDontExportTransparent(dontExportTransparent)
    {
    }

    CString GetValue() const override;

private:
    bool m_bDontExportTransparent;
};
