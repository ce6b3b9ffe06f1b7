#include "platform/story/cmds/CCmdDeleteStyle.h"

#include "platform/story/selection/CSelection.h"
#include "platform/story/style/CStyleSheet.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdDeleteStyle, CCmdStyleSheetChange)

CCmdDeleteStyle::CCmdDeleteStyle(const CString& name, CRoot* root)
    : CCmdStyleSheetChange(root), m_strName(name)
{
}

void CCmdDeleteStyle::ChangeSheet(CStyleSheet& sheet, CSelection*)
{
    sheet.Delete(m_strName);
}

} // namespace Story
