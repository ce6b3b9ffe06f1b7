/*
 * Runs each kind of layout manager over small forms and compares where the objects end up with
 * sums written out from their sizes and the gap G. Tests build a LayoutForm, add tagged objects
 * and call Layout, or work between Begin and End when they need Tidy, Layout or AddObject on its
 * own. Most expected positions are chains in which each object starts where the previous one ends
 * plus G. Other tests cover undo, growth of the form, repeating forms and the labels that tidying
 * makes or removes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "commands/CmdTransaction.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/ECommFormLayoutMgrBigPic.h"
#include "web/ecommerce/ECommFormLayoutMgrColumn.h"
#include "web/ecommerce/ECommFormLayoutMgrDown.h"
#include "web/ecommerce/ECommFormLayoutMgrPicture.h"
#include "web/ecommerce/ECommFormLayoutMgrSearch.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormRadioObject.h"

#include "ECommFormFixture.h"

using namespace ecommtest;

// Simple puts a lone button at 0, 0 and needs a gap on the far sides alone, so the form is the
// button plus G each way. The other kinds start at G, G and need the button plus 2 * G.
TEST(ECommLayout, AFormWithOnlyItsButtonHoldsItAtTheCornerInSimpleAndOneGapInElsewhere)
{
    const struct
    {
        const char* name;
        std::function<Mgr*()> make;
        CPoint at;
    } kinds[] = {
        {"Simple", [] { return new ECommFormLayoutMgrSimple; }, CPoint(0, 0)},
        {"Big Picture", [] { return new ECommFormLayoutMgrBigPic; }, CPoint(G, G)},
        {"Column", [] { return new ECommFormLayoutMgrColumn; }, CPoint(G, G)},
        {"Down", [] { return new ECommFormLayoutMgrDown; }, CPoint(G, G)},
        {"Picture", [] { return new ECommFormLayoutMgrPicture; }, CPoint(G, G)},
        {"Search", [] { return new ECommFormLayoutMgrSearch; }, CPoint(G, G)},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        LayoutForm form(kind.make());
        auto* button = Tagged(form.Add(new WebFormButtonObject, kButton), Tag::ECommSubmit, 0);
        // Read from the button rather than taken from kButton, so the sums hold even if the
        // control settles on another size.
        const CSize size = SizeOf(*button);
        form.Layout();
        EXPECT_EQ(Box(*button), CRect(kind.at, size));
        // Outside a document the form takes exactly what it needs.
        EXPECT_EQ(SizeOf(form.GetObject()), CSize(kind.at.x + size.cx + G, kind.at.y + size.cy + G));
    }
}

// Item 0 has three radio buttons with texts but no name, and item 1 has a name but no options.
// Both share one set of columns, so the name's width moves the radio buttons of the other item.
TEST(ECommLayout, SimpleStacksThreeRadiosIntoOneRowAndStartsTheNextItemOneGapBelow)
{
    LayoutForm form(new ECommFormLayoutMgrSimple);
    const CSize radio = kTick;
    const CSize radioText(30000, 9000);
    WebFormRadioObject* radios[3];
    Frame* texts[3];
    for (int r = 0; r < 3; ++r) {
        radios[r] = Tagged(form.Add(new WebFormRadioObject, radio), Tag::ECommOptionRadio, 0, 0, r);
        texts[r] = Tagged(form.AddFrame(radioText), Tag::ECommOptionRadioLabel, 0, 0, r);
    }
    const CSize name(70000, 12000);
    Frame* second = Tagged(form.AddFrame(name), Tag::ECommItemNameFrame, 1);
    auto* button = Tagged(form.Add(new WebFormButtonObject, kButton), Tag::ECommSubmit, 0);
    const CSize buttonSize = SizeOf(*button);
    // Not tidied, so no labels are made and the first row starts at G, with no header row above
    // it.
    form.Layout(nullptr, false);
    // The sums below use the radio button's height and width, so the test stops here if the
    // control did not keep its size.
    ASSERT_EQ(SizeOf(*radios[0]), radio);

    // The name column comes before the options, as wide as item 1's name.
    const int optionX = G + name.cx + G;
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        // Each radio button starts one button height and one gap below the last: G, then 16500 + 2
        // * G, then 33000 + 3 * G.
        const int y = G + r * (radio.cy + G);
        EXPECT_EQ(Box(*radios[r]), CRect(CPoint(optionX, y), radio));
        EXPECT_EQ(Box(*texts[r]), CRect(CPoint(optionX + radio.cx + G, y), radioText));
    }
    // The row is as tall as the stack of three with the two gaps between them, 49500 + 2 * G. With
    // a gap above and below, item 1 starts at 49500 + 4 * G.
    const int secondRow = G + (3 * radio.cy + 2 * G) + G;
    EXPECT_EQ(Box(*second), CRect(CPoint(G, secondRow), name));
    // The button right of the table, its bottom on the last row's.
    const int right = optionX + radio.cx + G + radioText.cx + G;
    const int end = secondRow + name.cy + G;
    // The table ends at 61500 + 5 * G. Taking off one gap gives the last row's bottom, and the
    // button's height taken from that gives its top.
    EXPECT_EQ(Box(*button), CRect(CPoint(right, end - buttonSize.cy - G), buttonSize));
    EXPECT_EQ(SizeOf(form.GetObject()), CSize(right + buttonSize.cx + G, end));
}

TEST(ECommLayout, SimplePutsLabelsAboveControlsAndMarksOnlyBoxPromptsAsLabellingTheNextControl)
{
    LayoutForm form(new ECommFormLayoutMgrSimple);
    const CSize prompt(40000, 10000);
    const CSize edit(60000, 16500);
    Frame* editPrompt = Tagged(form.AddFrame(prompt), Tag::ECommOptionPrompt, 0, 0);
    auto* box = Tagged(form.Add(new WebFormEditObject, edit), Tag::ECommOptionEdit, 0, 0);
    Frame* radioPrompt = Tagged(form.AddFrame(prompt), Tag::ECommOptionPrompt, 0, 1);
    // The flag is set by hand first, so finding it false later proves that the layout clears it
    // for a prompt above radio buttons.
    radioPrompt->GetWebFormObjectInfo(false)->SetLabelNextWebFormItem(true);
    auto* radio =
        Tagged(form.Add(new WebFormRadioObject, CSize(11250, 16500)), Tag::ECommOptionRadio, 0, 1, 0);
    // A narrow edit box the user left keeps its width.
    const CSize narrow(20000, 16500);
    // At 20000 wide this box must stay as it is, because it was on the form before. A box handed
    // to AddObject gets its width set instead, as the last test shows.
    auto* quantity = Tagged(form.Add(new WebFormEditObject, narrow), Tag::ECommQuantityEdit, 0);
    form.Layout();

    EXPECT_TRUE(editPrompt->GetWebFormObjectInfo(false)->GetLabelNextWebFormItem());
    EXPECT_FALSE(radioPrompt->GetWebFormObjectInfo(false)->GetLabelNextWebFormItem());

    // Reformatting gave the quantity box its "Quantity:" label; the header
    // row is the tallest label.
    Frame* label = nullptr;
    // The label was not made by the test, so it is looked up by its tag among the objects beside
    // the quantity box.
    for (Tree* child = quantity->GetParent()->GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* frame = dynamic_cast<Frame*>(child))
            if (const Tag* tag = frame->GetWebFormObjectInfo(false);
                tag && tag->GetECommType() == Tag::ECommQuantityPrompt)
                label = frame;
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->GetWebFormObjectInfo(false)->GetLabelNextWebFormItem());
    // The label's height depends on its text, so it is measured. All controls share one line below
    // the tallest label, even those under a shorter one.
    const int header = std::max<int>(prompt.cy, SizeOf(*label).cy);
    const int controls = G + header + G;
    EXPECT_EQ(Box(*editPrompt).TopLeft(), CPoint(G, G));
    EXPECT_EQ(Box(*box), CRect(CPoint(G, controls), edit));
    // A column is as wide as the wider of prompt and control. The edit box at 60000 beats its
    // prompt at 40000, so the second column starts at 60000 + 2 * G.
    const int second = G + edit.cx + G;
    EXPECT_EQ(Box(*radioPrompt).TopLeft(), CPoint(second, G));
    EXPECT_EQ(Box(*radio).TopLeft(), CPoint(second, controls));
    // Here the prompt is the wider part, 40000 against 11250 for the radio button, which puts the
    // third column at 100000 + 3 * G.
    const int third = second + prompt.cx + G;
    EXPECT_EQ(Box(*label).TopLeft(), CPoint(third, G));
    EXPECT_EQ(Box(*quantity), CRect(CPoint(third, controls), narrow));
}

TEST(ECommLayout, WithinATransactionTheFormOnlyGrowsAndTheLayoutUndoesAsOneStep)
{
    LayoutForm form(new ECommFormLayoutMgrBigPic);
    const CSize name(50000, 12000);
    Frame* frame = Tagged(form.AddFrame(name), Tag::ECommItemNameFrame, 0);
    auto* button = Tagged(form.Add(new WebFormButtonObject, kButton), Tag::ECommSubmit, 0);
    const CSize buttonSize = SizeOf(*button);
    const CSize before = SizeOf(form.GetObject());
    const CRect frameBefore = Box(*frame);
    VCCmdStack& stack = *form.GetDocument().GetCmdStack();
    // Counted after the form is set up, so the comparison below sees the steps of the layout
    // alone.
    const int steps = stack.UndoSize();
    {
        // The inner block ends the transaction before the undo stack is looked at. Without it the
        // step would not be there yet.
        CmdTransaction transaction(&form.GetDocument(), CString(u"Lay out"));
        form.Layout(&transaction);
    }
    EXPECT_EQ(Box(*frame), CRect(CPoint(G, G), name));
    EXPECT_EQ(Box(*button).TopLeft(), CPoint(G, G + name.cy + G));
    // The layout needs far less than the 400000 by 300000 the form has, and with a transaction the
    // form keeps that size. Without one it would be cut down to what the layout needs.
    EXPECT_EQ(SizeOf(form.GetObject()), before);
    // All moves must sit in one step, since the single Undo below has to bring the frame back to
    // its first place.
    ASSERT_EQ(stack.UndoSize(), steps + 1);
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(Box(*frame), frameBefore);

    // A layout that needs more than the form has makes it grow that way
    // only, around everything it holds.
    LayoutForm taller(new ECommFormLayoutMgrBigPic);
    // Taller than the form's 300000 but much narrower than its 400000, so the height must change
    // and the width must not.
    const CSize tall(50000, 400000);
    Frame* tallFrame = Tagged(taller.AddFrame(tall), Tag::ECommItemNameFrame, 0);
    auto* tallButton = Tagged(taller.Add(new WebFormButtonObject, kButton), Tag::ECommSubmit, 0);
    {
        CmdTransaction transaction(&taller.GetDocument(), CString(u"Lay out"));
        taller.Layout(&transaction);
    }
    EXPECT_EQ(Box(*tallFrame), CRect(CPoint(G, G), tall));
    EXPECT_EQ(Box(*tallButton), CRect(CPoint(G, G + tall.cy + G), buttonSize));
    const CSize grown = SizeOf(taller.GetObject());
    // The width is compared with the first form's, as both start at the same size. The height is
    // checked as a lower limit: frame, button and the two gaps must fit.
    EXPECT_EQ(grown.cx, before.cx);
    EXPECT_GE(grown.cy, G + tall.cy + G + buttonSize.cy);
}

TEST(ECommLayout, ARepeatingFormLaysOutOnlyItsFirstItem)
{
    // The second argument makes this an ECommMergeForm, so Begin goes through BeginMergeForm.
    LayoutForm form(new ECommFormLayoutMgrSimple, true);
    const CSize name(50000, 12000);
    Frame* first = Tagged(form.AddFrame(name), Tag::ECommItemNameFrame, 0);
    Frame* second = Tagged(form.AddFrame(name), Tag::ECommItemNameFrame, 1);
    // Item 1 must still be at this place after the layout, while item 0 moves to the left edge of
    // the table.
    const CRect secondBefore = Box(*second);
    form.Layout();
    EXPECT_EQ(Box(*first).left, G);
    EXPECT_EQ(Box(*second), secondBefore);
}

// The five objects have different widths, so that a position worked out from the wrong one would
// show. Each expected point is written as a sum in reading order, gap by gap, to keep the steps of
// the layout visible.
TEST(ECommLayout, StackedKindsPlaceEachItemByTheirOwnArithmetic)
{
    const CSize picture(90000, 60000);
    const CSize name(50000, 12000);
    const CSize price(30000, 12000);
    const CSize include = kTick;
    const CSize quantity(45000, 16500);
    struct Placed
    {
        CPoint picture, name, price, include, quantity;
    };
    const struct
    {
        const char* kind;
        std::function<Mgr*()> make;
        Placed at;
    } cases[] = {
        // Text beside the picture, controls in a row below it.
        {"Big Picture",
         [] { return new ECommFormLayoutMgrBigPic; },
         {{G, G},
          {G + 90000 + G, G},
          {G + 90000 + G + 50000 + G, G},
          {G, G + 60000 + G},
          {G, G + 60000 + G}}},
        // Name over price at the left, the controls beside them.
        {"Picture",
         [] { return new ECommFormLayoutMgrPicture; },
         {{G, G},
          {G, G + 60000 + G},
          {G, G + 60000 + G + 12000 + G},
          {G + 50000 + G, G + 60000 + G + 12000 + G},
          {G + 50000 + G, G + 60000 + G + 12000 + G}}},
        // A centred column as wide as the picture: picture, include box
        // and name on one line, price, quantity box.
        {"Column",
         [] { return new ECommFormLayoutMgrColumn; },
         {{G, G},
          {G + 45000 + (11250 + G + 50000) / 2 - 50000, G + 60000 + G},
          {G + 45000 - 15000, G + 60000 + G + 16500},
          {G + 45000 - (11250 + G + 50000) / 2, G + 60000 + G},
          {G + 45000 - 22500, G + 60000 + G + 16500 + 12000 + G}}},
        // The first line across 375,000, then the picture, then the quantity
        // beside the (empty) prompt column.
        {"Down",
         [] { return new ECommFormLayoutMgrDown; },
         {{G, G + 16500 + G},
          {G + 11250 + G, G},
          {375000 - G - 30000, G},
          {G, G},
          {2 * G, G + 16500 + G + 60000 + G}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.kind);
        // A new manager for each case, which the form then owns. The table stores functions rather
        // than managers for this reason.
        LayoutForm form(test.make());
        auto* pic = Tagged(form.Add(new QuickShape, picture), Tag::ECommItemImage, 0);
        Frame* nameFrame = Tagged(form.AddFrame(name), Tag::ECommItemNameFrame, 0);
        Frame* priceFrame = Tagged(form.AddFrame(price), Tag::ECommPriceFrame, 0);
        auto* box = Tagged(form.Add(new WebFormCheckboxObject, include), Tag::ECommIncludeCheck, 0);
        auto* qty = Tagged(form.Add(new WebFormEditObject, quantity), Tag::ECommQuantityEdit, 0);
        // The tables above are worked out from the 11250 by 16500 tick box, so another size would
        // make every later sum wrong. In Column, for example, the price starts 16500 below the top
        // of the name's line, because the box is taller than the name.
        ASSERT_EQ(SizeOf(*box), include);
        // Laid out without tidying: no "Quantity:" label comes.
        form.Begin(nullptr, false);
        form.GetManager().Layout();
        form.GetManager().End();
        // In Column the middle lies at G + 45000, half the picture's width in. The price, 30000
        // wide, therefore starts at G + 30000, and the quantity box, 45000 wide, at G + 22500.
        EXPECT_EQ(Box(*pic), CRect(test.at.picture, picture));
        EXPECT_EQ(Box(*nameFrame), CRect(test.at.name, name));
        // In Down the price is set from the right: 375000 less the gap and its own 30000 gives
        // 345000 - G, whatever the name's width.
        EXPECT_EQ(Box(*priceFrame), CRect(test.at.price, price));
        EXPECT_EQ(Box(*box), CRect(test.at.include, include));
        EXPECT_EQ(Box(*qty), CRect(test.at.quantity, quantity));
    }
}

// Simple offers item and price labels and Big Picture does not, so the same objects must end with
// one of each label or with none. The prompt goes in both cases, because no control has its option
// number 3.
TEST(ECommLayout, TidyGivesAndTakesTheLabelsEachKindOffers)
{
    for (const bool simple : {true, false}) {
        SCOPED_TRACE(simple ? "Simple" : "Big Picture");
        LayoutForm form(simple ? static_cast<Mgr*>(new ECommFormLayoutMgrSimple)
                               : new ECommFormLayoutMgrBigPic);
        Tagged(form.AddFrame(CSize(50000, 12000)), Tag::ECommItemNameFrame, 0);
        Tagged(form.AddFrame(CSize(30000, 12000)), Tag::ECommPriceFrame, 0);
        // An old "Item:" label, and a prompt whose option lost its control.
        Frame* oldLabel = Tagged(form.AddFrame(CSize(30000, 12000), u"Item:"), Tag::ECommItemNamePrompt, 0);
        Tagged(form.AddFrame(CSize(30000, 12000), u"Colour"), Tag::ECommOptionPrompt, 0, 3);
        // Taken before tidying, because the Big Picture run expects the old label to be removed
        // and its pointer must not be used after that.
        Tree* layer = oldLabel->GetParent();
        form.Begin(nullptr, true);
        // Tidy alone is called, so the counts below show what it adds and removes without any
        // layout taking part.
        form.GetManager().Tidy();
        form.GetManager().End();
        int items = 0, prices = 0, prompts = 0;
        for (Tree* child = layer ? layer->GetFirstChild() : nullptr; child; child = child->GetNextSibling())
            if (const Tag* tag = static_cast<DrawObject*>(child)->GetWebFormObjectInfo(false)) {
                items += tag->GetECommType() == Tag::ECommItemNamePrompt;
                prices += tag->GetECommType() == Tag::ECommPricePrompt;
                prompts += tag->GetECommType() == Tag::ECommOptionPrompt;
            }
        // Simple must keep the old label and not add a second one, so the count is exactly 1.
        EXPECT_EQ(items, simple ? 1 : 0);
        // No price label was put in, so the one found in Simple was made by Tidy.
        EXPECT_EQ(prices, simple ? 1 : 0);
        EXPECT_EQ(prompts, 0);
    }
}

TEST(ECommLayout, NewObjectsFlowToTheRightOfTheOthersWhoKeepTheirPlaces)
{
    LayoutForm form(new ECommFormLayoutMgrSimple);
    const CSize name(50000, 12000);
    Frame* existing = Tagged(form.AddFrame(name), Tag::ECommItemNameFrame, 0);
    // Moved away from where Add put it, so the test can tell that it kept this place and that the
    // new objects are placed from its right edge.
    existing->FitToRect(CRect(CPoint(10000, 20000), name), false);
    form.Begin(nullptr, false);
    Mgr& manager = form.GetManager();
    auto* quantity = new WebFormEditObject;
    quantity->FitToRect(CRect(0, 0, 20000, 16500), false);
    Tagged(quantity, Tag::ECommQuantityEdit, 0);
    // Hands the new box to the manager between Begin and End. The label it needs is not there
    // until Refresh has run, so the search comes after that call.
    manager.AddObject(quantity, true);
    manager.Refresh();
    // The new box keeps its height and gets the narrowest control width;
    // its new "Quantity:" label goes before it.
    Frame* label = nullptr;
    for (Tree* child = quantity->GetParent()->GetFirstChild(); child; child = child->GetNextSibling())
        if (const Tag* tag = static_cast<DrawObject*>(child)->GetWebFormObjectInfo(false);
            tag && tag->GetECommType() == Tag::ECommQuantityPrompt)
            label = static_cast<Frame*>(child);
    ASSERT_NE(label, nullptr);
    // Measured through the manager while it is still working on the form, before End.
    const CSize labelSize = manager.MeasureText(label);
    manager.End();
    EXPECT_EQ(Box(*existing), CRect(CPoint(10000, 20000), name));
    // The right edge of the existing frame is 10000 + 50000, so new objects start at 60000 + G.
    // Their top is G and does not follow the frame's 20000.
    const int start = G + 10000 + name.cx;
    EXPECT_EQ(Box(*label).TopLeft(), CPoint(start, G));
    // The box was made 20000 wide and ends up at kMinControlWidth, one gap after its label. Its
    // height of 16500 is untouched.
    EXPECT_EQ(Box(*quantity),
              CRect(CPoint(start + labelSize.cx + G, G), CSize(Mgr::kMinControlWidth, 16500)));
}
