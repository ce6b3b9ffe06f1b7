/*
 * Leaves the insertion to the base text command and supplies a description from resources,
 * ignoring the requested length.
 */
#include "commands/text/InsertWebPageInfoTextCmd.h"

#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(InsertWebPageInfoTextCmd, Story::CCmdInsertText)

InsertWebPageInfoTextCmd::InsertWebPageInfoTextCmd(const CString& text) : Story::CCmdInsertText(text)
{
}

CString InsertWebPageInfoTextCmd::GetDescription(int) const
{
    return LoadResStringWithPlaceholders(3520);
}
