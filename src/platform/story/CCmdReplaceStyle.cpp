/*
 * Asks the sheet to put one named style in the place of another. Both names are plain strings
 * passed in the order old, new, so swapping them would still compile and would reverse the change.
 */
#include "platform/story/CCmdReplaceStyle.h"

#include "platform/story/CChangeSession.h"
#include "platform/story/CGlyphAttsRange.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CParaAttsRange.h"
#include "platform/story/CParagraph.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/SelectedRuns.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdReplaceStyle, CCmdStyleSheetChange)

CCmdReplaceStyle::CCmdReplaceStyle(const CString& oldName, const CString& newName, CRoot* root)
    : CCmdStyleSheetChange(root), m_strOld(oldName), m_strNew(newName)
{
}

void CCmdReplaceStyle::ChangeSheet(CStyleSheet& sheet, CSelection*)
{
    sheet.Replace(m_strOld, m_strNew);
}

} // namespace Story
