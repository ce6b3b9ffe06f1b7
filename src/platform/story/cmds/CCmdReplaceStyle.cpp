/*
 * Replaces one style by another, by name: the constructor keeps both names, and ChangeSheet leaves
 * the whole swap to the sheet, without looking at the selection.
 */
#include "platform/story/cmds/CCmdReplaceStyle.h"

#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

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
