/*
 * Builds documents with text on their pages and checks how the document finds the drawing object
 * behind a text column, and how it discards and renews the layout of its stories. PageFrame
 * supplies a page spread with a frame that shows a story of its own. The first test adds artistic
 * text, text on a path and plain layouts to it, and the second uses two such frames on successive
 * pages. A font provider with fixed metrics takes the place of real fonts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "document/DornelDoc.h"
#include "document/text/StoryRoot.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/BaseLayout.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/text/pathtext/PathTextCurve.h"
#include "model/text/pathtext/PathTextLayout.h"
#include "model/text/pathtext/PathTextObject.h"
#include "model/text/TextStoryFactory.h"
#include "platform/geom/V2DCurve.h"
#include "platform/geom/V2DPolyCurve.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/FixedMetricsFontProvider.h"
#include "platform/story/text/CStory.h"

namespace {

// A frame showing a new story of the document, on a new page spread.
struct PageFrame
{
    // The layout gets the provider's address, so the provider has to outlive it. The tests
    // therefore declare the fonts ahead of the document and the frames, which makes them the last
    // to be destroyed.
    PageFrame(DornelDoc& doc, Story::FixedMetricsFontProvider& fonts)
    {
        auto* spread = new Spread;
        spread->InsertPage(new Page(CRect(0, 0, 720000, 720000)), nullptr, -1);
        doc.GetSpreads().Add(spread);
        story = doc.GetTextRoot().NewStory();
        story->SetText(CString(u"Frame text"));
        layout->SetFontProvider(&fonts);
        // Ties the story to the layout through the document's list of story layouts. This is the
        // first layout of the story, the one that columns of its other layouts are traced back to.
        doc.GetTextRoot().GetStoryLayouts().Append(story.get(), layout.get());
        frame = new Frame;
        frame->SetSize(CSize(300000, 200000));
        layout->AppendFrame(frame);
        // Column() returns column 0, so the frame needs at least one.
        frame->SetColumnCount(1);
        spread->AddObject(frame, true);
    }
    Story::CColumn* Column() const { return frame->GetColumn(0); }

    Kernel::CPtr<Story::CStory> story;
    Kernel::CPtr<FrameLayout> layout{new FrameLayout};
    // A bare pointer, as the frame is added to the spread and not deleted here.
    Frame* frame = nullptr;
};

// A single straight segment, 40000 units long, is enough of a path for the text to get a curve and
// a column.
V2DPolyCurve Line()
{
    V2DCurve line;
    line.StartCurve(CPoint(0, 0));
    line.AddLine(CPoint(40000, 0));
    V2DPolyCurve path;
    path.AddCurve(line);
    return path;
}

} // namespace

TEST(DornelDocStories, TheObjectOfAColumnComesFromItsLayoutOrTheStorysFirstLayout)
{
    Story::FixedMetricsFontProvider fonts;
    DornelDoc doc;
    PageFrame page(doc, fonts);
    ArtTextObject art;
    art.CreateStory(doc.GetStoryRoot());
    PathTextObject path(Line());
    path.SetStoryRootCache(doc.GetStoryRoot());
    PathTextCurve* curve = path.CreateCurve(0);
    // A null column would turn the path case into a second "no column" case, so it is ruled out
    // first.
    ASSERT_NE(curve->GetColumn(), nullptr);
    // A plain layout of the frame's story, and one of a story of its own.
    Kernel::CPtr<BaseLayout> second(new BaseLayout);
    // Appended after the frame's own layout, so it is the second one of that story. Its column has
    // no object of its own and leads to the frame through the first layout.
    doc.GetTextRoot().GetStoryLayouts().Append(page.story.get(), second.get());
    Kernel::CPtr<Story::CColumn> secondColumn = GetTextStoryFactory()->NewColumn();
    second->ClientAppend(secondColumn.get());
    Kernel::CPtr<Story::CStory> alone = doc.GetTextRoot().NewStory();
    Kernel::CPtr<BaseLayout> only(new BaseLayout);
    // Here the plain layout is the first of its story, so there is no other layout to fall back on
    // and the expected object is null.
    doc.GetTextRoot().GetStoryLayouts().Append(alone.get(), only.get());
    Kernel::CPtr<Story::CColumn> onlyColumn = GetTextStoryFactory()->NewColumn();
    only->ClientAppend(onlyColumn.get());
    Kernel::CPtr<Story::CColumn> loose = GetTextStoryFactory()->NewColumn();

    struct Case
    {
        const char* name;
        Story::CColumn* column;
        DrawObject* object;
    };
    const Case cases[] = {
        {"a frame's column", page.Column(), page.frame},
        {"artistic text", art.GetArtColumn(), &art},
        {"text on a path", curve->GetColumn(), &path},
        {"another layout of the frame's story", secondColumn.get(), page.frame},
        {"the first layout of its story", onlyColumn.get(), nullptr},
        {"a column in no layout", loose.get(), nullptr},
        {"no column", nullptr, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(doc.GetFrameOfColumn(c.column), c.object) << c.name;
    // Takes the columns out of their layouts before the local pointers let go of them, so no
    // layout is left holding one.
    second->Remove(secondColumn.get());
    only->Remove(onlyColumn.get());
}

TEST(DornelDocStories, InvalidatingAndRelayingTheStories)
{
    Story::FixedMetricsFontProvider fonts;
    DornelDoc doc;
    PageFrame first(doc, fonts), second(doc, fonts);
    for (PageFrame* page : {&first, &second}) {
        // Both layouts have to be composed at the start, or the checks after the invalidation
        // would pass without it having done anything.
        page->layout->Compose(true);
        ASSERT_TRUE(page->layout->IsComposed());
    }
    doc.InvalidateStoryLayout();
    EXPECT_FALSE(first.layout->IsComposed());
    EXPECT_FALSE(second.layout->IsComposed());
    // From the second page on: the first page's text stays as it is.
    doc.RelayoutText(1);
    // The first frame is on page 0, ahead of the starting page 1, so its layout stays invalid
    // while the second one is composed again.
    EXPECT_FALSE(first.layout->IsComposed());
    EXPECT_TRUE(second.layout->IsComposed());
    // With -1 there is no starting page, so the first page is laid out too.
    doc.RelayoutText(-1);
    EXPECT_TRUE(first.layout->IsComposed());
    // After the system's settings change: every story anew.
    doc.InvalidateStoryLayout();
    // Both layouts were invalidated again just before, so finding them composed afterwards is the
    // work of this call.
    doc.RelayoutAllStories();
    EXPECT_TRUE(first.layout->IsComposed());
    EXPECT_TRUE(second.layout->IsComposed());
}
