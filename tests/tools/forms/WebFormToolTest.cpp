#include <gtest/gtest.h>

#include <functional>

#include "app/IWebFormTool.h"
#include "app/tile/TileEngine.h"
#include "app/view/DornelView.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Selection.h"
#include "model/Spread.h"
#include "model/shapes/GroupObject.h"
#include "model/forms/WebFormObjectInfo.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCCmdStack.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/mfc/CCmdUI.h"
#include "support/view/ViewHarness.h"
#include "tools/SelectTool.h"
#include "tools/forms/WebFormTool.h"
#include "tools/forms/WebTabOrderTool.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCaptchaObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"

namespace {

constexpr UINT ID_NEW_BLANK_FORM = 35363;
constexpr UINT ID_EDIT_BOX = 35361;
constexpr UINT ID_RADIO_BUTTON = 35364;
constexpr UINT ID_EDIT_FORM_OBJECT = 35369;
constexpr UINT ID_SET_TAB_ORDER = 35371;

struct State
{
    bool enabled;
    int check;
};

// Where the object stands in its parent.
CRect PlacedBox(DrawObject& object)
{
    CRect box(object.GetBBox(true));
    object.GetLocalTransform().ApplyTo(static_cast<RECT&>(box));
    box.NormalizeRect();
    return box;
}

// The page view of the fixture site with the select tool, driven by the
// form commands as the bars send them.
class WebFormToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.View().SetSnapping(false);
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.View().ClearSelection(false);
        Stack().Clear();
        harness.Settle();
    }

    bool Run(UINT id) { return harness.View().OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    State Update(UINT id)
    {
        CCmdUI ui(id);
        harness.View().OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return {ui.IsEnabled(), ui.GetCheck()};
    }
    VCCmdStack& Stack() { return *harness.Document().GetCmdStack(); }
    // Clear of the fixture's objects, on the first page.
    CPoint Blank() { return harness.PaperCentreOf(u"A") + CPoint(0, 150000); }
    // The object handed to the form tool as prepared, then a click.
    void PlacePrepared(DrawObject* object, const CPoint& at)
    {
        harness.UseTool(RUNTIME_CLASS(WebFormTool));
        auto* tool = dynamic_cast<WebFormTool*>(harness.CurrentTool());
        ASSERT_NE(tool, nullptr);
        tool->SetNewObject(object, false, true);
        harness.Click(at);
        harness.Settle();
    }
    DrawObject* Selected()
    {
        Selection* selection = harness.View().GetSelection();
        return selection && selection->GetCount() == 1 ? selection->GetAt(0) : nullptr;
    }
    Layer* PageLayer()
    {
        return dynamic_cast<Layer*>(harness.Site().Find(u"A")->GetParentDrawObject());
    }

    ViewHarness harness;
};

// A click puts a blank form down at its natural size with a submit button
// in its corner, as one step; Undo takes both away.
TEST_F(WebFormToolTest, AClickedBlankFormGetsASubmitButtonInItsCorner)
{
    ASSERT_TRUE(Run(ID_NEW_BLANK_FORM));
    ASSERT_NE(dynamic_cast<WebFormTool*>(harness.CurrentTool()), nullptr);
    EXPECT_EQ(Update(ID_NEW_BLANK_FORM).check, 1) << "checked while the tool holds the blank form";

    harness.Click(Blank());
    harness.Settle();
    auto* form = dynamic_cast<WebFormObject*>(Selected());
    ASSERT_NE(form, nullptr) << "the placed form is selected";
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_EQ(Update(ID_NEW_BLANK_FORM).check, 0);
    Layer* layer = form->GetLastLayer();
    ASSERT_NE(layer, nullptr);
    auto* button = dynamic_cast<WebFormButtonObject*>(layer->GetFirstChild());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetButtonType(), WebFormButtonType::Submit);
    EXPECT_EQ(button->GetButtonLabel(), LoadResString(WebFormTool::IDS_SUBMIT_BUTTON));
    const CRect formBox = form->GetBBox(true);
    CRect buttonBox = button->GetBBox(true);
    button->GetLocalTransform().ApplyTo(static_cast<RECT&>(buttonBox));
    EXPECT_NEAR(formBox.Width() - buttonBox.right, WebFormTool::kButtonMargin, 2);
    EXPECT_NEAR(formBox.Height() - buttonBox.bottom, WebFormTool::kButtonMargin, 2);

    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(form->GetParent(), nullptr) << "Undo takes the form and its button away";
}

