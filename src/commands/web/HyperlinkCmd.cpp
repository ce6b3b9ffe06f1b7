/*
 * Trades link pointers between the command and the object, so after each run the command owns what
 * the object had before, and the next run puts it back.
 */
#include "commands/web/HyperlinkCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(HyperlinkCmd, ExchangeSelectionCmd)

namespace {
constexpr UINT IDS_INSERT_HYPERLINK = 1622;
} // namespace

HyperlinkCmd::HyperlinkCmd(Hyperlink* link) : m_pLink(link)
{
}

HyperlinkCmd::~HyperlinkCmd() = default;

CString HyperlinkCmd::GetDescription(int) const
{
    return LoadResString(IDS_INSERT_HYPERLINK);
}

void HyperlinkCmd::Exchange()
{
    DrawObject* object = GetSingleObject();
    if (!object)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    Hyperlink* former = object->GetHyperlink();
    // The object gives no link back here, so the former pointer must be read first.
    object->SetHyperlink(m_pLink.release());
    m_pLink.reset(former);
    Exchanged();
    UpdateViews(SelectionHint::AfterChange);
}
