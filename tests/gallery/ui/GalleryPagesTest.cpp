// The gallery editor's smaller pieces, offscreen: the picture cell of its
// pickers, the calling order of the preview pages, the kind page and the
// advanced settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "gallery/objects/CGalleryObject.h"
#include "gallery/ui/dialogs/CGalleryAdvancedDlg.h"
#include "gallery/ui/dialogs/CGalleryPreviewDlg.h"
#include "gallery/ui/dialogs/CGalleryPreviewGridCell.h"
#include "gallery/ui/dialogs/CGallerySelectDlg.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "web/sitemanager/ui/tools/WebToolsCellPainter.h"

namespace {

// The cell is drawn into a 40 by 40 square and sampled along row 20. From either side come 4
// pixels of button face and 3 of border, which leaves 40 - 2 * 7 = 26 pixels, columns 7 to 32, for
// the picture. The source is only 10 pixels wide, so red at both ends also proves that it is
// stretched. Only the border's colour depends on the selection.
TEST(GalleryPreviewGridCell, ASelectedCellFramesThePictureInDarkBlueInsideAButtonFaceMargin)
{
    QTemporaryDir dir;
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath("Style.png")));
    CGalleryPreviewGridCell cell(CString(dir.path() + u'/'), CString(u"Style"), nullptr);
    EXPECT_EQ(cell.GetName().ToQString(), QStringLiteral("Style"));
    ASSERT_FALSE(cell.GetPicture().isNull());
    for (bool selected : {true, false}) {
        QImage drawn(40, 40, QImage::Format_RGB32);
        drawn.fill(Qt::black);
        {
            // The inner block destroys the painter before the pixels are read, so that drawing on
            // the image has ended by then.
            QPainter painter(&drawn);
            cell.Draw(painter, QRect(0, 0, 40, 40), selected);
        }
        const QColor border = selected ? QColor(0, 0, 128) : QColor(Qt::white);
        EXPECT_EQ(drawn.pixelColor(3, 20), WebToolsCellPainter::ButtonFace()) << selected;
        EXPECT_EQ(drawn.pixelColor(4, 20), border) << selected;
        EXPECT_EQ(drawn.pixelColor(6, 20), border) << selected;
        EXPECT_EQ(drawn.pixelColor(7, 20), QColor(Qt::red)) << selected;
        EXPECT_EQ(drawn.pixelColor(32, 20), QColor(Qt::red)) << selected;
        EXPECT_EQ(drawn.pixelColor(33, 20), border) << selected;
        EXPECT_EQ(drawn.pixelColor(36, 20), WebToolsCellPainter::ButtonFace()) << selected;
    }
}

// Replaces the three steps with recorders that do not call the base class, so the list holds
// nothing but the order in which the base class calls them.
class RecordingPreviewPage : public CGalleryPreviewDlg
{
public:
    RecordingPreviewPage() : CGalleryPreviewDlg(20162, nullptr) {}
    void BuildPreview(bool forPreview) override
    {
        // The argument goes into the record too, so a build with the wrong flag fails the
        // comparison just as a wrong order does.
        calls.push_back(forPreview ? "build for preview" : "build");
    }
    void LayoutPage() override { calls.push_back("layout"); }
    void ClearPreview() override { calls.push_back("clear"); }
    std::vector<std::string> calls;
};

TEST(GalleryPreviewDlg, ActivatingBuildsThePreviewBeforeClearingItAndLaysOutLast)
{
    RecordingPreviewPage page;
    page.Activate();
    // Comparing the whole list also catches a step that is repeated or added.
    EXPECT_EQ(page.calls, (std::vector<std::string>{"build for preview", "clear", "layout"}));
    EXPECT_EQ(page.GetStyleFrame()->objectName(), QStringLiteral("25045"));
    EXPECT_EQ(page.GetPreviewFrame()->objectName(), QStringLiteral("25043"));
    EXPECT_EQ(page.GetSettingsFrame()->objectName(), QStringLiteral("25044"));
}

TEST(GallerySelectDlg, TheKindFollowsTheGridBothWays)
{
    CGalleryObject imageSet;
    CGallerySelectDlg page(nullptr, &imageSet);
    page.resize(700, 500);
    page.SetGalleryType(CGallerySelectDlg::TypeFlash);
    page.InitDialog();
    page.show();
    // The grid has to be shown and laid out first, because the click below is aimed at the item's
    // rectangle.
    QApplication::processEvents();
    VorelUiGdi::CGridCtrl& grid = *page.GetGrid();
    ASSERT_EQ(grid.GetItemCount(), 2);
    EXPECT_EQ(grid.GetCurrentItem(), 0) << "a new gallery opens on the Flash cell";
    EXPECT_EQ(grid.CellFromIndex(0)->GetToolTip(), QStringLiteral("Selects Flash Gallery"));
    EXPECT_EQ(grid.CellFromIndex(1)->GetToolTip(), QStringLiteral("Selects JavaScript Gallery"));

    // The rectangle is used in viewport coordinates, and the viewport is also the widget that gets
    // the events, as it does for real clicks in a Qt scroll area.
    const QPointF at = grid.GetItemRect(1).center();
    const QPointF global = grid.viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &release);
    EXPECT_EQ(page.GetGalleryType(), CGallerySelectDlg::TypeJavaScript);
    page.SetGalleryType(CGallerySelectDlg::TypeFlash);
    EXPECT_EQ(grid.GetCurrentItem(), 0);
    EXPECT_EQ(page.GetGalleryType(), CGallerySelectDlg::TypeFlash);
}

// Each value typed below lies outside its box's range and ends at the nearest limit: 5000 becomes
// 3000, 100 becomes 150 and 0 becomes 1.
TEST(GalleryAdvancedDlg, StartsFromTheSetAndKeepsTheValuesInRange)
{
    CGalleryObject imageSet;
    imageSet.SetDefaultImageSize(CSize(800, 600));
    imageSet.SetImageQuality(85);
    CGalleryAdvancedDlg dialog(imageSet);
    ScriptedDialogs dialogs;
    // The answer has to be queued before RunModal, which returns only after the dialog is closed.
    // The lambda runs while it is open.
    dialogs.AnswerOK([&](QWidget&) {
        EXPECT_EQ(dialog.GetWidthBox()->value(), 800);
        EXPECT_EQ(dialog.GetHeightBox()->value(), 600);
        EXPECT_EQ(dialog.GetQualityBox()->value(), 85);
        dialog.GetWidthBox()->setValue(5000);
        dialog.GetHeightBox()->setValue(100);
        dialog.GetQualityBox()->setValue(0);
    });
    ASSERT_EQ(DialogService::RunModal(dialog), IDOK);
    EXPECT_EQ(dialog.GetWidth(), 3000);
    EXPECT_EQ(dialog.GetHeight(), 150);
    EXPECT_EQ(dialog.GetQuality(), 1);
}

} // namespace
