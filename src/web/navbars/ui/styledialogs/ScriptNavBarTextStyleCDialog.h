#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarTextStyleDlg.h"

// "Text Style": the value dialog of a text style row; only the properties
// of the allowed mask can be changed. The opener takes a copy of
// GetResult (none when no property is set).
class ScriptNavBarTextStyleCDialog : public ScriptNavBarTextStyleDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20611,
    };

    ScriptNavBarTextStyleCDialog(DornelDoc* document, const ScriptNavBarTextStyle* style, DWORD allowed,
                                 const CString* caption, QWidget* parent = nullptr);

    DWORD GetAllowedFlags() const override { return m_dwAllowed; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    DWORD m_dwAllowed;
    const CString* m_pCaption;
};
