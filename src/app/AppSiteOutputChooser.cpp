/*
 * Forwards the chooser interface to the web folder dialog, whose function takes the allowed
 * extensions last, after the parent, not after the proposed name.
 */
#include "app/AppSiteOutputChooser.h"

#include "web/publish/ui/WebDirBrowserDlg.h"

bool AppSiteOutputChooser::ChooseOutputFile(DornelDoc* document, WebOutputFile& output, const CString& proposed,
                                            const CString& allowedExtensions, const CString& title,
                                            const CString& prompt, QWidget* parent)
{
    return WebDirBrowserDlg::ChooseOutputFile(document, output, proposed, title, prompt, parent, allowedExtensions);
}
