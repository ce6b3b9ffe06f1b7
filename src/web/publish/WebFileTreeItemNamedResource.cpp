#include "web/publish/WebFileTreeItemNamedResource.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/webinfo/WebOutputFile.h"
#include "web/publish/EditWebDirectoryConnectionCmd.h"
#include "web/publish/EditWebOutputFileCmd.h"
#include "web/publish/WebFileNaming.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemNamedResource, WebFileTreeItem)

WebFileTreeItemNamedResource::WebFileTreeItemNamedResource(DornelDoc* document, WebOutputFile* file,
                                                           VorelGDI::DocResource* resource)
    : WebFileTreeItem(document), m_pFile(file), m_pResource(resource)
{
}

CString WebFileTreeItemNamedResource::GetName() const
{
    return m_pFile ? m_pFile->GetResourceFileName(WebFileNamingOptions(GetDocument()), m_pResource)
                   : CString();
}

bool WebFileTreeItemNamedResource::IsSame(const WebFileTreeItem& other) const
{
    const auto* named = dynamic_cast<const WebFileTreeItemNamedResource*>(&other);
    return named && IsSameKind(other) && named->m_pResource == m_pResource && m_pFile && named->m_pFile &&
           m_pFile->IsEqual(*named->m_pFile);
}

bool WebFileTreeItemNamedResource::Rename(const CString& name, const NameTaken&, const Warn& warn)
{
    if (!m_pFile || !GetDocument() || !CheckPublishedName(name, warn))
        return false;
    CmdTransaction transaction(GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditWebOutputFileCmd(m_pFile, name)));
    transaction.FastUpdate();
    return true;
}

bool WebFileTreeItemNamedResource::MoveTo(WebSiteDirectory* folder, const Warn&)
{
    if (!m_pFile || !GetDocument())
        return false;
    CmdTransaction transaction(GetDocument(), CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditWebDirectoryConnectionCmd(m_pFile, folder)));
    transaction.FastUpdate();
    return true;
}
