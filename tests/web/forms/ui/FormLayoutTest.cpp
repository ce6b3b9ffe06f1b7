/*
 * Checks how a web form's labels and controls are placed, first through the row-filling call alone
 * and then on whole forms. The helpers put a form on the first page, append controls to its layer
 * and number them; the tests then run the visitor or the layout and compare boxes in the layer's
 * coordinates. A layout has to be given its document and form by Setup before it creates labels or
 * lays out a form. Further tests cover undo, label text, the default size and the scaling of
 * pictures.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "import/DNFilterManager.h"
#include "model/ModelServices.h"
#include "model/pictures/BitmapObject.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/ui/WebFormLayoutMgr.h"
#include "web/forms/ui/WebFormWizVisitor.h"

namespace {

// Some expected boxes below are written out as numbers that hold for a spacing of 6000, such as
// 52000 = 6000 + 40000 + 6000, so a change of the constant means working them out again.
constexpr int S = WebFormLayoutMgrBase::kSpacing;

// A form on the first page with an empty layer.
WebFormObject* AddForm(DornelDoc& document)
{
    auto* form = new WebFormObject;
    if (!form->GetFirstChild())
        form->AppendChild(new Layer);
    form->FitToRect(CRect(30000, 40000, 30000 + 200000, 40000 + 150000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    return form;
}

// Type and index together name the slot: a control and a prompt with the same index belong to one
// row.
void Number(DrawObject& object, int type, int index)
{
    WebFormObjectInfo* info = object.GetWebFormObjectInfo(true);
    info->SetECommType(type);
    info->SetItemIndex(index);
    if (type == WebFormObjectInfo::ECommWizPrompt)
        info->SetLabelNextWebFormItem(true);
}

// Appends at the end of the layer, so the order of calls is the order of the children. A width of
// 0 keeps the natural size, a larger one replaces the width and keeps the natural height, and a
// negative index leaves the control without a number.
template <typename Control> Control* AddControl(Layer& layer, int index, int width = 0)
{
    auto* control = new Control;
    control->FitToNaturalSize();
    if (width > 0) {
        const CRect box(control->GetBBox(true));
        control->FitToRect(CRect(0, 0, width, box.Height()), false);
    }
    if (index >= 0)
        Number(*control, WebFormObjectInfo::ECommWizControl, index);
    layer.AppendChild(control);
    return control;
}

// The bounding box is taken without the object's placement, so the translation is added to get the
// position within the layer. Rounding instead of truncating turns an offset such as 5999.9 into
// 6000. Scaling or rotation in the transform is not taken into account.
CRect PlacedBox(DrawObject& object)
{
    CRect box(object.GetBBox(true));
    const V2DLtGeneral transform = object.GetLocalTransform();
    box.OffsetRect(static_cast<int>(std::lround(transform.GetDx())), static_cast<int>(std::lround(transform.GetDy())));
    return box;
}

Layer& LayerOf(WebFormObject& form)
{
    return *static_cast<Layer*>(form.GetFirstChild());
}

} // namespace

TEST(FormLayout, FlowPlaceKeepsAWideItemOnItsRowAndBreaksOthers)
{
    WebFormLayoutMgr layout;
    layout.ResetFlow();
    layout.SetRowWidth(100000);
    struct Step
    {
        CSize size;
        CRect expected;
    };
    // The steps share one flow, so their order matters. The second item starts at 6000 + 40000 +
    // 6000 = 52000 and ends at 92000, within 100000. The third would run from 98000 to 128000, so
    // it goes to a new row at 6000 + 20000 + 6000 = 32000. The fourth starts at 6000 + 30000 +
    // 6000 = 42000; no row of 100000 could hold its 150000, so a break would gain nothing.
    const Step steps[] = {
        {CSize(40000, 10000), CRect(S, S, S + 40000, S + 10000)},
        {CSize(40000, 20000), CRect(52000, S, 92000, S + 20000)},
        // Does not fit beside: a new row under the tallest item.
        {CSize(30000, 5000), CRect(S, S + 20000 + S, S + 30000, S + 20000 + S + 5000)},
        // Wider than the row: stays on the row and widens it.
        {CSize(150000, 5000), CRect(42000, 32000, 192000, 37000)},
    };
    for (const Step& step : steps)
        EXPECT_EQ(layout.FlowPlace(step.size), step.expected) << step.size.cx;
    EXPECT_EQ(layout.GetRowWidth(), 192000);
}

TEST(FormLayout, VisitorPutsNumberedControlsInTheirSlotsAndExtrasAfter)
{
    DocumentFixture fixture;
    WebFormObject* form = AddForm(fixture.GetDocument());
    Layer& layer = LayerOf(*form);
    WebFormLayoutMgr layout;
    layout.Setup(&fixture.GetDocument(), nullptr, form);
    // Flagged as a label but given no index, so it waits for the next control in the layer, which
    // is extra1.
    Frame* pending = layout.CreateTextFrame(CString(u"Pending"), false);
    pending->GetWebFormObjectInfo(true)->SetLabelNextWebFormItem(true);
    auto* extra1 = AddControl<WebFormEditObject>(layer, -1);
    auto* numbered = AddControl<WebFormCheckboxObject>(layer, 0);
    Frame* prompt = layout.CreateTextFrame(CString(u"Prompt"), false);
    Number(*prompt, WebFormObjectInfo::ECommWizPrompt, 0);
    auto* extra2 = AddControl<WebFormEditObject>(layer, -1);
    auto* extra3 = AddControl<WebFormButtonObject>(layer, -1);
    WebFormWizVisitor visitor;
    visitor.Collect(form);
    ASSERT_EQ(visitor.GetCount(), 4);
    // Slot 0 goes to the checkbox although extra1 stands before it in the layer; the controls
    // without a number follow in layer order.
    const std::vector<DrawObject*> expected = {numbered, extra1, extra2, extra3};
    // A numbered prompt labels its slot wherever it stands; a pending label
    // goes to the next control only.
    const std::vector<Frame*> labels = {prompt, pending, nullptr, nullptr};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(visitor.GetLocations()[i].GetDrawObject(), expected[i]) << i;
        EXPECT_EQ(visitor.GetLabels()[i], labels[i]) << i;
    }
}

// Labels measured, controls in a column the widest label plus three
// spaces from the edge, narrow controls widened, two trailing buttons side
// by side (a third is a row of its own); the labels precede their controls.
TEST(FormLayout, FullLayoutStacksLabelledRowsAndPutsTrailingButtonsSideBySide)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    WebFormObject* form = AddForm(document);
    Layer& layer = LayerOf(*form);
    WebFormLayoutMgr layout;
    layout.Setup(&document, nullptr, form);
    // Both labels are created before the controls, so the check of the order at the end can see
    // that the layout moves each one to just before its control.
    Frame* shortLabel = layout.CreateTextFrame(CString(u"Name"), false);
    Number(*shortLabel, WebFormObjectInfo::ECommWizPrompt, 0);
    Frame* longLabel = layout.CreateTextFrame(CString(u"A much longer label"), false);
    Number(*longLabel, WebFormObjectInfo::ECommWizPrompt, 1);
    auto* edit = AddControl<WebFormEditObject>(layer, 0, 90000);
    auto* check = AddControl<WebFormEditObject>(layer, 1, 20000);
    auto* third = AddControl<WebFormButtonObject>(layer, 2);
    auto* reset = AddControl<WebFormButtonObject>(layer, 3);
    auto* submit = AddControl<WebFormButtonObject>(layer, 4);

    const CSize shortSize = layout.MeasureText(shortLabel);
    const CSize longSize = layout.MeasureText(longLabel);
    ASSERT_GT(shortSize.cx, 0);
    ASSERT_GT(longSize.cx, shortSize.cx);
    layout.Layout(false, true);

    // A label starts one spacing in, so the widest one leaves two spacings before the controls: a
    // width of 100000 gives 6000 + 100000 + 12000 = 118000.
    const int column = longSize.cx + 3 * S;
    EXPECT_EQ(PlacedBox(*shortLabel), CRect(CPoint(S, S), shortSize));
    const CRect editBox = PlacedBox(*edit);
    EXPECT_EQ(editBox.TopLeft(), CPoint(column, S));
    EXPECT_EQ(editBox.Width(), 90000);
    const CRect checkBox = PlacedBox(*check);
    EXPECT_EQ(checkBox.TopLeft(), CPoint(column, editBox.bottom + S));
    EXPECT_EQ(checkBox.Width(), WebFormLayoutMgrBase::kMinControlWidth);
    EXPECT_EQ(PlacedBox(*longLabel).TopLeft(), CPoint(S, checkBox.top));
    const CRect thirdBox = PlacedBox(*third);
    EXPECT_EQ(thirdBox.TopLeft(), CPoint(column, checkBox.bottom + S));
    const CRect resetBox = PlacedBox(*reset);
    const CRect submitBox = PlacedBox(*submit);
    EXPECT_EQ(resetBox.TopLeft(), CPoint(S, thirdBox.bottom + S));
    EXPECT_EQ(submitBox.TopLeft(), CPoint(resetBox.right + S, resetBox.top));

    const CRect formBox(form->GetBBox(true));
    // The row of buttons counts with one spacing beyond its right edge, the edit box without it,
    // and then the margin is added. With the column at 118000 the edit box ends at 208000, so the
    // form is at least 214000 wide.
    EXPECT_EQ(formBox.Width(), std::max<int>(column + 90000, submitBox.right + S) + S);
    EXPECT_EQ(formBox.Height(), submitBox.bottom + 2 * S);
    // The form keeps its corner.
    EXPECT_NEAR(form->GetLocalTransform().GetDx(), 30000, 1);

    std::vector<Tree*> order;
    for (Tree* child = layer.GetFirstChild(); child; child = child->GetNextSibling())
        order.push_back(child);
    const std::vector<Tree*> expected = {shortLabel, edit, longLabel, check, third, reset, submit};
    EXPECT_EQ(order, expected);
}

// In a transaction the layout is one undo step that puts everything back.
TEST(FormLayout, LayoutInATransactionUndoesAsOneStep)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    WebFormObject* form = AddForm(document);
    Layer& layer = LayerOf(*form);
    auto* edit = AddControl<WebFormEditObject>(layer, 0);
    edit->ApplyTransform(V2DLtGeneral(1, 0, 0, 1, 70000, 50000), 0);
    VCCmdStack& stack = *document.GetCmdStack();
    const int steps = stack.UndoSize();
    const CRect editBefore = PlacedBox(*edit);
    const CRect formBefore(form->GetBBox(true));
    {
        // The end of the block closes the transaction before the undo stack is looked at; the
        // layout is declared later and so is destroyed first.
        CmdTransaction transaction(&document, CString(u"Lay out"));
        WebFormLayoutMgr layout;
        layout.Setup(&document, &transaction, form);
        Frame* label = layout.SetLabelText(nullptr, CString(u"Label"));
        ASSERT_NE(label, nullptr);
        Number(*label, WebFormObjectInfo::ECommWizPrompt, 0);
        layout.Layout(false, true);
        EXPECT_EQ(PlacedBox(*edit).top, S);
        EXPECT_EQ(PlacedBox(*label).TopLeft(), CPoint(S, S));
        // Within a document the form only grows.
        const CRect formBox(form->GetBBox(true));
        // A control ending at 150000 needs 156000, less than the 200000 that AddForm gave, so the
        // width stays; one ending at 220000 would widen the form to 226000. The full layout test
        // passes no transaction and expects the size of the content instead.
        EXPECT_EQ(formBox.Width(), std::max(formBefore.Width(), PlacedBox(*edit).right + S));
        EXPECT_EQ(formBox.Height(), formBefore.Height());
        layout.Clear();
    }
    ASSERT_EQ(stack.UndoSize(), steps + 1);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(PlacedBox(*edit), editBefore);
    EXPECT_EQ(CRect(form->GetBBox(true)), formBefore);
    int children = 0;
    for (Tree* child = layer.GetFirstChild(); child; child = child->GetNextSibling())
        ++children;
    EXPECT_EQ(children, 1);
}

TEST(FormLayout, LabelTextIsRewrittenAndAnEmptyTextDeletesTheFrame)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    WebFormObject* form = AddForm(document);
    WebFormLayoutMgr layout;
    layout.Setup(&document, nullptr, form);
    EXPECT_EQ(layout.CreateTextFrame(CString(), true), nullptr);
    Frame* frame = layout.SetLabelText(nullptr, CString(u"First"));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsHtmlFrame());
    EXPECT_TRUE(layout.IsCreated(frame));
    EXPECT_EQ(frame->GetParent(), form->GetLastLayer());
    // Changing the text returns the same frame, while an empty text returns null after removing
    // it, so a caller has to go on with the returned pointer.
    EXPECT_EQ(layout.SetLabelText(frame, CString(u"Second")), frame);
    EXPECT_EQ(WebFormLayoutMgrBase::GetFrameText(frame), CString(u"Second"));
    EXPECT_EQ(layout.SetLabelText(frame, CString()), nullptr);
    EXPECT_EQ(form->GetLastLayer()->GetFirstChild(), nullptr);
}

// A new form takes its default size before the full layout.
TEST(FormLayout, ResetSizeGivesTheDefaultSizeFirst)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    auto* form = new WebFormObject;
    if (!form->GetFirstChild())
        form->AppendChild(new Layer);
    form->FitToRect(CRect(0, 0, 900000, 900000), false);
    WebFormLayoutMgr layout;
    layout.Setup(&document, nullptr, form);
    AddControl<WebFormEditObject>(*form->GetLastLayer(), 0);
    layout.Layout(true, true);
    const CRect box(form->GetBBox(true));
    EXPECT_LT(box.Width(), 900000);
    EXPECT_EQ(form->GetLocalTransform().GetDx(), 0);
    delete form;
}

// A picture for a generated form comes at most half the page (at least 75
// pixels each way), 250 by 250 pixels without a page, keeping its
// proportions; a file that is no picture gives none.
TEST(FormLayout, APictureFileIsScaledIntoItsLimits)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    DNFilterManager filters;
    // The filter manager is set for the whole program and has to be there before a picture is
    // read. It points to a local object here and is therefore reset at the end of the test.
    ModelServices::SetFilterManager(&filters);
    TempDir dir;
    const auto picture = [&](int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = dir.File(QStringLiteral("p%1x%2.png").arg(width).arg(height));
        EXPECT_TRUE(image.save(path, "PNG"));
        return CString(path);
    };
    Spread* spread = document.GetSpreadOfPage(0);
    const CSize page = spread->GetFirstPageSize();
    // One pixel is 750 units, so a page 600000 units wide has 800 pixels and a limit of 400; a
    // narrow page gets the lower bound of 75.
    const LONG halfWidth = std::max<LONG>(75, page.cx / 750 / 2);
    // 1000 by 500 is divided by 4 to reach 250 by 125, and 300 by 1000 likewise gives 75 by 250;
    // 100 by 40 fits and is not enlarged. For 4000 by 10 with a limit of 396 the height is 3960 /
    // 4000, which integer division makes 0, so it is raised to one pixel.
    const struct
    {
        int width, height;
        bool onSpread;
        CSize pixels;
    } cases[] = {
        {1000, 500, false, {250, 125}},
        {300, 1000, false, {75, 250}},
        {100, 40, false, {100, 40}},
        {4000, 10, true, {halfWidth, std::max<LONG>(1, 10 * halfWidth / 4000)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        std::unique_ptr<DrawObject> object(WebFormLayoutMgrBase::CreatePictureObject(
            &document, picture(c.width, c.height), true, c.onSpread ? spread : nullptr));
        ASSERT_NE(dynamic_cast<BitmapObject*>(object.get()), nullptr);
        const CRect box(object->GetBBox(true));
        EXPECT_EQ(box.TopLeft(), CPoint(0, 0));
        EXPECT_EQ(box.Size(), CSize(c.pixels.cx * 750, c.pixels.cy * 750));
    }
    const QString text = dir.File(QStringLiteral("note.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    EXPECT_EQ(WebFormLayoutMgrBase::CreatePictureObject(&document, CString(text), true, nullptr), nullptr);
    EXPECT_EQ(WebFormLayoutMgrBase::CreatePictureObject(&document, CString(dir.File(QStringLiteral("gone.png"))), true,
                                                        nullptr),
              nullptr);
    ModelServices::SetFilterManager(nullptr);
}
