/*
 * Puts the same text in place of each selected range. The glyphs are made once at construction,
 * and the text is kept beside them because a clone is built from it. Each range supplies the
 * attributes of its own new text.
 */
#include "platform/story/CCmdReplaceText.h"

#include "platform/story/CChangeSession.h"
#include "platform/story/CGlyphChar.h"
#include "platform/story/CGlyphFactory.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CParagraph.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"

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
