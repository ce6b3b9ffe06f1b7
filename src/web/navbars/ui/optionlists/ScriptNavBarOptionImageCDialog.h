#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"
#include "web/navbars/ui/optionlists/ScriptNavBarOptionImageDlg.h"

// "Image Option": the value dialog of an image row. The opener takes the
// resulting picture, a copy of the export info and the size.
class ScriptNavBarOptionImageCDialog : public ScriptNavBarOptionImageDlg<VCResourceDialog>
{
public:
    enum : UINT
    {
        IDD = 20609,
    };

    ScriptNavBarOptionImageCDialog(DornelDoc* document, VorelGDI::DocResource* picture, const WebExportInfo* info,
                                   bool sizeEditable, bool useOriginalSize, int width, int height,
                                   const CString* caption, QWidget* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const CString* m_pCaption;
};
