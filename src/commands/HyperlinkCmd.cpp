/*
 * Trades the command's hyperlink with that of the single selected object. Do stores the selection
 * and goes through Redo; a flag lets Redo and Undo swap only when the other state is in force.
 */
#include "commands/HyperlinkCmd.h"

#include "commands/SelectionHints.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(HyperlinkCmd, SelectionCmd)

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

void HyperlinkCmd::Do(Selection* selection)
{
    if (selection)
        SetSelection(*selection);
    Redo();
}

void HyperlinkCmd::Redo()
{
    if (!m_bSwapped)
        Swap();
}

void HyperlinkCmd::Undo()
{
    if (m_bSwapped)
        Swap();
}

void HyperlinkCmd::Swap()
{
    DrawObject* object = GetSingleObject();
    // Leaves the flag as it was, so a later Undo does nothing either.
    if (!object)
        return;
    UpdateViews(SelectionHint::BeforeChange);
    Hyperlink* former = object->GetHyperlink();
    // Ownership crosses over: the object takes the command's link, and the command then keeps the
    // former one for the next swap.
    object->SetHyperlink(m_pLink.release());
    m_pLink.reset(former);
    m_bSwapped = !m_bSwapped;
    UpdateViews(SelectionHint::AfterChange);
}
