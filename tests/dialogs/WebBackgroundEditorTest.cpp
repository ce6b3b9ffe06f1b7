/*
 * Checks the web background editor by working its controls directly, without running it modally.
 * The fixture hands a record to a new editor and initialises it; a test then changes controls and
 * looks at what becomes enabled, or accepts and reads the edited record back. The editor keeps its
 * own copy of the record, and the picture's settings stay disabled until a picture is in use.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "dialogs/WebBackgroundEditor.h"
#include "document/DornelDoc.h"
#include "model/settings/WebBackgroundInfo.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/FileDialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "platform/ui/swatches/VUIColourButton.h"
#include "platform/ui/units/VUIUnitSpinningEdit.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "ui/controls/FillSwatchFlyout.h"

namespace {

class BackgroundEditor : public ::testing::Test
{
protected:
    void SetUp() override { m_fixture.GetDocument().SetQuiet(true); }
    // The record goes in before InitDialog, so the controls are showing it by the time the caller
    // gets the editor.
    std::unique_ptr<WebBackgroundEditor> Open(const WebBackgroundInfo& background)
    {
        auto editor = std::make_unique<WebBackgroundEditor>(&m_fixture.GetDocument());
        editor->SetBackground(&background);
        editor->InitDialog();
        return editor;
    }
    DocumentFixture m_fixture;
    TempDir m_dir;
};

TEST_F(BackgroundEditor, TheRecordComesInAndGoesBackOnOK)
{
    WebBackgroundInfo background;
    background.SetUseColour(true);
    background.SetColour(0x336699);
    background.SetUsePageColour(false);
    background.SetOnPageColour(0x123456);
    background.SetRepeat(2);
    background.SetPosition(4);
    background.SetAttachment(1);
    auto editor = Open(background);
    EXPECT_EQ(editor->GetBackgroundButton()->GetColour(), 0x336699u);
    // The record does hold 0x123456, but its use flag is off, and the flag decides that the button
    // shows no colour.
    EXPECT_TRUE(editor->GetOnPageButton()->IsColourNone());
    EXPECT_EQ(editor->GetRepeat()->currentIndex(), 2);
    EXPECT_EQ(editor->GetPosition()->currentIndex(), 4);
    // Attachment 1 appears as an unticked box; ticking it below stores 0.
    EXPECT_FALSE(editor->GetScrolls()->isChecked());
    EXPECT_FALSE(editor->GetUseImage()->isChecked());
    EXPECT_FALSE(editor->GetRepeat()->isEnabled()) << "the picture's settings wait for a picture";

    editor->GetBackgroundButton()->SetColourNone();
    editor->GetOnPageButton()->SetColour(0x00FF00);
    editor->GetScrolls()->setChecked(true);
    // Called directly in place of pressing OK, since no modal loop is running.
    editor->accept();
    EXPECT_EQ(editor->GetEndResult(), IDOK);
    const WebBackgroundInfo& edited = editor->GetBackground();
    EXPECT_FALSE(edited.GetUseColour());
    EXPECT_EQ(edited.GetColour(), 0xFFFFFFu) << "no colour stores white";
    EXPECT_TRUE(edited.GetUsePageColour());
    EXPECT_EQ(edited.GetOnPageColour(), 0x00FF00u);
    EXPECT_EQ(edited.GetAttachment(), 0);
    EXPECT_EQ(background.GetColour(), 0x336699u) << "the caller's record is its own";
}

TEST_F(BackgroundEditor, TheCustomPlaceEnablesTheOffsets)
{
    WebBackgroundInfo background;
    auto editor = Open(background);
    editor->GetUseImage()->setChecked(true);
    // Qt's setChecked does not emit clicked, so the enabling is refreshed by hand here.
    editor->UpdateEnabling();
    // Any place but the custom one keeps the offsets off, even with the picture in use.
    editor->GetPosition()->setCurrentIndex(3);
    EXPECT_FALSE(editor->GetXEdit()->isEnabled());
    editor->GetPosition()->setCurrentIndex(WebBackgroundEditor::kCustomPosition);
    EXPECT_TRUE(editor->GetXEdit()->isEnabled());
}

// Ticking the picture with no path asks for one; cancelled, the box goes
// off again.
TEST_F(BackgroundEditor, UseImageAsksForAPictureFirst)
{
    WebBackgroundInfo background;
    auto editor = Open(background);
    // Has to be in place before the click, which asks for the file before it returns.
    ScriptedFileDialogs files;
    files.AnswerCancel();
    // A real click and not setChecked, because the request for a picture hangs on the user's
    // action.
    editor->GetUseImage()->click();
    EXPECT_EQ(files.GetAsked().size(), 1u);
    EXPECT_FALSE(editor->GetUseImage()->isChecked());
    EXPECT_FALSE(editor->GetRepeat()->isEnabled());
}

} // namespace
