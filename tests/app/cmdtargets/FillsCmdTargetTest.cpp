/*
 * Runs the fill commands against the fixture site along three routes: copying a selected object's
 * fill into the studio's gradient table or the document's palette, editing fills in a scripted
 * Fill dialog, and applying a fill sent by a panel. Commands are asked for availability through
 * Update and carried out by Run, while panel notifications go straight to the target. Undo counts
 * and document dumps tell commands that change objects from those that just fill a table. The
 * gradient table comes from a global accessor, so its test measures against the count found at the
 * start.
 */
#include <gtest/gtest.h>

#include "app/cmdtargets/CmdTargetSite.h"
#include "app/cmdtargets/FillsCmdTarget.h"
#include "dialogs/object/PropertyFill.h"
#include "dialogs/object/PropertyFillSolid.h"
#include "document/DocFillTableSolid.h"
#include "model/Layer.h"
#include "model/pictures/BitmapObject.h"
#include "platform/gdi/fills/CFillEllipse.h"
#include "platform/gdi/fills/CFillLinear.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/services/DialogService.h"
#include "settings/AppFillTables.h"
#include "settings/SchemeColour.h"

#include <QComboBox>

namespace {

using DocumentDump::DumpDocument;
using namespace CmdTargetSite;
using FillsCmdTargetTest = CmdTargetTest;

// Looks the target up in the view's own list, so the panel test talks to the instance the view
// holds. The result is null when the cast fails, so the caller asserts before using it.
FillsCmdTarget* TargetOf(Commands& c)
{
    return dynamic_cast<FillsCmdTarget*>(c.View().GetCommandTargets().FindByClassName("FillsCmdTarget"));
}

// One list of stops serves both the linear and the elliptical fill, so those tests differ in the
// kind of fill and not in its colours.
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
    // The count before the run is also the index of the entry to be appended: with 5 entries the
    // new one is at 5 and the count becomes 6.
    const int count = table.GetCount();
    const std::string before = DumpDocument(c.Doc());
    ASSERT_TRUE(c.Run(34503));
    ASSERT_EQ(table.GetCount(), count + 1);
    const auto* added = dynamic_cast<const VorelGDI::CFillLinear*>(table.GetFill(count));
    ASSERT_NE(added, nullptr);
    // Each axis is scaled on its own, x by 1000/72000 and y by 1000/36000, so the far corner
    // (72000, 36000) of a two-to-one box becomes (1000, 1000).
    EXPECT_EQ(added->GetStart(), CPoint(0, 0));
    EXPECT_EQ(added->GetEnd(), CPoint(1000, 1000));
    // Again: the equal entry moves to the end instead of doubling.
    ASSERT_TRUE(c.Run(34503));
    EXPECT_EQ(table.GetCount(), count + 1);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
    EXPECT_EQ(c.Stack().UndoSize(), 0);
}

// The same command serves solid colours, but they land in the document's colour table. Once the
// palette holds the colour the command is disabled, whereas a gradient can be sent again.
TEST_F(FillsCmdTargetTest, ASolidColourGoesToTheDocumentPaletteOnce)
{
    Commands c;
    c.Select({u"A"});
    const VorelGDI::CFillSolid colour(0x123456u);
    c.Find(u"A")->SetBrushFill(&colour);
    DocFillTableSolid* palette = c.Doc().GetColourTable();
    ASSERT_NE(palette, nullptr);
    // The colour has to be absent at first, or finding it later would prove nothing. Find gives -1
    // for no match and otherwise an index, hence the check for 0 or more below.
    ASSERT_EQ(palette->Find(colour), -1);
    ASSERT_TRUE(c.Update(34503).enabled);
    ASSERT_TRUE(c.Run(34503));
    EXPECT_GE(palette->Find(colour), 0);
    EXPECT_FALSE(c.Update(34503).enabled);
}

