/*
 * Checks how a gallery's type number picks its style and how each style lays itself out. Types 0
 * to 6 appear here as slideshows, 7 to 9 as thumbnail grids. GalleryAt builds a gallery with
 * bounds and type in place, Standard or Grid then fetches its style for the checks, and FromXml
 * rebuilds a gallery from its written properties for the round trip. Layout tests that need no
 * gallery work on a bare PhotoGallery_Standard instead. Expected rectangles are in pixels, and
 * every test that builds a gallery creates a GalleryCacheRoot before it.
 */
#include <gtest/gtest.h>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_Standard.h"
#include "gallery/objects/PhotoGallery_ThumbGrid.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/kernel/AttributeTable.h"
#include "GalleryPropertyXml.h"
#include "PhotoGalleryFixture.h"

namespace {

// Gallery bounds count 750 units to the pixel, so a left edge of 10 pixels is stored as 7500.
constexpr LONG kPixel = 750;

// A gallery covering the pixel rectangle, its style following it.
std::unique_ptr<PhotoGalleryObject> GalleryAt(const CRect& pixels, int type = 0)
{
    auto gallery = std::make_unique<PhotoGalleryObject>();
    gallery->FitToRect(CRect(pixels.left * kPixel, pixels.top * kPixel, pixels.right * kPixel,
                             pixels.bottom * kPixel),
                       false);
    // The style must know its rectangle before the type is chosen, because presets such as the
    // image area depend on the gallery's size.
    gallery->SyncStyleToBounds();
    gallery->SetGalleryType(type);
    return gallery;
}

// Valid only while the type is a slideshow one, since the cast result is dereferenced unchecked.
// Fetch it again after a change of family, because the gallery then has a different style object.
PhotoGallery_Standard& Standard(PhotoGalleryObject& gallery)
{
    return *dynamic_cast<PhotoGallery_Standard*>(gallery.GetStyle());
}

PhotoGallery_ThumbGrid& Grid(PhotoGalleryObject& gallery)
{
    return *dynamic_cast<PhotoGallery_ThumbGrid*>(gallery.GetStyle());
}

// Returns null when the XML yields no gallery object. Otherwise the caller owns the gallery that
// was taken out of the reading session.
std::unique_ptr<PhotoGalleryObject> FromXml(const QByteArray& xml)
{
    VCClassPropertySession read(nullptr, false, false);
    VCPropertyXml::Read(xml, *read.GetRoot());
    IPropHandler* handler = nullptr;
    if (!read.GetRoot()->TakeObject(handler, RUNTIME_CLASS(PhotoGalleryObject)))
        return nullptr;
    return std::unique_ptr<PhotoGalleryObject>(dynamic_cast<PhotoGalleryObject*>(handler));
}

} // namespace

TEST(PhotoGalleryStyles, ChoosingATypeResetsItsFamilysSettingsAndKeepsTheRectangle)
{
    GalleryCacheRoot root;
    auto gallery = GalleryAt(CRect(10, 20, 410, 320));
    PhotoGallery_Base* standard = gallery->GetStyle();
    // A value away from the default of 2000, so that the reset by the next type change can be
    // seen.
    Standard(*gallery).SetStaticTime(9000);
    gallery->SetGalleryType(3);
    EXPECT_EQ(gallery->GetStyle(), standard);
    EXPECT_EQ(gallery->GetStyle()->GetGalleryRect(), CRect(10, 20, 410, 320));
    EXPECT_EQ(Standard(*gallery).GetStaticTime(), 2000);
    // The image area is relative to the gallery: its right edge is the width 400, not the
    // gallery's own right edge of 410.
    EXPECT_EQ(Standard(*gallery).GetImageRect(), CRect(63, 0, 400, 300));
    EXPECT_EQ(gallery->GetScriptFiles().size(), 4u);

    // Going from 3 to 7 crosses into the grid family, so the style object is a new one, and the
    // slideshow's four script files are gone.
    gallery->SetGalleryType(7);
    PhotoGallery_Base* grid = gallery->GetStyle();
    ASSERT_NE(dynamic_cast<PhotoGallery_ThumbGrid*>(grid), nullptr);
    EXPECT_EQ(Grid(*gallery).GetLinkTarget(), 0);
    EXPECT_TRUE(gallery->GetScriptFiles().empty());
    // The image set belongs to the gallery and not to the style, so this reference still serves
    // after the later type changes.
    const CGalleryObject& set = *gallery->GetImageSet();
    EXPECT_EQ(set.GetBespokeImageSize(), CSize(0, 0));
    EXPECT_TRUE(set.GetThumbAspect());
    EXPECT_EQ(set.GetThumbSize(), CSize(100, 100));
    gallery->SetGalleryType(9);
    EXPECT_EQ(gallery->GetStyle(), grid);
    // The link target follows the grid type: 7 gives 0, 8 gives 1 and 9 gives 2.
    EXPECT_EQ(Grid(*gallery).GetLinkTarget(), 2);

    gallery->SetGalleryType(0);
    ASSERT_NE(dynamic_cast<PhotoGallery_Standard*>(gallery->GetStyle()), nullptr);
    EXPECT_FALSE(set.GetThumbAspect());
    EXPECT_EQ(set.GetThumbSize(), CSize(100, 100));
    // The size comes from the gallery rectangle: 410 - 10 by 320 - 20.
    EXPECT_EQ(set.GetEffectiveImageSize(), CSize(400, 300));
    EXPECT_EQ(set.GetImageSize(), CSize(400, 300));
}

