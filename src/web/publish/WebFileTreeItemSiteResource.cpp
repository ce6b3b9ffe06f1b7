#include "web/publish/WebFileTreeItemSiteResource.h"

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebOutputFile.h"
#include "platform/common/ResourceStrings.h"
#include "web/publish/EditWebDirectoryConnectionCmd.h"
#include "web/publish/EditWebOutputFileCmd.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemSiteResource, WebFileTreeItem)

namespace {

WebFileNameOptions NamingOptions(DornelDoc* document)
{
    WebFileNameOptions options;
    if (document) {
        const DocumentKeyValues& values = document->GetKeyValues();
        options.RemoveSymbols = values.m_bRemoveSymbolsFromResFileNames;
        options.RemoveSpaces = values.m_bRemoveSpacesFromResFileNames;
        options.LowerCase = values.m_bMakeResFileNamesLowerCase;
    }
    return options;
}

} // namespace

WebFileTreeItemSiteResource::WebFileTreeItemSiteResource(DornelDoc* document, ResourceOutputPair* entry)
    : WebFileTreeItem(document), m_pEntry(entry)
{
    SetEditAction(new WebEditCommand(0));
}

CString WebFileTreeItemSiteResource::GetName() const
{
    if (!m_pEntry)
        return CString();
    return m_pEntry->GetOutputFile().GetResourceFileName(NamingOptions(GetDocument()),
                                                         m_pEntry->GetResource().get());
}

CString WebFileTreeItemSiteResource::GetDescription() const
{
    return LoadResString(IdsDescription);
}

bool WebFileTreeItemSiteResource::IsSame(const WebFileTreeItem& other) const
{
    const auto* entry = dynamic_cast<const WebFileTreeItemSiteResource*>(&other);
    return entry && entry->m_pEntry == m_pEntry;
}

bool WebFileTreeItemSiteResource::Rename(const CString& name, const NameTaken&, const Warn& warn)
{
    if (!m_pEntry || !GetDocument() || !CheckPublishedName(name, warn))
        return false;
    CmdTransaction transaction(GetDocument(), CString());
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new EditWebOutputFileCmd(&m_pEntry->GetOutputFile(), name)));
    transaction.FastUpdate();
    return true;
}

bool WebFileTreeItemSiteResource::MoveTo(WebSiteDirectory* folder, const Warn&)
{
    if (!m_pEntry || !GetDocument())
        return false;
    CmdTransaction transaction(GetDocument(), CString());
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new EditWebDirectoryConnectionCmd(&m_pEntry->GetOutputFile(), folder)));
    transaction.FastUpdate();
    return true;
}
