#include "app/HtmlCodeFileOptions.h"

#include <QFileInfo>

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/DialogService.h"
#include "web/export/ui/HtmlObjectEditDlg.h"
#include "web/publish/ui/WebDirBrowserDlg.h"

namespace {

bool EditPairOutput(DornelDoc* document, ResourceOutputPair& pair, UINT titleId, UINT promptId, QWidget* parent)
{
    if (!document)
        return false;
    const DocumentKeyValues& values = document->GetKeyValues();
    const WebFileNameOptions options{values.m_bRemoveSymbolsFromResFileNames, values.m_bRemoveSpacesFromResFileNames,
                                     values.m_bMakeResFileNamesLowerCase};
    WebOutputFile& output = pair.GetOutputFile();
    const CString proposed = output.GetResourceFileName(options, pair.GetResource().get());
    WebSiteDirectory* root = document->GetWebRootDir();
    WebSiteDirectory* folder = root ? output.GetDirectory(root) : nullptr;
    const CString extension(QFileInfo(proposed.ToQString()).suffix());
    WebDirBrowserDlg dialog(document, LoadResString(titleId), LoadResString(promptId), proposed, false, extension,
                            extension, &proposed, folder ? folder : root, parent);
    if (DialogService::RunModal(dialog) != IDOK)
        return false;
    const WebSiteDirectory* chosen = dialog.GetFolder();
    const CString name = dialog.GetName().IsEmpty() ? proposed : dialog.GetName();
    output.SetPathName(root, proposed, (chosen ? chosen->GetWebPath() : CString()) + name);
    return true;
}

} // namespace

void HtmlCodeFileOptions::Install()
{
    HtmlObjectEditDlg::SetExportOptionsEditor(EditPairOutput);
}

void HtmlCodeFileOptions::Uninstall()
{
    HtmlObjectEditDlg::SetExportOptionsEditor({});
}
