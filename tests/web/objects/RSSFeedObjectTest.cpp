// Subscribe buttons: a fixed size under any transform, the subscribe data
// in both stored forms and through copies, and the picture by feed type.

#include <gtest/gtest.h>

#include <memory>

#include "model/resources/ResourceHelpers.h"
#include "platform/common/files/VCFF.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CBitmap.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtScale.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CArchive.h"
#include "support/RoundTrip.h"
#include "web/objects/RSSFeedObject.h"

namespace {

// Feed "news", type PodCast and agent 3 are the values the copy and storage tests look for. The
// rectangle is 60000 by 30000, neither square nor the button's own size, so a test can tell a kept
// size from a taken one.
std::unique_ptr<RSSFeedObject> PlacedButton()
{
    auto button = std::make_unique<RSSFeedObject>();
    button->SetFeedData(CString(u"news"), RSSFeedObject::PodCast, 3);
    button->FitToRect(CRect(100000, 200000, 160000, 230000), false);
    return button;
}

} // namespace

TEST(RSSFeedObject, PlacingKeepsItsOwnSizeAtTheRectanglesCorner)
{
    const auto button = PlacedButton();
    // Only the top left corner of the rectangle counts. The far corner is reckoned from kSide, not
    // from 160000 and 230000.
    EXPECT_EQ(button->GetWorldBBox(), CRect(100000, 200000, 100000 + RSSFeedObject::kSide, 200000 + RSSFeedObject::kSide));
    // 21000 units are 28 pixels at 750 units a pixel, the size of the pictures checked in the last
    // test.
    EXPECT_EQ(button->GetDefaultSize(), CSize(21000, 21000));
    EXPECT_EQ(button->GetNaturalSize(), CSize(21000, 21000));
}

TEST(RSSFeedObject, AScaleIsDroppedAndAMoveIsKept)
{
    // Each row starts from the corner (100000, 200000). The plain "scale" matrix would take that
    // corner to 3 * 100000 + 40000 = 340000 and 2 * 200000 + 10000 = 410000. The button drops the
    // factors and adds only the translation, which gives (140000, 210000). In the "wider, flag"
    // row x has a factor of 3 and loses its 40000, while y has a factor of 1 and keeps its 10000.
    const struct
    {
        const char* name;
        V2DLtGeneral transform;
        int flags;
        CPoint corner;
    } rows[] = {
        // A pure move works as for any object.
        {"move", V2DLtGeneral(V2DLtTranslate(5000, -7000)), 0, CPoint(105000, 193000)},
        // A group resized around the origin: the size stays, the
        // translation that came with the scale too.
        {"scale", V2DLtGeneral(3.0, 0, 0, 2.0, 40000, 10000), 0, CPoint(140000, 210000)},
        // With the flag set the translation that came with a scale goes.
        {"scale, flag", V2DLtGeneral(3.0, 0, 0, 2.0, 40000, 10000), 1, CPoint(100000, 200000)},
        // Only the direction that scales loses its translation.
        {"wider, flag", V2DLtGeneral(3.0, 0, 0, 1.0, 40000, 10000), 1, CPoint(100000, 210000)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // ApplyTransform changes the button in place, so each row needs a new one to start from
        // the same corner.
        const auto button = PlacedButton();
        button->ApplyTransform(row.transform, row.flags);
        const CRect box = button->GetWorldBBox();
        EXPECT_EQ(box.TopLeft(), row.corner);
        EXPECT_EQ(box.Size(), CSize(RSSFeedObject::kSide, RSSFeedObject::kSide));
    }
}

TEST(RSSFeedObject, CopyFromTakesTheSubscribeDataAndLeavesThePlace)
{
    const auto edited = PlacedButton();
    RSSFeedObject chosen;
    chosen.SetFeedData(CString(u"other"), RSSFeedObject::PlainFeed, 0);
    // The source stands at another place than the edited button, so a copy that took the position
    // as well would show in the box.
    chosen.FitToRect(CRect(0, 0, 10, 10), false);
    const CRect before = edited->GetWorldBBox();
    // CopyFrom brings over hash, type and agent and leaves the geometry alone, unlike Clone below,
    // which carries both.
    edited->CopyFrom(&chosen);
    EXPECT_EQ(edited->GetFeedHash(), CString(u"other"));
    EXPECT_EQ(edited->GetFeedType(), RSSFeedObject::PlainFeed);
    EXPECT_EQ(edited->GetPodcastAgent(), 0);
    EXPECT_EQ(edited->GetWorldBBox(), before);

    // A clone keeps the place, the size and the subscribe data.
    std::unique_ptr<DrawObject> clone(PlacedButton()->Clone());
    // Clone hands back a base class pointer that the caller owns. The button it was made from is a
    // temporary that is gone by now, so the checks below read the clone's own data.
    auto* copy = dynamic_cast<RSSFeedObject*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetFeedHash(), CString(u"news"));
    EXPECT_EQ(copy->GetFeedType(), RSSFeedObject::PodCast);
    EXPECT_EQ(copy->GetPodcastAgent(), 3);
    // The box of another button serves for comparison because PlacedButton puts every button in
    // the same place.
    EXPECT_EQ(copy->GetWorldBBox(), before);
}

