#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/styledialogs/ScriptNavBarBackgroundDlg.h"

// "Background": the value dialog of a background row. The opener reads
// IsSet and takes a copy of GetBackground.
class ScriptNavBarBackgroundCDialog : public ScriptNavBarBackgroundDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20606,
    };

    ScriptNavBarBackgroundCDialog(DornelDoc* document, const ScriptNavBarBackground* background,
                                  const CString* caption, QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const CString* m_pCaption;
};
