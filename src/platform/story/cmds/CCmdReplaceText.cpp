/*
 * Replaces every range with one fixed text. The glyphs are made once in the constructor and reused
 * for each range; a clone builds its own from the text.
 */
#include "platform/story/cmds/CCmdReplaceText.h"

#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CStory.h"

namespace Story {

IMPLEMENT_DYNAMIC(CCmdReplaceText, CCmdRecorded)

CCmdReplaceText::CCmdReplaceText(const CString& text, bool selectNew)
    : m_strText(text), m_glyphs(MakeGlyphs(text)), m_bSelectNew(selectNew)
{
}

void CCmdReplaceText::Change(CSelection* selection)
{
    ReplaceRanges(selection, m_glyphs, true, m_bSelectNew);
}

CCmd* CCmdReplaceText::BaseClone() const
{
    return new CCmdReplaceText(m_strText, m_bSelectNew);
}

} // namespace Story
