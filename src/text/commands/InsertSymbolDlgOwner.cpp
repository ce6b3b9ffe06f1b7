#include "text/commands/InsertSymbolDlgOwner.h"

#include "platform/mfc/CCmdTarget.h"
#include "text/commands/InsertSymbol.h"

namespace {

// The picker's command and its notification that carries a chosen symbol.
constexpr UINT kSymbolPicker = 20222;
constexpr int kSymbolChosen = 262;

} // namespace

bool InsertSymbolDlgOwner::OfferToCommands(CCmdTarget& view, const ::InsertSymbol& symbol)
{
    CmdNotifyInfo info;
    info.m_pData = const_cast<::InsertSymbol*>(&symbol);
    view.OnCmdMsg(kSymbolPicker, kSymbolChosen, &info, nullptr);
    return info.m_lResult != 0;
}
