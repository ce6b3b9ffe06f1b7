/*
 * Checks that a new object waits in PlacementTool until a click puts it on the page as one undo
 * step. The first test hands shapes straight to the InsertCmdTarget found in the view; the second
 * goes through a command and its dialog. Both read the waiting object from the current tool, click
 * at a point offset from the centre of A, and then look at the object's spread and the stack.
 */
#include <gtest/gtest.h>

#include "app/cmdtargets/InsertCmdTarget.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "support/view/ViewHarness.h"
#include "tools/PlacementTool.h"
#include "tools/SelectTool.h"
#include <QComboBox>
#include "platform/common/VCAppRegistry.h"
#include "platform/ui/services/DialogService.h"
#include "support/TempDir.h"
#include "web/objects/RemotePictureObject.h"
#include "web/objects/ui/RemotePictureDlg.h"

namespace {

// The insert commands hand what they build to the placing tool: the
// tool becomes current and the user's click puts the object down.
class InsertPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.View().SetSnapping(false);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        harness.Document().GetCmdStack()->Clear();
        harness.Settle();
        // Found by class name among the view's command targets. A failed ASSERT in SetUp makes
        // gtest skip the test body, so the tests can use target without a check of their own.
        target = dynamic_cast<InsertCmdTarget*>(
            harness.View().GetCommandTargets().FindByClassName("InsertCmdTarget"));
        ASSERT_NE(target, nullptr);
    }

    // The caller holds the new shape until PlaceNewObject takes it over; the tests do not delete
    // it.
    static QuickShape* Shape()
    {
        auto* shape = new QuickShape;
        shape->SetShapeType(0);
        shape->FitToRect(CRect(0, 0, 72000, 36000), false);
        return shape;
    }

    ViewHarness harness;
    InsertCmdTarget* target = nullptr;
};

TEST_F(InsertPlacementTest, TheNewObjectGoesToThePlacingToolAndAClickPutsItDown)
{
    EXPECT_FALSE(target->IsPlacingObjectOfClass(RUNTIME_CLASS(QuickShape)));
    QuickShape* first = Shape();
    ASSERT_TRUE(target->PlaceNewObject(first));
    ASSERT_NE(harness.CurrentTool(), nullptr);
    // Compares the exact runtime class, unlike IsPlacingObjectOfClass, which also accepts a base
    // class of the waiting object.
    EXPECT_EQ(harness.CurrentTool()->GetRuntimeClass(), RUNTIME_CLASS(PlacementTool));
    EXPECT_TRUE(target->IsPlacingObjectOfClass(RUNTIME_CLASS(QuickShape)));
    EXPECT_TRUE(target->IsPlacingObjectOfClass(RUNTIME_CLASS(DrawObject))) << "a base class counts";
    EXPECT_FALSE(target->IsPlacingObjectOfClass(RUNTIME_CLASS(Frame)));

    // A second object takes the first one's place (the first is deleted).
    QuickShape* second = Shape();
    ASSERT_TRUE(target->PlaceNewObject(second));
    auto* tool = dynamic_cast<PlacementTool*>(harness.CurrentTool());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetPlacementObject(), second);
    // Zero pending means that the second shape replaced the first and was not queued behind it.
    // The pointer first must not be used any more.
    EXPECT_EQ(tool->GetPendingCount(), 0);

    Spread* spread = harness.View().GetCurrentSpread();
    ASSERT_NE(spread, nullptr);
    harness.Click(harness.PaperCentreOf(u"A") + CPoint(0, 150000));
    harness.Settle();
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 1);
    EXPECT_EQ(second->GetSpread(), spread);
    EXPECT_FALSE(target->IsPlacingObjectOfClass(RUNTIME_CLASS(QuickShape))) << "placed, nothing waits";
}

// Insert > Web Object > Remote link without a caret: the address's picture
// waits in the placing tool and a click puts it down as one step.
TEST_F(InsertPlacementTest, ARemotePictureWithoutACaretWaitsInThePlacingTool)
{
    TempDir registry;
    // Both registry files lie in the temporary directory while the command runs, which keeps the
    // test away from the default ones.
    VCAppRegistry::Instance()->SetFiles(registry.File("user/registry.txt"), registry.File("install/registry.txt"));
    {
        ScriptedDialogs script;
        script.AnswerOK([](QWidget& window) {
            auto* dialog = qobject_cast<RemotePictureDlg*>(&window);
            ASSERT_NE(dialog, nullptr);
            dialog->GetAddressCombo()->setEditText(QStringLiteral("http://example.com/sun.png"));
        });
        ASSERT_TRUE(harness.View().OnCmdMsg(34679, CN_COMMAND, nullptr, nullptr));
    }
    // Put back before registry goes out of scope, because the singleton would otherwise keep
    // naming its files.
    VCAppRegistry::Instance()->SetFiles(VCAppRegistry::DefaultUserFile(), VCAppRegistry::DefaultInstallFile());
    auto* tool = dynamic_cast<PlacementTool*>(harness.CurrentTool());
    ASSERT_NE(tool, nullptr);
    auto* picture = dynamic_cast<RemotePictureObject*>(tool->GetPlacementObject());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetUrl().ToQString(), QStringLiteral("http://example.com/sun.png"));
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 0);
    harness.Click(harness.PaperCentreOf(u"A") + CPoint(0, 150000));
    harness.Settle();
    EXPECT_EQ(harness.Document().GetCmdStack()->UndoSize(), 1);
    EXPECT_EQ(picture->GetSpread(), harness.View().GetCurrentSpread());
}

} // namespace
