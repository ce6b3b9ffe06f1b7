/*
 * Tests two picture dialogs against a small two-coloured picture, comparing the dialog's state,
 * the picture's attributes, the undo stack and dumps of the whole document. The frame dialog
 * collects its choices and changes the picture on accept, while the transparency dialog writes
 * each change to the picture at once and takes it back on reject. In both, accept leaves a single
 * undo step however many changes were made. Each test calls AddPicture first, since that also
 * builds the selection the dialogs are given, and then InitDialog before touching any control.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QRadioButton>

#include "dialogs/object/ColTrackerPreviewWnd.h"
#include "dialogs/object/PhotoTransDlg.h"
#include "dialogs/object/PictureFramePropertiesDlg.h"
#include "commands/shapes/PictureFrameCmd.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/pictures/BitmapObject.h"
#include "model/resources/ResourceManager.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/gdi/bitmaps/CCMYKBitmap.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/fills/CTransparencyAttributes.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "support/document/DocumentDump.h"
#include "support/document/DocumentFixture.h"

namespace {

// Number of the string that the undo description of the frame dialog's step is compared with.
constexpr UINT IDS_PICTURE_FRAME_PROPERTIES = 4592;

// A picture on the first page of the fixture site; half red and half blue
// (or a CMYK picture), as 32-bit pixels or with a palette.
class PictureDialogsTest : public ::testing::Test
{
protected:
    // Builds the picture as CMYK when cmyk is set, in which case bitsPerPixel has no effect;
    // otherwise 32 gives direct colour and 8 a palette. It also replaces m_pSelection with a
    // selection of the new picture.
    BitmapObject* AddPicture(int bitsPerPixel, bool cmyk = false)
    {
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 0));
        // Columns 4 to 7 turn blue and 0 to 3 stay red, so a test picks its colour by the x it
        // passes to Over.
        for (int y = 0; y < 4; ++y)
            for (int x = 4; x < 8; ++x)
                image.setPixel(x, y, qRgb(0, 0, 255));
        Kernel::CPtr<VorelGDI::CBitmap> bitmap;
        if (cmyk) {
            // Four bytes to a pixel with cyan first; the other three inks stay 0. Pixel 6, for
            // instance, is in column 6 and gets 255 at byte 24.
            QByteArray samples(8 * 4 * 4, '\0');
            for (int pixel = 0; pixel < 32; ++pixel)
                samples[pixel * 4] = char(pixel % 8 < 4 ? 0 : 255); // cyan on the right
            // The bitmap takes both the red and blue image and the ink samples. A colour picked
            // from a CMYK picture comes from the samples, as the last test shows.
            bitmap = Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CCMYKBitmap(image, samples));
        } else {
            bitmap = Kernel::CPtr<VorelGDI::CBitmap>(new VorelGDI::CLtBitmap(image, bitsPerPixel));
        }
        Kernel::CPtr<VorelGDI::BitmapResource> resource(new VorelGDI::BitmapResource);
        resource->Attach(bitmap, true);
        Doc().GetResourceManager()->AddResource(resource.get());
        auto* picture = new BitmapObject;
        picture->SetBitmapResource(resource.get());
        picture->FitToRect(CRect(0, 0, 8 * 750, 4 * 750), false);
        dynamic_cast<Layer*>(m_site.Find(u"A")->GetParent())->AddObject(picture, true);
        // The dialogs are handed this selection as a raw pointer, so it has to outlive them.
        m_pSelection = std::make_unique<Selection>(&Doc(), picture);
        return picture;
    }
    DornelDoc& Doc() { return m_site.GetDocument(); }
    VCCmdStack& Stack() { return *Doc().GetCmdStack(); }
    // Controls carry their resource number as object name. The result is null when no control of
    // type W has that number, which the CMYK test uses to show that an edit is absent.
    template <typename W> static W* Find(QWidget& dialog, UINT id)
    {
        return dialog.findChild<W*>(QString::number(id));
    }
    // The point of the preview over a pixel of the 8 by 4 picture.
    static QPoint Over(const ColTrackerPreviewWnd& preview, int x, int y)
    {
        // Aims at the middle of the pixel, (x + 1/2) / 8 of the width, kept in whole numbers by
        // doubling. In an area 160 wide, x = 6 gives 13 * 160 / 16 = 130, the middle of 120 to
        // 140. The preview needs its final size first, or the point is worked out for another
        // rectangle.
        const QRect area = preview.GetPictureRect();
        return QPoint(area.left() + (2 * x + 1) * area.width() / 16, area.top() + (2 * y + 1) * area.height() / 8);
    }

    DocumentFixture m_site;
    // Declared after m_site so that it is destroyed first, while the document it refers to still
    // exists.
    std::unique_ptr<Selection> m_pSelection;
};

} // namespace

// ---- Picture frame properties

// A picture aligned top left opens with Top and Left; a group that had a
// choice keeps one, a group without one can be emptied again.
TEST_F(PictureDialogsTest, AChoiceTheFrameHadCannotBeEmptied)
{
    BitmapObject* picture = AddPicture(32);
    picture->SetIsFrameObject(true);
    picture->SetFrameAlignment(0);
    // Switching no-scale on and off again leaves the picture without a fit, which is why the Fit
    // group opens at -1.
    picture->SetNoScale(true);
    picture->SetNoScale(false);
    PictureFramePropertiesDlg dialog(m_pSelection.get());
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetChoice(PictureFramePropertiesDlg::Vertical), 0);
    EXPECT_EQ(dialog.GetChoice(PictureFramePropertiesDlg::Horizontal), 0);
    EXPECT_TRUE(Find<QRadioButton>(dialog, PictureFramePropertiesDlg::IDC_TOP)->isChecked());
    // Choosing the current button again would normally clear a group. Vertical had a choice when
    // the dialog opened, so it stays at 0.
    dialog.OnChoice(PictureFramePropertiesDlg::Vertical, 0);
    EXPECT_EQ(dialog.GetChoice(PictureFramePropertiesDlg::Vertical), 0);
    EXPECT_EQ(dialog.GetChoice(PictureFramePropertiesDlg::Fit), -1);
    dialog.OnChoice(PictureFramePropertiesDlg::Fit, 2);
    EXPECT_EQ(dialog.GetChoice(PictureFramePropertiesDlg::Fit), 2);
    // Fit opened empty, so the second choice of the same button empties it again.
    dialog.OnChoice(PictureFramePropertiesDlg::Fit, 2);
    EXPECT_EQ(dialog.GetChoice(PictureFramePropertiesDlg::Fit), -1);
    dialog.OnChoice(PictureFramePropertiesDlg::Horizontal, 2);
    EXPECT_TRUE(Find<QRadioButton>(dialog, PictureFramePropertiesDlg::IDC_RIGHT)->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(dialog, PictureFramePropertiesDlg::IDC_LEFT)->isChecked());
    // The vertical and horizontal choices are separate bits: Top gives 16 and Right gives 4.
    EXPECT_EQ(dialog.GetAlignmentFlags(), 16 | 4);
}

// A picture with no alignment: Middle is chosen, then taken back, and no
// vertical flag goes; the fit and flags reach the picture as one step
// "Picture Frame Properties" that Undo takes back.
TEST_F(PictureDialogsTest, OKSendsTheChosenFitAndAlignmentAsOneStep)
{
    BitmapObject* picture = AddPicture(32);
    picture->SetIsFrameObject(true);
    picture->SetFrameAlignment(-1);
    picture->SetScaleToFitMax(false);
    // Taken after the setters above, so that undoing the dialog's one step should lead back to
    // exactly this state.
    const std::string before = DocumentDump::DumpDocument(Doc());
    PictureFramePropertiesDlg dialog(m_pSelection.get());
    ASSERT_TRUE(dialog.InitDialog());
    EXPECT_EQ(dialog.GetChoice(PictureFramePropertiesDlg::Vertical), -1);
    dialog.OnChoice(PictureFramePropertiesDlg::Vertical, 1);
    dialog.OnChoice(PictureFramePropertiesDlg::Vertical, 1);
    EXPECT_EQ(dialog.GetChoice(PictureFramePropertiesDlg::Vertical), -1);
    dialog.OnChoice(PictureFramePropertiesDlg::Horizontal, 1);
    EXPECT_EQ(dialog.GetAlignmentFlags(), 2);
    // Middle was taken back above, so this third choice sets it once more for the flags and the
    // final alignment.
    dialog.OnChoice(PictureFramePropertiesDlg::Vertical, 1);
    struct Case
    {
        int fit;
        int operation;
    };
    // The buttons' numbers are not the operations' numbers, hence the pairs. The order matters:
    // ScaleToFitMin comes last and is therefore the fit that accept applies.
    for (const Case c : {Case{0, PictureFrameCmd::ScaleToFitMax}, Case{3, PictureFrameCmd::NoScale},
                         Case{2, PictureFrameCmd::StretchToFit}, Case{1, PictureFrameCmd::ScaleToFitMin}}) {
        dialog.OnChoice(PictureFramePropertiesDlg::Fit, c.fit);
        EXPECT_EQ(dialog.GetFitOperation(), c.operation) << c.fit;
    }
    // Middle is 0x20 and the centre is 2; before Middle was chosen again the flags were 2 alone.
    EXPECT_EQ(dialog.GetAlignmentFlags(), 0x22);
    dialog.accept();
    EXPECT_TRUE(picture->GetScaleToFitMin());
    // The picture keeps one position number instead of the flags: 0 stands for top left, and the
    // middle of both directions is 4.
    EXPECT_EQ(picture->GetFrameAlignment(), 4);
    EXPECT_EQ(Stack().GetUndoDescription(0, 100), LoadResString(IDS_PICTURE_FRAME_PROPERTIES));
    // Nothing lies below the top step, so fit and alignment went onto the stack together.
    EXPECT_FALSE(Stack().CanUndo(1));
    Stack().Undo();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}

// The opening fit is read from the picture's stretch setting. The click goes through the real
// button, which shows that it is wired to the group's choice; the picture itself must stay
// stretched, because nothing is written before accept.
TEST_F(PictureDialogsTest, TheFitButtonsShowTheFitAndCancelChangesNothing)
{
    BitmapObject* picture = AddPicture(32);
    picture->SetIsFrameObject(true);
    picture->SetStretchToFit(true);
    PictureFramePropertiesDlg dialog(m_pSelection.get());
    ASSERT_TRUE(dialog.InitDialog());
    auto* stretch = Find<QAbstractButton>(dialog, PictureFramePropertiesDlg::IDC_STRETCH);
    ASSERT_NE(stretch, nullptr);
    EXPECT_TRUE(stretch->isChecked());
    Find<QAbstractButton>(dialog, PictureFramePropertiesDlg::IDC_NO_SCALE)->click();
    EXPECT_EQ(dialog.GetChoice(PictureFramePropertiesDlg::Fit), 3);
    dialog.reject();
    EXPECT_TRUE(picture->GetStretchToFit());
    EXPECT_FALSE(Stack().CanUndo());
}

// ---- Picture transparency

// Without transparency the dialog opens on white, unticked, and the picture
// is as it was; a click in the preview ticks the box and makes the colour
// transparent in the document at once; Cancel puts everything back.
TEST_F(PictureDialogsTest, AClickMakesItsColourTransparentAndCancelPutsItBack)
{
    BitmapObject* picture = AddPicture(32);
    const std::string before = DocumentDump::DumpDocument(Doc());
    PhotoTransDlg dialog(picture, m_pSelection.get());
    ASSERT_TRUE(dialog.InitDialog());
    // The preview needs a size and a layout before GetPictureRect can give Over an area to aim at.
    dialog.resize(500, 300);
    dialog.show();
    EXPECT_FALSE(dialog.GetUseTransparency());
    EXPECT_FALSE(Find<QCheckBox>(dialog, PhotoTransDlg::IDC_USE_TRANSPARENCY)->isChecked());
    EXPECT_EQ(dialog.GetColour(), 0xFFFFFFu);
    EXPECT_EQ(Find<VUIUnitEdit>(dialog, PhotoTransDlg::IDC_RED)->text(), QStringLiteral("255"));
    // Opening the dialog must not write anything to the document, even though it already shows
    // white as its colour.
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));

    ColTrackerPreviewWnd& preview = *dialog.GetPreview();
    DWORD colour = 0;
    // Column 6 lies in the blue half. Colours are packed with red lowest, so blue reads as
    // 0xFF0000.
    ASSERT_TRUE(preview.PickColour(Over(preview, 6, 1), colour));
    EXPECT_EQ(colour, 0xFF0000u); // blue: red in the low byte
    // A point outside the picture is refused and must leave colour alone, as the next call still
    // passes on the blue picked before.
    EXPECT_FALSE(preview.PickColour(QPoint(-5, -5), colour));
    dialog.OnColourPicked(colour);
    EXPECT_TRUE(Find<QCheckBox>(dialog, PhotoTransDlg::IDC_USE_TRANSPARENCY)->isChecked());
    ASSERT_NE(picture->GetTransparencyAttributes(), nullptr);
    EXPECT_EQ(picture->GetTransparencyAttributes()->GetTransparencyColour(), 0xFF0000u);
    EXPECT_EQ(Find<VUIUnitEdit>(dialog, PhotoTransDlg::IDC_BLUE)->text(), QStringLiteral("255"));
    // The preview draws the picture without its transparency, so the pixel just made transparent
    // is still opaque there.
    EXPECT_EQ(qAlpha(preview.GetPicture().pixel(6, 1)), 255);

    // While a colour is tracked its values are shown; when tracking ends the text returns to the
    // chosen blue, and the chosen colour is not affected.
    dialog.OnColourTracked(0x00FF00, true);
    EXPECT_EQ(dialog.GetTrackedText(), QStringLiteral("0 255 0"));
    dialog.OnColourTracked(0x00FF00, false);
    EXPECT_EQ(dialog.GetTrackedText(), QStringLiteral("0 0 255"));

    dialog.reject();
    EXPECT_EQ(picture->GetTransparencyAttributes(), nullptr);
    EXPECT_FALSE(Stack().CanUndo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}

// OK is one step "Transparency Attributes" from the state before the dialog;
// unticking switches the transparency off again.
TEST_F(PictureDialogsTest, OKIsOneStepFromTheStartingState)
{
    BitmapObject* picture = AddPicture(32);
    const std::string before = DocumentDump::DumpDocument(Doc());
    {
        PhotoTransDlg dialog(picture, m_pSelection.get());
        ASSERT_TRUE(dialog.InitDialog());
        dialog.OnColourPicked(0x0000FF);
        // Green 16 is 0x10 in the middle byte, turning 0x0000FF into 0x0010FF. The edit reaches
        // the picture as soon as its text changes, before accept.
        Find<VUIUnitEdit>(dialog, PhotoTransDlg::IDC_GREEN)->setText(QStringLiteral("16"));
        EXPECT_EQ(picture->GetTransparencyAttributes()->GetTransparencyColour(), 0x0010FFu);
        dialog.accept();
    }
    ASSERT_NE(picture->GetTransparencyAttributes(), nullptr);
    EXPECT_EQ(picture->GetTransparencyAttributes()->GetTransparencyColour(), 0x0010FFu);
    // The pick and the typed green were two changes to the picture, yet they leave one step on the
    // stack.
    EXPECT_FALSE(Stack().CanUndo(1));
    {
        PhotoTransDlg dialog(picture, m_pSelection.get());
        ASSERT_TRUE(dialog.InitDialog());
        // It opens on the colour it has, ticked.
        EXPECT_TRUE(dialog.GetUseTransparency());
        EXPECT_EQ(Find<VUIUnitEdit>(dialog, PhotoTransDlg::IDC_GREEN)->text(), QStringLiteral("16"));
        dialog.SetUseTransparency(false);
        // Unticking keeps the attributes object and drops just its colour, so the pointer can
        // still be followed here and after accept.
        EXPECT_FALSE(picture->GetTransparencyAttributes()->HasTransparencyColour());
        dialog.accept();
    }
    EXPECT_FALSE(picture->GetTransparencyAttributes()->HasTransparencyColour());
    // The first Undo takes back the unticking and returns to 0x0010FF; the second takes back the
    // first dialog as a whole.
    Stack().Undo();
    EXPECT_EQ(picture->GetTransparencyAttributes()->GetTransparencyColour(), 0x0010FFu);
    Stack().Undo();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(Doc()));
}

// A palette picture keys a colour of its palette by its index; a colour not
// in the palette leaves the transparency as it was.
TEST_F(PictureDialogsTest, APalettePictureUsesItsIndex)
{
    BitmapObject* picture = AddPicture(8);
    PhotoTransDlg dialog(picture, m_pSelection.get());
    ASSERT_TRUE(dialog.InitDialog());
    dialog.OnColourPicked(0x0000FF);
    const VorelGDI::CTransparencyAttributes* keyed = picture->GetTransparencyAttributes();
    ASSERT_NE(keyed, nullptr);
    EXPECT_GE(keyed->GetTransparencyIndex(), 0);
    // Copied out before the next pick, and the picture is then asked for its attributes afresh
    // instead of going through keyed.
    const int index = keyed->GetTransparencyIndex();
    // The picture holds nothing but pure red and blue, so this colour has no entry to key; both
    // index and colour must stay on red.
    dialog.OnColourPicked(0x123456);
    EXPECT_EQ(picture->GetTransparencyAttributes()->GetTransparencyIndex(), index);
    EXPECT_EQ(picture->GetTransparencyAttributes()->GetTransparencyColour(), 0x0000FFu);
    dialog.reject();
}

// A CMYK picture shows four percentage edits; 50 percent is kept as 128.
TEST_F(PictureDialogsTest, ACmykPictureShowsPercentages)
{
    BitmapObject* picture = AddPicture(32, true);
    PhotoTransDlg dialog(picture, m_pSelection.get());
    ASSERT_TRUE(dialog.InitDialog());
    ASSERT_TRUE(dialog.IsCmykMode());
    EXPECT_NE(Find<VUIUnitEdit>(dialog, PhotoTransDlg::IDC_BLACK), nullptr);
    EXPECT_EQ(Find<VUIUnitEdit>(dialog, PhotoTransDlg::IDC_RED), nullptr);
    // Half of 255 is 127.5, which is rounded up to 128 and kept in the low byte, where cyan lies.
    Find<VUIUnitEdit>(dialog, PhotoTransDlg::IDC_CYAN)->setText(QStringLiteral("50"));
    EXPECT_EQ(dialog.GetColour() & 0xFF, 128u);
    dialog.show();
    dialog.resize(500, 300);
    DWORD colour = 0;
    ASSERT_TRUE(dialog.GetPreview()->PickColour(Over(*dialog.GetPreview(), 6, 2), colour));
    EXPECT_EQ(colour, 255u); // cyan in the low byte
    dialog.OnColourPicked(colour);
    // The full ink value converts back the other way, 255 to 100 percent.
    EXPECT_EQ(Find<VUIUnitEdit>(dialog, PhotoTransDlg::IDC_CYAN)->text(), QStringLiteral("100"));
    dialog.reject();
}