// A prepared form (the wizard's, a standard one) is placed at the size it
// was built with, not at a form's natural size.
TEST_F(WebFormToolTest, APreparedFormKeepsItsSize)
{
    auto* form = new WebFormObject;
    form->AppendChild(new Layer);
    form->FitToRect(CRect(0, 0, 61000, 23000), false);
    PlacePrepared(form, Blank());
    ASSERT_EQ(form->GetParent() != nullptr, true) << "the click places the form";
    const CRect box = form->GetBBox(true);
    EXPECT_EQ(box.Width(), 61000);
    EXPECT_EQ(box.Height(), 23000);
    EXPECT_EQ(form->GetLastLayer()->GetFirstChild(), nullptr) << "a prepared form gets no second button";
}

// A prepared group (a standard complex object) cannot be fitted to a
// rectangle: clicked into place it is moved there as built, its corner
// where a prepared form's goes.
TEST_F(WebFormToolTest, APreparedGroupGoesWhereItIsClicked)
{
    auto* form = new WebFormObject;
    form->AppendChild(new Layer);
    form->FitToRect(CRect(0, 0, 61000, 23000), false);
    PlacePrepared(form, Blank());
    ASSERT_NE(form->GetParent(), nullptr);
    const CPoint corner = PlacedBox(*form).TopLeft();

    auto* group = new GroupObject;
    auto* field = new WebFormEditObject;
    field->FitToNaturalSize();
    field->SetTransform(V2DLtTranslate(30000, 9000));
    group->AppendChild(field);
    group->RecalcBoundingBoxes();
    group->SetOriginToBBox();
    const CSize size = PlacedBox(*group).Size();
    PlacePrepared(group, Blank() + CPoint(0, 60000));
    ASSERT_NE(group->GetParent(), nullptr) << "the click places the group";
    EXPECT_EQ(PlacedBox(*group).TopLeft(), corner + CPoint(0, 60000));
    EXPECT_EQ(PlacedBox(*group).Size(), size) << "placed as built";
}

// A form dragged out smaller than the button has no room for one.
TEST_F(WebFormToolTest, AFormDraggedSmallerThanItsButtonGetsNone)
{
    ASSERT_TRUE(Run(ID_NEW_BLANK_FORM));
    harness.Drag(Blank(), Blank() + CPoint(45000, 12000));
    harness.Settle();
    auto* form = dynamic_cast<WebFormObject*>(Selected());
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->GetLastLayer(), nullptr);
    EXPECT_LT(form->GetBBox(true).Width(), 60000) << "dragged out, not clicked";
    EXPECT_EQ(form->GetLastLayer()->GetFirstChild(), nullptr);
}

// A control takes a fresh id as its name and is dragged out to its size;
// Edit Form Object offers its editor, never a CAPTCHA's.
TEST_F(WebFormToolTest, AnEditBoxIsNamedByItsIdAndPlacedAsOneStep)
{
    ASSERT_TRUE(Run(ID_EDIT_BOX));
    EXPECT_EQ(Update(ID_EDIT_BOX).check, 1);
    harness.Drag(Blank(), Blank() + CPoint(90000, 20000));
    harness.Settle();
    auto* field = dynamic_cast<WebFormEditObject*>(Selected());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Stack().UndoSize(), 1);
    EXPECT_FALSE(field->GetObjectID().IsEmpty());
    EXPECT_EQ(field->GetName(), field->GetObjectID());
    EXPECT_TRUE(Update(ID_EDIT_FORM_OBJECT).enabled);

    auto* captcha = new WebFormCaptchaObject;
    captcha->SetLabel(u"captcha");
    PageLayer()->AddObject(captcha, true);
    harness.View().SelectObject(captcha, true);
    EXPECT_FALSE(Update(ID_EDIT_FORM_OBJECT).enabled) << "a CAPTCHA has its own edit command";
}

