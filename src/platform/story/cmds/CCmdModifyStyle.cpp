/*
 * Writes one style into the sheet that ChangeSheet is given. The command works from a clone made
 * in the constructor, not from the caller's object.
 */
#include "platform/story/cmds/CCmdModifyStyle.h"

#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdModifyStyle, CCmdStyleSheetChange)

CCmdModifyStyle::CCmdModifyStyle(const CString& name, const CStyle& style, CRoot* root, bool add)
    : CCmdStyleSheetChange(root), m_strName(name), m_style(style.Clone()), m_bAdd(add)
{
}

void CCmdModifyStyle::ChangeSheet(CStyleSheet& sheet, CSelection*)
{
    // Without m_bAdd, a name the sheet lacks still goes to Modify.
    if (m_bAdd && !sheet.Get(m_strName))
        sheet.Add(*m_style);
    else
        sheet.Modify(m_strName, *m_style);
}

} // namespace Story
