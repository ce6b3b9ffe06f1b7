#pragma once

#include "commands/web/IWebExportOptionsDlg.h"
#include "platform/mfc/CObject.h"

// The web export options sheet's single-page forms as the dialogs below
// this library ask for them by name.
class WebExportOptionsRequest : public CObject, public IWebExportOptionsDlg
{
    DECLARE_DYNCREATE(WebExportOptionsRequest)

public:
    bool EditImageExportOptions(DornelDoc* document, WebExportInfo& settings, const CString& pictureName,
                                QWidget* parent) override;
    bool EditRolloverState(DornelDoc* document, DrawObject* rollover, int state, WebExportInfo& settings,
                           const CString& fileName, QWidget* parent) override;
    bool ChooseOutputFile(DornelDoc* document, WebOutputFile& output, const CString& proposed,
                          const CString& allowedExtensions, const CString& title, const CString& prompt,
                          QWidget* parent) override;
};
