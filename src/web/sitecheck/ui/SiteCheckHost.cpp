#include "web/sitecheck/ui/SiteCheckHost.h"

#include <QApplication>

#include "platform/mfc/DialogResults.h"
#include "platform/ui/MessageBoxService.h"
#include "web/sitecheck/ui/TypeFaceSelectDlg.h"

int SiteCheckHost::Ask(UINT stringId, const CString& text, UINT type)
{
    return MessageBoxService::ShowText(stringId, text, type, QApplication::activeWindow());
}

bool SiteCheckHost::ReplaceFonts(const std::vector<CString>& fonts, std::map<CString, CString>& replacements)
{
    TypeFaceSelectDlg dialog(QApplication::activeWindow());
    dialog.SetFonts(fonts);
    if (dialog.DoModal() != IDOK)
        return false;
    replacements = dialog.GetReplacements();
    return true;
}

void SiteCheckHost::Install()
{
    static SiteCheckHost host;
    ISiteCheckHost::Set(&host);
}
