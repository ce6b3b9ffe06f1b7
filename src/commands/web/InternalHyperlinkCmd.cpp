/*
 * Exchanges one indexed link of the selected object with the command's own, provided the index
 * exists and the object accepts the new link.
 */
#include "commands/web/InternalHyperlinkCmd.h"

#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(InternalHyperlinkCmd, ExchangeSelectionCmd)

namespace {
constexpr UINT IDS_INSERT_HYPERLINK = 1622;
} // namespace

InternalHyperlinkCmd::InternalHyperlinkCmd(int index, Hyperlink* link) : m_nIndex(index), m_pLink(link)
{
}

InternalHyperlinkCmd::~InternalHyperlinkCmd() = default;

CString InternalHyperlinkCmd::GetDescription(int) const
{
    return LoadResString(IDS_INSERT_HYPERLINK);
}

void InternalHyperlinkCmd::Exchange()
{
    DrawObject* object = GetSingleObject();
    if (!object || m_nIndex < 0 || m_nIndex >= object->GetIndexedHyperlinkCount())
        return;
    // The object's former link changes places with the command's: handing
    // over pointers keeps exactly one owner of each.
    Hyperlink* former = object->GetIndexedHyperlink(m_nIndex);
    // Passed with get() because the object may refuse: the command then still owns its link. Only
    // after acceptance is ownership released, and m_pLink is free to take the former link.
    if (!object->SetIndexedHyperlink(m_nIndex, m_pLink.get(), false))
        return;
    (void)m_pLink.release();
    m_pLink.reset(former);
    Exchanged();
}
