/*
 * Reduces each kind of text holder to VisitStory calls. For frames and tables a non-zero result
 * from VisitStory ends the loop at once and is handed back to the walk. Only a frame's main story
 * is checked against VisitedStories, so an override of VisitStory must accept the same story more
 * than once.
 */
#include "model/visitors/StoryVisitor.h"

#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/ColumnProxy.h"
#include "model/text/frames/Frame.h"
#include "platform/story/layout/CLayout.h"
#include "platform/table/CCell.h"

int StoryVisitor::VisitFrame(Frame* frame)
{
    if (!frame)
        return 0;
    // The insert succeeds only the first time a story is met. With one story running through three
    // frames, this call is made for the first frame only, while the column loop below still runs
    // for all three.
    if (Story::CStory* story = frame->GetStory(0); story && VisitedStories.insert(story).second)
        if (const int result = VisitStory(story))
            return result;
    // The columns are not checked against the visited set: a subclass that
    // looks at what each column shows needs every one.
    for (const auto& column : frame->GetTextColumns()) {
        Story::CLayout* layout = column ? column->GetLayout() : nullptr;
        if (Story::CStory* story = layout ? layout->GetStory() : nullptr)
            if (const int result = VisitStory(story))
                return result;
    }
    return 0;
}

int StoryVisitor::VisitTableStories(TableObject* table, bool skipBroken)
{
    const CTableProxy* grid = table ? table->GetTable() : nullptr;
    if (!grid)
        return 0;
    for (auto it = grid->cell_begin(); it != grid->cell_end(); ++it) {
        Table::CCell* cell = it->get();
        // The closing cells lie one past the last column or row: in a grid of 3 columns and 2
        // rows, cells with X 3 or Y 2 are passed over.
        if (!cell || cell->GetX() == grid->GetColumnCount() || cell->GetY() == grid->GetRowCount())
            continue;
        if (skipBroken && cell->IsBrokenInto())
            continue;
        if (Story::CStory* story = cell->GetStory())
            if (const int result = VisitStory(story))
                return result;
    }
    return 0;
}

int StoryVisitor::VisitTableObject(TableObject* table)
{
    return VisitTableStories(table, false);
}

int StoryVisitor::VisitArtTextObject(ArtTextObject* object)
{
    Story::CStory* story = object ? object->GetStory(0) : nullptr;
    return story ? VisitStory(story) : 1;
}

int StoryVisitor::VisitStory(Story::CStory*)
{
    return 0;
}