// A radio button joins the first group it finds beside it, or starts the
// first group; it goes down where the press was, however far it is dragged.
TEST_F(WebFormToolTest, ARadioButtonJoinsTheGroupBesideIt)
{
    ASSERT_TRUE(Run(ID_RADIO_BUTTON));
    harness.Drag(Blank(), Blank() + CPoint(150000, 80000));
    harness.Settle();
    auto* first = dynamic_cast<WebFormRadioObject*>(Selected());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), LoadResString(WebFormTool::IDS_FIRST_RADIO_GROUP));
    const CRect box = first->GetBBox(true);
    EXPECT_LT(box.Width(), 150000) << "not dragged out";

    first->SetName(CString(u"g"));
    ASSERT_TRUE(Run(ID_RADIO_BUTTON));
    harness.Click(Blank() + CPoint(0, 40000));
    harness.Settle();
    auto* second = dynamic_cast<WebFormRadioObject*>(Selected());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(second->GetName(), CString(u"g"));
}

// Clicking R, P, Q of a form in that order stacks them so; the tool ends by
// itself after the last number, and the numbers go with it.
TEST_F(WebFormToolTest, TabOrderClicksStackTheObjectsInTheClickedOrder)
{
    auto* form = new WebFormObject;
    form->AppendChild(new Layer);
    form->FitToRect(CRect(0, 0, 300000, 100000), false);
    form->SetLabel(u"form");
    const char16_t* labels[] = {u"P", u"Q", u"R"};
    for (int i = 0; i < 3; ++i) {
        auto* field = new WebFormEditObject;
        field->SetLabel(labels[i]);
        field->FitToRect(CRect(i * 100000, 0, i * 100000 + 60000, 20000), true);
        form->GetLastLayer()->AddObject(field, false);
    }
    form->ApplyTransform(V2DLtGeneral(V2DLtTranslate(0, 200000)), 0);
    PageLayer()->AddObject(form, true);
    harness.Settle();
    harness.View().SelectObject(form, true);
    ASSERT_TRUE(Update(ID_SET_TAB_ORDER).enabled);
    ASSERT_TRUE(Run(ID_SET_TAB_ORDER));
    auto* tool = dynamic_cast<WebTabOrderTool*>(harness.CurrentTool());
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->IsFormMode());
    EXPECT_EQ(Update(ID_SET_TAB_ORDER).check, 1);
    EXPECT_EQ(harness.Site().Find(u"Q")->GetFormNumber(), 2);

    for (const char16_t* label : {u"R", u"P", u"Q"})
        harness.Click(harness.PaperCentreOf(label));
    harness.Settle();
    std::vector<CString> order;
    for (Tree* child = form->GetLastLayer()->GetFirstChild(); child; child = child->GetNextSibling())
        order.push_back(static_cast<DrawObject*>(child)->GetLabel());
    EXPECT_EQ(order, (std::vector<CString>{CString(u"R"), CString(u"P"), CString(u"Q")}));
    EXPECT_EQ(dynamic_cast<WebTabOrderTool*>(harness.CurrentTool()), nullptr) << "the tool ended by itself";
    EXPECT_EQ(harness.Site().Find(u"Q")->GetFormNumber(), 0) << "the numbers went with it";
    EXPECT_EQ(Stack().UndoSize(), 3) << "each click one step";
}

} // namespace

namespace {

// Placed with a drag, then undone: the screen holds what a full repaint
// paints, with nothing of the field left behind.
TEST_F(WebFormToolTest, AnUndonePlacedFieldLeavesNothingOnTheScreen)
{
    ASSERT_TRUE(Run(ID_EDIT_BOX));
    harness.Click(Blank());
    harness.Settle();
    ASSERT_NE(dynamic_cast<WebFormEditObject*>(Selected()), nullptr);
    ASSERT_TRUE(Stack().Undo());
    harness.Settle();
    const QImage shown = harness.OnScreen();
    EXPECT_EQ(shown, harness.FreshRender());
}

} // namespace

