/*
 * Checks that one walk of OnDocModeChangedVisitor over a spread sets the compose target on the
 * layouts of a frame, an art text and the four cells of a table. The table fixture supplies the
 * spread, and the group holding both texts is hung under it by hand, so the test has to take that
 * part out again before the fixtures are destroyed.
 */
#include <gtest/gtest.h>

#include "../tables/TableTestSupport.h"
#include "../text/FrameTestSupport.h"
#include "model/shapes/GroupObject.h"
#include "model/text/arttext/ArtTextLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/frames/FrameLayout.h"
#include "model/visitors/OnDocModeChangedVisitor.h"
#include "platform/story/layout/CLayout.h"
#include "platform/table/CCell.h"

// A change of document mode reaches every kind of text, also inside a group,
// and changes back.
TEST(OnDocModeChangedVisitorTest, FramesArtTextAndTableCellsInsideGroupsTakeTheMode)
{
    FrameTests::Linked linked;
    Frame* frame = linked.Add(1);
    FrameTests::LayoutKeepingRoot artRoot;
    Story::FixedMetricsFontProvider fonts;
    auto* art = new ArtTextObject;
    art->CreateStory(&artRoot);
    art->GetArtLayout()->SetFontProvider(&fonts);
    TableTests::PlacedTable placed(2, 2);

    auto* group = new GroupObject;
    group->AppendChild(frame);
    group->AppendChild(art);
    placed.spread.AppendChild(group);

    // With two different modes in a row, layouts left at their starting value would fail at least
    // one pass.
    for (const int mode : {Story::ComposeTarget::Screen, Story::ComposeTarget::Print}) {
        SCOPED_TRACE(mode);
        OnDocModeChangedVisitor visitor(mode);
        EXPECT_EQ(visitor.Walk(&placed.spread), 0);
        EXPECT_EQ(frame->GetFrameLayout()->GetComposeTarget(), mode);
        EXPECT_EQ(art->GetArtLayout()->GetComposeTarget(), mode);
        for (int x = 0; x < 2; ++x)
            for (int y = 0; y < 2; ++y) {
                Story::CLayout* cell = placed.Cell(x, y).GetLayout();
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->GetComposeTarget(), mode);
            }
    }

    // The frame belongs to its layout once out of the tree.
    group->Unlink();
    frame->Unlink();
    // Out of the group before either is deleted, so that the group no longer refers to it; artRoot
    // and fonts are still alive at this point.
    art->Unlink();
    delete art;
    delete group;
}
