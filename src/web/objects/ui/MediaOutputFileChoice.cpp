/*
 * Works out where a typed media path is published and lets the user pick another folder and name,
 * both starting from a web file name made from the path's file part.
 */
#include "web/objects/ui/MediaOutputFileChoice.h"

#include <QFileInfo>
#include <QWidget>

#include "document/DornelDoc.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/DialogResults.h"
#include "platform/ui/services/DialogService.h"
#include "web/publish/WebFileNaming.h"
#include "web/publish/ui/WebDirBrowserDlg.h"

namespace MediaOutputFileChoice {

CString GetPublishedPath(DornelDoc* document, const WebOutputFile& output, const QString& typedPath)
{
    const QString path = typedPath.trimmed();
    // Without a document or with a blank path the result is empty, which leaves the Export Options
    // button without a tip.
    if (!document || path.isEmpty())
        return CString();
    return output.GetPathName(document->GetWebRootDir(), WebFileNamingOptions(document),
                              MakeWebFileName(WebFileNamingOptions(document), CString(QFileInfo(path).fileName())));
}

bool Choose(DornelDoc* document, QWidget* parent, UINT promptId, const QString& typedPath,
            const CString& fallbackExtension, WebOutputFile& output)
{
    if (!document)
        return false;
    const QString path = typedPath.trimmed();
    // suffix takes the part after the last dot, "wav" for "a.b.wav"; the fallback serves a path
    // that has none.
    CString extension(QFileInfo(path).suffix());
    if (extension.IsEmpty())
        extension = fallbackExtension;
    const CString proposed = MakeWebFileName(WebFileNamingOptions(document), CString(QFileInfo(path).fileName()));
    WebSiteDirectory* root = document->GetWebRootDir();
    // The dialog starts in the root when the output file yields no folder of its own.
    WebSiteDirectory* folder = root ? output.GetDirectory(root) : nullptr;
    WebDirBrowserDlg dialog(document, CString(parent ? parent->windowTitle() : QString()), LoadResString(promptId),
                            output.GetName(), true, extension, extension, &proposed, folder ? folder : root, parent);
    if (DialogService::RunModal(dialog) != IDOK)
        return false;
    // Written only after OK, so a cancelled dialog leaves the output file untouched.
    output.SetDirectory(dialog.GetFolder());
    output.SetExplicitName(dialog.GetName());
    return true;
}

} // namespace MediaOutputFileChoice
