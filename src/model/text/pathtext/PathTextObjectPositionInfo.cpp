/*
 * Keeps a column's origin with the glyph and paragraph attributes of its story and writes them
 * back; Restore checks nothing itself, so Matches has to be asked first.
 */
#include "model/text/pathtext/PathTextObjectPositionInfo.h"

#include "platform/story/layout/CColumn.h"
#include "platform/story/text/CStory.h"

PathTextObjectPositionInfo::PathTextObjectPositionInfo(Story::CStory& story, const Story::CColumn& column)
    : m_origin(column.GetArtisticOrigin())
{
    // Every state, the last paragraph end too: it sizes the last line.
    m_glyphAtts.StoreRange(&story, 0, story.size());
    m_paraAtts.StoreRange(&story, 0, story.GetParagraphCount() - 1);
}

bool PathTextObjectPositionInfo::Matches(const Story::CStory* story) const
{
    // Identity and counts are compared, not the characters: a story stored at a count of 12 is
    // refused once size() gives 13.
    return story && m_glyphAtts.GetStory() == story && story->size() == m_glyphAtts.GetCount() &&
           story->GetParagraphCount() == m_paraAtts.GetCount();
}

void PathTextObjectPositionInfo::Restore(Story::CColumn& column)
{
    column.SetArtisticOriginNoUncompose(m_origin);
    m_paraAtts.RestoreRange();
    m_glyphAtts.RestoreRange();
}
