// The gallery editor's cells as drawn, against stored pictures: a kind
// picker's cell, the whole kind page, a flyout cell and a photo's
// thumbnail cell in the image list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <memory>

#include "gallery/PhotoGalleryFixture.h"
#include "gallery/objects/CGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryFlyoutGridCell.h"
#include "gallery/ui/dialogs/CGalleryListCtrl.h"
#include "gallery/ui/dialogs/CGallerySelectDlg.h"
#include "model/GoldenImage.h"
#include "platform/ui/grids/CGridCtrl.h"

namespace {

// The kind page at a fixed size with the Flash kind chosen.
struct KindPage
{
    KindPage() : page(nullptr, &imageSet)
    {
        // The stored picture has fixed dimensions, so the size is set before anything is laid out.
        // The type is set before InitDialog, and the events are processed so that the layout has
        // settled when a test grabs the page.
        page.resize(520, 360);
        page.SetGalleryType(CGallerySelectDlg::TypeFlash);
        page.InitDialog();
        page.show();
        QApplication::processEvents();
    }
    // Declared before the page, which is given its address: it is constructed first and destroyed
    // last.
    CGalleryObject imageSet;
    CGallerySelectDlg page;
};

} // namespace

TEST(GalleryGoldenPictures, TheKindPageAndItsChosenCell)
{
    KindPage kinds;
    ExpectMatchesGolden(kinds.page.grab().toImage(), "gallery/editor-kind-page.png");
    VorelUiGdi::CGridCtrl& grid = *kinds.page.GetGrid();
    // The next two pictures rely on this: cell 0 is the chosen one and cell 1 is a plain one.
    ASSERT_EQ(grid.GetCurrentItem(), 0);
    ExpectMatchesGolden(grid.viewport()->grab(grid.GetItemRect(0)).toImage(), "gallery/editor-kind-cell-chosen.png");
    ExpectMatchesGolden(grid.viewport()->grab(grid.GetItemRect(1)).toImage(), "gallery/editor-kind-cell.png");
}

TEST(GalleryGoldenPictures, AFlyoutCell)
{
    const QImage strip = QImage(QStringLiteral(":/pictures/15487.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(strip.isNull());
    VorelUiGdi::CGridCtrl grid;
    CGalleryFlyoutGridCell cell(strip, 12, 80, &grid);
    for (const bool selected : {false, true}) {
        QImage canvas(88, 88, QImage::Format_ARGB32);
        // A new QImage has undefined pixels. Filling it keeps whatever the cell does not paint the
        // same from run to run.
        canvas.fill(Qt::black);
        {
            // The block ends the painter before the canvas is compared.
            QPainter painter(&canvas);
            cell.Draw(painter, canvas.rect(), selected);
        }
        ExpectMatchesGolden(canvas, selected ? "gallery/editor-flyout-cell-selected.png" : "gallery/editor-flyout-cell.png");
    }
}

TEST(GalleryGoldenPictures, APhotosThumbnailCell)
{
    GalleryCacheRoot root;
    CGalleryObject gallery;
    gallery.Init(nullptr);
    gallery.OpenCache();
    // A photo with something to see: bands of colour across a gradient.
    QImage photo(160, 120, QImage::Format_RGB32);
    // Red rises from 0 at the left to 255 at x = 159, green alternates between 60 and 200 in bands
    // 20 rows high, and blue falls from 255 to 17 at y = 119.
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 255 / 159, (y / 20) % 2 ? 200 : 60, 255 - y * 2));
    const QString path = root.dir.File(QStringLiteral("bands.jpg"));
    ASSERT_TRUE(photo.save(path, "JPEG", 95));
    QWidget page;
    auto* list = new CGalleryListCtrl(&gallery, nullptr, nullptr, &page);
    list->InitList();
    list->AddRow(CString(path));
    // Loading has to finish first, since a cell grabbed earlier might not show the photo yet.
    gallery.WaitForLoad();
    ASSERT_TRUE(gallery.GetImage(0)->IsCached());
    list->RedrawThumbnail(0);
    list->resize(640, 240);
    page.resize(640, 240);
    page.show();
    QApplication::processEvents();
    // Grabs the image column's cell alone, in viewport coordinates, so the other columns do not
    // affect the comparison.
    ExpectMatchesGolden(list->viewport()->grab(list->GetCellRect(0, CGalleryListCtrl::ColImage)).toImage(),
                        "gallery/editor-thumbnail-cell.png");
}
