/*
 * Forwards three web export questions to the dialogs that answer them and hands their bool back
 * unchanged. The class keeps no state of its own. It can be created at run time through its class
 * record, so a caller needs only the IWebExportOptionsDlg interface and not the dialog classes.
 */
#include "web/publish/ui/WebExportOptionsRequest.h"

#include "web/objects/RolloverObject.h"
#include "web/publish/ui/WebDirBrowserDlg.h"
#include "web/publish/ui/WebObjectPropSheet.h"

IMPLEMENT_DYNCREATE(WebExportOptionsRequest, CObject)

bool WebExportOptionsRequest::EditImageExportOptions(DornelDoc* document, WebExportInfo& settings,
                                                     const CString& pictureName, QWidget* parent)
{
    return WebObjectPropSheet::EditImageExportOptions(document, settings, pictureName, parent);
}

bool WebExportOptionsRequest::EditRolloverState(DornelDoc* document, DrawObject* rollover, int state,
                                                WebExportInfo& settings, const CString& fileName, QWidget* parent)
{
    // The caller holds a plain DrawObject. One that is not a RolloverObject turns into null here
    // and is passed on as null.
    return WebObjectPropSheet::EditRolloverState(document, dynamic_cast<RolloverObject*>(rollover), state, settings,
                                                 fileName, parent);
}

bool WebExportOptionsRequest::ChooseOutputFile(DornelDoc* document, WebOutputFile& output, const CString& proposed,
                                               const CString& allowedExtensions, const CString& title,
                                               const CString& prompt, QWidget* parent)
{
    return WebDirBrowserDlg::ChooseOutputFile(document, output, proposed, title, prompt, parent, allowedExtensions);
}
