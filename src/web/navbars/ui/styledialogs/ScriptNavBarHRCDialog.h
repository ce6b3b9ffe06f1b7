#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarHRDlg.h"

// "Separator": the value dialog of a rule row. The opener takes a copy of
// GetRule after OK.
class ScriptNavBarHRCDialog : public ScriptNavBarHRDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20608,
    };

    ScriptNavBarHRCDialog(DornelDoc* document, const ScriptNavBarHR* rule, const CString* caption,
                          QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const CString* m_pCaption;
};
