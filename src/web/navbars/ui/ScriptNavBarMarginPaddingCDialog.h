#pragma once

#include "platform/ui/VCResourceDialog.h"
#include "web/navbars/ui/ScriptNavBarSpacingDlg.h"

// "Margin / Padding": the four sides, 0 to 1000 pixels each; the opener
// reads them after OK.
class ScriptNavBarMarginPaddingCDialog : public ScriptNavBarSpacingDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20602,
    };

    ScriptNavBarMarginPaddingCDialog(int top, int right, int bottom, int left, const CString* caption,
                                     QWidget* parent = nullptr);

    int GetTop() const { return GetValue(0); }
    int GetRight() const { return GetValue(1); }
    int GetBottom() const { return GetValue(2); }
    int GetLeft() const { return GetValue(3); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
