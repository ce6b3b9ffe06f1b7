/*
 * Checks the lists of ruler guides that a layer keeps, one for each direction, where index 0 is
 * horizontal and 1 vertical. The tests add, move, hide and remove guides through a layer or
 * directly on a list, then look at the positions, the flags and the areas the document was asked
 * to redraw. Others draw into a small image, send lists and layers through the archive and
 * property forms, and take a snapshot of a whole spread and restore it. Guides are held in the
 * order they were added, and many expected indexes depend on that.
 */
#include "model/GuidePositions.h"
#include "model/Guides.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/mfc/CArchive.h"

#include "LayerTestSupport.h"
#include "support/RoundTrip.h"

#include <QImage>
#include <gtest/gtest.h>
#include "support/WhiteImage.h"

using namespace LayerTests;

namespace {

// A pixel of a red line over white, also where antialiasing halves it.
bool IsGuideRed(QRgb pixel)
{
    // Full red is (255, 0, 0), and red covering half a pixel over white is about (255, 128, 128).
    // Both pass, while white fails on green and blue. The limit of 160 admits pixels covered to
    // roughly 38 percent or more, and equal green and blue rule out other hues.
    return qRed(pixel) >= 200 && qGreen(pixel) < 160 && qBlue(pixel) < 160 && qGreen(pixel) == qBlue(pixel);
}

// The tree is turned into XML and read into a second session, so the result depends only on what
// the written form carries and shares nothing with the source.
GuidePositions PropertyRoundTripHandler(GuidePositions& source)
{
    VCClassPropertySession write(nullptr, false, false);
    source.GetProperties(write.GetRoot());
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    GuidePositions result;
    EXPECT_TRUE(result.SetProperties(read.GetRoot()));
    return result;
}

// The order of the members matters. The spread is given the address of the document, so the
// document is declared first, which makes it built earlier and destroyed later. The layer is a
// plain pointer into the spread, which owns it.
struct GuideFixture : ::testing::Test
{
    RedrawDocument document;
    std::unique_ptr<Spread> spread = MakeSpread(&document, 2);
    Layer* layer = spread->GetNextLayer();

