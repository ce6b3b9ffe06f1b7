#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/clipboard/DocumentObjects.h"
#include "app/clipboard/MessageBoxApp.h"
#include "app/cmdtargets/ArrangeCmdTarget.h"
#include "app/cmdtargets/CurveCmdTarget.h"
#include "app/view/DornelView.h"
#include "commands/AnchoredBox.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/ModelServices.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/WrapOutline.h"
#include "model/shapes/GroupObject.h"
#include "model/shapes/PolyCurveObject.h"
#include "model/shapes/ShapeTestSupport.h"
#include "model/shapes/QuickShape.h"
#include "model/shapes/ThreeDObject.h"
#include "model/text/Frame.h"
#include "model/text/GlyphObject.h"
#include "model/webinfo/WebExportInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/gdi/CTransparencyFlat.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/ui/MessageBoxService.h"
#include "settings/AppAttributesMgr.h"
#include "settings/AppFillTables.h"
#include "support/document/DocumentDump.h"
#include "support/view/ViewHarness.h"

namespace {

using DocumentDump::DumpDocument;

// The view's hint that another layer became the current one.
constexpr LONG kHintCurrentLayer = 59;

// An update's answer.
struct State
{
    bool enabled;
    int check;
    CString text;
};

// The page view of the fixture site with its command targets, driven by
// command ids as the menus and buttons send them.
class Commands
{
public:
    Commands() { m_view.Site().UseGroupObjects(); }

