#include "text/commands/TextCmdHelperOwner.h"

#include "model/IDornelView.h"
#include "text/commands/InsertSymbolDlgOwner.h"

InsertSymbolDlgOwner* TextCmdHelperOwner::GetInsertSymbolDlgOwner()
{
    return dynamic_cast<InsertSymbolDlgOwner*>(GetDornelView());
}
