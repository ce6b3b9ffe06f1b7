// The page picture of a JavaScript gallery: selecting the gallery tells the
// owner its place and size in pixels; typed sizes keep the aspect when
// asked.
#include <gtest/gtest.h>

#include <QApplication>

#include <array>
#include <memory>
#include <vector>

#include "document/DornelDoc.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/ui/dialogs/IGalleryPositionOwner.h"
#include "gallery/ui/dialogs/PhotoGalleryPreviewWnd.h"
#include "support/document/DocumentFixture.h"

namespace {

// Stands in for the dialog and keeps each notification in order, so a test can look at the latest
// with back(). The selected flag is stored as 1 or 0 to fit into one array with the numbers.
struct RecordingOwner : IGalleryPositionOwner
{
    void EnableControls(bool selected, bool fixedSize) override { enabled.push_back({selected, fixedSize}); }
    void ShowValues(int top, int left, int width, int height, bool selected) override
    {
        shown.push_back({top, left, width, height, selected ? 1 : 0});
    }
    std::vector<std::pair<bool, bool>> enabled;
    std::vector<std::array<int, 5>> shown;
};

TEST(PhotoGalleryPreviewWnd, SelectingAndSizingTheGalleryKeepTheOwnerInStep)
{
    DocumentFixture fixture;
    PhotoGalleryObject gallery;
    // At 750 units to a pixel this is a gallery at left 30 and top 40, 430 - 30 = 400 wide and 340
    // - 40 = 300 high.
    gallery.FitToRect(CRect(30 * 750, 40 * 750, 430 * 750, 340 * 750), false);
    PhotoGalleryPreviewWnd preview(&fixture.GetDocument(), nullptr, fixture.GetDocument().GetSpread(0),
                                   &gallery);
    RecordingOwner owner;
    preview.SetOwner(&owner);
    preview.resize(600, 400);
    preview.SetView(nullptr);

    preview.SetSelection(1);
    ASSERT_FALSE(owner.shown.empty());
    // The order is top, left, width, height, so the top of 40 comes before the left of 30.
    EXPECT_EQ(owner.shown.back(), (std::array<int, 5>{40, 30, 400, 300, 1}));
    EXPECT_EQ(owner.enabled.back(), (std::pair{true, false}));

    // The setter returns the other side: with the aspect kept, 300 * 200 / 400 = 150.
    EXPECT_EQ(preview.SetGalleryWidth(200, true), 150);
    int top = 0, left = 0, width = 0, height = 0;
    preview.GetGalleryValues(top, left, width, height);
    EXPECT_EQ((std::array<int, 4>{top, left, width, height}), (std::array<int, 4>{40, 30, 200, 150}));
    // The height becomes 300 while the returned width is still 200.
    EXPECT_EQ(preview.SetGalleryHeight(300, false), 200) << "without the aspect the width stays";
    preview.SetGalleryLeft(5);
    preview.SetGalleryTop(6);
    preview.GetGalleryValues(top, left, width, height);
    // Moving the gallery changes its place only; the size of 200 by 300 stays.
    EXPECT_EQ((std::array<int, 4>{top, left, width, height}), (std::array<int, 4>{6, 5, 200, 300}));

    // Selection 0 means nothing is selected, and the owner is told so.
    preview.SetSelection(0);
    EXPECT_EQ(owner.enabled.back(), (std::pair{false, false}));
}

} // namespace
