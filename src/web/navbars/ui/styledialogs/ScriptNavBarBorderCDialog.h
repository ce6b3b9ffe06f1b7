#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarBorderDlg.h"

// "Border": the value dialog of a border row. The opener reads IsSet and
// takes a copy of GetBorder.
class ScriptNavBarBorderCDialog : public ScriptNavBarBorderDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20607,
    };

    ScriptNavBarBorderCDialog(DornelDoc* document, const ScriptNavBarBorder* border, const CString* caption,
                              QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    const CString* m_pCaption;
};
