/*
 * Row for a page's HTML file. The page index is settled in the constructor and leads to the file
 * name; the spread leads to the page properties, and so to the description and the folder. A
 * rename runs as a document command, while a move works on the folder connection in the
 * properties.
 */
#include "web/publish/WebFileTreeItemSpread.h"

#include "commands/CmdTransaction.h"
#include "commands/web/WebPagePropertiesCmd.h"
#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/site/PageFileNameChecker.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandSpread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemSpread, WebFileTreeItem)

WebFileTreeItemSpread::WebFileTreeItemSpread(DornelDoc* document, Spread* spread, int pageIndex)
    : WebFileTreeItem(document), m_pSpread(spread), m_nPageIndex(pageIndex)
{
    // A spread found at position 2 sets the index to 2. Without a match the index stays negative,
    // and GetName and Rename then treat the row as having no page.
    if (m_nPageIndex < 0 && document && spread)
        for (int i = 0; i < document->GetSpreadCount(); ++i)
            if (document->GetSpread(i) == spread) {
                m_nPageIndex = i;
                break;
            }
    SetEditAction(new WebEditCommandSpread(spread, 0));
}

int WebFileTreeItemSpread::GetPageIndex() const
{
    return m_nPageIndex;
}

CString WebFileTreeItemSpread::GetName() const
{
    const int index = GetPageIndex();
    // An index of 0 or more must come with a document, which is used here directly.
    return index >= 0 ? GetDocument()->GetPageFileName(index) : CString();
}

CString WebFileTreeItemSpread::GetDescription() const
{
    const WebPageProperties* page = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    return page ? page->GetPageName() : CString();
}

bool WebFileTreeItemSpread::IsSame(const WebFileTreeItem& other) const
{
    const auto* page = dynamic_cast<const WebFileTreeItemSpread*>(&other);
    // The page index is left out, so a row made before the pages were reordered still matches its
    // successor.
    return page && page->m_pSpread == m_pSpread;
}

void WebFileTreeItemSpread::GetAllowedExtensions(CString& list, CString& defaultExtension) const
{
    list = LoadResString(IdsPageExtensions);
    // Cleared first, so that without a document no earlier value of the caller's remains.
    defaultExtension.Empty();
    if (GetDocument())
        GetDocument()->GetPageFileExtension(defaultExtension);
}

bool WebFileTreeItemSpread::Rename(const CString& name, const NameTaken&, const Warn& warn)
{
    const int index = GetPageIndex();
    WebPageProperties* page = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    // The name is checked last, so the callback is not used for a row that has no page.
    if (index < 0 || !page || !CheckPublishedName(name, warn))
        return false;
    DornelDoc& document = *GetDocument();
    const PageFileNameChecker checker(&document);
    if (!checker.IsUnique(nullptr, index, nullptr, name, page->GetDirectory(document.GetWebRootDir()))) {
        // The callback may be empty; the rename fails either way.
        if (warn)
            warn(IdsFileNameUsed, name);
        return false;
    }
    auto command =
        Kernel::CPtr<WebPagePropertiesCmd>(new WebPagePropertiesCmd(document, index, IdsSetPageFileName));
    // The name must be set before the transaction runs the command.
    command->SetFileName(name);
    CmdTransaction transaction(&document, CString());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
    transaction.FastUpdate();
    return true;
}

bool WebFileTreeItemSpread::MoveTo(WebSiteDirectory* folder, const Warn&)
{
    WebPageProperties* page = m_pSpread ? m_pSpread->GetPageProperties() : nullptr;
    return page && MoveConnection(&page->GetDirectoryConnection(), folder);
}
