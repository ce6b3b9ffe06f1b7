/*
 * Checks which resolutions and colour formats the options dialog offers, and what it returns after
 * OK. A faked function table supplies the default resolution, the mask of available ones and their
 * sizes, and the dialog turns each set bit into a row of the combo box. A second test leaves the
 * table unfilled, so that only the colours remain.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "dialogs/CPcdOptionsDlg.h"
#include "platform/ui/services/DialogService.h"

namespace {

// An image with the resolutions of bits 0, 2 and 4, 2 its default; each
// size is 64 times one more than its number by 48 times that.
void FillTable(PhotoCDLibrary& library)
{
    library.PCDgetResolution = [](PhotoCDLibrary::Handle, int16_t* resolution) -> int16_t {
        *resolution = 2;
        return 0;
    };
    // The count must agree with the number of bits set in the mask, which is three here.
    library.PCDgetCount = [](PhotoCDLibrary::Handle, uint32_t* mask, int16_t* count) -> int16_t {
        *mask = 0b10101;
        *count = 3;
        return 0;
    };
    // Resolution 2 gives 64 * 3 by 48 * 3, so its row reads "192 x 144".
    library.PCDlistResolution = [](int16_t resolution, int16_t* width, int16_t* height) -> int16_t {
        *width = int16_t(64 * (resolution + 1));
        *height = int16_t(48 * (resolution + 1));
        return 0;
    };
}

} // namespace

TEST(CPcdOptionsDlg, OffersTheImagesResolutionsAndTheColourFormats)
{
    PhotoCDLibrary library;
    FillTable(library);
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<CPcdOptionsDlg&>(window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Kodak PhotoCD Options"));
        QComboBox* colours = dialog.GetColourCombo();
        ASSERT_EQ(colours->count(), 4);
        EXPECT_EQ(colours->itemText(0), QStringLiteral("True Color"));
        EXPECT_EQ(colours->itemText(3), QStringLiteral("Grayscale"));
        EXPECT_EQ(colours->currentIndex(), 0);
        QComboBox* sizes = dialog.GetResolutionCombo();
        // The three rows stand for resolutions 0, 2 and 4, so a row number is not a resolution
        // number.
        ASSERT_EQ(sizes->count(), 3);
        EXPECT_EQ(sizes->itemText(0), QStringLiteral("64 x 48"));
        EXPECT_EQ(sizes->itemText(1), QStringLiteral("192 x 144"));
        EXPECT_EQ(sizes->itemText(2), QStringLiteral("320 x 240"));
        // The image's default is resolution 2, which is the second of the offered rows.
        EXPECT_EQ(sizes->currentIndex(), 1);
        sizes->setCurrentIndex(2);
        colours->setCurrentIndex(2);
    });
    // The fakes ignore the handle, so its value has no effect here.
    CPcdOptionsDlg dialog(library, 7);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Row 2 was chosen and resolution 4 comes back: the dialog translates the row into the number
    // of the bit.
    EXPECT_EQ(dialog.GetResolution(), 4);
    EXPECT_EQ(dialog.GetColour(), CPcdOptionsDlg::Colours16);
}

TEST(CPcdOptionsDlg, WithoutTheToolkitOnlyTheColoursAreOffered)
{
    PhotoCDLibrary missing;
    ScriptedDialogs script;
    script.AnswerOK([](QWidget& window) {
        auto& dialog = static_cast<CPcdOptionsDlg&>(window);
        EXPECT_EQ(dialog.GetColourCombo()->count(), 4);
        EXPECT_EQ(dialog.GetResolutionCombo()->count(), 0);
    });
    CPcdOptionsDlg dialog(missing, 7);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetColour(), CPcdOptionsDlg::TrueColour);
    // With no resolution to choose from, the result is -1, which cannot be mistaken for resolution
    // 0.
    EXPECT_EQ(dialog.GetResolution(), -1);
}
