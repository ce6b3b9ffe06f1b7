// The gallery position dialog: the accepted sizes, the aspect link, the
// arrow keys, the preview buttons' pictures and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "document/DornelDoc.h"
#include "gallery/objects/PhotoGalleryObject.h"
#include "gallery/objects/PhotoGallery_Base.h"
#include "gallery/ui/dialogs/PhotoGalleryPositionDlg.h"
#include "gallery/ui/dialogs/PhotoGalleryPreviewWnd.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentFixture.h"

namespace {

// The aspect choice sits behind a static accessor, so it outlives any one dialog and would leak
// from one test into the next; the fixture switches it off on both sides of each test. The
// document lives in the fixture, while galleries and dialogs are locals of the tests and so are
// gone before it.
class PhotoGalleryPositionDlgTest : public ::testing::Test
{
protected:
    void SetUp() override { PhotoGalleryPositionDlg::RunMaintainAspect() = false; }
    void TearDown() override { PhotoGalleryPositionDlg::RunMaintainAspect() = false; }
    // A gallery of the width in pixels at (10, 20), 300 high.
    std::unique_ptr<PhotoGalleryObject> GalleryOfWidth(int width)
    {
        // Bounds are in document units, 750 to a pixel (72000 to the inch at 96 pixels per inch).
        // For a width of 400 the rectangle runs from 7500 to 307500, which is 300000 units or 400
        // pixels; 320 less 20 gives the height of 300.
        auto gallery = std::make_unique<PhotoGalleryObject>();
        gallery->FitToRect(CRect(10 * 750, 20 * 750, (10 + width) * 750, 320 * 750), false);
        // The Cancel test reads the rectangle through the style and not from the object's bounds,
        // so this has to follow FitToRect.
        gallery->SyncStyleToBounds();
        return gallery;
    }
    // The dialog is given the gallery's plain address, so the gallery must outlive it. The tests
    // declare the gallery first, which makes the dialog the first of the two to be destroyed.
    std::unique_ptr<PhotoGalleryPositionDlg> Open(PhotoGalleryObject& gallery)
    {
        return std::make_unique<PhotoGalleryPositionDlg>(&fixture.GetDocument(), nullptr,
                                                         fixture.GetDocument().GetSpread(0), &gallery);
    }
    DocumentFixture fixture;
};

TEST_F(PhotoGalleryPositionDlgTest, OnlyWidthsFrom100To3000PixelsAreAccepted)
{
    // Both limits are tried together with their nearest refused neighbours, so an off-by-one at
    // either end shows.
    for (auto [width, accepted] :
         {std::pair{99, false}, std::pair{100, true}, std::pair{3000, true}, std::pair{3001, false}}) {
        auto gallery = GalleryOfWidth(width);
        auto dialog = Open(*gallery);
        // The recorders are made anew for each width, so a message from one row can't satisfy or
        // spoil the next.
        ScriptedMessageBoxes boxes;
        ScriptedDialogs dialogs;
        dialogs.Answer(IDOK);
        if (accepted) {
            EXPECT_EQ(DialogService::RunModal(*dialog), IDOK) << width;
            EXPECT_TRUE(boxes.GetShown().empty()) << width;
        } else {
            // A refused width gives no result to return: with the one scripted OK, RunModal ends
            // in std::logic_error, and the message shown on the way is checked afterwards.
            EXPECT_THROW(DialogService::RunModal(*dialog), std::logic_error) << width;
            // This has to be an ASSERT because the next check reads element 0 of the list.
            ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{7051}) << width;
            EXPECT_EQ(
                boxes.GetShown()[0].text.ToQString(),
                QStringLiteral("Gallery width falls outside the accepted range of 100 to 3000 pixels. Please "
                               "resize your gallery to fit this range."));
        }
    }
}

