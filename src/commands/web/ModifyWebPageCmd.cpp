#include "commands/web/ModifyWebPageCmd.h"

#include "model/commands/TreeConnection.h"
#include "model/site/WebTree.h"
#include "platform/common/ResourceStrings.h"

namespace {
constexpr UINT IDS_MODIFY_WEB_PAGE = 1743;
constexpr LONG kHintSiteTree = 34;
} // namespace

ModifyWebPageCmd::ModifyWebPageCmd(DornelDoc& document, WebTree* node, WebTree* values)
    : WebPageCmd(document, node), m_pValues(values)
{
}

ModifyWebPageCmd::~ModifyWebPageCmd() = default;

CString ModifyWebPageCmd::GetDescription(int) const
{
    return LoadResString(IDS_MODIFY_WEB_PAGE);
}

void ModifyWebPageCmd::Exchange()
{
    if (!m_pNode || !m_pValues)
        return;
    auto current = std::make_unique<WebTree>(*m_pNode);
    // Put back at its own place, so that whoever watches the tree sees the
    // node leave and come back with its new settings.
    TreeConnection place(m_pNode, false);
    m_pNode->CopyValues(*m_pValues);
    place.Reconnect();
    m_pValues = std::move(current);
}

void ModifyWebPageCmd::Undo()
{
    Exchange();
    m_bUndone = true;
    Hint(kHintSiteTree);
}

void ModifyWebPageCmd::Redo()
{
    Exchange();
    m_bUndone = false;
    Hint(kHintSiteTree);
}
