/*
 * Checks one album slot on its own: its numbered default state, its trip through the stored XML,
 * and copying. Each test builds its own slots, so no state passes between tests. Storing has two
 * modes, one that leaves empty texts out and one that writes them.
 */
#include <gtest/gtest.h>

#include "gallery/objects/CGalleryAlbumData.h"
#include "GalleryPropertyXml.h"
#include "support/RoundTrip.h"

namespace {

TEST(GalleryAlbumDataTest, SlotsStartTitledByTheirNumber)
{
    CGalleryAlbumData slot;
    slot.ResetToDefault(4);
    // The index counts from 0 and the title from 1, so index 4 gives Album_5.
    EXPECT_EQ(slot.GetTitle(), u"Album_5");
    EXPECT_TRUE(slot.IsDefault(4));
    EXPECT_FALSE(slot.IsDefault(3));
    slot.SetLabel(u"Summer");
    EXPECT_FALSE(slot.IsDefault(4));
    slot.ResetToDefault(23);
    EXPECT_EQ(slot.GetTitle(), u"Album_24");
    EXPECT_TRUE(slot.GetLabel().IsEmpty());
}

TEST(GalleryAlbumDataTest, EveryFieldRoundTripsAndEmptyTextsAreLeftOut)
{
    CGalleryAlbumData slot;
    slot.SetTitle(u"Harbour & Quay");
    slot.SetDescription(u"<b>boats</b>");
    slot.SetFile(u"/photos/harbour.alb");
    slot.SetLabel(u"Summer");
    for (const bool writesAll : {false, true}) {
        const auto read = PropertyRoundTrip<CGalleryAlbumData>(slot, writesAll);
        ASSERT_TRUE(read);
        EXPECT_TRUE(*read == slot);
    }

    CGalleryAlbumData bare;
    bare.SetTitle(u"Only a title");
    const QByteArray lean = GalleryPropertyXml(bare, false);
    // The search is case-sensitive, so the lower-case "title" in the value does not match; the
    // stored key has to.
    EXPECT_TRUE(lean.contains("Title"));
    EXPECT_FALSE(lean.contains("File"));
    EXPECT_FALSE(lean.contains("Description"));
    EXPECT_FALSE(lean.contains("Label"));
    const QByteArray full = GalleryPropertyXml(bare, true);
    EXPECT_TRUE(full.contains("Description"));
    EXPECT_TRUE(full.contains("File"));
    EXPECT_TRUE(full.contains("Label"));
    const auto read = PropertyRoundTrip<CGalleryAlbumData>(bare, false);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == bare);
}

TEST(GalleryAlbumDataTest, ACopyIsEqualAndIndependent)
{
    CGalleryAlbumData slot;
    slot.ResetToDefault(0);
    slot.SetFile(u"a.alb");
    CGalleryAlbumData copy(slot);
    EXPECT_TRUE(copy == slot);
    copy.SetFile(u"b.alb");
    EXPECT_FALSE(copy == slot);
    // Assignment brings back a.alb, which also shows that changing the copy left slot alone.
    copy = slot;
    EXPECT_EQ(copy.GetFile(), u"a.alb");
}

} // namespace
