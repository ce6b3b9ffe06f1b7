/*
 * Fallbacks for owners that override neither method: the page view is cast across to the symbol
 * window's keeper, a null view giving null, and no navigator is made.
 */
#include "text/commands/TextCmdHelperOwner.h"

#include "model/IDornelView.h"
#include "document/text/StoryNavigator.h"
#include "text/commands/InsertSymbolDlgOwner.h"

InsertSymbolDlgOwner* TextCmdHelperOwner::GetInsertSymbolDlgOwner()
{
    return dynamic_cast<InsertSymbolDlgOwner*>(GetDornelView());
}

std::unique_ptr<StoryNavigator> TextCmdHelperOwner::NewStoryNavigator()
{
    return nullptr;
}