// One expected preset. The rectangle and thumbnail offsets are pixels within the gallery and hold
// only for the size of 400 by 300.
struct PresetRow
{
    int type;
    CRect imageRect;
    int thumbLeft;
    int thumbTop;
    bool showThumbs;
    bool autoPlay;
    int buttonStyle;
};

TEST(PhotoGalleryStyles, EachSlideshowTypeHasItsPresetAt400By300)
{
    const PresetRow rows[] = {
        {0, CRect(0, 0, 400, 300), 30, 195, true, false, 6},  {1, CRect(0, 0, 400, 300), 30, 190, false, true, 0},
        {2, CRect(0, 0, 400, 300), 30, 190, false, false, 0}, {3, CRect(63, 0, 400, 300), 10, 190, true, false, 4},
        {4, CRect(0, 0, 400, 300), 335, 190, true, false, 5}, {5, CRect(0, 0, 400, 300), 30, 5, true, false, 0},
        {6, CRect(0, 0, 400, 300), 30, 195, true, true, 0},
    };
    GalleryCacheRoot root;
    for (const PresetRow& row : rows) {
        // Adds the type to a failure message, as all rows share the same checks.
        SCOPED_TRACE(row.type);
        auto gallery = GalleryAt(CRect(0, 0, 400, 300), row.type);
        const PhotoGallery_Standard& style = Standard(*gallery);
        EXPECT_EQ(style.GetImageRect(), row.imageRect);
        EXPECT_EQ(style.GetThumbLeft(), row.thumbLeft);
        EXPECT_EQ(style.GetThumbTop(), row.thumbTop);
        EXPECT_EQ(style.GetShowThumbs(), row.showThumbs);
        EXPECT_EQ(style.GetAutoPlay(), row.autoPlay);
        EXPECT_EQ(style.GetButtonStyle(), row.buttonStyle);
    }
}

// The image area is stored relative to the gallery, so a pure move leaves it alone. Widening from
// 400 to 430 adds the 30 pixels to its right edge and keeps the left at 63; nothing is scaled
// here, unlike in SetGalleryWidth.
TEST(PhotoGalleryStyles, MovingKeepsTheImageAreaAndWideningWidensIt)
{
    GalleryCacheRoot root;
    auto gallery = GalleryAt(CRect(0, 0, 400, 300), 3);
    gallery->FitToRect(CRect(10 * kPixel, 0, 410 * kPixel, 300 * kPixel), false);
    gallery->SyncStyleToBounds();
    EXPECT_EQ(Standard(*gallery).GetImageRect(), CRect(63, 0, 400, 300));
    gallery->FitToRect(CRect(10 * kPixel, 0, 440 * kPixel, 300 * kPixel), false);
    gallery->SyncStyleToBounds();
    EXPECT_EQ(Standard(*gallery).GetImageRect(), CRect(63, 0, 430, 300));
}

