/*
 * Leaves the insertion of the given text to the base command and adds only a description.
 */
#include "commands/text/InsertDateTimeTextCmd.h"

#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(InsertDateTimeTextCmd, Story::CCmdInsertText)

InsertDateTimeTextCmd::InsertDateTimeTextCmd(const CString& text) : Story::CCmdInsertText(text)
{
}

CString InsertDateTimeTextCmd::GetDescription(int) const
{
    return LoadResString(3507);
}
