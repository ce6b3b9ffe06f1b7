/*
 * Inserts text through the story's own insert command, changing only the description shown.
 */
#include "commands/InsertDocInfoTextCmd.h"

#include "platform/common/ResourceStrings.h"

InsertDocInfoTextCmd::InsertDocInfoTextCmd(const CString& text) : Story::CCmdInsertText(text)
{
}

CString InsertDocInfoTextCmd::GetDescription(int) const
{
    return LoadResStringWithPlaceholders(3509);
}
