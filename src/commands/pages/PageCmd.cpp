#include "commands/pages/PageCmd.h"

#include "document/DornelDoc.h"
#include "model/docmodel/DocModel.h"
#include "model/docmodel/PagesHint.h"
#include "platform/common/ResourceStrings.h"

namespace {

constexpr UINT IDS_PAGE_COMMAND = 1683;

} // namespace

PageCmd::PageCmd(DornelDoc* document, int first, int count)
    : m_Objects(document), m_nFirst(first), m_nCount(count), m_pDocument(document)
{
}

PageCmd::~PageCmd()
{
    // Objects still out of the document at this point are the command's.
    m_Connections.Clear(true);
}

CString PageCmd::GetDescription(int) const
{
    return LoadResString(IDS_PAGE_COMMAND);
}

void PageCmd::AddPosition(const PagePosition& position)
{
    m_Positions.push_back(position);
}

void PageCmd::DisconnectObjects()
{
    m_Connections.DisconnectObjects(m_Objects);
}

void PageCmd::ReconnectObjects()
{
    m_Connections.ReconnectAll();
    m_Connections.Clear(false);
}

DocModel* PageCmd::GetModel() const
{
    return m_pDocument ? m_pDocument->GetDocModel() : nullptr;
}

void PageCmd::SendPagesHint(bool master, LONG hint)
{
    PagesHint pages(m_pDocument, master, m_nFirst, m_nCount);
    m_pDocument->UpdateAllViews(nullptr, hint, &pages);
}

void PageCmd::DeleteHeldPositions()
{
    // Pages first: a page's record asks its spread whether the page is
    // still on it, and a later record of the same step may hold that spread
    // out of the document too (a facing spread emptied page by page).
    for (auto it = m_Positions.rbegin(); it != m_Positions.rend(); ++it)
        if (it->MovesPageOnly())
            it->DeleteContents();
    for (auto it = m_Positions.rbegin(); it != m_Positions.rend(); ++it)
        if (!it->MovesPageOnly())
            it->DeleteContents();
}
