/*
 * Gathers stories from the inherited frame, table and text visits, which all end in VisitStory,
 * and from layouts handed to AddLayout. VisitStory is the one place that adds to Stories, so the
 * mapping to a final owner and the check for duplicates apply to both routes. The options decide
 * which containers are entered and which table cells count.
 */
#include "model/visitors/StoryFinder.h"

#include <algorithm>

#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CLayout.h"
#include "platform/story/layout/CNotePlacer.h"
#include "platform/story/text/CStory.h"

int StoryFinder::VisitDrawObject(DrawObject*)
{
    return 0;
}

int StoryFinder::VisitTableObject(TableObject* table)
{
    return VisitTableStories(table, (Options & SkipBrokenCells) != 0);
}

int StoryFinder::VisitThreeDObject(ThreeDObject* object)
{
    // Treating the object as a plain drawable gives 0, so the walk goes on into its contents; the
    // container default answers 1 and would keep it out.
    if (Options & EnterThreeD)
        return VisitDrawObject(VisitAsParent<DrawObject>(object));
    return StoryVisitor::VisitThreeDObject(object);
}

int StoryFinder::VisitWarpObject(WarpObject* object)
{
    if (Options & EnterWarp)
        return VisitDrawObject(VisitAsParent<DrawObject>(object));
    return StoryVisitor::VisitWarpObject(object);
}

int StoryFinder::VisitThemeGraphicObject(ThemeGraphicObject* object)
{
    if (Options & EnterThemeGraphics)
        return VisitDrawObject(VisitAsParent<DrawObject>(object));
    return StoryVisitor::VisitThemeGraphicObject(object);
}

int StoryFinder::VisitLayer(Layer*)
{
    return 0;
}

int StoryFinder::VisitStory(Story::CStory* story)
{
    // The owner is taken before the search, so two stories with the same final owner leave one
    // entry.
    if (story && (Options & FinalOwner))
        story = story->GetFinalOwningStory();
    // Null needs its own test: Find answers the first position for it, which on an empty list
    // equals the end and would let null be added.
    if (story && Find(story) == Stories.end())
        Stories.push_back(story);
    return 0;
}

void StoryFinder::AddLayout(Story::CLayout* layout)
{
    if (!layout)
        return;
    VisitStory(layout->GetStory());
    if (Options & FinalOwner)
        return;
    // Each layout's story is recorded before those of its notes, and a note's own notes follow
    // through the recursion. Columns without a note placer add nothing.
    for (int c = 0; c < layout->GetColumnCount(); ++c) {
        Story::CColumn* column = layout->GetColumn(c);
        const Story::CNotePlacer* notes = column ? column->GetNotePlacer() : nullptr;
        for (int n = 0; notes && n < notes->GetNoteCount(); ++n)
            AddLayout(notes->GetNoteLayout(n));
    }
}

std::vector<Story::CStory*>::const_iterator StoryFinder::Find(const Story::CStory* story) const
{
    if (!story)
        return Stories.begin();
    return std::find(Stories.begin(), Stories.end(), story);
}