TEST(PhotoGalleryStyles, FittingTheStripShrinksSpacingThenSizeThenCount)
{
    PhotoGallery_Standard style;
    style.SetGalleryRect(CRect(0, 0, 200, 300));
    style.SetTotalThumbs(5);
    style.SetThumbSize(40);
    style.SetThumbSpace(10);
    // Five thumbnails of 40 already take up all 200 pixels without spacing, so dropping the
    // spacing is not enough and the size falls to 32, which needs 160. The count is left alone
    // because that suffices.
    EXPECT_TRUE(style.FitThumbs(0));
    EXPECT_EQ(style.GetThumbSpace(), 0);
    EXPECT_EQ(style.GetThumbSize(), 32);
    EXPECT_EQ(style.GetTotalThumbs(), 5);
    // Spacing alone cannot make five 40-pixel thumbnails fit.
    style.SetThumbSize(40);
    style.SetThumbSpace(10);
    // With 2 the shrinking stops after the spacing. The result says that a value was changed, not
    // that the strip now fits.
    EXPECT_TRUE(style.FitThumbs(2));
    EXPECT_EQ(style.GetThumbSpace(), 0);
    EXPECT_EQ(style.GetThumbSize(), 40);
    // A strip with room changes nothing.
    style.SetGalleryRect(CRect(0, 0, 600, 300));
    style.SetThumbSpace(10);
    EXPECT_FALSE(style.FitThumbs(0));
    EXPECT_EQ(style.GetThumbSpace(), 10);
    // Count goes last, one thumbnail at a time.
    style.SetGalleryRect(CRect(0, 0, 60, 300));
    style.SetThumbSize(20);
    // Three thumbnails of 20 would fill the 60 pixels exactly, yet the count goes on down to 2: a
    // strip needs some room to spare to count as fitting.
    EXPECT_TRUE(style.FitThumbs(0));
    EXPECT_EQ(style.GetTotalThumbs(), 2);
}

TEST(PhotoGalleryStyles, LayoutQueriesFollowTheStrip)
{
    PhotoGallery_Standard style;
    style.SetGalleryRect(CRect(0, 0, 400, 300));
    style.ApplyStyleDefaults(0);
    EXPECT_EQ(style.GetMaxThumbSize(), 66);
    EXPECT_EQ(style.GetMaxThumbSpace(), 26);
    EXPECT_EQ(style.GetHalfStrip(), 200);
    EXPECT_EQ(style.GetMaxThumbCount(), 19);
    EXPECT_EQ(style.GetMaxThumbLeft(), 400 - 40 - 44);
    EXPECT_EQ(style.GetMaxThumbTop(), 300 - 40 - 44);
    EXPECT_EQ(style.GetMaxCtrlPanelTop(), 290);
    EXPECT_FALSE(style.IsOpacityThumbStyle());
    // Position 1 runs the strip along the height, so the half strip drops from 400 / 2 to 300 / 2
    // and the largest thumbnail shrinks with it.
    style.SetThumbPos(1);
    EXPECT_EQ(style.GetHalfStrip(), 150);
    EXPECT_EQ(style.GetMaxThumbSize(), 50);
    // Forty thumbnails would get about 7 pixels each out of 300, but the size limit does not go
    // below 20.
    style.SetTotalThumbs(40);
    EXPECT_EQ(style.GetMaxThumbSize(), 20);
    EXPECT_EQ(style.GetMaxThumbSpace(), 50);
    style.SetImageRect(CRect(0, 0, 300, 200));
    // What the image area leaves over: 400 - 300 across and 300 - 200 down.
    EXPECT_EQ(style.GetFreeWidth(), 100);
    EXPECT_EQ(style.GetFreeHeight(), 100);
}

TEST(PhotoGalleryStyles, ResizingScalesTheImageArea)
{
    PhotoGallery_Standard style;
    style.SetGalleryRect(CRect(0, 0, 400, 300));
    style.ApplyStyleDefaults(3);
    // Takes the old and the new width and scales the image area by their ratio, both edges
    // included.
    style.SetGalleryWidth(400, 800);
    EXPECT_EQ(style.GetGalleryRect(), CRect(0, 0, 800, 300));
    // 337 wide at 63 becomes 674 wide at 126.
    EXPECT_EQ(style.GetImageRect(), CRect(126, 0, 800, 300));
    // A step of one pixel must not be lost to rounding: 300 * 301 / 300 is 301.
    style.SetGalleryHeight(300, 301);
    EXPECT_EQ(style.GetImageRect().Height(), 301);
}

