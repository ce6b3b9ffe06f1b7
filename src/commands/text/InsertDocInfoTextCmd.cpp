/*
 * Leaves the insertion to the base text command and supplies a description from resources,
 * ignoring the requested length.
 */
#include "commands/text/InsertDocInfoTextCmd.h"

#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(InsertDocInfoTextCmd, Story::CCmdInsertText)

InsertDocInfoTextCmd::InsertDocInfoTextCmd(const CString& text) : Story::CCmdInsertText(text)
{
}

CString InsertDocInfoTextCmd::GetDescription(int) const
{
    return LoadResStringWithPlaceholders(3509);
}
