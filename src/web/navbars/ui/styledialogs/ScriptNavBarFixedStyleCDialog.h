/*
 * Binds the shared list editor to a dialog base, overriding the start to build the controls and OK
 * to store the rows.
 */
#pragma once

#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarFixedStyleDlg.h"

// "Fixed Styles": the value dialog of a fixed-style row.
class ScriptNavBarFixedStyleCDialog : public ScriptNavBarFixedStyleDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20601,
    };

    explicit ScriptNavBarFixedStyleCDialog(const NameValueList& styles, QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
