#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionArrayDlg.h"

// "Option Array": the element editor an array row opens. The opener takes
// a copy of GetElements after OK.
class ScriptNavBarOptionArrayCDialog : public ScriptNavBarOptionArrayDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20605,
    };

    ScriptNavBarOptionArrayCDialog(DornelDoc* document, const ScriptNavBarOption* baseOption,
                                   const ScriptNavBarOptionList* elements, const CString& title,
                                   QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strTitle;
};
