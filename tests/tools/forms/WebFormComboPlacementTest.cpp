/*
 * Places a combo box through the command route and checks that its entry editor opens unasked, and
 * that placing and editing count as separate undo steps. A test scripts the dialog answer first
 * and then calls PlaceCombo, since the editor comes up while that call processes events. The
 * outcome is read from the selection, the dialog script and the command stack, which SetUp empties
 * so that the step counts start at zero.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>

#include <memory>

#include "AppTestSupport.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "web/forms/WebFormComboboxObject.h"

namespace {

constexpr UINT ID_COMBO_BOX = 35360;

// A combo box placed from the form commands in the program's window: its
// entry editor comes up by itself once the box is down.
class WebFormComboPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = env.MakeApp();
        ASSERT_TRUE(app->InitInstance());
        harness.View().SetSnapping(false);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        harness.Document().GetCmdStack()->Clear();
        harness.Settle();
        // Takes both the app and the view, so it can only be built once MakeApp has filled the
        // pointer.
        routed = std::make_unique<RoutedToView>(*app, harness.View());
    }
    void TearDown() override
    {
        // Reset before ExitInstance, so that the routing is gone while the app it was built on is
        // still running.
        routed.reset();
        app->ExitInstance();
    }
    // Places the combo box and lets the posted command run.
    WebFormComboboxObject* PlaceCombo()
    {
        EXPECT_TRUE(harness.View().OnCmdMsg(ID_COMBO_BOX, CN_COMMAND, nullptr, nullptr));
        harness.Click(harness.PaperCentreOf(u"A") + CPoint(0, 150000));
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            harness.Settle();
        }
        Selection* selection = harness.View().GetSelection();
        // Anything but exactly one selected combo box gives null, which the tests assert on before
        // they use the pointer.
        return selection && selection->GetCount() == 1 ? dynamic_cast<WebFormComboboxObject*>(selection->GetAt(0))
                                                       : nullptr;
    }

    ViewHarness harness;
    AppTestEnvironment env;
    std::unique_ptr<DornelApp> app;
    std::unique_ptr<RoutedToView> routed;
};

TEST_F(WebFormComboPlacementTest, APlacedComboBoxOpensItsEntryEditorAndOkIsASecondStep)
{
    ScriptedDialogs dialogs;
    dialogs.AnswerOK();
    WebFormComboboxObject* combo = PlaceCombo();
    ASSERT_NE(combo, nullptr) << "the placed box is selected";
    ASSERT_EQ(dialogs.GetShown(), std::vector<QString>{QStringLiteral("WebFormComboboxEditDlg")});
    VCCmdStack& stack = *harness.Document().GetCmdStack();
    EXPECT_EQ(stack.UndoSize(), 2) << "the placing, then the edit";
    // Index 0 is the newest step: with the placing at 1, the edit is what comes back here.
    EXPECT_EQ(stack.GetUndoDescription(0, 100), CString(u"Edit Form Combo Box"));
}

TEST_F(WebFormComboPlacementTest, CancellingTheEntryEditorKeepsThePlacedBox)
{
    ScriptedDialogs dialogs;
    dialogs.AnswerCancel();
    WebFormComboboxObject* combo = PlaceCombo();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(dialogs.GetShown().size(), 1u);
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 1) << "only the placing";
    EXPECT_NE(combo->GetParent(), nullptr);
}

} // namespace
