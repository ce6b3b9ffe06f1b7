#include <gtest/gtest.h>

#include <QImage>

#include "document/DornelDoc.h"
#include "document/ThumbnailCreator.h"
#include "model/Layer.h"
#include "model/Page.h"
#include "model/Spread.h"
#include "model/shapes/QuickShape.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/geom/V2DLtGeneral.h"

namespace {

constexpr int kWidth = 720000;
constexpr int kHeight = 360000;

QuickShape* Filled(const CRect& box, DWORD colour)
{
    auto* shape = new QuickShape;
    shape->SetSize(box.Size());
    shape->SetTransform(V2DLtGeneral(1, 0, 0, 1, box.left, box.top));
    const VorelGDI::CFillSolid fill(colour);
    shape->SetBrushFill(&fill);
    return shape;
}

// A landscape page twice as wide as high, covered in red, whose master puts
// a blue square in its top-left quarter.
class ThumbnailCreatorTest : public ::testing::Test
{
protected:
    ThumbnailCreatorTest()
    {
        auto* master = new Spread;
        master->InsertPage(new Page(CSize(kWidth, kHeight)), nullptr, 0);
        document.InsertMasterSpread(master, 0);
        auto* spread = new Spread;
        spread->InsertPage(new Page(CSize(kWidth, kHeight)), master, 0);
        document.InsertSpread(spread, -1);
        spread->AddObject(Filled(CRect(0, 0, kWidth, kHeight), VorelGDI::MakeColourWord(255, 0, 0)), true);
        // The master is drawn under the page's own objects: a hole in the
        // red lets it show.
        spread->AddObject(Filled(CRect(kWidth / 2, 0, kWidth, kHeight), VorelGDI::MakeColourWord(0, 255, 0)), true);
        master->AddObject(Filled(CRect(0, 0, kWidth / 4, kHeight / 2), VorelGDI::MakeColourWord(0, 0, 255)), true);
    }

    DornelDoc document;
};

} // namespace

TEST_F(ThumbnailCreatorTest, TheSpreadFitsTheSizeAndShowsItsPagesObjectsOverTheirMasters)
{
    ThumbnailCreator creator(document);
    const Kernel::CPtr<VorelGDI::CLtBitmap> bitmap = creator.CreateSpreadThumbnail(400, true, false, 0);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->GetWidth(), 400);
    EXPECT_EQ(bitmap->GetHeight(), 200);
    EXPECT_EQ(bitmap->GetXResolution(), 96);
    const QImage image = bitmap->GetImage().convertToFormat(QImage::Format_RGB32);
    // Page objects over the master's square, which shows nowhere here...
    EXPECT_EQ(image.pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(300, 100), qRgb(0, 255, 0));
    // ...and the home page (-1) is that spread.
    const Kernel::CPtr<VorelGDI::CLtBitmap> home = creator.CreateSpreadThumbnail(400, true, false, -1);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->GetImage(), bitmap->GetImage());
}

TEST_F(ThumbnailCreatorTest, TheMasterIsDrawnUnderThePageAndTheMarginLeavesABorder)
{
    // Without the page's own red the master's blue square shows.
    Spread* spread = document.GetSpread(0);
    delete spread->GetNextLayer()->GetFirstChild();
    ThumbnailCreator creator(document);
    const Kernel::CPtr<VorelGDI::CLtBitmap> plain = creator.CreateSpreadThumbnail(400, true, false, 0);
    ASSERT_TRUE(plain);
    const QImage image = plain->GetImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(20, 20), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(150, 150), qRgb(255, 255, 255));

    // An eighth of an inch round the pages: the same shape, smaller, with
    // nothing drawn at the very corner.
    const Kernel::CPtr<VorelGDI::CLtBitmap> framed = creator.CreateSpreadThumbnail(400, true, true, 0);
    ASSERT_TRUE(framed);
    EXPECT_EQ(framed->GetWidth(), 400);
    EXPECT_LT(framed->GetHeight(), 205);
    const QImage border = framed->GetImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(border.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(border.pixel(20, 20), qRgb(0, 0, 255));
}

TEST_F(ThumbnailCreatorTest, NoSpreadOrNoSizeGivesNoBitmap)
{
    ThumbnailCreator creator(document);
    EXPECT_FALSE(creator.CreateSpreadThumbnail(400, true, true, 1));
    EXPECT_FALSE(creator.CreateSpreadThumbnail(400, true, true, -2));
    EXPECT_FALSE(creator.CreateSpreadThumbnail(0, true, true, 0));
    DornelDoc empty;
    EXPECT_FALSE(ThumbnailCreator(empty).CreateSpreadThumbnail(400, true, true, -1));
}

// A page taller than its master draws the master's objects lower; once the
// thumbnail is made, the master is left at the height the page view drew it
// for (what a panel's thumbnails draw must not move the view's master).
TEST_F(ThumbnailCreatorTest, AThumbnailOfATallerPageLeavesTheMasterAsTheViewHadIt)
{
    Spread* master = document.GetMasterSpread(0);
    auto* tall = new Spread;
    tall->InsertPage(new Page(CSize(kWidth, kHeight + 90000)), master, 0);
    document.InsertSpread(tall, -1);
    auto* footer = dynamic_cast<DrawObject*>(master->GetNextLayer()->GetFirstChild());
    ASSERT_NE(footer, nullptr);
    footer->SetAttachedToBottom(true);
    // The view shows the first page, of the master's height.
    document.GetSpread(0)->ApplyMasterHeights();
    ASSERT_EQ(footer->GetBottomOffset(), 0);

    ThumbnailCreator creator(document);
    ASSERT_TRUE(creator.CreateSpreadThumbnail(200, true, false, 1));
    EXPECT_EQ(footer->GetBottomOffset(), 0);
    tall->ApplyMasterHeights();
    EXPECT_EQ(footer->GetBottomOffset(), 90000) << "drawn under the taller page, the master is lower";
}