namespace {

constexpr UINT ID_FORM_WIZARD_ON_SELECTION = 35372;
constexpr UINT ID_STANDARD_FORM_OBJECT = 35365;

// The rows of the flyout that show what the form tool holds: the blank
// form row only a new blank form, the wizard row any form, the standard
// object row anything prepared.
TEST_F(WebFormToolTest, TheFlyoutChecksFollowWhatTheToolHolds)
{
    struct Case
    {
        const char* pending;
        std::function<DrawObject*()> make;
        bool newControl;
        bool prepared;
        int blankForm, wizard, standard;
    };
    const Case cases[] = {
        {"a blank form", [] { return new WebFormObject; }, true, false, 1, 1, 0},
        {"a wizard's form", [] { return new WebFormObject; }, false, true, 0, 1, 1},
        {"a standard group", [] { return new GroupObject; }, false, true, 0, 0, 1},
        {"an edit box", [] { return new WebFormEditObject; }, true, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        harness.UseTool(RUNTIME_CLASS(WebFormTool));
        auto* tool = dynamic_cast<WebFormTool*>(harness.CurrentTool());
        ASSERT_NE(tool, nullptr);
        tool->SetNewObject(c.make(), c.newControl, c.prepared);
        EXPECT_EQ(Update(ID_NEW_BLANK_FORM).check, c.blankForm);
        EXPECT_EQ(Update(ID_FORM_WIZARD_ON_SELECTION).check, c.wizard);
        EXPECT_EQ(Update(ID_STANDARD_FORM_OBJECT).check, c.standard);
    }
    harness.UseTool(RUNTIME_CLASS(SelectTool));
    EXPECT_EQ(Update(ID_FORM_WIZARD_ON_SELECTION).check, 0) << "nothing held without the form tool";
}

// A form of text fields labelled in the given order, on the first page and
// selected.
WebFormObject* PutForm(ViewHarness& harness, Layer& page, std::initializer_list<const char16_t*> labels)
{
    auto* form = new WebFormObject;
    form->AppendChild(new Layer);
    form->FitToRect(CRect(0, 0, 500000, 100000), false);
    form->SetLabel(u"form");
    int i = 0;
    for (const char16_t* label : labels) {
        auto* field = new WebFormEditObject;
        field->SetLabel(label);
        field->FitToRect(CRect(i * 100000, 0, i * 100000 + 60000, 20000), true);
        form->GetLastLayer()->AddObject(field, false);
        ++i;
    }
    form->ApplyTransform(V2DLtGeneral(V2DLtTranslate(0, 200000)), 0);
    page.AddObject(form, true);
    harness.Settle();
    harness.View().SelectObject(form, true);
    return form;
}

std::vector<CString> ChildLabels(WebFormObject& form)
{
    std::vector<CString> labels;
    for (Tree* child = form.GetLastLayer()->GetFirstChild(); child; child = child->GetNextSibling())
        labels.push_back(static_cast<DrawObject*>(child)->GetLabel());
    return labels;
}

// Ctrl-click chooses where the order goes on: the next object clicked goes
// directly in front of it, and the numbering carries on from there.
TEST_F(WebFormToolTest, CtrlClickChoosesWhereTheTabOrderGoesOn)
{
    WebFormObject* form = PutForm(harness, *PageLayer(), {u"P", u"Q", u"R", u"S"});
    ASSERT_TRUE(Run(ID_SET_TAB_ORDER));
    ASSERT_NE(dynamic_cast<WebTabOrderTool*>(harness.CurrentTool()), nullptr);

    harness.Click(harness.PaperCentreOf(u"R"), Qt::ControlModifier);
    harness.Settle();
    EXPECT_EQ(Stack().UndoSize(), 0) << "Ctrl-click changes nothing";
    EXPECT_EQ(ChildLabels(*form), (std::vector<CString>{CString(u"P"), CString(u"Q"), CString(u"R"), CString(u"S")}));

    harness.Click(harness.PaperCentreOf(u"P"));
    harness.Settle();
    EXPECT_EQ(ChildLabels(*form), (std::vector<CString>{CString(u"Q"), CString(u"R"), CString(u"P"), CString(u"S")}));
    EXPECT_EQ(Stack().UndoSize(), 1);
    ASSERT_NE(dynamic_cast<WebTabOrderTool*>(harness.CurrentTool()), nullptr) << "one number is still to give";
    EXPECT_EQ(harness.Site().Find(u"P")->GetFormNumber(), 3) << "numbered again in the new order";
    EXPECT_EQ(harness.Site().Find(u"Q")->GetFormNumber(), 1);

    harness.Click(harness.PaperCentreOf(u"S"));
    harness.Settle();
    EXPECT_EQ(dynamic_cast<WebTabOrderTool*>(harness.CurrentTool()), nullptr) << "the last number ends the tool";
    EXPECT_EQ(ChildLabels(*form), (std::vector<CString>{CString(u"Q"), CString(u"R"), CString(u"P"), CString(u"S")}));

    ASSERT_TRUE(Stack().Undo());
    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(ChildLabels(*form), (std::vector<CString>{CString(u"P"), CString(u"Q"), CString(u"R"), CString(u"S")}))
        << "each click undoes on its own";
}

// Changes to what is on the page end the numbering (the select tool takes
// over and the markers go); other updates leave the tool as it is.
TEST_F(WebFormToolTest, PageChangesEndTheTabOrderTool)
{
    PutForm(harness, *PageLayer(), {u"P", u"Q"});
    const struct
    {
        LONG hint;
        bool ends;
    } cases[] = {{4, true}, {5, true}, {12, true}, {13, true}, {8, false}, {14, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        harness.View().SelectObject(harness.Site().Find(u"P")->GetWebFormObject(), true);
        ASSERT_TRUE(Run(ID_SET_TAB_ORDER));
        ASSERT_NE(dynamic_cast<WebTabOrderTool*>(harness.CurrentTool()), nullptr);
        ASSERT_EQ(harness.Site().Find(u"Q")->GetFormNumber(), 2);
        harness.Document().UpdateAllViews(nullptr, c.hint, nullptr);
        harness.Settle();
        if (c.ends) {
            EXPECT_NE(dynamic_cast<SelectTool*>(harness.CurrentTool()), nullptr);
            EXPECT_EQ(harness.Site().Find(u"Q")->GetFormNumber(), 0) << "the markers went";
        } else {
            EXPECT_NE(dynamic_cast<WebTabOrderTool*>(harness.CurrentTool()), nullptr);
            ASSERT_TRUE(Run(ID_SET_TAB_ORDER)) << "the command ends the tool again";
            EXPECT_EQ(harness.Site().Find(u"Q")->GetFormNumber(), 0);
        }
    }
}

} // namespace

namespace {

// An object's box on the paper, whatever holds it.
CRect PaperBox(ViewHarness& harness, DrawObject& object)
{
    CRect box(object.GetBBox(true));
    V2DLtGeneral toPaper = object.GetWorldTransform();
    toPaper += harness.View().GetTileEngine()->GetSpreadTransform(dynamic_cast<Spread*>(object.GetSpread()));
    toPaper.ApplyTo(static_cast<RECT&>(box));
    box.NormalizeRect();
    return box;
}

// A blank form dragged out on the first page, and edit boxes drawn inside
// it or beside it, or moved on and off it, as the form tools draw them.
class WebFormMembershipTest : public WebFormToolTest
{
protected:
    void SetUp() override
    {
        WebFormToolTest::SetUp();
        ASSERT_TRUE(Run(ID_NEW_BLANK_FORM));
        harness.Drag(Corner(), Corner() + CPoint(250000, 120000));
        harness.Settle();
        form = dynamic_cast<WebFormObject*>(Selected());
        ASSERT_NE(form, nullptr);
        ASSERT_NE(form->GetLastLayer(), nullptr);
        Stack().Clear();
    }

    CPoint Corner() { return Blank(); }
    WebFormEditObject* DrawEditBox(const CPoint& from, const CPoint& to)
    {
        EXPECT_TRUE(Run(ID_EDIT_BOX));
        harness.Drag(from, to);
        harness.Settle();
        return dynamic_cast<WebFormEditObject*>(Selected());
    }
    void MoveSelected(const CPoint& from, const CPoint& to)
    {
        harness.UseTool(RUNTIME_CLASS(SelectTool));
        harness.Drag(from, to);
        harness.Settle();
    }

    WebFormObject* form = nullptr;
};

// Drawn inside the form's area, the box is the form's, where it was drawn,
// in the one step that placed it; Undo and Redo take it out of and back
// into the form.
TEST_F(WebFormMembershipTest, AnEditBoxDrawnInsideAFormBelongsToIt)
{
    auto* field = DrawEditBox(Corner() + CPoint(20000, 20000), Corner() + CPoint(110000, 40000));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetWebFormObject(), form);
    EXPECT_EQ(field->GetParent(), form->GetLastLayer());
    const CRect drawn = PaperBox(harness, *field);
    EXPECT_NEAR(drawn.left, Corner().x + 20000, 1500);
    EXPECT_NEAR(drawn.top, Corner().y + 20000, 1500);
    EXPECT_EQ(Stack().UndoSize(), 1);

    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(field->GetParent(), nullptr);
    ASSERT_TRUE(Stack().Redo());
    EXPECT_EQ(field->GetWebFormObject(), form);
    EXPECT_EQ(PaperBox(harness, *field), drawn);
}

// Drawn beside the form, or across its edge, a box stays on the page.
TEST_F(WebFormMembershipTest, AnEditBoxNotWhollyInsideStaysOnThePage)
{
    const struct
    {
        CPoint from, to;
    } cases[] = {
        {Corner() + CPoint(0, 200000), Corner() + CPoint(90000, 220000)},
        {Corner() + CPoint(200000, 20000), Corner() + CPoint(300000, 40000)},
    };
    for (const auto& at : cases) {
        auto* field = DrawEditBox(at.from, at.to);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->GetWebFormObject(), nullptr);
        EXPECT_EQ(field->GetParent(), PageLayer());
    }
}

// Dragged off the form the box leaves it, dragged back it joins it again,
// each move one step that stays where it was dropped; Undo puts it back in
// the container it came from.
TEST_F(WebFormMembershipTest, MovingABoxOffAndOntoAFormChangesItsForm)
{
    auto* field = DrawEditBox(Corner() + CPoint(20000, 20000), Corner() + CPoint(110000, 40000));
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->GetWebFormObject(), form);
    Stack().Clear();
    const CPoint inside = Corner() + CPoint(65000, 30000);
    const CPoint outside = inside + CPoint(0, 200000);

    MoveSelected(inside, outside);
    EXPECT_EQ(field->GetWebFormObject(), nullptr);
    EXPECT_EQ(field->GetParent(), PageLayer());
    const CRect dropped = PaperBox(harness, *field);
    EXPECT_NEAR(dropped.top, Corner().y + 220000, 1500);
    EXPECT_EQ(Stack().UndoSize(), 1);

    ASSERT_TRUE(Stack().Undo());
    EXPECT_EQ(field->GetWebFormObject(), form) << "Undo puts it back into the form";
    EXPECT_NEAR(PaperBox(harness, *field).top, Corner().y + 20000, 1500);
    ASSERT_TRUE(Stack().Redo());
    EXPECT_EQ(field->GetWebFormObject(), nullptr);
    EXPECT_EQ(PaperBox(harness, *field), dropped);

    harness.View().SelectObject(field, true);
    MoveSelected(outside, inside);
    EXPECT_EQ(field->GetWebFormObject(), form) << "dragged back onto the form";
    EXPECT_NEAR(PaperBox(harness, *field).top, Corner().y + 20000, 1500);
}

} // namespace
