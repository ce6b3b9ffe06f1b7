/*
 * Runs VectorExportDialog through scripted answers on an export record passed by reference, and
 * checks when that record is written. Options builds the starting record, and Same compares with
 * it afterwards. The script works the controls while DoModal has the window up, and the scripted
 * message boxes collect the refusals. Refused values and Cancel must leave the record alone; a
 * confirmed OK changes it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "dialogs/export/VectorExportDialog.h"
#include "platform/gdi/bitmaps/FilterManager.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"

namespace {

using VorelGDI::tagExportInfo;

tagExportInfo Options()
{
    tagExportInfo info;
    info.nResolution = 150;
    info.dwOptions = 0x01;
    info.nBands = 20;
    return info;
}

// nBands is compared beside SameSettings, so a change in the band count shows too.
bool Same(const tagExportInfo& a, const tagExportInfo& b)
{
    return a.SameSettings(b) && a.nBands == b.nBands;
}

} // namespace

// The values shown are the record's; out-of-range ones are refused with the
// dialog left open; OK writes them back, the text-as-curves bit alone of
// the options changing.
TEST(VectorExportDialog, ShowsRefusesAndWritesBackTheOptions)
{
    tagExportInfo info = Options();
    const VorelGDI::ImportFilter filter =
        VorelGDI::ImportFilter::ProgramFilter(CString(u"Windows Enhanced Metafile"), CString(u"{CA3B77FD-9D49-4FCD-A0B5-F33176FBDBD5}"), CString(u"emf"));
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<VectorExportDialog&>(window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Windows Enhanced Metafile"));
        EXPECT_EQ(dialog.GetResolutionCombo()->currentText(), QStringLiteral("150"));
        EXPECT_EQ(dialog.GetResolutionCombo()->count(), 9);
        EXPECT_FALSE(dialog.GetTextAsCurvesBox()->isChecked());
        EXPECT_FALSE(dialog.GetBandsEdit()->isHidden());
        auto* ok = window.findChild<QPushButton*>(QString::number(IDOK));
        // Each row has one bad value beside a good one. With 3000 and 256 accepted further down,
        // those are the upper limits. QSpinBox clamps what setValue is given to its own range, so
        // 9 and 257 reach the dialog's check only because the box allows them.
        const struct
        {
            const char* resolution;
            int bands;
        } refused[] = {{"0", 20}, {"3001", 20}, {"dpi", 20}, {"300", 9}, {"300", 257}};
        for (const auto& row : refused) {
            dialog.GetResolutionCombo()->setEditText(QString::fromLatin1(row.resolution));
            dialog.GetBandsEdit()->setValue(row.bands);
            // Clicking OK inside the action lets all the refusals happen in one run of the dialog.
            ok->click();
            EXPECT_FALSE(dialog.IsEnded()) << row.resolution << " " << row.bands;
        }
        EXPECT_EQ(boxes.GetShown().size(), 5u);
        EXPECT_TRUE(Same(info, Options())) << "nothing is written while the values are refused";
        // The script's own OK follows the action, so these last values are the ones accepted.
        dialog.GetResolutionCombo()->setEditText(QStringLiteral("3000"));
        dialog.GetBandsEdit()->setValue(256);
        dialog.GetTextAsCurvesBox()->setChecked(true);
    });
    VectorExportDialog dialog(&filter, info, 1);
    dialog.SetShowBands(true);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(info.nResolution, 3000);
    EXPECT_EQ(info.nBands, 256);
    // 0x01 | 0x20 = 0x21: the bit that was already set stays.
    EXPECT_EQ(info.dwOptions, DWORD(0x21));
}

// Cancel leaves the record as it was, bit 0x20 included; without the bands
// shown they are neither checked nor written.
TEST(VectorExportDialog, CancelChangesNothingAndHiddenBandsStay)
{
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "ok");
        tagExportInfo info = Options();
        // 0x01 | 0x20 starts the box ticked; unticking it and pressing OK leaves 0x01.
        info.dwOptions |= VectorExportDialog::TextAsCurves;
        ScriptedDialogs script;
        const auto act = [&](QWidget& window) {
            auto& dialog = static_cast<VectorExportDialog&>(window);
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Vector Export Options"));
            EXPECT_TRUE(dialog.GetBandsEdit()->isHidden());
            EXPECT_TRUE(dialog.GetTextAsCurvesBox()->isChecked());
            // Too low to pass if the bands were shown. Hidden, it neither stops OK nor replaces
            // the 20.
            dialog.GetBandsEdit()->setValue(1);
            dialog.GetTextAsCurvesBox()->setChecked(false);
            dialog.GetResolutionCombo()->setEditText(QStringLiteral("600"));
        };
        if (cancel)
            script.AnswerCancel(act);
        else
            script.AnswerOK(act);
        VectorExportDialog dialog(nullptr, info, 0);
        EXPECT_EQ(dialog.DoModal(), cancel ? IDCANCEL : IDOK);
        if (cancel) {
            EXPECT_TRUE(Same(info, [] {
                tagExportInfo kept = Options();
                kept.dwOptions |= VectorExportDialog::TextAsCurves;
                return kept;
            }()));
        } else {
            EXPECT_EQ(info.nResolution, 600);
            EXPECT_EQ(info.nBands, 20);
            EXPECT_EQ(info.dwOptions, DWORD(0x01));
        }
    }
}
