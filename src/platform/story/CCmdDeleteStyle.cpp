/*
 * Takes one named style out of the sheet that the base class passes in. The name is kept from
 * construction, so the command needs nothing else when the change runs; the selection plays no
 * part.
 */
#include "platform/story/CCmdDeleteStyle.h"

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