    DornelDoc& Doc() { return m_view.Document(); }
    DornelView& View() { return m_view.View(); }
    DocumentFixture& Site() { return m_view.Site(); }
    DrawObject* Find(const char16_t* label) { return m_view.Site().Find(label); }
    bool Run(UINT id) { return View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    State Update(UINT id)
    {
        CCmdUI ui(id);
        View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return {ui.IsEnabled(), ui.GetCheck(), ui.GetText()};
    }
    void Select(const std::vector<const char16_t*>& labels)
    {
        View().ClearSelection(false);
        if (!labels.empty())
            View().SelectObjects(Site().Select(labels), true, false);
    }
    void SelectObjects(const std::vector<DrawObject*>& objects)
    {
        Selection selection(&Doc());
        for (DrawObject* object : objects)
            selection.AddObject(object, true);
        View().ClearSelection(false);
        View().SelectObjects(selection, true, false);
    }
    Layer* PrintingLayer() { return dynamic_cast<Layer*>(Find(u"A")->GetParentDrawObject()); }
    // A curve object on the printing layer of the first spread, of one
    // square per left edge given.
    PolyCurveObject* AddCurve(const char16_t* label, std::initializer_list<LONG> lefts)
    {
        V2DPolyCurve curves;
        for (LONG left : lefts)
            curves.AddCurve(ShapeTest::Square(left, 100000, 50000));
        auto* curve = new PolyCurveObject;
        curve->SetCurve(curves);
        curve->SetLabel(label);
        PrintingLayer()->AddObject(curve, true);
        return curve;
    }
    VCCmdStack& Stack() { return *Doc().GetCmdStack(); }
    HintRecorder& Hints() { return m_view.Hints(); }

private:
    ViewHarness m_view;
};

// The labels of the layer's children, in stacking order.
std::vector<CString> ChildLabels(Tree* parent)
{
    std::vector<CString> labels;
    for (Tree* child = parent->GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(child))
            labels.push_back(object->GetLabel());
    return labels;
}

std::vector<CString> Labels(std::initializer_list<const char16_t*> labels)
{
    std::vector<CString> out;
    for (const char16_t* label : labels)
        out.emplace_back(label);
    return out;
}

void SetAppSetting(const char16_t* key, int value)
{
    GetAppAttributes()->Set(CString(key), value);
}

int AppSetting(const char16_t* key)
{
    int value = 0;
    GetAppAttributes()->Get(CString(key), value);
    return value;
}

class ArrangeCmdTargetTest : public ::testing::Test
{
protected:
    MessageBoxApp m_app;
    ScriptedMessageBoxes m_boxes;
};

// Each command, on its selection: the update's state, then one undo step
// with the command's description that Undo takes back exactly, and what
// the step did.
TEST_F(ArrangeCmdTargetTest, EachCommandIsOneUndoableStep)
{
    struct Row
    {
        const char* name;
        UINT id;
        std::function<void(Commands&)> setUp;
        int check;      // -1: not asked
        UINT textId;    // 0: not asked
        UINT stepId;    // the undo description
        std::function<void(Commands&)> effect;
    };
    const auto select = [](std::vector<const char16_t*> labels) {
        return [labels](Commands& c) { c.Select(labels); };
    };
    const auto selectWrapped = [](Commands& c) {
        WrapOutline outline = c.Find(u"A")->GetWrapOutline();
        outline.SetWrapStyle(2);
        c.Find(u"A")->SetWrapOutline(outline, false);
        c.Find(u"A")->RecalcWrapOutline();
        c.Select({u"A"});
    };
    const Row rows[] = {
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
             EXPECT_TRUE(dynamic_cast<GroupObject*>(c.Find(u"A")->GetParentDrawObject()));
             EXPECT_EQ(c.Find(u"A")->GetParentDrawObject(), c.Find(u"B")->GetParentDrawObject());
         }},
        {"ungroup", 34054, select({u"G"}), 1, 1288, 1287,
         [](Commands& c) { EXPECT_EQ(c.Find(u"C")->GetParentDrawObject(), c.PrintingLayer()); }},
        {"combine curves", 34050,
         [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0}), c.AddCurve(u"T", {200000})}); }, -1, 1244,
         1557,
         [](Commands& c) {
             ASSERT_EQ(c.View().GetSelection()->GetCount(), 1);
             auto* result = dynamic_cast<PolyCurveObject*>(c.View().GetSelection()->GetAt(0));
             ASSERT_NE(result, nullptr);
             EXPECT_EQ(result->GetSubCurveCount(), 2);
         }},
        {"split curves", 34050, [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0, 200000})}); }, -1, 1283,
         1717, [](Commands& c) { EXPECT_EQ(c.Find(u"S"), nullptr); }},
        {"attach to bottom", 34046, select({u"A"}), 0, 0, 1529,
         [](Commands& c) { EXPECT_TRUE(c.Find(u"A")->IsAttachedToBottom()); }},
        {"detach from bottom", 34046,
         [](Commands& c) {
             c.Find(u"A")->SetAttachedToBottom(true);
             c.Select({u"A"});
         },
         1, 0, 1528, [](Commands& c) { EXPECT_FALSE(c.Find(u"A")->IsAttachedToBottom()); }},
        {"send to the top layer", 38100, select({u"A"}), -1, 0, 2167,
         [](Commands& c) {
             EXPECT_EQ(dynamic_cast<Layer*>(c.Find(u"A")->GetLayer())->GetInfo(), c.Site().GetNotesLayerInfo());
             // The layer becomes the current one.
             EXPECT_EQ(c.Hints().Count(kHintCurrentLayer), 1);
         }},
        {"send to the layer below", 38101, select({u"N"}), -1, 0, 2167,
         [](Commands& c) {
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
        {"join by adding", 34755,
         [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0}), c.AddCurve(u"T", {25000})}); }, -1, 0, 1557,
         [](Commands& c) {
             EXPECT_EQ(c.Find(u"S"), nullptr);
             EXPECT_EQ(c.Find(u"T"), nullptr);
         }},
        {"join by subtracting", 34759,
         [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0}), c.AddCurve(u"T", {25000})}); }, -1, 0, 1557,
         {}},
        {"join by intersecting", 34758,
         [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0}), c.AddCurve(u"T", {25000})}); }, -1, 0, 1557,
         {}},
        {"join by excluding", 34756,
         [](Commands& c) { c.SelectObjects({c.AddCurve(u"S", {0}), c.AddCurve(u"T", {25000})}); }, -1, 0, 1557,
         {}},
        {"remove crop", 35138,
         [](Commands& c) {
             c.Find(u"A")->SetClipArea(ShapeTest::Curves({ShapeTest::Square(1000, 1000, 20000)}), false);
             c.Select({u"A"});
         },
         -1, 0, 1755, [](Commands& c) { EXPECT_FALSE(c.Find(u"A")->HasClipArea()); }},
        {"remove crop and its site-check warning", 34110,
         [](Commands& c) {
             DrawObject* a = c.Find(u"A");
             a->SetClipArea(ShapeTest::Curves({ShapeTest::Square(1000, 1000, 20000)}), false);
             auto* info = new WebExportInfo;
             info->SetWebErrorAction(4 | 16);
             delete a->SetWebExportInfo(info, false);
             c.Select({u"A"});
         },
         -1, 0, 1755,
         [](Commands& c) {
             EXPECT_FALSE(c.Find(u"A")->HasClipArea());
             EXPECT_EQ(c.Find(u"A")->GetWebExportInfo(false)->GetWebErrorAction(), 16u);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Commands c;
        row.setUp(c);
        const State state = c.Update(row.id);
        EXPECT_TRUE(state.enabled);
        if (row.check >= 0) {
            EXPECT_EQ(state.check, row.check);
        }
        if (row.textId) {
            EXPECT_EQ(state.text, LoadResString(row.textId));
        }
        const std::string before = DumpDocument(c.Doc());
        const int steps = c.Stack().UndoSize();
        c.Hints().Clear();
        ASSERT_TRUE(c.Run(row.id));
        ASSERT_EQ(c.Stack().UndoSize(), steps + 1);
        EXPECT_EQ(c.Stack().GetUndoDescription(0, 100), LoadResString(row.stepId));
        const std::string after = DumpDocument(c.Doc());
        EXPECT_NE(before, after);
        if (row.effect)
            row.effect(c);
        DocumentDump::ExpectUndoRedo(c.Doc(), before, after);
        ASSERT_TRUE(c.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
    }
    EXPECT_TRUE(m_boxes.GetShown().empty());
}

// When a command is available, for the selection it would act on.
TEST_F(ArrangeCmdTargetTest, UpdatesFollowTheSelection)
{
    struct Row
    {
        const char* name;
        std::vector<const char16_t*> labels;
        bool lockB;
        UINT id;
        bool enabled;
    };
    const Row rows[] = {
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
        {"objects of different parents do not join", {u"A", u"C"}, false, 34755, false},
        {"one object does not join", {u"A"}, false, 34757, false},
        {"an uncropped object has no crop to remove", {u"A"}, false, 35138, false},
        {"no crop tool in this program yet", {u"A"}, false, 35137, false},
        {"wrap settings", {u"A"}, false, 34067, true},
        {"switch to the object's layer", {u"N"}, false, 34060, true},
        // Commands whose dialogs or classes come with other parts.
        {"align", {u"A", u"B"}, false, 34045, false},
        {"size", {u"A", u"B"}, false, 34064, false},
        {"convert to logo", {u"A"}, false, 34114, false},
        {"attach to text", {u"A"}, false, 34553, false},
        {"attached properties", {u"A"}, false, 35453, false},
        {"send to a chosen layer", {u"A"}, false, 38120, false},
        {"edit wrap without its tool", {u"A"}, false, 35431, false},
        {"transparency dialog", {u"A"}, false, 34532, false},
        {"attached alignment without text", {u"A"}, false, 34551, false},
        {"transparency tool without its tool", {u"A"}, false, 35141, false},
        {"line width without its control", {u"A"}, false, 34797, false},
        {"line style properties", {u"A"}, false, 34796, false},
        {"end scale label", {u"A"}, false, 34799, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Commands c;
        if (row.lockB)
            c.Find(u"B")->SetLocked(true);
        c.Select(row.labels);
        EXPECT_EQ(c.Update(row.id).enabled, row.enabled);
        if (!row.enabled) {
            const std::string before = DumpDocument(c.Doc());
            c.Run(row.id);
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
        }
    }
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
    SetAppSetting(u"Lock Frames", 1);
    const State held = c.Update(34055);
    SetAppSetting(u"Lock Frames", 0);
    ModelServices::SetAppAttributes(nullptr);
    EXPECT_FALSE(held.enabled);
    EXPECT_EQ(held.check, 1);
    EXPECT_EQ(held.text, LoadResString(1289));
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
    c.Hints().Clear();
    ASSERT_TRUE(c.Run(34060));
    EXPECT_EQ(c.Hints().Count(kHintCurrentLayer), 1);

    for (const auto& [stored, flipped] : {std::pair{0, 1}, {1, 0}, {7, 0}, {-1, 0}}) {
        SetAppSetting(u"Autoselect Layer", stored);
        EXPECT_EQ(c.Update(34047).check, stored != 0 ? 1 : 0) << stored;
        ASSERT_TRUE(c.Run(34047));
        EXPECT_EQ(AppSetting(u"Autoselect Layer"), flipped) << stored;
    }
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
    for (int i = 0; i < 2; ++i) {
        auto* shape = new QuickShape;
        shape->SetSize(CSize(72000, 72000));
        shape->SetTransform(V2DLtTranslate(i * 100000, 0));
        group->AppendChild(shape);
    }
    threeD->AppendChild(group);
    c.PrintingLayer()->AddObject(threeD, false);
    c.SelectObjects({group});
    const std::string before = DumpDocument(c.Doc());

    std::vector<DrawObject*> shapes;
    for (Tree* child = group->GetFirstChild(); child; child = child->GetNextSibling())
        shapes.push_back(dynamic_cast<DrawObject*>(child));
    ASSERT_TRUE(c.Run(34054));
    ASSERT_EQ(c.Stack().UndoSize(), 1);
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
    for (const auto& [away, back] : {std::pair{34061u, 34056u}, {34062u, 34057u}}) {
        SCOPED_TRACE(away);
        Commands c;
        const int kind = away == 34061u ? 1 : 2;
        c.Select({u"A"});
        ASSERT_TRUE(c.Run(34055));
        ASSERT_EQ(c.Stack().UndoSize(), 1);
        DrawObject* a = c.Find(u"A");

        ASSERT_TRUE(c.Run(away));
        EXPECT_EQ(a->GetSpread(), c.Doc().GetSpecialSpread(kind));
        EXPECT_EQ(c.Stack().UndoSize(), 0);
        EXPECT_FALSE(c.Stack().Undo());
        EXPECT_TRUE(a->IsLocked());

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

    struct Row
    {
        UINT id;
        bool floating;
        InlineAlign inlineAlign;
        AnchorAlign hAlign;
    };
    const Row rows[] = {
        {34549, false, InlineAlign::Middle, AnchorAlign::InsideLeft},
        {34545, false, InlineAlign::Bottom, AnchorAlign::InsideLeft},
        {34550, true, InlineAlign::Bottom, AnchorAlign::InsideRight},
        {34551, false, InlineAlign::Top, AnchorAlign::InsideRight},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const std::string before = anchored.Dump();
        const int steps = c.Stack().UndoSize();
        ASSERT_TRUE(c.Run(row.id));
        EXPECT_EQ(c.Stack().UndoSize(), steps + 1);
        const GlyphObjectSettings& now = anchored.glyph->GetSettings();
        EXPECT_EQ(now.isFloating, row.floating);
        EXPECT_EQ(now.inlineAlign, row.inlineAlign);
        EXPECT_EQ(now.hAlign, row.hAlign);
        EXPECT_EQ(now.hAbsOffset, 0);
        EXPECT_EQ(c.Update(row.id).check, 1);
        ASSERT_TRUE(c.Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, anchored.Dump());
        ASSERT_TRUE(c.Stack().Redo());
    }
}

// The align dialog's choices reach the align command as its codes.
TEST_F(ArrangeCmdTargetTest, AlignChoicesGiveTheCommandCodes)
{
    const int choices[] = {0, 1, 2, 3, 4, 5, 6};
    const int horizontal[] = {0, 1, 5, 3, 8, 9, 8};
    const int vertical[] = {0, 2, 6, 4, 7, 10, 7};
    for (std::size_t i = 0; i < std::size(choices); ++i) {
        EXPECT_EQ(ArrangeCmdTarget::AlignHorizontalCode(choices[i]), horizontal[i]) << choices[i];
        EXPECT_EQ(ArrangeCmdTarget::AlignVerticalCode(choices[i]), vertical[i]) << choices[i];
    }
}

// Adding a transparency to the studio keeps it on a box of 1000 units and
// changes no document.
TEST_F(ArrangeCmdTargetTest, TransparencyGoesToTheStudioTable)
{
    Commands c;
    c.Select({u"A"});
    EXPECT_FALSE(c.Update(34504).enabled);
    const VorelGDI::CTransparencyFlat half(128);
    c.Find(u"A")->SetBrushTransparency(&half);
    EXPECT_TRUE(c.Update(34504).enabled);
    AppTransTableSolid& table = GetAppTransTableSolid();
    // The built-in steps have no level 128.
    ASSERT_EQ(table.Find(half), -1);
    const int count = table.GetCount();
    const std::string before = DumpDocument(c.Doc());
    ASSERT_TRUE(c.Run(34504));
    ASSERT_EQ(table.GetCount(), count + 1);
    EXPECT_EQ(table.Find(half), count);
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DumpDocument(c.Doc()));
    EXPECT_EQ(c.Stack().UndoSize(), 0);
}

// A control's notification reaches the window's routing with its data;
// nobody to handle it, or no window, gives 0.
TEST_F(ArrangeCmdTargetTest, NotificationsReachTheWindowsRouting)
{
    CCmdTarget window;
    void* received = nullptr;
    window.GetMessageMap().OnNotify(31029, 1, [&received](CmdNotifyInfo& info) { received = info.m_pData; });
    int payload = 0;
    EXPECT_EQ(SendNotifyToWindow(&window, 31029, 1, &payload), 1);
    EXPECT_EQ(received, &payload);
    received = nullptr;
    EXPECT_EQ(SendNotifyToWindow(&window, 31029, 2, &payload), 0);
    EXPECT_EQ(SendNotifyToWindow(&window, 31028, 1, &payload), 0);
    EXPECT_EQ(received, nullptr);
    EXPECT_EQ(SendNotifyToWindow(nullptr, 31029, 1, &payload), 0);
    // The test's application has no main window.
    EXPECT_EQ(SendNotifyToMainWindow(31029, 1, &payload), 0);
}

} // namespace
