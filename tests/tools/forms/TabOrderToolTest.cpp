#include <gtest/gtest.h>

#include <vector>

#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "pdf/forms/kinds/FormCheckBoxObject.h"
#include "pdf/forms/kinds/FormTextFieldObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/mfc/CCmdUI.h"
#include "support/document/DocumentDump.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/forms/FormObjectTool.h"
#include "tools/forms/TabOrderTool.h"

namespace {

constexpr UINT ID_TAB_ORDER = 34500;
constexpr UINT ID_EDIT_UNDO = 57643;
constexpr UINT ID_EDIT_REDO = 57644;

// Three text fields TP, TQ, TR placed in that order on the first page's
// printing layer, after the fixture's own objects, driven through the
// view as the menu and the mouse drive it.
class TabOrderToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.View().SetSnapping(false);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        // Form fields are for printed publications, not web sites.
        harness.Document().SetDocMode(0);
        const char16_t* labels[] = {u"TP", u"TQ", u"TR"};
        for (int i = 0; i < 3; ++i)
            AddField(new FormTextFieldObject(CString(u"Text")), labels[i], i);
        Stack().Clear();
        harness.Settle();
    }

    FormObject* AddField(FormObject* field, const char16_t* label, int column, int row = 0)
    {
        field->SetLabel(label);
        field->FitToRect(CRect(36000 + column * 120000, 300000 + row * 60000, 36000 + column * 120000 + 80000,
                               300000 + row * 60000 + 24000),
                         false);
        Primary()->AddObject(field, true);
        return field;
    }
    Layer* Primary() { return harness.View().GetPrimaryLayer(harness.View().GetCurrentSpread()); }
    bool Run(UINT id) { return harness.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    CCmdUI Update(UINT id)
    {
        CCmdUI ui(id);
        harness.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui;
    }
    VCCmdStack& Stack() { return *harness.Document().GetCmdStack(); }
    TabOrderTool* Tool() { return dynamic_cast<TabOrderTool*>(harness.CurrentTool()); }
    void Click(const char16_t* label, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        harness.Click(harness.PaperCentreOf(label), modifiers);
        harness.Settle();
    }
    // The labels of the layer's form fields, in stacking order.
    std::vector<CString> Order(Layer* layer = nullptr)
    {
        std::vector<CString> order;
        for (Tree* child = (layer ? layer : Primary())->GetFirstChild(); child; child = child->GetNextSibling())
            if (auto* field = dynamic_cast<FormObject*>(child))
                order.push_back(field->GetLabel());
        return order;
    }
    std::vector<int> Numbers(const std::vector<const char16_t*>& labels)
    {
        std::vector<int> numbers;
        for (const char16_t* label : labels)
            numbers.push_back(harness.Site().Find(label)->GetFormNumber());
        return numbers;
    }
    static std::vector<CString> Labels(std::initializer_list<const char16_t*> labels)
    {
        return {labels.begin(), labels.end()};
    }

    ViewHarness harness;
};

