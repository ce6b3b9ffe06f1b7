/*
 * Hands the sheet new contents for a named style. The command keeps its own clone of the style,
 * made at construction, so that what the caller later does to the style it passed in does not
 * reach the change.
 */
#include "platform/story/CCmdModifyStyle.h"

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

IMPLEMENT_DYNAMIC(CCmdModifyStyle, CCmdStyleSheetChange)

CCmdModifyStyle::CCmdModifyStyle(const CString& name, const CStyle& style, CRoot* root)
    : CCmdStyleSheetChange(root), m_strName(name), m_style(style.Clone())
{
}

void CCmdModifyStyle::ChangeSheet(CStyleSheet& sheet, CSelection*)
{
    sheet.Modify(m_strName, *m_style);
}

} // namespace Story
