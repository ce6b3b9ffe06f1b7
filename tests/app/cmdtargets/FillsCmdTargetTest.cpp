#include <gtest/gtest.h>

#include "app/cmdtargets/CmdTargetSite.h"
#include "app/cmdtargets/FillsCmdTarget.h"
#include "document/DocFillTableSolid.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "settings/AppFillTables.h"

namespace {

using DocumentDump::DumpDocument;
using namespace CmdTargetSite;
using FillsCmdTargetTest = CmdTargetTest;

FillsCmdTarget* TargetOf(Commands& c)
{
    return dynamic_cast<FillsCmdTarget*>(c.View().GetCommandTargets().FindByClassName("FillsCmdTarget"));
}

VorelGDI::ColourIntPairs TwoStops()
{
    VorelGDI::ColourIntPairs pairs;
    pairs.Add(0, VorelGDI::CRGBColour(0x0000FF));
    pairs.Add(10000, VorelGDI::CRGBColour(0x00FF00));
    return pairs;
}

// A linear gradient goes to the studio's gradients on the box their own
// entries are made on.
TEST_F(FillsCmdTargetTest, ALinearFillGoesToTheStudioOnTheGalleryBox)
{
    Commands c;
    c.Select({u"A"});
    VorelGDI::CFillLinear linear(TwoStops());
    // Corner to corner of A's box of 72000 by 36000.
    linear.SetControlPoints(CPoint(0, 0), CPoint(72000, 36000));
    c.Find(u"A")->SetBrushFill(&linear);
    ASSERT_TRUE(c.Update(34503).enabled);
    AppFillTableLinear& table = GetAppFillTableLinear();
    const int count = table.GetCount();
    const std::string before = DumpDocument(c.Doc());
    ASSERT_TRUE(c.Run(34503));
    ASSERT_EQ(table.GetCount(), count + 1);
    const auto* added = dynamic_cast<const VorelGDI::CFillLinear*>(table.GetFill(count));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetStart(), CPoint(0, 0));
    EXPECT_EQ(added->GetEnd(), CPoint(1000, 1000));
    // Again: the equal entry moves to the end instead of doubling.
    ASSERT_TRUE(c.Run(34503));
    EXPECT_EQ(table.GetCount(), count + 1);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
    EXPECT_EQ(c.Stack().UndoSize(), 0);
}

TEST_F(FillsCmdTargetTest, ASolidColourGoesToTheDocumentPaletteOnce)
{
    Commands c;
    c.Select({u"A"});
    const VorelGDI::CFillSolid colour(0x123456u);
    c.Find(u"A")->SetBrushFill(&colour);
    DocFillTableSolid* palette = c.Doc().GetColourTable();
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->Find(colour), -1);
    ASSERT_TRUE(c.Update(34503).enabled);
    ASSERT_TRUE(c.Run(34503));
    EXPECT_GE(palette->Find(colour), 0);
    EXPECT_FALSE(c.Update(34503).enabled);
}

TEST_F(FillsCmdTargetTest, CommandsWaitForOneObjectTheirToolAndTheirDialogs)
{
    const UpdateRow rows[] = {
        {"two objects to add", {u"A", u"B"}, false, 34503, false},
        {"fill dialog", {u"A"}, false, 34509, false},
        {"line and border sheet", {u"A"}, false, 34516, false},
        // The fill tool lives with the tools; without them it waits.
        {"fill tool without its tool", {u"A"}, false, 35140, false},
        {"fill flyout without its tool", {u"A"}, false, 34391, false},
    };
    for (const UpdateRow& row : rows)
        ExpectAvailability(row);
    // Kinds without a studio table to take them.
    Commands c;
    c.Select({u"A"});
    const VorelGDI::CFillEllipse ellipse(TwoStops());
    c.Find(u"A")->SetBrushFill(&ellipse);
    EXPECT_FALSE(c.Update(34503).enabled);
}

TEST_F(FillsCmdTargetTest, PanelFillsApplyToTheSelectionAsOneStep)
{
    Commands c;
    c.Select({u"A", u"B"});
    FillsCmdTarget* target = TargetOf(c);
    ASSERT_NE(target, nullptr);
    const VorelGDI::CFillSolid green(0x00FF00u);
    EXPECT_TRUE(target->OnPanelNotify(FillsCmdTarget::kSwatchesPanel, 261, &green));
    for (const char16_t* label : {u"A", u"B"}) {
        const VorelGDI::CFill* fill = c.Find(label)->GetBrushFill();
        ASSERT_NE(fill, nullptr);
        EXPECT_TRUE(*fill == green);
    }
    EXPECT_EQ(c.Stack().UndoSize(), 1);
    // A payload of another kind, or a code the target does not take, does nothing.
    EXPECT_FALSE(target->OnPanelNotify(FillsCmdTarget::kSwatchesPanel, 261, nullptr));
    EXPECT_FALSE(target->OnPanelNotify(FillsCmdTarget::kColourPanel, 258, &green));
    EXPECT_FALSE(target->OnPanelNotify(12345, 261, &green));
    EXPECT_EQ(c.Stack().UndoSize(), 1);
}

} // namespace