    // Lists the positions of the first layer by index, which is the order of adding and not a
    // sorted one.
    std::vector<int> Positions(int vertical) const
    {
        std::vector<int> positions;
        for (int i = 0; i < layer->GetGuideCount(vertical); ++i) {
            int position = 0;
            layer->GetGuide(vertical, i, position);
            positions.push_back(position);
        }
        return positions;
    }
};

TEST_F(GuideFixture, DuplicatesAreRefusedAndIndexesChecked)
{
    EXPECT_TRUE(layer->AddGuide(0, 144000));
    // Adding a position that is already held still reports success, so the return value does not
    // tell whether the list grew. The count does.
    EXPECT_TRUE(layer->AddGuide(0, 144000));
    EXPECT_EQ(layer->GetGuideCount(0), 1);
    EXPECT_EQ(layer->GetGuideCount(1), 0);
    // Only the first add redraws.
    EXPECT_EQ(document.m_areas.size(), 1u);

    // The value -1 shows that a failed GetGuide leaves the output argument untouched.
    int position = -1;
    EXPECT_FALSE(layer->GetGuide(0, 1, position));
    EXPECT_FALSE(layer->GetGuide(0, -1, position));
    EXPECT_EQ(position, -1);
    EXPECT_FALSE(layer->RemoveGuide(0, 1));
    EXPECT_FALSE(layer->MoveGuide(0, 3, 10));
    EXPECT_FALSE(layer->RemoveGuideAtPosition(0, 72000));
    EXPECT_FALSE(layer->SetGuideVisible(0, 72000, false));
    EXPECT_FALSE(layer->IsGuideVisible(0, 72000));
    EXPECT_TRUE(layer->IsGuideVisible(0, 144000));
    EXPECT_TRUE(layer->RemoveGuideAtPosition(0, 144000));
    EXPECT_EQ(layer->GetGuideCount(0), 0);
}

TEST_F(GuideFixture, ChangesRedrawTheirStripWithTheMargin)
{
    const CRect pages(0, 0, 2 * kPageWidth, kPageHeight);
    // Set before there is a guide, so the change of margin itself adds no area to the expected
    // list.
    layer->SetGuideMargin(1500);
    layer->AddGuide(1, 72000);
    // A move redraws one area from the old place to the new one. Going from 72000 to 144000 with a
    // margin of 1500 gives 70500 to 145500 over the full height of the pages.
    layer->MoveGuide(1, 0, 144000);
    layer->AddGuide(0, 300000);
    layer->SetGuideVisible(0, 300000, false);
    // Setting the same flag again changes nothing and redraws nothing.
    layer->SetGuideVisible(0, 300000, false);
    // Leads to one strip for each guide, the vertical one first. The horizontal guide is hidden by
    // now, yet its strip is redrawn all the same.
    layer->RemoveAllGuides();
    const std::vector<CRect> expected = {
        CRect(72000 - 1500, pages.top, 72000 + 1500, pages.bottom),
        CRect(72000 - 1500, pages.top, 144000 + 1500, pages.bottom),
        CRect(pages.left, 300000 - 1500, pages.right, 300000 + 1500),
        CRect(pages.left, 300000 - 1500, pages.right, 300000 + 1500),
        CRect(144000 - 1500, pages.top, 144000 + 1500, pages.bottom),
        CRect(pages.left, 300000 - 1500, pages.right, 300000 + 1500),
    };
    EXPECT_EQ(document.m_areas, expected);
    for (LONG hint : document.m_hints)
        EXPECT_EQ(hint, SpreadRect::RedrawHint);
}

TEST(GuidesTest, WithoutOwnerChangesAreMadeButNothingIsDrawn)
{
    Guides guides;
    // A list counts as initialised only once it has been given a direction.
    EXPECT_FALSE(guides.IsInitialised());
    guides.SetDirection(true);
    EXPECT_TRUE(guides.IsInitialised());
    EXPECT_TRUE(guides.AddGuide(7500));
    EXPECT_EQ(guides.GetCount(), 1);
    CRect strip;
    // The strip runs across the pages of the spread, which a list without an owner cannot know, so
    // no rectangle is given.
    EXPECT_FALSE(guides.GetStripRect(0, 0, strip));

    QImage image = WhiteImage(20, 20);
    {
        // The inner block ends the life of the context before any pixel is read, so whatever it
        // does on destruction is already in the image.
        VorelGDI::CRenderContextStack context(image, 96);
        guides.Draw(context, CRect(0, 0, 15000, 15000));
    }
    // The area of 15000 units covers 20 pixels, which is 750 units to a pixel. A vertical guide at
    // 7500 would fall on column 10, right through this pixel, so white means that nothing was
    // drawn.
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
}

// The colour of the pixels on the guide line, and whether any pixel away
// from the visible guides was painted.
TEST_F(GuideFixture, VisibleGuidesAreDrawnInTheGuideColour)
{
    layer->AddGuide(1, 7500);   // column 10
    layer->AddGuide(1, 15000);  // column 20, hidden
    layer->AddGuide(0, 11250);  // row 15
    layer->SetGuideVisible(1, 15000, false);
    // A hidden guide stays in the list and is counted; only drawing leaves it out.
    EXPECT_EQ(layer->GetGuideCount(1), 2);

    QImage image = WhiteImage(30, 30);
    {
        VorelGDI::CRenderContextStack context(image, 96);
        layer->DrawGuides(context, CRect(0, 0, 22500, 22500));
    }
    bool redOnColumn = false;
    bool redOnRow = false;
    for (int i = 0; i < 30; ++i) {
        // A line lying on the border between two pixels may colour either side, so the column
        // before is accepted as well. One red pixel along the line is enough.
        redOnColumn |= IsGuideRed(image.pixel(10, i)) || IsGuideRed(image.pixel(9, i));
        redOnRow |= IsGuideRed(image.pixel(i, 15)) || IsGuideRed(image.pixel(i, 14));
        // Rows 13 to 16 are left out because the visible horizontal guide at row 15 crosses the
        // hidden column there and may colour it.
        if (i < 13 || i > 16) {
            EXPECT_EQ(image.pixel(20, i), qRgb(255, 255, 255)) << "hidden guide drawn at row " << i;
            EXPECT_EQ(image.pixel(19, i), qRgb(255, 255, 255)) << "hidden guide drawn at row " << i;
        }
    }
    EXPECT_TRUE(redOnColumn);
    EXPECT_TRUE(redOnRow);
}

TEST_F(GuideFixture, ArchiveKeepsOrderFlagsAndDirection)
{
    Guides& source = layer->GetGuides(1);
    // The positions are out of order on purpose, since a list that sorted itself while being
    // stored or read would pass with ascending ones. The hidden guide at 72000 has index 1.
    source.AddGuide(300000);
    source.AddGuide(72000);
    source.AddGuide(144000);
    source.SetVisible(72000, false);

    Guides read;
    ArchiveRoundTrip([&](CArchive& ar) { source.Serialize(ar); }, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read.IsInitialised());
    EXPECT_TRUE(read.IsVertical());
    ASSERT_EQ(read.GetCount(), 3);
    const int expected[] = {300000, 72000, 144000};
    for (int i = 0; i < 3; ++i) {
        int position = 0;
        read.GetPosition(i, position);
        EXPECT_EQ(position, expected[i]);
        EXPECT_EQ(read.IsVisibleAt(i), i != 1);
    }
}

TEST(GuidesTest, ArchiveRefusesACountLongerThanTheInput)
{
    const QByteArray bytes = ArchiveBytes([](CArchive& ar) {
        // The count claims 268435456 guides, but only a single position and flag follow. Reading
        // has to stop with badIndex and leave the list empty.
        ar << LONG(0) << BYTE(1) << DWORD(0x10000000) << LONG(5) << BYTE(1);
    });
    Guides read;
    EXPECT_EQ(ArchiveLoadCause(bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException::badIndex);
    EXPECT_EQ(read.GetCount(), 0);
}

TEST_F(GuideFixture, LayerStoredFormsKeepGuidesAndSettings)
{
    layer->GetInfo()->SetName(u"Back");
    layer->GetInfo()->SetColour(0x123456);
    layer->AddGuide(0, 1000);
    layer->AddGuide(0, 2000);
    layer->SetGuideVisible(0, 2000, false);
    layer->AddGuide(1, 3000);

    // A failed ASSERT inside a lambda leaves only the lambda, so the remaining stored forms are
    // still checked. The pointer comes from a temporary that lives until the call has ended.
    auto check = [](const Layer* read) {
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetInfo()->GetName(), CString(u"Back"));
        EXPECT_EQ(read->GetInfo()->m_Colour, 0x123456u);
        EXPECT_EQ(read->GetGuideCount(0), 2);
        EXPECT_EQ(read->GetGuideCount(1), 1);
        EXPECT_FALSE(read->GetGuides(0).IsVertical());
        EXPECT_TRUE(read->GetGuides(1).IsVertical());
        EXPECT_TRUE(read->GetGuides(0).IsVisibleAt(0));
        EXPECT_FALSE(read->GetGuides(0).IsVisibleAt(1));
        int position = 0;
        EXPECT_TRUE(read->GetGuide(1, 0, position));
        EXPECT_EQ(position, 3000);
    };
    check(ArchiveObjectRoundTrip<Layer>(*layer).get());
    for (const bool writesAll : {false, true})
        check(PropertyRoundTrip<Layer>(*layer, writesAll).get());
}

TEST(GuidesTest, PropertyFormReadsMissingValuesAsDefaults)
{
    Guides source;
    source.SetDirection(true);
    // Position 0 must still come back as a guide of its own, and in its place before 500, even
    // though its value is zero.
    source.AddGuide(0);
    source.AddGuide(500);
    source.SetVisible(500, false);
    auto read = PropertyRoundTrip<Guides>(source, false);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsVertical());
    EXPECT_TRUE(read->IsInitialised());
    ASSERT_EQ(read->GetCount(), 2);
    int position = -1;
    read->GetPosition(0, position);
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(read->IsVisibleAt(0));
    EXPECT_FALSE(read->IsVisibleAt(1));
}

