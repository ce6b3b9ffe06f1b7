#pragma once

#include "platform/ui/VCResourceDialog.h"
#include "web/navbars/ui/ScriptNavBarSpacingDlg.h"

// "Rollover Border" (padding): the spacings and the offset on rollover,
// which must stay within the spacings; the opener reads them after OK.
class ScriptNavBarRolloverPaddingCDialog : public ScriptNavBarSpacingDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20784,
        IDS_OFFSET_TOO_LARGE = 7242,
    };

    ScriptNavBarRolloverPaddingCDialog(int xPadding, int yPadding, int xOffset, int yOffset, const CString* caption,
                                       QWidget* parent = nullptr);

    int GetXPadding() const { return GetValue(0); }
    int GetYPadding() const { return GetValue(1); }
    int GetXOffset() const { return GetValue(2); }
    int GetYOffset() const { return GetValue(3); }

    // The offsets within the spacings, or clamped there when the user
    // agrees; false keeps the dialog open.
    bool UpdateValue();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
