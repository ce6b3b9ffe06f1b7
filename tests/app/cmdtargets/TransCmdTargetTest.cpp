/*
 * Sends the transparency commands by id to a fixture document and checks where the result lands.
 * Command 34504 copies the selected object's transparency into one of two studio tables, solid or
 * gradient, and leaves the document and its undo stack alone, while 34532 opens a dialog whose OK
 * is one undoable step. The tables are reached through application-level accessors, so a test
 * compares counts with those it read just before the command instead of with fixed totals.
 */
#include <gtest/gtest.h>

#include "app/cmdtargets/CmdTargetSite.h"
#include "dialogs/object/PropertyTrans.h"
#include "dialogs/object/PropertyTransSolid.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogService.h"
#include "platform/gdi/colour/CMonoColour.h"
#include "platform/gdi/fills/CTransparencyFlat.h"
#include "platform/gdi/fills/CTransparencyLinear.h"
#include "settings/AppFillTables.h"

namespace {

using DocumentDump::DumpDocument;
using namespace CmdTargetSite;
using TransCmdTargetTest = CmdTargetTest;

// Adding a transparency to the studio keeps it on a box of 1000 units and
// changes no document.
TEST_F(TransCmdTargetTest, TransparencyGoesToTheStudioTable)
{
    Commands c;
    c.Select({u"A"});
    // A selection alone does not enable the command: A starts without a transparency, so there is
    // nothing to copy yet.
    EXPECT_FALSE(c.Update(34504).enabled);
    const VorelGDI::CTransparencyFlat half(128);
    c.Find(u"A")->SetBrushTransparency(&half);
    EXPECT_TRUE(c.Update(34504).enabled);
    AppTransTableSolid& table = GetAppTransTableSolid();
    // The built-in steps have no level 128.
    ASSERT_EQ(table.Find(half), -1);
    // The old count is also the index the new entry must get, because additions go to the end of
    // the table.
    const int count = table.GetCount();
    const std::string before = DumpDocument(c.Doc());
    ASSERT_TRUE(c.Run(34504));
    ASSERT_EQ(table.GetCount(), count + 1);
    EXPECT_EQ(table.Find(half), count);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
    EXPECT_EQ(c.Stack().UndoSize(), 0);
}

// A gradient goes to the gradient table, its geometry taken from the
// object's box onto the table's box of 1000 units.
TEST_F(TransCmdTargetTest, GradientGoesToTheGradientTableOnItsReferenceBox)
{
    Commands c;
    c.Select({u"A"});
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CMonoColour(10));
    pairs.Add(10000, VorelGDI::CMonoColour(200));
    VorelGDI::CTransparencyLinear gradient(pairs);
    // Corner to corner of A's box of 72000 by 36000.
    gradient.SetControlPoints(CPoint(0, 0), CPoint(72000, 36000));
    c.Find(u"A")->SetBrushTransparency(&gradient);
    ASSERT_TRUE(c.Update(34504).enabled);
    AppTransTableGradient& table = GetAppTransTableGradient();
    const int count = table.GetCount();
    // Read so that a gradient wrongly added to the solid table as well would show.
    const int flat = GetAppTransTableSolid().GetCount();
    ASSERT_TRUE(c.Run(34504));
    ASSERT_EQ(table.GetCount(), count + 1);
    EXPECT_EQ(GetAppTransTableSolid().GetCount(), flat);
    const auto* added = dynamic_cast<const VorelGDI::CTransparencyLinear*>(table.GetFill(count));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetStart(), CPoint(0, 0));
    // Each axis is scaled by itself: 72000 of 72000 and 36000 of 36000 both become 1000, so the
    // 2:1 diagonal ends at the corner of a square.
    EXPECT_EQ(added->GetEnd(), CPoint(1000, 1000));
    // The object keeps its own.
    const auto* own = dynamic_cast<const VorelGDI::CTransparencyLinear*>(c.Find(u"A")->GetBrushTransparency());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetEnd(), CPoint(72000, 36000));
    EXPECT_EQ(c.Stack().UndoSize(), 0);
}

// The Transparency dialog starts from the selection's transparency; OK is
// one step "Object Transparency", Cancel changes nothing.
TEST_F(TransCmdTargetTest, TheTransparencyDialogIsOneStep)
{
    Commands c;
    c.Select({u"A"});
    const VorelGDI::CTransparencyFlat quarter(PropertyTrans::PercentToGrey(25));
    c.Find(u"A")->SetBrushTransparency(&quarter);
    // Taken after the 25 percent was set directly on the object, outside any undo step, so the
    // later Undo must come back to 25 percent and not to no transparency.
    const std::string before = DumpDocument(c.Doc());
    {
        // The block ends the cancelling script before the accepting one is created.
        ScriptedDialogs scripted;
        scripted.AnswerCancel();
        ASSERT_TRUE(c.Run(34532));
        EXPECT_EQ(c.Stack().UndoSize(), 0);
    }
    ScriptedDialogs scripted;
    // The callback runs while the dialog is open; the cast to a reference throws if another window
    // was shown.
    scripted.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<PropertyTrans&>(window);
        EXPECT_EQ(dialog.GetKind(), PropertyTrans::Solid);
        EXPECT_EQ(dialog.GetSolidPage()->GetPercent(), 25);
        dialog.GetSolidPage()->OnSliderMoved(50);
    });
    ASSERT_TRUE(c.Run(34532));
    ASSERT_EQ(c.Stack().UndoSize(), 1);
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(1733));
    const auto* flat = dynamic_cast<const VorelGDI::CTransparencyFlat*>(c.Find(u"A")->GetBrushTransparency());
    ASSERT_NE(flat, nullptr);
    // 50 percent of 255 is 127.5, and the level expected is the whole number below it.
    EXPECT_EQ(flat->GetLevel(), 127);
    c.Stack().Undo();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
}

// The last two rows refuse 34504 for different reasons: no selection, and a selected object that
// has no transparency.
TEST_F(TransCmdTargetTest, TransparencyCommandsWaitForTheirTool)
{
    const UpdateRow rows[] = {
        {"transparency dialog", {u"A"}, false, 34532, true},
        {"transparency dialog needs a selection", {}, false, 34532, false},
        {"transparency tool without its tool", {u"A"}, false, 35141, false},
        {"transparency flyout without its tool", {u"A"}, false, 35279, false},
        {"nothing to add to the studio", {}, false, 34504, false},
        {"no transparency to add", {u"A"}, false, 34504, false},
    };
    for (const UpdateRow& row : rows)
        ExpectAvailability(row);
}

} // namespace
