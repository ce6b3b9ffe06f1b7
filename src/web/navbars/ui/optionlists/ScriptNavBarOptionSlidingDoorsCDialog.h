#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionSlidingDoorsDlg.h"

// "Image Option": the value dialog of a sliding-doors row. The opener
// takes both resulting pictures, copies of their export infos and the
// text height.
class ScriptNavBarOptionSlidingDoorsCDialog : public ScriptNavBarOptionSlidingDoorsDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20610,
    };

    ScriptNavBarOptionSlidingDoorsCDialog(DornelDoc* document, const CString* caption, VorelGDI::DocResource* left,
                                          const WebExportInfo* leftInfo, VorelGDI::DocResource* right,
                                          const WebExportInfo* rightInfo, int textHeight, QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const CString* m_pCaption;
};