// Adding a fill is refused for two objects, while the Fill dialog also takes several, as the next
// test shows by running it on A and B.
TEST_F(FillsCmdTargetTest, CommandsWaitForOneObjectAndTheirTool)
{
    const UpdateRow rows[] = {
        {"two objects to add", {u"A", u"B"}, false, 34503, false},
        {"fill dialog", {u"A"}, false, 34509, true},
        {"fill dialog needs a selection", {}, false, 34509, false},
        {"line and border sheet", {u"A"}, false, 34516, true},
        {"line and border sheet needs a selection", {}, false, 34516, false},
        // The fill tool lives with the tools; without them it waits.
        {"fill tool without its tool", {u"A"}, false, 35140, false},
        {"fill flyout without its tool", {u"A"}, false, 34391, false},
    };
    for (const UpdateRow& row : rows)
        ExpectAvailability(row);
    // Kinds without a studio table to take them.
    Commands c;
    c.Select({u"A"});
    // A single object is selected, so the refusal comes from the kind of fill: a linear fill with
    // the same stops is accepted in the first test.
    const VorelGDI::CFillEllipse ellipse(TwoStops());
    c.Find(u"A")->SetBrushFill(&ellipse);
    EXPECT_FALSE(c.Update(34503).enabled);
}

// The Fill dialog starts from the selection's fill; OK is one step "Object
// Fill" that undoes to the document as it was, Cancel changes nothing.
TEST_F(FillsCmdTargetTest, TheFillDialogIsOneStep)
{
    Commands c;
    c.Select({u"A", u"B"});
    // Both objects share one fill before the dump is taken, so the dialog has a common fill to
    // start from. Setting it directly records no undo step, which is why the counts below start
    // from 0.
    const VorelGDI::CFillSolid green(0x00FF00u);
    for (const char16_t* label : {u"A", u"B"})
        c.Find(label)->SetBrushFill(&green);
    const std::string before = DumpDocument(c.Doc());
    {
        ScriptedDialogs scripted;
        // A swatch is picked before cancelling, so the dialog holds a pending change that has to
        // be dropped.
        scripted.AnswerCancel([](QWidget& window) {
            static_cast<PropertyFill&>(window).GetSolidPage()->OnSwatchPicked(1);
        });
        ASSERT_TRUE(c.Run(34509));
        EXPECT_EQ(c.Stack().UndoSize(), 0);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
    }
    ScriptedDialogs scripted;
    scripted.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<PropertyFill&>(window);
        EXPECT_EQ(dialog.GetKind(), PropertyFill::Solid);
        EXPECT_FALSE(dialog.IsSolidOnly());
        EXPECT_TRUE(dialog.GetSolidPage()->GetFill() == VorelGDI::CFillSolid(0x00FF00u));
        // The first scheme colour.
        dialog.GetSolidPage()->OnSwatchPicked(1);
    });
    ASSERT_TRUE(c.Run(34509));
    ASSERT_EQ(c.Stack().UndoSize(), 1);
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(1591));
    // Swatch 1 in the dialog stands for scheme index 0, so the expected colour is built with 0
    // from the document's own scheme.
    const SchemeColour first(0, c.Doc().GetColourScheme());
    for (const char16_t* label : {u"A", u"B"}) {
        const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(c.Find(label)->GetBrushFill());
        ASSERT_NE(solid, nullptr);
        EXPECT_TRUE(solid->GetColour() == first);
    }
    c.Stack().Undo();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
}

// A picture in the selection offers only solid colours.
TEST_F(FillsCmdTargetTest, APictureTakesOnlyASolidFill)
{
    Commands c;
    auto* layer = dynamic_cast<Layer*>(c.Find(u"A")->GetParentDrawObject());
    ASSERT_NE(layer, nullptr);
    auto* picture = new BitmapObject;
    picture->FitToRect(CRect(36000, 36000, 72000, 72000), false);
    layer->AddObject(picture, true);
    // A stays selected beside the picture to show that one picture restricts the whole dialog; for
    // A and B alone IsSolidOnly is false.
    c.SelectObjects({c.Find(u"A"), picture});
    ScriptedDialogs scripted;
    scripted.AnswerCancel([](QWidget& window) {
        auto& dialog = dynamic_cast<PropertyFill&>(window);
        EXPECT_TRUE(dialog.IsSolidOnly());
        EXPECT_EQ(dialog.GetTypeBox()->count(), 1);
    });
    ASSERT_TRUE(c.Run(34509));
    // The checks above sit in the callback and would not run if no dialog came up. No answers
    // remaining shows that it did.
    EXPECT_EQ(scripted.GetRemaining(), 0);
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
    // Still the one step of the accepted notification, so a refused one cannot have recorded a
    // change before returning false.
    EXPECT_EQ(c.Stack().UndoSize(), 1);
}

} // namespace