TEST(PhotoGalleryStyles, AGridPutsTwoThumbnailsARowAt390Wide)
{
    GalleryCacheRoot root;
    auto gallery = GalleryAt(CRect(0, 0, 390, 400), 7);
    root.AddPhotos(*gallery, 3);
    // 390 / 150 gives two whole cells a row, so the third thumbnail starts the second row, 150
    // pixels further down.
    const auto cells = Grid(*gallery).Layout(*gallery->GetImageSet(), false);
    ASSERT_EQ(cells.size(), 3u);
    // 100 x 75 thumbnails centred in 150 x 150 cells, halves cut.
    EXPECT_EQ(cells[0].rect, CRect(25, 37, 125, 112));
    EXPECT_EQ(cells[1].rect, CRect(175, 37, 275, 112));
    EXPECT_EQ(cells[2].rect, CRect(25, 187, 125, 262));
    // Narrower than two cells, every thumbnail has a row of its own.
    gallery->FitToRect(CRect(0, 0, 270 * kPixel, 400 * kPixel), false);
    // The grid lays out by the style's rectangle, so the new bounds must reach the style before
    // Layout is called again.
    gallery->SyncStyleToBounds();
    const auto single = Grid(*gallery).Layout(*gallery->GetImageSet(), false);
    ASSERT_EQ(single.size(), 3u);
    EXPECT_EQ(single[1].rect.left, 25);
    EXPECT_EQ(single[1].rect.top, 187);
    EXPECT_EQ(single[2].rect.top, 337);
}

TEST(PhotoGalleryStyles, EveryStyleSettingRoundTripsWithTheGallery)
{
    GalleryCacheRoot root;
    auto slideshow = GalleryAt(CRect(5, 6, 405, 306), 4);
    PhotoGallery_Standard& style = Standard(*slideshow);
    style.SetStaticTime(3100);
    style.SetNavBarCol(u"0x123456");
    style.SetShowNavBarCol(true);
    style.SetCaptionFont(u"Verdana");
    style.SetAutoPlay(true);
    slideshow->GetImageSet()->Init(nullptr);
    // Both ways of writing must read back to the same gallery, whether or not every property is
    // written out.
    for (const bool writesAll : {false, true}) {
        SCOPED_TRACE(writesAll);
        const auto read = FromXml(GalleryPropertyXml(*slideshow, writesAll));
        ASSERT_TRUE(read);
        // Choosing a type resets the settings, so reading must restore the type without losing
        // them; otherwise the static time would be 2000 again instead of 3100.
        EXPECT_EQ(read->GetGalleryType(), 4);
        const auto* copy = dynamic_cast<PhotoGallery_Standard*>(read->GetStyle());
        ASSERT_TRUE(copy);
        // Compares through the attribute table, so settings the test never touched are covered
        // too. The rectangle is checked on its own.
        EXPECT_TRUE(Attributes::Equal(PhotoGallery_Standard::GetAttributeTable(), *copy, style));
        EXPECT_EQ(copy->GetGalleryRect(), CRect(5, 6, 405, 306));
        EXPECT_TRUE(read->IsLoadedFromDocument());
        EXPECT_TRUE(read->IsCacheRefreshPending());
    }
    auto grid = GalleryAt(CRect(0, 0, 300, 300), 8);
    Grid(*grid).SetHorizSpace(7);
    Grid(*grid).SetVertSpace(9);
    Grid(*grid).SetThumbSize(60);
    grid->GetImageSet()->Init(nullptr);
    const auto read = FromXml(GalleryPropertyXml(*grid, false));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetGalleryType(), 8);
    const auto* copy = dynamic_cast<PhotoGallery_ThumbGrid*>(read->GetStyle());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetHorizSpace(), 7);
    EXPECT_EQ(copy->GetVertSpace(), 9);
    EXPECT_EQ(copy->GetThumbSize(), 60);
    // Never set by the test: it comes from type 8 and must survive beside the three changed
    // settings.
    EXPECT_EQ(copy->GetLinkTarget(), 1);
}

TEST(PhotoGalleryStyles, ACopyHasNoCapturedPictureAndIsNotKeptUnlessSaved)
{
    GalleryCacheRoot root;
    auto gallery = GalleryAt(CRect(0, 0, 400, 300), 2);
    gallery->GetImageSet()->Init(nullptr);
    gallery->SetCachedBitmap(new VorelGDI::CLtBitmap(QImage(4, 4, QImage::Format_ARGB32_Premultiplied)));
    // The clone is owned here; the cast pointer below only looks at it.
    std::unique_ptr<DrawObject> copy(gallery->Clone());
    auto* clone = dynamic_cast<PhotoGalleryObject*>(copy.get());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->GetGalleryType(), 2);
    EXPECT_EQ(clone->GetCachedBitmap(), nullptr);
    // Style and image set must be separate objects, or editing the copy would change the original.
    EXPECT_NE(clone->GetStyle(), gallery->GetStyle());
    EXPECT_NE(clone->GetImageSet(), gallery->GetImageSet());
    EXPECT_FALSE(clone->IsLoadedFromDocument());
    EXPECT_FALSE(clone->IsSavedInDocument());
}