TEST(GuidesTest, ReadingEitherFormReplacesTheGuidesHeld)
{
    // A list read over one that holds guides (a layer read again, a
    // snapshot put back) holds the stored guides alone, in their order.
    Guides stored;
    stored.SetDirection(true);
    stored.AddGuide(500);
    stored.AddGuide(100);
    stored.SetVisible(100, false);
    const auto expectStored = [](const Guides& read) {
        ASSERT_EQ(read.GetCount(), 2);
        int first = 0, second = 0;
        read.GetPosition(0, first);
        read.GetPosition(1, second);
        EXPECT_EQ(first, 500);
        EXPECT_EQ(second, 100);
        EXPECT_TRUE(read.IsVisibleAt(0));
        EXPECT_FALSE(read.IsVisibleAt(1));
    };
    const auto holding = [] {
        auto guides = std::make_unique<Guides>();
        // Position 100 is held here as visible but stored as hidden. If reading added to the list
        // instead of replacing it, the stored 100 would be refused as a duplicate, and count,
        // order and flag would all be wrong.
        guides->AddGuide(100);
        guides->AddGuide(900);
        return guides;
    };

    std::unique_ptr<Guides> archived = holding();
    ArchiveRoundTrip([&](CArchive& ar) { stored.Serialize(ar); }, [&](CArchive& ar) { archived->Serialize(ar); });
    expectStored(*archived);

    VCClassPropertySession write(nullptr, false, false);
    ASSERT_TRUE(stored.GetProperties(write.GetRoot()));
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(VCPropertyXml::Write(*write.GetRoot()), *read.GetRoot());
    std::unique_ptr<Guides> named = holding();
    ASSERT_TRUE(named->SetProperties(read.GetRoot()));
    expectStored(*named);
}