TEST(RSSFeedObject, StoredFormsKeepTheSubscribeData)
{
    const auto button = PlacedButton();
    RSSFeedObject archived;
    // The same Serialize both writes and reads; the direction comes from the archive it is given.
    ArchiveRoundTrip([&](CArchive& ar) { button->Serialize(ar); }, [&](CArchive& ar) { archived.Serialize(ar); });
    EXPECT_EQ(archived.GetFeedHash(), CString(u"news"));
    EXPECT_EQ(archived.GetFeedType(), RSSFeedObject::PodCast);
    EXPECT_EQ(archived.GetPodcastAgent(), 3);
    EXPECT_EQ(archived.GetWorldBBox(), button->GetWorldBBox());

    for (const bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        const std::unique_ptr<RSSFeedObject> read = PropertyRoundTrip<RSSFeedObject>(*button, writesAll);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetFeedHash(), CString(u"news"));
        EXPECT_EQ(read->GetFeedType(), RSSFeedObject::PodCast);
        EXPECT_EQ(read->GetPodcastAgent(), 3);
        // Without its keys a button reads with no feed, type and agent 0.
        RSSFeedObject blank;
        const std::unique_ptr<RSSFeedObject> plain = PropertyRoundTrip<RSSFeedObject>(blank, writesAll);
        ASSERT_TRUE(plain);
        EXPECT_TRUE(plain->GetFeedHash().IsEmpty());
        EXPECT_EQ(plain->GetFeedType(), 0);
        EXPECT_EQ(plain->GetPodcastAgent(), 0);
    }
}

TEST(RSSFeedObject, ASchemaOneButtonReadsTypeAndAgentAsZero)
{
    // Builds the schema 1 layout by hand: schema number, base class part, feed hash, and nothing
    // for type or agent. The order has to match the order in which Serialize reads.
    const QByteArray bytes = ArchiveBytes([&](CArchive& ar) {
        RSSFeedObject drawable;
        int schema = 1;
        VCFF::SerializeSchema(ar, schema);
        // The qualified call skips the button's own Serialize, so only the base class part is
        // written here.
        drawable.DrawObject::Serialize(ar);
        CString hash(u"old");
        VCFF::Serialize(ar, hash);
    });
    RSSFeedObject read;
    // Type and agent are set before loading, so the zeros below prove that reading an old button
    // resets them and does not just leave them alone.
    read.SetFeedData(CString(u"x"), RSSFeedObject::PodCast, 2);
    EXPECT_EQ(ArchiveLoad(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0);
    EXPECT_EQ(read.GetFeedHash(), CString(u"old"));
    EXPECT_EQ(read.GetFeedType(), 0);
    EXPECT_EQ(read.GetPodcastAgent(), 0);
}

TEST(RSSFeedObject, APodcastShowsThePodcastPictureWhateverItsAgent)
{
    // The lookup is given the feed type and nothing else, so a podcast's agent has no way to
    // change the picture.
    const Kernel::CPtr<VorelGDI::BitmapResource> feed = GetSubscribeButtonBitmap(RSSFeedObject::PlainFeed);
    const Kernel::CPtr<VorelGDI::BitmapResource> podcast = GetSubscribeButtonBitmap(RSSFeedObject::PodCast);
    // Both pointers are used right below, so a missing picture has to end the test here.
    ASSERT_TRUE(feed && podcast);
    const Kernel::CPtr<VorelGDI::CBitmap> a = feed->GetBitmap(true);
    const Kernel::CPtr<VorelGDI::CBitmap> b = podcast->GetBitmap(true);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetWidth(), 28);
    EXPECT_EQ(b->GetHeight(), 28);
    // Both file names could be right with the same picture behind them; the checksums show that
    // the contents differ too.
    EXPECT_NE(a->GetChecksum(), b->GetChecksum());
    EXPECT_EQ(feed->GetFileName(), CString(u"rss.png"));
    EXPECT_EQ(podcast->GetFileName(), CString(u"podcast.png"));
}
