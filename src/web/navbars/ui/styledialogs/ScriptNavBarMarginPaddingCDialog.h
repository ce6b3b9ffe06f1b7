#pragma once

#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarMarginPaddingDlg.h"

// "Margin / Padding": the four sides, 0 to 1000 pixels each; the opener
// reads them after OK.
class ScriptNavBarMarginPaddingCDialog : public ScriptNavBarMarginPaddingDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20602,
    };

    ScriptNavBarMarginPaddingCDialog(int top, int right, int bottom, int left, const CString* caption,
                                     QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
