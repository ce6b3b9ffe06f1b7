/*
 * Handles rows whose published name comes from an output file, with a default name to fall back
 * on. A rename runs one command on that file inside a transaction, and a move is passed on to
 * MoveConnection. The file is not owned; without one the name is empty and a rename is refused.
 */
#include "web/publish/WebFileTreeItemNameAndDir.h"

#include "commands/CmdTransaction.h"
#include "model/webinfo/WebOutputFile.h"
#include "web/publish/EditWebOutputFileCmd.h"
#include "web/publish/WebFileNaming.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemNameAndDir, WebFileTreeItem)

WebFileTreeItemNameAndDir::WebFileTreeItemNameAndDir(DornelDoc* document, WebOutputFile* file,
                                                     const CString& defaultName)
    : WebFileTreeItem(document), m_pFile(file), m_strDefaultName(defaultName)
{
}

CString WebFileTreeItemNameAndDir::GetName() const
{
    return m_pFile ? m_pFile->GetFileName(WebFileNamingOptions(GetDocument()), m_strDefaultName) : CString();
}

bool WebFileTreeItemNameAndDir::IsSame(const WebFileTreeItem& other) const
{
    const auto* named = dynamic_cast<const WebFileTreeItemNameAndDir*>(&other);
    // Files are compared with IsEqual and not by address, so rows with separate but equal files
    // can match. A row without a file matches nothing, itself included.
    return named && IsSameKind(other) && named->m_strDefaultName == m_strDefaultName && m_pFile &&
           named->m_pFile && m_pFile->IsEqual(*named->m_pFile);
}

bool WebFileTreeItemNameAndDir::Rename(const CString& name, const NameTaken&, const Warn& warn)
{
    if (!m_pFile || !GetDocument() || !CheckPublishedName(name, warn))
        return false;
    CmdTransaction transaction(GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditWebOutputFileCmd(m_pFile, name)));
    transaction.FastUpdate();
    return true;
}

bool WebFileTreeItemNameAndDir::MoveTo(WebSiteDirectory* folder, const Warn&)
{
    return MoveConnection(m_pFile, folder);
}

// Runs the specific tests first so that each has its own message: an empty name warns with
// missingId, ".js" with nothingBeforeId, and "tree.js" goes on to the general check. The caller
// must trim beforehand, since a name of blanks would pass the first two tests.
bool WebFileTreeItemNameAndDir::CheckFixedExtensionName(const CString& trimmed, UINT missingId,
                                                        UINT nothingBeforeId, const Warn& warn)
{
    if (trimmed.IsEmpty()) {
        // Warn may be empty, and the name is then refused silently.
        if (warn)
            warn(missingId, CString());
        return false;
    }
    // A leading dot is refused by the name rule too; this says what is missing.
    if (trimmed.Find(u'.') == 0) {
        if (warn)
            warn(nothingBeforeId, CString());
        return false;
    }
    return CheckPublishedName(trimmed, warn);
}
