/*
 * Connects the code editor's dialog to the window that chooses a folder and file name, through one
 * editor function that the dialog holds from install until uninstall.
 */
#include "app/HtmlCodeFileOptions.h"

#include "document/DocumentKeyValues.h"
#include "document/DornelDoc.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/ResourceStrings.h"
#include "web/export/ui/HtmlObjectEditDlg.h"
#include "web/publish/ui/WebDirBrowserDlg.h"

namespace {

bool EditPairOutput(DornelDoc* document, ResourceOutputPair& pair, UINT titleId, UINT promptId, QWidget* parent)
{
    // The naming settings come from the document, so without one the result is false before any
    // window opens.
    if (!document)
        return false;
    const DocumentKeyValues& values = document->GetKeyValues();
    // Filled by position: symbols, spaces, lower case must keep this order, or the settings change
    // places without an error.
    const WebFileNameOptions options{values.m_bRemoveSymbolsFromResFileNames, values.m_bRemoveSpacesFromResFileNames,
                                     values.m_bMakeResFileNamesLowerCase};
    // A reference, so the chooser works on the pair's own output file and not on a copy.
    WebOutputFile& output = pair.GetOutputFile();
    const CString proposed = output.GetResourceFileName(options, pair.GetResource().get());
    return WebDirBrowserDlg::ChooseOutputFile(document, output, proposed, LoadResString(titleId),
                                              LoadResString(promptId), parent);
}

} // namespace

void HtmlCodeFileOptions::Install()
{
    HtmlObjectEditDlg::SetExportOptionsEditor(EditPairOutput);
}

void HtmlCodeFileOptions::Uninstall()
{
    // The empty braces leave the dialog with no editor function.
    HtmlObjectEditDlg::SetExportOptionsEditor({});
}
