/*
 * Drives the Arrange menu's commands by numeric id on a small document and checks availability,
 * menu text, effect and undo. Most tests build a Commands object, select objects by label or
 * pointer, then call Update for a command's state or Run to carry it out. A text dump of the
 * document taken before a run is compared with one taken after Undo, or after a run that must
 * change nothing, so the dump has to follow the set-up and precede the command. Dialog commands
 * need a ScriptedDialogs in place before Run, since its callback inspects the open dialog and
 * makes the choices.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>

#include <string>
#include <vector>

#include "app/clipboard/DocumentObjects.h"
#include "app/cmdtargets/ArrangeCmdTarget.h"
#include "app/cmdtargets/CmdTargetSite.h"
#include "dialogs/AlignDialog.h"
#include "dialogs/ObjectSizeDialog.h"
#include "dialogs/WrapSettingsDialog.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/VUIBitmapRadioManager.h"
#include "platform/ui/units/VUIUnitEdit.h"
#include "ui/panels/LayersCombo.h"
#include "ui/panels/SendToLayerDlg.h"
#include "commands/AnchoredBox.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/WrapOutline.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/WrapTypes.h"

namespace {

using DocumentDump::DumpDocument;
using namespace CmdTargetSite;
using ArrangeCmdTargetTest = CmdTargetTest;

// Each command, on its selection: the update's state, then one undo step
// with the command's description that Undo takes back exactly, and what
// the step did.
TEST_F(ArrangeCmdTargetTest, EachCommandIsOneUndoableStep)
{
    // Turns a list of labels into a set-up step, so plain rows can stand beside rows that prepare
    // the objects with a lambda of their own.
    const auto select = Selecting;
    // Gives A a wrap before selecting it. The two rows that end at wrap style 0 need this: on an
    // object without a wrap they would have nothing to take away. The outline is changed as a
    // copy, so it must be set back on A and recalculated.
    const auto selectWrapped = [](Commands& c) {
        WrapOutline outline = c.Find(u"A")->GetWrapOutline();
        outline.SetWrapStyle(2);
        c.Find(u"A")->SetWrapOutline(outline, false);
        c.Find(u"A")->RecalcWrapOutline();
        c.Select({u"A"});
    };
    // After the id and the set-up come the expected check mark, the menu text and the undo
    // description, the last two as string resource ids, then the check of the result. One id can
    // serve two rows: 34055 shows 0 and text 1253 while A is free, but 1 and text 1289 once an
    // object is locked. The reordering rows start from the children A, B, G with the back first,
    // so sending B to the back gives B, A, G and bringing A to the front gives B, G, A.
    const StepRow rows[] = {
        {"send to back", 34063, select({u"B"}), -1, 0, 2161,
         [](Commands& c) { EXPECT_EQ(ChildLabels(c.PrintingLayer()), Labels({u"B", u"A", u"G"})); }},
        {"bring to front", 34049, select({u"A"}), -1, 0, 2162,
         [](Commands& c) { EXPECT_EQ(ChildLabels(c.PrintingLayer()), Labels({u"B", u"G", u"A"})); }},
        {"back one", 34048, select({u"B"}), -1, 0, 2163,
         [](Commands& c) { EXPECT_EQ(ChildLabels(c.PrintingLayer()), Labels({u"B", u"A", u"G"})); }},
        {"forward one", 34053, select({u"A"}), -1, 0, 2164,
         [](Commands& c) { EXPECT_EQ(ChildLabels(c.PrintingLayer()), Labels({u"B", u"A", u"G"})); }},
        {"rotate left", 34058, select({u"A"}), -1, 0, 1707, {}},
        {"rotate right", 34059, select({u"A"}), -1, 0, 1707, {}},
        {"flip two objects across", 34051, select({u"A", u"B"}), -1, 0, 1594, {}},
        {"flip upside down", 34052, select({u"A"}), -1, 0, 1594, {}},
        {"lock", 34055, select({u"A"}), 0, 1253, 3669,
         [](Commands& c) { EXPECT_TRUE(c.Find(u"A")->IsLocked()); }},
        {"unlock all when one is locked", 34055,
         [](Commands& c) {
             // One locked object among the two is enough to turn the command into unlock. A starts
             // free and must stay free, so the command may not flip each object by itself.
             c.Find(u"B")->SetLocked(true);
             c.Select({u"A", u"B"});
         },
         1, 1289, 5918,
         [](Commands& c) {
             EXPECT_FALSE(c.Find(u"A")->IsLocked());
             EXPECT_FALSE(c.Find(u"B")->IsLocked());
         }},
        {"group", 34054, select({u"A", u"B"}), 0, 1251, 1250,
         [](Commands& c) {
             // Both checks are needed: A and B shared a parent before the command too, the
             // printing layer, so an equal parent alone would not show that a group was made.
             EXPECT_TRUE(dynamic_cast<GroupObject*>(c.Find(u"A")->GetParentDrawObject()));
             EXPECT_EQ(c.Find(u"A")->GetParentDrawObject(), c.Find(u"B")->GetParentDrawObject());
         }},
        {"ungroup", 34054, select({u"G"}), 1, 1288, 1287,
         [](Commands& c) { EXPECT_EQ(c.Find(u"C")->GetParentDrawObject(), c.PrintingLayer()); }},
        {"combine curves", 34050,
         [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0}), c.AddCurve(u"T", {200000})}); }, -1, 1244,
         1557,
         [](Commands& c) {
             // A failed assertion leaves just this lambda, which is enough to keep GetAt(0) from
             // being used on a selection of the wrong size.
             ASSERT_EQ(c.View().GetSelection()->GetCount(), 1);
             auto* result = dynamic_cast<PolyCurveObject*>(c.View().GetSelection()->GetAt(0));
             ASSERT_NE(result, nullptr);
             // S and T bring one sub-curve each, so the combined object has 1 + 1 = 2.
             EXPECT_EQ(result->GetSubCurveCount(), 2);
         }},
        {"split curves", 34050, [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0, 200000})}); }, -1, 1283,
         1717, [](Commands& c) { EXPECT_EQ(c.Find(u"S"), nullptr); }},
        {"attach to bottom", 34046, select({u"A"}), 0, 0, 1529,
         [](Commands& c) { EXPECT_TRUE(c.Find(u"A")->IsAttachedToBottom()); }},
        {"detach from bottom", 34046,
         [](Commands& c) {
             // Set on the object directly, so that 34046 finds it attached and takes its detach
             // side, with check 1 and description 1528 instead of 0 and 1529.
             c.Find(u"A")->SetAttachedToBottom(true);
             c.Select({u"A"});
         },
         1, 0, 1528, [](Commands& c) { EXPECT_FALSE(c.Find(u"A")->IsAttachedToBottom()); }},
        {"send to the top layer", 38100, select({u"A"}), -1, 0, 2167,
         [](Commands& c) {
             // The comparison is between layer infos, not Layer objects, because the site names
             // its layers by their info. Id 38100 means the first layer from the top, here the
             // notes layer.
             EXPECT_EQ(dynamic_cast<Layer*>(c.Find(u"A")->GetLayer())->GetInfo(), c.Site().GetNotesLayerInfo());
             // The layer becomes the current one.
             EXPECT_EQ(c.Hints().Count(kHintCurrentLayer), 1);
         }},
        {"send to the layer below", 38101, select({u"N"}), -1, 0, 2167,
         [](Commands& c) {
             // Id 38101 is the second layer from the top, which here is the printing layer.
             EXPECT_EQ(dynamic_cast<Layer*>(c.Find(u"N")->GetLayer())->GetInfo(),
                       c.Site().GetPrintingLayerInfo());
         }},
        {"wrap none", 35432, selectWrapped, -1, 0, 1748,
         [](Commands& c) { EXPECT_EQ(c.Find(u"A")->GetWrapOutline().GetWrapStyle(), 0); }},
        {"remove wrap", 34969, selectWrapped, -1, 0, 1748,
         [](Commands& c) { EXPECT_EQ(c.Find(u"A")->GetWrapOutline().GetWrapStyle(), 0); }},
        {"wrap square", 35433, select({u"A"}), -1, 0, 1748,
         [](Commands& c) { EXPECT_EQ(c.Find(u"A")->GetWrapOutline().GetWrapStyle(), 2); }},
        {"wrap tight", 35434, select({u"A"}), -1, 0, 1748,
         [](Commands& c) { EXPECT_EQ(c.Find(u"A")->GetWrapOutline().GetWrapStyle(), 3); }},
    };
    for (const StepRow& row : rows)
        ExpectOneUndoableStep(row);
    // Looked at once after the loop, so a box shown by any row fails the test, though without
    // naming the row.
    EXPECT_TRUE(m_boxes.GetShown().empty());
}

// When a command is available, for the selection it would act on.
TEST_F(ArrangeCmdTargetTest, UpdatesFollowTheSelection)
{
    // A row holds the labels to select, whether the case has a locked object, the command id and
    // the expected availability. Neighbouring rows mark the limits: rotating refuses two objects
    // where flipping accepts them, and sizing needs a second object to take the size from. The
    // refusals for one box in 34054 and for boxes in 34050 pair with the group and curve rows of
    // the test above, where the same ids are carried out.
    const UpdateRow rows[] = {
        {"nothing to send back", {}, false, 34063, false},
        {"nothing to rotate", {}, false, 34058, false},
        {"nothing to flip", {}, false, 34051, false},
        {"nothing to lock", {}, false, 34055, false},
        {"nothing to group", {}, false, 34054, false},
        {"nothing to combine", {}, false, 34050, false},
        {"no layer to switch to", {}, false, 34060, false},
        {"nothing to wrap", {}, false, 35432, false},
        {"nothing to attach", {}, false, 34046, false},
        {"two objects do not rotate", {u"A", u"B"}, false, 34058, false},
        {"two objects flip", {u"A", u"B"}, false, 34052, true},
        {"a locked object does not rotate", {u"B"}, true, 34059, false},
        {"a locked object does not flip", {u"A", u"B"}, true, 34051, false},
        {"one plain object does not group", {u"A"}, false, 34054, false},
        {"boxes do not combine", {u"A", u"B"}, false, 34050, false},
        {"one box does not split", {u"A"}, false, 34050, false},
        {"wrap settings", {u"A"}, false, 34067, true},
        {"switch to the object's layer", {u"N"}, false, 34060, true},
        {"align", {u"A", u"B"}, false, 34045, true},
        {"nothing to align", {}, false, 34045, false},
        {"a locked object is not aligned", {u"A", u"B"}, true, 34045, false},
        {"size", {u"A", u"B"}, false, 34064, true},
        {"one object has nothing to take a size from", {u"A"}, false, 34064, false},
        // Commands whose dialogs or classes come with other parts.
        {"convert to logo", {u"A"}, false, 34114, true},
        {"nothing to convert to a logo", {}, false, 34114, false},
        {"attach to text", {u"A"}, false, 34553, false},
        {"attached properties", {u"A"}, false, 35453, false},
        {"send to a chosen layer", {u"A"}, false, 38120, true},
        {"edit wrap without its tool", {u"A"}, false, 35431, false},
        {"attached alignment without text", {u"A"}, false, 34551, false},
    };
    for (const UpdateRow& row : rows)
        ExpectAvailability(row);
}

// A frame held by the "Lock Frames" setting cannot be unlocked from the
// menu, yet the menu shows it locked.
TEST_F(ArrangeCmdTargetTest, LockFramesSettingHoldsAFrame)
{
    Commands c;
    auto* frame = new Frame;
    frame->AttachStoryLayout(c.Doc().GetStoryRoot(), nullptr);
    frame->SetSize(CSize(200000, 100000));
    c.PrintingLayer()->AddObject(frame, true);
    c.SelectObjects({frame});
    // Frames read the setting through the model's services, as in the
    // running program.
    ModelServices::SetAppAttributes(GetAppAttributes());
    // The setting and the services pointer are shared by the whole program and outlive this test's
    // document, so both are put back below.
    SetAppSetting(u"Lock Frames", 1);
    // The state is kept as a value, which lets the setting and the pointer be restored before the
    // checks on it run.
    const State held = c.Update(34055);
    SetAppSetting(u"Lock Frames", 0);
    ModelServices::SetAppAttributes(nullptr);
    EXPECT_FALSE(held.enabled);
    EXPECT_EQ(held.check, 1);
    EXPECT_EQ(held.text, LoadResString(1289));
    // The same frame is free as soon as the setting is 0, which shows that the check mark came
    // from the setting and not from a lock stored on the frame.
    const State free = c.Update(34055);
    EXPECT_TRUE(free.enabled);
    EXPECT_EQ(free.check, 0);
}

// Send to layer counts from the top; ids past the last layer do nothing.
TEST_F(ArrangeCmdTargetTest, SendToLayerIdsBeyondTheLayersDoNothing)
{
    Commands c;
    c.Select({u"A"});
    const std::string before = DumpDocument(c.Doc());
    // With two layers, 38100 and 38101 are taken and 38102 is the first id past the end; 38119 is
    // the last one before 38120, which opens the layer dialog. Run still returns true for these
    // ids, so the dump and the empty undo stack are what prove that nothing happened.
    for (UINT id : {38102u, 38110u, 38119u}) {
        ASSERT_TRUE(c.Run(id)) << id;
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
    }
    EXPECT_EQ(c.Stack().UndoSize(), 0);
}

// The layer commands that change no document: the switch to the selected
// object's layer and the Autoselect Layer setting, which flips between 0
// and 1 whatever it held.
TEST_F(ArrangeCmdTargetTest, LayerSettingsChangeNoDocument)
{
    Commands c;
    c.Select({u"N"});
    // Hints sent during the set-up would otherwise be added to the single one expected from the
    // command.
    c.Hints().Clear();
    ASSERT_TRUE(c.Run(34060));
    EXPECT_EQ(c.Hints().Count(kHintCurrentLayer), 1);

    // Any stored value but 0 counts as on. For 7 the menu shows a check and the command writes 0,
    // where a flip computed as 1 - value would write -6.
    for (const auto& [stored, flipped] : {std::pair{0, 1}, {1, 0}, {7, 0}, {-1, 0}}) {
        SetAppSetting(u"Autoselect Layer", stored);
        EXPECT_EQ(c.Update(34047).check, stored != 0 ? 1 : 0) << stored;
        ASSERT_TRUE(c.Run(34047));
        EXPECT_EQ(AppSetting(u"Autoselect Layer"), flipped) << stored;
    }
    // The setting outlives the test, so it goes back to 0 for the tests that run later.
    SetAppSetting(u"Autoselect Layer", 0);
    EXPECT_EQ(c.Stack().UndoSize(), 0);
}

// Ungrouping a group inside a 3-D object takes the 3-D effect away first;
// one Undo brings back both.
TEST_F(ArrangeCmdTargetTest, UngroupInsideThreeDUndoesAsOneStep)
{
    Commands c;
    auto* threeD = new ThreeDObject;
    auto* group = new GroupObject;
    // Two shapes 72000 wide, placed at 0 and 100000, leave a gap of 28000 and do not overlap.
    for (int i = 0; i < 2; ++i) {
        auto* shape = new QuickShape;
        shape->SetSize(CSize(72000, 72000));
        shape->SetTransform(V2DLtTranslate(i * 100000, 0));
        group->AppendChild(shape);
    }
    threeD->AppendChild(group);
    c.PrintingLayer()->AddObject(threeD, false);
    // The group is selected, not the 3-D object around it, so the command has to find the effect
    // by looking at the group's parent.
    c.SelectObjects({group});
    const std::string before = DumpDocument(c.Doc());

    // Collected before the run, because ungrouping moves the shapes to the layer and the group's
    // child list no longer leads to them.
    std::vector<DrawObject*> shapes;
    for (Tree* child = group->GetFirstChild(); child; child = child->GetNextSibling())
        shapes.push_back(dynamic_cast<DrawObject*>(child));
    ASSERT_TRUE(c.Run(34054));
    ASSERT_EQ(c.Stack().UndoSize(), 1);
    // The whole document is searched, so a 3-D object left behind anywhere fails, not just one
    // still holding the shapes.
    for (DrawObject* object : AllObjects(c.Doc()))
        EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(ThreeDObject)));
    for (DrawObject* shape : shapes)
        EXPECT_EQ(shape->GetParentDrawObject(), c.PrintingLayer());
    ASSERT_TRUE(c.Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
}

// Moving objects to a special spread and back is no undo step, and the
// steps from before are dropped: they name the objects where they were.
TEST_F(ArrangeCmdTargetTest, SpecialSpreadMovesClearTheUndoSteps)
{
    // The ids work in pairs: 34061 moves to special spread 1 and 34056 brings back from it, 34062
    // and 34057 do the same for spread 2. Each pair gets a fresh document.
    for (const auto& [away, back] : {std::pair{34061u, 34056u}, {34062u, 34057u}}) {
        SCOPED_TRACE(away);
        Commands c;
        const int kind = away == 34061u ? 1 : 2;
        c.Select({u"A"});
        // Locking serves as the earlier undo step that the move has to drop.
        ASSERT_TRUE(c.Run(34055));
        ASSERT_EQ(c.Stack().UndoSize(), 1);
        // The pointer is held across both moves, so the checks follow this very object and not
        // another found under its label.
        DrawObject* a = c.Find(u"A");

        ASSERT_TRUE(c.Run(away));
        EXPECT_EQ(a->GetSpread(), c.Doc().GetSpecialSpread(kind));
        EXPECT_EQ(c.Stack().UndoSize(), 0);
        EXPECT_FALSE(c.Stack().Undo());
        // Dropping the steps does not take them back: the lock they recorded stays on A, and a
        // locked object can still be moved away.
        EXPECT_TRUE(a->IsLocked());

        // A second step is recorded so that the way back has something to drop as well. A returns
        // although B is the selected object, so the command does not depend on A being selected.
        c.Select({u"B"});
        ASSERT_TRUE(c.Run(34055));
        ASSERT_EQ(c.Stack().UndoSize(), 1);
        ASSERT_TRUE(c.Run(back));
        EXPECT_EQ(a->GetSpread(), c.View().GetCurrentSpread());
        EXPECT_EQ(a->GetLayer(), c.View().GetPrimaryLayer(c.View().GetCurrentSpread()));
        EXPECT_EQ(c.Stack().UndoSize(), 0);
    }
}

// The attached-object alignments: the one the object has is checked, and
// choosing another is one step on the object's anchoring.
TEST_F(ArrangeCmdTargetTest, AttachedAlignmentChangesTheAnchoring)
{
    Commands c;
    AnchoredBox anchored(c.Site());
    c.SelectObjects({anchored.box});
    // A fresh attachment floats at the left.
    EXPECT_EQ(c.Update(34548).check, 1);
    EXPECT_EQ(c.Update(34550).check, 0);
    EXPECT_EQ(c.Update(34551).check, 0);
    for (UINT id : {34551u, 34549u, 34545u, 34548u, 34550u})
        EXPECT_TRUE(c.Update(id).enabled) << id;

    // A command and the anchoring settings expected once it has run.
    struct Row
    {
        UINT id;
        bool floating;
        InlineAlign inlineAlign;
        AnchorAlign hAlign;
    };
    // The rows build on one another, because the loop leaves each change in place. Row 34550
    // expects Bottom, the value row 34545 gave, and row 34551 expects InsideRight, the value row
    // 34550 gave. After reordering them the expected values must be worked out again.
    const Row rows[] = {
        {34549, false, InlineAlign::Middle, AnchorAlign::InsideLeft},
        {34545, false, InlineAlign::Bottom, AnchorAlign::InsideLeft},
        {34550, true, InlineAlign::Bottom, AnchorAlign::InsideRight},
        {34551, false, InlineAlign::Top, AnchorAlign::InsideRight},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const std::string before = anchored.Dump();
        // The stack grows by one with each row, so the count is compared with the one before the
        // run and not with a fixed number.
        const int steps = c.Stack().UndoSize();
        ASSERT_TRUE(c.Run(row.id));
        EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
        // Bound by reference, so its fields are read before Undo changes the settings again.
        const GlyphObjectSettings& now = anchored.glyph->GetSettings();
        EXPECT_EQ(now.isFloating, row.floating);
        EXPECT_EQ(now.inlineAlign, row.inlineAlign);
        EXPECT_EQ(now.hAlign, row.hAlign);
        EXPECT_EQ(now.hAbsOffset, 0);
        EXPECT_EQ(c.Update(row.id).check, 1);
        ASSERT_TRUE(c.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, anchored.Dump());
        // Puts the change back, so that the next row starts from this row's result and not from
        // the fresh attachment.
        ASSERT_TRUE(c.Stack().Redo());
    }
}

// An object inline in text keeps its place in the text: it is not
// reordered or locked from the Arrange menu.
TEST_F(ArrangeCmdTargetTest, InlineObjectsAreNotArranged)
{
    Commands c;
    AnchoredBox anchored(c.Site());
    GlyphObjectSettings inline_ = anchored.glyph->GetSettings();
    inline_.isFloating = false;
    anchored.glyph->SetSettings(inline_);
    // B alone could be arranged; one inline object in the selection must be enough to disable the
    // commands for both.
    c.SelectObjects({anchored.box, c.Find(u"B")});
    // Both objects have to be selected, otherwise the loop would test a different case.
    ASSERT_EQ(c.View().GetSelection()->GetCount(), 2);
    const std::string before = anchored.Dump();
    for (UINT id : {34063u, 34049u, 34048u, 34053u, 34055u, 34050u}) {
        EXPECT_FALSE(c.Update(id).enabled) << id;
        // The command is run although it is disabled, since the refusal must not rest on the menu
        // alone. The result of Run is ignored; the dump decides.
        c.Run(id);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, anchored.Dump());
    }
    EXPECT_EQ(c.Stack().UndoSize(), 0);
}

// The align dialog's choices reach the align command as its codes.
TEST_F(ArrangeCmdTargetTest, AlignChoicesGiveTheCommandCodes)
{
    // The three arrays are read in step: choice 2 gives 5 across and 6 down. Choices 4 and 6 share
    // a code in each direction, 8 across and 7 down. Apart from 0 the two directions have no code
    // in common, so swapping them shows up. A new choice needs an entry in all three arrays.
    const int choices[] = {0, 1, 2, 3, 4, 5, 6};
    const int horizontal[] = {0, 1, 5, 3, 8, 9, 8};
    const int vertical[] = {0, 2, 6, 4, 7, 10, 7};
    for (std::size_t i = 0; i < std::size(choices); ++i) {
        EXPECT_EQ(ArrangeCmdTarget::AlignHorizontalCode(choices[i]), horizontal[i]) << choices[i];
        EXPECT_EQ(ArrangeCmdTarget::AlignVerticalCode(choices[i]), vertical[i]) << choices[i];
    }
}


// Align Objects opens on "None" twice with both gaps disabled; a fixed gap
// enables its own gap only while it is chosen; OK runs the choices as one
// step, Cancel changes nothing.
TEST_F(ArrangeCmdTargetTest, AlignObjectsRunsTheDialogsChoices)
{
    Commands c;
    c.Select({u"A", u"B"});
    const std::string before = DumpDocument(c.Doc());
    {
        // The block ends this script before the one for OK is created, so the two never exist at
        // the same time.
        ScriptedDialogs scripted;
        scripted.AnswerCancel();
        ASSERT_TRUE(c.Run(34045));
        EXPECT_EQ(c.Stack().UndoSize(), 0);
    }
    ScriptedDialogs scripted;
    scripted.AnswerOK([](QWidget& window) {
        // Casting to a reference throws if some other window opened, so the checks cannot run on
        // the wrong dialog.
        auto& dialog = dynamic_cast<AlignDialog&>(window);
        EXPECT_EQ(dialog.GetVerticalChoices().GetCurrentIndex(), AlignDialog::None);
        EXPECT_EQ(dialog.GetHorizontalChoices().GetCurrentIndex(), AlignDialog::None);
        EXPECT_FALSE(dialog.GetVerticalSpacingEdit()->isEnabled());
        EXPECT_FALSE(dialog.GetHorizontalSpacingEdit()->isEnabled());
        // Several objects: relative to the selection.
        EXPECT_EQ(dialog.GetRelativeToCombo()->currentIndex(), AlignDialog::ToSelection);
        dialog.GetVerticalChoices().GetButton(AlignDialog::FixedGap)->click();
        EXPECT_TRUE(dialog.GetVerticalSpacingEdit()->isEnabled());
        EXPECT_FALSE(dialog.GetHorizontalSpacingEdit()->isEnabled());
        // Leaving the fixed gap must disable its edit again. This click also sets the final
        // vertical choice; with the horizontal one below, OK aligns by the edge in both
        // directions.
        dialog.GetVerticalChoices().GetButton(AlignDialog::Edge)->click();
        EXPECT_FALSE(dialog.GetVerticalSpacingEdit()->isEnabled());
        dialog.GetHorizontalChoices().GetButton(AlignDialog::Edge)->click();
    });
    ASSERT_TRUE(c.Run(34045));
    // The checks inside the callback count only if the dialog was really shown, which its recorded
    // name proves.
    EXPECT_EQ(scripted.GetShown().back(), QStringLiteral("AlignDialog"));
    ASSERT_EQ(c.Stack().UndoSize(), 1);
    // Edge in both directions brings A and B to the same left and the same top.
    EXPECT_EQ(c.Find(u"A")->GetWorldBBox().left, c.Find(u"B")->GetWorldBBox().left);
    EXPECT_EQ(c.Find(u"A")->GetWorldBBox().top, c.Find(u"B")->GetWorldBBox().top);
    c.Stack().Undo();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
}

// With one object selected the dialog opens on "Page" the first time and
// on the last confirmed choice afterwards; several objects always open on
// "Selection" and leave the remembered choice alone.
TEST_F(ArrangeCmdTargetTest, AlignRemembersTheReferenceOfOneObject)
{
    // The remembered choice is static and survives from test to test, so it is set here to make
    // the first opening independent of the tests run before.
    AlignDialog::SetRememberedRelativeTo(AlignDialog::ToPage);
    Commands c;
    std::vector<int> opened;
    // Runs the command once: notes which reference the dialog opened on, then chooses another and
    // confirms. The index must be read before it is set, or the list would record the choice made
    // here.
    const auto runWith = [&](std::vector<const char16_t*> labels, int choose) {
        c.Select(labels);
        ScriptedDialogs scripted;
        scripted.AnswerOK([&](QWidget& window) {
            auto& dialog = dynamic_cast<AlignDialog&>(window);
            opened.push_back(dialog.GetRelativeToCombo()->currentIndex());
            dialog.GetRelativeToCombo()->setCurrentIndex(choose);
        });
        ASSERT_TRUE(c.Run(34045));
    };
    runWith({u"A"}, AlignDialog::ToMargins);
    runWith({u"A"}, AlignDialog::ToPage);
    runWith({u"A", u"B"}, AlignDialog::ToMargins);
    runWith({u"A"}, AlignDialog::ToPage);
    // Run 1 opens on Page and confirms Margins, so run 2 opens on Margins and confirms Page. Run 3
    // has two objects, opens on Selection and confirms Margins, which must not be remembered: run
    // 4 opens on Page, not on Margins. The last run confirms Page and so leaves the static value
    // as the test set it.
    EXPECT_EQ(opened, (std::vector<int>{AlignDialog::ToPage, AlignDialog::ToMargins, AlignDialog::ToSelection,
                                        AlignDialog::ToPage}));
}

// Size Objects: the ticked sizes are taken from the last selected object,
// in one step.
TEST_F(ArrangeCmdTargetTest, SizeObjectsTakesTheLastObjectsSize)
{
    Commands c;
    c.Select({u"A", u"B"});
    // B is selected last, so its size is the one to take. The box is copied before the command
    // runs.
    const CRect last = c.Find(u"B")->GetWorldBBox();
    ScriptedDialogs scripted;
    scripted.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<ObjectSizeDialog&>(window);
        EXPECT_FALSE(dialog.GetSameWidthBox()->isChecked());
        EXPECT_FALSE(dialog.GetSameHeightBox()->isChecked());
        dialog.GetSameWidthBox()->setChecked(true);
    });
    ASSERT_TRUE(c.Run(34064));
    EXPECT_EQ(c.Stack().UndoSize(), 1);
    // The widths need to agree within 2 units, not exactly.
    EXPECT_NEAR(c.Find(u"A")->GetWorldBBox().Width(), last.Width(), 2);
}

// Send to Layer offers the visible layers that are not locked, top first,
// opens on the current layer, and moves the selection to the one chosen.
TEST_F(ArrangeCmdTargetTest, SendToLayerOffersTheLayersObjectsMayGoTo)
{
    Commands c;
    c.Select({u"A"});
    LayerInfo* notes = c.Site().GetNotesLayerInfo();
    ScriptedDialogs scripted;
    scripted.AnswerOK([&](QWidget& window) {
        auto& dialog = dynamic_cast<SendToLayerDlg&>(window);
        LayersCombo* combo = dialog.GetCombo();
        // A failed assertion here ends the callback, not the test.
        ASSERT_GE(combo->count(), 2);
        EXPECT_EQ(combo->itemText(0), notes->GetName().ToQString()) << "the top layer first";
        // The notes layer is looked up by name and not taken as entry 0, so a wrong order fails
        // the check above without also sending A to another layer.
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i) == notes->GetName().ToQString())
                combo->setCurrentIndex(i);
    });
    ASSERT_TRUE(c.Run(38120));
    ASSERT_EQ(c.Stack().UndoSize(), 1);
    EXPECT_EQ(dynamic_cast<Layer*>(c.Find(u"A")->GetLayer())->GetInfo(), notes);
}

TEST(SendToLayerDlgTest, HiddenAndLockedLayersAreNotOffered)
{
    // The dialog is given pointers to these, so they are declared first and outlive it. The first
    // one keeps its defaults, visible and not locked, and is the single layer left once the other
    // two are filtered out.
    LayerInfo bottom, hidden, locked;
    hidden.SetVisible(false);
    locked.SetLocked(true);
    const std::vector<LayerInfo*> layers = {&bottom, &hidden, &locked};
    SendToLayerDlg onLocked(layers, &locked);
    EXPECT_EQ(onLocked.GetOfferedLayers(), std::vector<LayerInfo*>{&bottom});
    EXPECT_EQ(onLocked.GetLayer(), &bottom) << "the last layer offered stands for a locked current one";
    // With no layer left to offer there is nothing to fall back on, so GetLayer gives null and a
    // caller has to expect that.
    SendToLayerDlg none({&hidden}, &hidden);
    EXPECT_EQ(none.GetLayer(), nullptr);
}


// Wrap Settings opens on the first selected object's wrap; OK gives both
// selected objects the choices in one "Wrap Settings" step that Undo takes
// back; Cancel, or OK with nothing changed on one object, records nothing.
TEST_F(ArrangeCmdTargetTest, WrapSettingsOpensTheDialogAndAppliesItInOneStep)
{
    Commands c;
    WrapOutline first = c.Find(u"A")->GetWrapOutline();
    first.SetWrapStyle(Story::WrapStyle::Rectangle);
    // Four different distances, so that two sides exchanged on the way to the dialog or back would
    // be noticed.
    first.SetBorders(100, 200, 300, 400);
    c.Find(u"A")->SetWrapOutline(first, false);
    c.Find(u"A")->RecalcWrapOutline();
    c.Find(u"B")->RecalcWrapOutline();
    c.Select({u"A"});
    // Taken after A's wrap is set up, so the final Undo must restore the rectangle and its
    // distances, not an object without a wrap.
    const std::string before = DumpDocument(c.Doc());
    // Cancel comes first, then OK on an untouched dialog. Both leave the document as it was, which
    // is why one dump and an empty stack serve the rest of the test.
    for (const bool ok : {false, true}) {
        ScriptedDialogs scripted;
        if (ok)
            scripted.AnswerOK();
        else
            scripted.AnswerCancel();
        ASSERT_TRUE(c.Run(34067));
        EXPECT_EQ(scripted.GetShown().back(), QStringLiteral("WrapSettingsDialog"));
        EXPECT_EQ(c.Stack().UndoSize(), 0) << ok;
    }
    // A comes first, so the dialog shows A's wrap and not B's, which was never given these
    // distances.
    c.Select({u"A", u"B"});
    ScriptedDialogs scripted;
    scripted.AnswerOK([](QWidget& window) {
        auto& dialog = dynamic_cast<WrapSettingsDialog&>(window);
        EXPECT_EQ(dialog.GetStyles()->GetCurrentIndex(), WrapSettingsDialog::StyleSquare);
        EXPECT_EQ(dialog.GetDistances(), CRect(100, 200, 300, 400));
        dialog.GetStyles()->GetButton(WrapSettingsDialog::StyleTight)->click();
        dialog.GetSides()->GetButton(WrapSettingsDialog::SideRight)->click();
        dialog.GetCropBox()->setChecked(true);
    });
    ASSERT_TRUE(c.Run(34067));
    ASSERT_EQ(c.Stack().UndoSize(), 1);
    // The description is the same text, 1748, that the direct wrap commands record.
    EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(1748));
    for (const char16_t* label : {u"A", u"B"}) {
        const WrapOutline& wrap = c.Find(label)->GetWrapOutline();
        EXPECT_EQ(wrap.GetWrapStyle(), Story::WrapStyle::Outline);
        EXPECT_EQ(wrap.GetWrapToSide(), Story::WrapToSide::Right);
        // The distances were not touched in the dialog, yet B now has A's: OK applies the whole
        // set of choices to both objects, not just those that were changed.
        EXPECT_EQ(wrap.GetBorders(), CRect(100, 200, 300, 400));
        EXPECT_TRUE(c.Find(label)->IsCropToWrap());
    }
    c.Stack().Undo();
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
}

} // namespace
