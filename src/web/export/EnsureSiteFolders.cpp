/*
 * Walks a folder path down from the site's root folder, entering the folders that exist and adding
 * the others through the transaction. Folders added before a failure are not taken back here.
 */
#include "web/export/EnsureSiteFolders.h"

#include <QStringList>

#include "commands/CmdTransaction.h"
#include "commands/web/EditWebSiteDirectoryCmd.h"
#include "document/DornelDoc.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "web/export/HTMLExport.h"

bool EnsureSiteFolders(CmdTransaction& transaction, const CString& folderPath)
{
    DornelDoc* document = transaction.GetDocument();
    WebSiteDirectory* folder = document ? document->GetWebRootDir() : nullptr;
    if (!folder)
        return false;
    bool offerLowerCase = true;
    for (const QString& part : folderPath.ToQString().split(u'/', Qt::SkipEmptyParts)) {
        CString name(part);
        if (WebSiteDirectory* existing = folder->FindChild(name)) {
            folder = existing;
            continue;
        }
        if (offerLowerCase) {
            const CString offered = name;
            bool asked = false;
            if (!ConfirmLowerCaseFileName(document->GetKeyValues(), name, &asked))
                return false;
            // An unchanged name after a question means the user kept the capitals, which ends the
            // offers for the rest of this path.
            if (asked && name == offered)
                offerLowerCase = false;
        }
        auto* add = new EditWebSiteDirectoryCmd(*document);
        Kernel::CPtr<DocumentCmd> command(add);
        if (!add->SetAdd(folder, name))
            return false;
        transaction.DoDocumentCmd(command);
        // The new folder is looked up again because the next part goes under it.
        folder = folder->FindChild(name);
        if (!folder)
            return false;
    }
    return true;
}
