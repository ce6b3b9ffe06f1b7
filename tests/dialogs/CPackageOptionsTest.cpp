/*
 * Runs the package options dialog and the version warning dialog through scripted answers, which
 * are queued before DoModal and act on the open window. The package options travel as one flags
 * number: 2 stands for the fonts box and 1 for the linked box. Each case sets the flags, may
 * toggle the boxes, and compares the flags after OK.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "dialogs/CPackageOptions.h"
#include "dialogs/VersionCompatWarningDlg.h"
#include "platform/ui/services/DialogService.h"

namespace {

struct PackageCase
{
    const char* name;
    int flags;
    bool linkedAvailable;
    bool tickFonts;   // toggles the box before OK
    bool tickLinked;
    // Whether the linked box is expected to be enabled; in the cases below it matches
    // linkedAvailable.
    bool linkedEnabled;
    int expected;
};

class PackageOptions : public ::testing::TestWithParam<PackageCase>
{
};

// The boxes start from the document's value, the linked one only when
// something is linked, and a linked choice that could not be shown keeps
// the caller's value.
TEST_P(PackageOptions, GivesTheChosenFlags)
{
    const PackageCase& c = GetParam();
    ScriptedDialogs script;
    bool enabled = false;
    script.AnswerOK([&](QWidget& window) {
        auto& dialog = static_cast<CPackageOptions&>(window);
        enabled = dialog.GetLinkedBox()->isEnabled();
        EXPECT_EQ(dialog.GetFontsBox()->isChecked(), (c.flags & 2) != 0);
        if (c.tickFonts)
            dialog.GetFontsBox()->toggle();
        // Qt lets code toggle a disabled box, which a user could not do, so the test asks first.
        // In "LinkedHiddenKept" the tick is therefore skipped and the flags stay 1.
        if (c.tickLinked && dialog.GetLinkedBox()->isEnabled())
            dialog.GetLinkedBox()->toggle();
    });
    CPackageOptions dialog;
    dialog.SetFlags(c.flags);
    dialog.SetLinkedAvailable(c.linkedAvailable);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(enabled, c.linkedEnabled);
    EXPECT_EQ(dialog.GetFlags(), c.expected);
}

// "FontsOff" starts at 3 and loses 2, which leaves 1. "LinkedOn" starts at 2 and gains 1, which
// gives 3. "LinkedHiddenOff" drops the fonts from 2 and ends at 0, with the unavailable linked
// flag still clear.
INSTANTIATE_TEST_SUITE_P(
    Choices, PackageOptions,
    ::testing::Values(PackageCase{"Unchanged", 3, true, false, false, true, 3},
                      PackageCase{"FontsOff", 3, true, true, false, true, 1},
                      PackageCase{"LinkedOn", 2, true, false, true, true, 3},
                      PackageCase{"LinkedHiddenKept", 1, false, false, true, false, 1},
                      PackageCase{"LinkedHiddenOff", 2, false, true, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PackageOptions, CancelGivesCancel)
{
    ScriptedDialogs script;
    script.AnswerCancel();
    CPackageOptions dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(VersionCompatWarning, EachButtonEndsWithItsAnswer)
{
    for (const int answer : {VersionCompatWarningDlg::IDC_SAVE_TO_NEW_FILE, VersionCompatWarningDlg::IDC_OVERWRITE}) {
        ScriptedDialogs script;
        // Takes the result from the window right after the click, which shows that the button
        // itself set it and not only the scripted answer.
        int pressed = 0;
        script.Answer(answer, [&](QWidget& window) {
            window.findChild<QPushButton*>(QString::number(answer))->click();
            pressed = static_cast<VersionCompatWarningDlg&>(window).GetEndResult();
        });
        VersionCompatWarningDlg dialog(true);
        EXPECT_TRUE(dialog.IsOlderForm());
        EXPECT_EQ(dialog.DoModal(), answer);
        EXPECT_EQ(pressed, answer);
    }
    EXPECT_FALSE(VersionCompatWarningDlg(false).IsOlderForm());
}

} // namespace
