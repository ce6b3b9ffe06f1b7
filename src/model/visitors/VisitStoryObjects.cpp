/*
 * Looks for the first object that shows WantedStory or a story that holds it through a chain of
 * notes. Frames, tables and art text all pass their stories to Check, which records the object in
 * FoundObject and answers 2 to stop the walk. Once FoundObject is set every later check answers 2
 * as well, so it must be null before a new search.
 */
#include "model/visitors/VisitStoryObjects.h"

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "platform/story/glyphs/CGlyphNote.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

namespace {

// The story that holds the note glyph of a note's story; null for others.
Story::CStory* OwningStory(const Story::CStory* story)
{
    const Story::CGlyphNote* note = story ? story->GetOwnerNote() : nullptr;
    return note ? note->GetOwnerStory() : nullptr;
}

} // namespace

int VisitStoryObjects::Check(DrawObject* object, const Story::CStory* shown)
{
    if (FoundObject)
        return 2;
    if (!shown)
        return 0;
    // Climbs from the wanted story through its owners. If it belongs to a note inside a note of
    // story A, the third step compares A, so a frame showing A is a match.
    for (const Story::CStory* story = WantedStory; story; story = OwningStory(story))
        if (story == shown) {
            FoundObject = object;
            return 2;
        }
    return 0;
}

int VisitStoryObjects::VisitFrame(Frame* frame)
{
    return frame ? Check(frame, frame->GetStory(0)) : 0;
}

int VisitStoryObjects::VisitTableObject(TableObject* table)
{
    const CTableProxy* grid = table ? table->GetTable() : nullptr;
    // Tested before the grid, so that a table without one still reports the stop.
    if (FoundObject)
        return 2;
    if (!grid)
        return 0;
    // The match is recorded as the table, not the cell. Cells without a story give 0 and the loop
    // moves on.
    for (auto it = grid->cell_begin(); it != grid->cell_end(); ++it)
        if (*it && Check(table, (*it)->GetStory()))
            return 2;
    return 0;
}

int VisitStoryObjects::VisitArtTextObject(ArtTextObject* object)
{
    return object ? Check(object, object->GetStory(0)) : 0;
}

int VisitStoryObjects::VisitThreeDObject(ThreeDObject* object)
{
    // Visited as a drawable because the container default would answer 1 and hide any text holders
    // inside.
    return VisitDrawObject(VisitAsParent<DrawObject>(object));
}

int VisitStoryObjects::VisitWarpObject(WarpObject* object)
{
    return VisitDrawObject(VisitAsParent<DrawObject>(object));
}

int VisitStoryObjects::VisitThemeGraphicObject(ThemeGraphicObject* object)
{
    return VisitDrawObject(VisitAsParent<DrawObject>(object));
}
