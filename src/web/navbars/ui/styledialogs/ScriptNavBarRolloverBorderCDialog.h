#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarRolloverBorderDlg.h"

// "Rollover Border": the value dialog of a rollover border row. After OK
// the rollover copy has the normal one's style and width on all sides.
class ScriptNavBarRolloverBorderCDialog : public ScriptNavBarRolloverBorderDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20783,
    };

    ScriptNavBarRolloverBorderCDialog(DornelDoc* document, const ScriptNavBarBorder* normal,
                                      const ScriptNavBarBorder* rollover, const CString* caption,
                                      QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const CString* m_pCaption;
};