TEST_F(PhotoGalleryPositionDlgTest, TheAspectLinkWritesTheOtherSide)
{
    auto gallery = GalleryOfWidth(400);
    auto dialog = Open(*gallery);
    // InitDialog is called directly, with no modal run, so the test can work the controls step by
    // step.
    dialog->InitDialog();
    EXPECT_FALSE(dialog->GetBox(PhotoGalleryPositionDlg::Width)->isEnabled()) << "nothing selected yet";
    // Selecting the gallery is what enables the boxes and fills them with its size, here 400 by
    // 300.
    dialog->GetPreview()->SetSelection(1);
    EXPECT_TRUE(dialog->GetBox(PhotoGalleryPositionDlg::Width)->isEnabled());
    EXPECT_EQ(dialog->GetBox(PhotoGalleryPositionDlg::Height)->currentText(), QStringLiteral("300"));

    dialog->GetBox(PhotoGalleryPositionDlg::Width)->setEditText(QStringLiteral("200"));
    EXPECT_EQ(dialog->GetBox(PhotoGalleryPositionDlg::Height)->currentText(), QStringLiteral("300"))
        << "without the link the height stays";
    // Ticking the box writes the static flag as well, which is why the fixture has to reset it.
    dialog->GetAspectBox()->setChecked(true);
    EXPECT_TRUE(PhotoGalleryPositionDlg::RunMaintainAspect());
    // The link keeps the ratio of the current size, 200 by 300 after the unlinked edit, so a width
    // of 100 gives 300 * 100 / 200 = 150. The ratio of the original 400 by 300 would have given
    // 75.
    dialog->GetBox(PhotoGalleryPositionDlg::Width)->setEditText(QStringLiteral("100"));
    EXPECT_EQ(dialog->GetBox(PhotoGalleryPositionDlg::Height)->currentText(), QStringLiteral("150"));
}

TEST_F(PhotoGalleryPositionDlgTest, ArrowKeysInANumberBoxGoToThePreview)
{
    auto gallery = GalleryOfWidth(400);
    auto dialog = Open(*gallery);
    dialog->InitDialog();
    dialog->show();
    dialog->GetPreview()->SetSelection(1);
    // The number box is an editable combo box; its inner line edit takes the focus and the key
    // presses, so the event is sent there.
    QLineEdit* top = dialog->GetBox(PhotoGalleryPositionDlg::Top)->lineEdit();
    top->setFocus();
    // Without this check the last one would also pass if the preview had held the focus from the
    // start. The dialog's own focusWidget() is asked, which doesn't depend on the window being
    // active.
    ASSERT_NE(dialog->focusWidget(), dialog->GetPreview());
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(top, &left);
    EXPECT_EQ(dialog->focusWidget(), dialog->GetPreview());
}

TEST_F(PhotoGalleryPositionDlgTest, ThePreviewButtonsShowTheirPictures)
{
    auto gallery = GalleryOfWidth(400);
    auto dialog = Open(*gallery);
    dialog->InitDialog();
    for (const auto& [button, picture] : {std::pair{PhotoGalleryPositionDlg::IDC_ZOOM_IN, 19440},
                                          std::pair{PhotoGalleryPositionDlg::IDC_ZOOM_OUT, 19441},
                                          std::pair{PhotoGalleryPositionDlg::IDC_HIGHLIGHT, 19061}}) {
        SCOPED_TRACE(picture);
        // The buttons carry their decimal control id as object name, which is how findChild gets
        // at them.
        const auto* shown = dialog->findChild<QPushButton*>(QString::number(button));
        ASSERT_NE(shown, nullptr);
        const QImage expected =
            QImage(QStringLiteral(":/pictures/%1.png").arg(picture)).convertToFormat(QImage::Format_ARGB32);
        // A picture missing from the resources loads as a null image, and comparing against that
        // would prove nothing about the button.
        ASSERT_FALSE(expected.isNull());
        // The icon is asked for at the picture's own size to avoid scaling, and both sides are
        // brought to ARGB32 because QImage's comparison also looks at the format.
        EXPECT_EQ(shown->icon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32), expected);
    }
}

TEST_F(PhotoGalleryPositionDlgTest, CancelLeavesTheGalleryRect)
{
    auto gallery = GalleryOfWidth(400);
    // The rectangle is copied by value, so later changes to the style can't alter it.
    const CRect before = gallery->GetStyle()->GetGalleryRect();
    auto dialog = Open(*gallery);
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel([&](QWidget&) {
        dialog->GetPreview()->SetSelection(1);
        // The gallery starts at 10 pixels from the left, so a move to 200 that got through despite
        // Cancel would change the rectangle compared below.
        dialog->GetPreview()->SetGalleryLeft(200);
    });
    EXPECT_EQ(DialogService::RunModal(*dialog), IDCANCEL);
    EXPECT_EQ(gallery->GetStyle()->GetGalleryRect(), before);
}

} // namespace