TEST_F(GuideFixture, SnapshotTakesEveryLayerAndPutsItBack)
{
    spread->AppendChild(new Layer(2));
    spread->AppendChild(new Layer(2));
    // The second layer gets no guides. The entries of the third must still carry layer index 2,
    // which shows that empty layers are counted too.
    Layer* second = spread->GetNextLayer(layer);
    Layer* third = spread->GetNextLayer(second);
    layer->AddGuide(0, 10);
    layer->AddGuide(1, 20);
    third->AddGuide(1, 30);
    third->AddGuide(0, 40);

    GuidePositions snapshot;
    snapshot.CaptureAndClear(spread.get());
    // Within a layer the horizontal guides come before the vertical ones, whatever the order of
    // adding: the third layer received 30 first, but 40 is listed first.
    const std::vector<GuidePosition> expected = {
        {0, false, 10}, {0, true, 20}, {2, false, 40}, {2, true, 30}};
    ASSERT_EQ(snapshot.GetSize(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(*snapshot.GetAt(i), expected[static_cast<std::size_t>(i)]) << i;
    for (Layer* l : {layer, second, third})
        EXPECT_EQ(l->GetGuideCount(0) + l->GetGuideCount(1), 0);

    // The snapshot is copied by assignment and then sent through the property form, so the restore
    // below depends on both of them keeping all four entries.
    GuidePositions copy;
    copy = snapshot;
    auto stored = PropertyRoundTripHandler(copy);
    EXPECT_EQ(stored.GetSize(), 4);
    stored.Restore(spread.get());
    EXPECT_EQ(Positions(0), std::vector<int>{10});
    EXPECT_EQ(Positions(1), std::vector<int>{20});
    EXPECT_EQ(third->GetGuideCount(0), 1);
    EXPECT_EQ(third->GetGuideCount(1), 1);
    EXPECT_EQ(second->GetGuideCount(0), 0);

    // A layer the spread lacks ends the restore.
    GuidePositions missing;
    // The entry for layer 5 comes first, so the one for layer 0 is never reached although that
    // layer exists. The count of 0 below also shows that the guide at 20 was cleared beforehand.
    missing.Add({5, true, 99});
    missing.Add({0, true, 77});
    missing.ClearAndRestore(spread.get());
    EXPECT_EQ(layer->GetGuideCount(1), 0);
}

TEST_F(GuideFixture, GuidesOnPageCountWhateverTheAddingOrder)
{
    // Added out of order; the right edge of page 0 belongs to page 0.
    for (int position : {900000, 100000, kPageWidth, 700000, 200000})
        layer->AddGuide(1, position);
    struct Case
    {
        int page;
        int count;
        int first;
    };
    // Five guides give counts of 3 and 3, because the one at kPageWidth lies on the edge both
    // pages share and is counted for each. The first index is the lowest in order of adding: 1 for
    // the guide at 100000, 0 for the one at 900000. Page 0 holds indexes 1, 2 and 4, so its guides
    // need not be neighbours in the list.
    for (const Case c : {Case{0, 3, 1}, Case{1, 3, 0}}) {
        int count = -1;
        int first = -1;
        EXPECT_TRUE(layer->GetGuidesOnPage(c.page, true, count, first));
        EXPECT_EQ(count, c.count) << c.page;
        EXPECT_EQ(first, c.first) << c.page;
    }
    int count = 0;
    int first = 0;
    // The spread has two pages, so 2 is just past the last valid index.
    EXPECT_FALSE(layer->GetGuidesOnPage(2, true, count, first));
    EXPECT_FALSE(layer->GetGuidesOnPage(-1, true, count, first));
    EXPECT_FALSE(layer->GetGuidesOnPage(0, false, count, first));

    // One page: every guide of the direction.
    auto single = MakeSpread(&document, 1);
    Layer* only = single->GetNextLayer();
    only->AddGuide(0, 5);
    only->AddGuide(0, 5000000);
    EXPECT_TRUE(only->GetGuidesOnPage(0, false, count, first));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(first, 0);
    Layer loose;
    EXPECT_FALSE(loose.GetGuidesOnPage(0, false, count, first));
}

} // namespace
