/*
 * Drives find and replace through the view: the command is queried, then sent, and the dialog it
 * opens does a Replace All that one undo takes back. The dialog is a child of the view and is what
 * the engine reports to, so the test also checks that the engine loses its listener once the view
 * is gone.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "../AppTestSupport.h"
#include "../TextFrames.h"
#include "app/view/DornelView.h"
#include "app/view/FindReplaceDlgOwner.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/story/text/CStory.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/view/ViewHarness.h"
#include "text/find/FindReplaceTool.h"
#include "text/ui/FindReplaceToolDlg.h"

namespace {

constexpr UINT kFindReplace = 34247;

// Runs an update pass for one command against the view and reads the resulting state; the command
// itself is not carried out.
bool Enabled(DornelView& view, UINT id)
{
    CCmdUI ui(id);
    ui.DoUpdate(&view, true);
    return ui.IsEnabled();
}

} // namespace

TEST(ViewFindReplace, TheCommandShowsTheViewsDialogOnceThereIsText)
{
    AppTestEnvironment env;
    FindReplaceTool engine;
    // The engine is a local set as the shared one, so the last line has to unset it before it
    // leaves scope.
    FindReplaceTool::Set(&engine);
    {
        // The inner block destroys the view while the engine is still alive, which lets the
        // listener be checked afterwards.
        ViewHarness harness;
        DornelView& view = harness.View();
        EXPECT_FALSE(Enabled(view, kFindReplace)) << "no story to search";

        Story::FixedMetricsFontProvider fonts;
        Frame* frame = AddTextFrame(harness.Document(), 0, CRect(0, 0, 300000, 100000), fonts);
        frame->SetText(CString(u"the cat sat on the cat mat"));
        ASSERT_TRUE(Enabled(view, kFindReplace));
        ASSERT_TRUE(view.OnCmdMsg(kFindReplace, CN_COMMAND));
        FindReplaceToolDlg* dialog = view.findChild<FindReplaceToolDlg*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(engine.GetListener(), dialog) << "the active view's dialog is the one the engine reports to";

        // Replace All over every story, as one undo step.
        ScriptedMessageBoxes boxes;
        dialog->GetFindBox()->setEditText(QStringLiteral("cat"));
        dialog->GetReplaceBox()->setEditText(QStringLiteral("dog"));
        dialog->GetRange(FindReplaceToolDlg::IDC_ALL_STORIES)->setChecked(true);
        dialog->GetButton(FindReplaceToolDlg::IDC_REPLACE_ALL)->click();
        EXPECT_EQ(frame->GetStory(0)->GetText(), CString(u"the dog sat on the dog mat"));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{2524});
        // Both replacements of "cat" must come back with this single Undo.
        ASSERT_TRUE(harness.Document().GetCmdStack()->Undo());
        EXPECT_EQ(frame->GetStory(0)->GetText(), CString(u"the cat sat on the cat mat"));
    }
    EXPECT_EQ(engine.GetListener(), nullptr) << "the dialog goes with its view";
    FindReplaceTool::Set(nullptr);
}