// Each click puts the clicked field directly after the one clicked before;
// the first goes first among the fields (after the fixture's leading
// objects) unless it was Ctrl-clicked, which keeps its place and goes on
// from there. The numbers follow every click.
TEST_F(TabOrderToolTest, ClicksStackTheFieldsInTheOrderClicked)
{
    const struct
    {
        const char* name;
        std::vector<std::pair<const char16_t*, bool>> clicks; // label, with Ctrl
        std::vector<const char16_t*> order;
    } rows[] = {
        {"R then P", {{u"TR", false}, {u"TP", false}}, {u"TR", u"TP", u"TQ"}},
        {"Ctrl Q then P", {{u"TQ", true}, {u"TP", false}}, {u"TQ", u"TP", u"TR"}},
        {"P, Q, R as they are", {{u"TP", false}, {u"TQ", false}, {u"TR", false}}, {u"TP", u"TQ", u"TR"}},
        {"the same field twice", {{u"TQ", false}, {u"TQ", false}}, {u"TQ", u"TP", u"TR"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ViewHarness& h = harness;
        const std::string before = DocumentDump::DumpDocument(h.Document());
        ASSERT_TRUE(Run(ID_TAB_ORDER));
        ASSERT_NE(Tool(), nullptr);
        EXPECT_EQ(Numbers({u"TP", u"TQ", u"TR"}), (std::vector<int>{1, 2, 3}));
        for (const auto& [label, ctrl] : row.clicks)
            Click(label, ctrl ? Qt::ControlModifier : Qt::NoModifier);
        ASSERT_NE(Tool(), nullptr) << "clicks on fields keep the tool";
        const std::vector<CString> order(row.order.begin(), row.order.end());
        EXPECT_EQ(Order(), order);
        EXPECT_EQ(Numbers(row.order), (std::vector<int>{1, 2, 3}));
        // A click clear of every field ends the tool and keeps the moves
        // as one step, which Undo takes back.
        h.Click(h.PaperCentreOf(u"TP") + CPoint(0, 200000));
        h.Settle();
        EXPECT_EQ(Tool(), nullptr);
        EXPECT_EQ(Numbers({u"TP", u"TQ", u"TR"}), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(Order(), order);
        ASSERT_EQ(Stack().UndoSize(), 1);
        EXPECT_EQ(Stack().GetUndoDescription(0, 100), CString(u"Tab Order"));
        ASSERT_TRUE(Stack().Undo());
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(h.Document()));
        Stack().Clear();
    }
}

// Esc puts every field back where it stood, clears the numbers and leaves
// no step; while the tool is on, Undo and Redo are off even with a step
// to undo.
TEST_F(TabOrderToolTest, EscTakesEveryMoveBackAndUndoWaitsForTheTool)
{
    constexpr UINT ID_BRING_TO_FRONT = 34049;
    harness.View().SelectObject(harness.Site().Find(u"A"), true);
    ASSERT_TRUE(Run(ID_BRING_TO_FRONT));
    ASSERT_EQ(Stack().UndoSize(), 1);
    ASSERT_TRUE(Update(ID_EDIT_UNDO).IsEnabled());
    const std::string before = DocumentDump::DumpDocument(harness.Document());
    ASSERT_TRUE(Run(ID_TAB_ORDER));
    ASSERT_NE(Tool(), nullptr);
    EXPECT_EQ(harness.View().GetSelection()->GetCount(), 0) << "the command clears the selection";
    EXPECT_EQ(Update(ID_TAB_ORDER).GetCheck(), 1);
    Click(u"TR");
    Click(u"TQ");
    EXPECT_FALSE(Update(ID_EDIT_UNDO).IsEnabled());
    EXPECT_FALSE(Update(ID_EDIT_REDO).IsEnabled());
    harness.Key(Qt::Key_Escape);
    harness.Settle();
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_EQ(Order(), Labels({u"TP", u"TQ", u"TR"}));
    EXPECT_EQ(Numbers({u"TP", u"TQ", u"TR"}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Stack().UndoSize(), 1) << "only the step from before";
    EXPECT_TRUE(Update(ID_EDIT_UNDO).IsEnabled());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));
}

// Only the page's primary layer is ordered: a field on the notes layer gets
// no number, and its click ends the tool, keeping what was done.
TEST_F(TabOrderToolTest, OnlyThePrimaryLayerIsOrdered)
{
    Spread* spread = harness.View().GetCurrentSpread();
    Layer* notes = spread->GetLastLayer();
    ASSERT_NE(notes, Primary());
    auto* other = new FormCheckBoxObject(CString(u"Check"));
    other->SetLabel(u"TN");
    other->FitToRect(CRect(36000, 500000, 60000, 524000), false);
    notes->AddObject(other, true);
    harness.Settle();
    ASSERT_TRUE(Run(ID_TAB_ORDER));
    EXPECT_EQ(other->GetFormNumber(), 0);
    Click(u"TR");
    EXPECT_EQ(Numbers({u"TR", u"TP", u"TQ"}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(other->GetFormNumber(), 0) << "the notes layer is not printed, so it has no tab order";
    Click(u"TN");
    EXPECT_EQ(Tool(), nullptr);
    EXPECT_EQ(Order(), Labels({u"TR", u"TP", u"TQ"}));
    EXPECT_EQ(Stack().UndoSize(), 1);
}

// The command is off without fields on the layer and in a web-site
// document; a field's own edit tool is the form field tool.
TEST_F(TabOrderToolTest, TheCommandNeedsFieldsOutsideWebMode)
{
    EXPECT_TRUE(Update(ID_TAB_ORDER).IsEnabled());
    harness.Document().SetDocMode(1);
    EXPECT_FALSE(Update(ID_TAB_ORDER).IsEnabled());
    harness.Document().SetDocMode(0);
    for (const char16_t* label : {u"TP", u"TQ", u"TR"}) {
        DrawObject* field = harness.Site().Find(label);
        field->Unlink();
        delete field;
    }
    harness.Settle();
    EXPECT_FALSE(Update(ID_TAB_ORDER).IsEnabled());
}

TEST_F(TabOrderToolTest, SelectingOneFieldMakesTheFormFieldToolCurrent)
{
    harness.Click(harness.PaperCentreOf(u"TQ"));
    harness.Settle();
    EXPECT_NE(dynamic_cast<FormObjectTool*>(harness.CurrentTool()), nullptr);
}

// Fields inside groups: asked once, then every level of grouping comes
// apart before the tool starts; Cancel leaves the groups.
TEST_F(TabOrderToolTest, GroupedFieldsAreUngroupedLevelByLevelAfterOneQuestion)
{
    auto* inner = new GroupObject;
    auto* outer = new GroupObject;
    inner->SetLabel(u"inner");
    outer->SetLabel(u"outer");
    Layer* layer = Primary();
    for (const char16_t* label : {u"TP", u"TQ"}) {
        DrawObject* field = harness.Site().Find(label);
        field->Unlink();
        inner->AppendChild(field);
    }
    outer->AppendChild(inner);
    layer->AddObject(outer, true);
    inner->RecalcBoundingBoxes();
    outer->RecalcBoundingBoxes();
    harness.Settle();
    const std::string before = DocumentDump::DumpDocument(harness.Document());
    {
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        ASSERT_TRUE(Run(ID_TAB_ORDER));
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3842});
        EXPECT_EQ(Tool(), nullptr);
        EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));
    }
    ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
    ASSERT_TRUE(Run(ID_TAB_ORDER));
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{3842}) << "asked once for both levels";
    ASSERT_NE(Tool(), nullptr);
    for (const char16_t* label : {u"TP", u"TQ", u"TR"})
        EXPECT_EQ(harness.Site().Find(label)->GetParent(), layer) << "on the layer";
    EXPECT_EQ(harness.Site().Find(u"outer"), nullptr);
    EXPECT_EQ(harness.Site().Find(u"inner"), nullptr);
    harness.Key(Qt::Key_Escape);
    harness.Settle();
    EXPECT_EQ(Stack().UndoSize(), 1) << "the ungrouping stays, as its own step";
    ASSERT_TRUE(Stack().Undo());
    EXPECT_PRED_FORMAT2(DocumentDump::SameDump, before, DocumentDump::DumpDocument(harness.Document()));
}

} // namespace
