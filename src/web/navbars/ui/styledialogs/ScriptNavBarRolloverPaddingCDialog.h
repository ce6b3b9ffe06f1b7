#pragma once

#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarRolloverPaddingDlg.h"

// "Rollover Border" (padding): the spacings and the offset on rollover,
// which must stay within the spacings; the opener reads them after OK.
class ScriptNavBarRolloverPaddingCDialog : public ScriptNavBarRolloverPaddingDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20784,
        IDS_OFFSET_TOO_LARGE = 7242,
    };

    ScriptNavBarRolloverPaddingCDialog(int xPadding, int yPadding, int xOffset, int yOffset, const CString* caption,
                                       QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
