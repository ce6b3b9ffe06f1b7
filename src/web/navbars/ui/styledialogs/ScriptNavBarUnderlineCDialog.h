#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarUnderlineDlg.h"

// "Underline": the value dialog of an underline row. The opener takes a
// copy of GetBorder.
class ScriptNavBarUnderlineCDialog : public ScriptNavBarUnderlineDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20786,
    };

    ScriptNavBarUnderlineCDialog(DornelDoc* document, const ScriptNavBarBorder* border, const CString* caption,
                                 QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    const CString* m_pCaption;
};
