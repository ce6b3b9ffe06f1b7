/*
 * Drives ECommFieldBuilder on a LayoutForm and checks which controls, texts and name-value pairs
 * come out. Build wraps a step in a fixed order: begin an operation on the form, collect its items
 * afresh, run the builder on item 0, then end the operation. Tests mostly look controls up
 * afterwards by the type in their tags, so they see what is left in the form as well as what a
 * builder call returned. Calling Build again on the same form covers updating, replacing and
 * deleting controls, and a CmdTransaction passed to it makes the change undoable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/CmdTransaction.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommOptionInfo.h"
#include "model/pictures/PictureFieldObject.h"
#include "platform/common/VCCmdStack.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/text/CLogGlyphState.h"
#include "web/ecommerce/ECommDummyObject.h"
#include "web/ecommerce/ECommFieldBuilder.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/paypal/PaypalComboboxObject.h"
#include "web/ecommerce/paypal/PaypalRadioObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormRadioObject.h"

#include "ECommFormFixture.h"

using namespace ecommtest;

namespace {

std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

// Keeps the order of the list and its repeated names, both of which a map would lose; the Mal's
// test expects the same name three times running.
std::vector<std::pair<std::string, std::string>> Pairs(const NameValueList& values)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& pair : values.GetPairs())
        pairs.emplace_back(Str(pair.first), Str(pair.second));
    return pairs;
}

WebFormComboItem Choice(const char16_t* name, const char16_t* value)
{
    WebFormComboItem item;
    item.m_strName = name;
    item.m_strValue = value;
    return item;
}

// The name and prompt are the same for all options, so tests can look for "Size" and "Size:".
// Settings such as the price change or a fixed value are left for the test to fill in.
ECommOptionInfo Option(int type, std::vector<WebFormComboItem> items = {})
{
    ECommOptionInfo option;
    option.m_nType = type;
    option.m_strName = u"Size";
    option.m_strPrompt = u"Size:";
    for (const WebFormComboItem& item : items)
        option.m_Items.push_back(item);
    return option;
}

// Runs the builder on item 0 of the form inside one operation of its
// manager, with a transaction when one is given.
void Build(LayoutForm& form, const std::function<void(ECommFieldBuilder&, ECommVisitorItem&)>& step,
           CmdTransaction* transaction = nullptr)
{
    form.Begin(transaction, false);
    // Collecting inside each operation lets the builder find the controls that an earlier Build
    // left in the form. The step gets the item by reference, so items has to stay alive until the
    // step is done.
    ECommObjectVisitor items = form.Collect();
    ECommFieldBuilder builder(form.GetManager());
    step(builder, items.GetItem(0));
    form.GetManager().End();
}

} // namespace

TEST(ECommFieldBuilder, EachProviderNamesItsOptionControls)
{
    // RomanCart numbers options from 2, and items after the first get an X prefix with their
    // index: item 12, option 3 gives X12itemname5, while item 0 has no prefix.
    EXPECT_EQ(Str(ECommFieldBuilder::GetRomanCartControlName(0, 0)), "itemname2");
    EXPECT_EQ(Str(ECommFieldBuilder::GetRomanCartControlName(1, 0)), "X1itemname2");
    EXPECT_EQ(Str(ECommFieldBuilder::GetRomanCartControlName(12, 3)), "X12itemname5");
    // Mal's numbers items from 1, so item 0 becomes product 1. The flag picks between the
    // productpr name and the one with brackets.
    EXPECT_EQ(Str(ECommFieldBuilder::GetMalsControlName(0, true)), "productpr1");
    EXPECT_EQ(Str(ECommFieldBuilder::GetMalsControlName(0, false)), "product1[]");

    // The made controls carry the names and their tags.
    const struct
    {
        const char* provider;
        std::function<void(ECommFieldBuilder&, ECommVisitorItem&, const ECommOptionInfo&, NameValueList&)>
            build;
        const char* name;
        // The item index expected in the tag. PayPal's builder takes no item number, and its
        // controls are expected to carry 0.
        int tagItem;
        bool paypalClass;
    } cases[] = {
        {"PayPal",
         [](auto& b, auto& item, auto& option, auto& values) {
             b.BuildPayPalOptionControls(3, true, item, option, values);
         },
         "os3", 0, true},
        {"RomanCart",
         [](auto& b, auto& item, auto& option, auto& values) {
             b.BuildRomanCartOptionControls(1, 3, true, item, option, values);
         },
         "X1itemname5", 1, false},
        {"Mal's",
         [](auto& b, auto& item, auto& option, auto& values) {
             b.BuildMalsOptionControls(1, 3, true, item, option, values);
         },
         "product2[]", 1, false},
    };
    // All three cases build option 3. PayPal puts it in the name as it stands (os3), RomanCart
    // adds two (X1itemname5 for item 1), and Mal's names just the item (product2[] for item 1).
    // The tag must hold the plain option number whichever naming is used.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.provider);
        LayoutForm form(new ECommFormLayoutMgrSimple);
        NameValueList values;
        const ECommOptionInfo option = Option(ECommOptionInfo::Combo, {Choice(u"Small", u"S")});
        Build(form,
              [&](ECommFieldBuilder& b, ECommVisitorItem& item) { test.build(b, item, option, values); });
        const auto combos = form.FindTagged(Tag::ECommOptionCombo);
        ASSERT_EQ(combos.size(), 1u);
        auto* combo = dynamic_cast<WebFormComboboxObject*>(combos[0]);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(Str(combo->GetName()), test.name);
        // Only the PayPal case may produce the PayPal subclass; the other two must get the
        // ordinary combo box.
        EXPECT_EQ(dynamic_cast<PaypalComboboxObject*>(combo) != nullptr, test.paypalClass);
        const Tag* tag = combo->GetWebFormObjectInfo(false);
        EXPECT_EQ(tag->GetItemIndex(), test.tagItem);
        EXPECT_EQ(tag->GetOption(), 3);
        ASSERT_EQ(combo->GetItems().size(), 1u);
        EXPECT_EQ(Str(combo->GetItems()[0].m_strValue), "S");
        const auto prompts = form.FindTagged(Tag::ECommOptionPrompt);
        ASSERT_EQ(prompts.size(), 1u);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test that allows further text after the prompt.
        EXPECT_EQ(Str(ECommFormLayoutMgr::GetFrameText(static_cast<Frame*>(prompts[0]))).rfind("Size:", 0),
                  0u);
        EXPECT_TRUE(prompts[0]->GetWebFormObjectInfo(false)->GetLabelNextWebFormItem());
    }
}

TEST(ECommFieldBuilder, MalsFixedValuesFollowTheItemsNamePairInOptionOrder)
{
    LayoutForm form(new ECommFormLayoutMgrSimple);
    NameValueList values;
    // The item's own name goes in first. The fixed options must then append pairs of the same name
    // instead of replacing it, since position is all that tells the item from its options.
    values.SetValue(u"product1[]", u"Mug");
    ECommOptionInfo wrap = Option(ECommOptionInfo::Fixed);
    wrap.m_strFixedValue = u"Gift wrap";
    ECommOptionInfo colour = Option(ECommOptionInfo::Fixed);
    colour.m_strFixedValue = u"Red";
    // A hidden fixed value is still sent; it just gets no text in the form.
    colour.m_bShowFixedValue = false;
    const ECommOptionInfo note = Option(ECommOptionInfo::Edit);
    Build(form, [&](ECommFieldBuilder& b, ECommVisitorItem& item) {
        // The edit option sits between the two fixed ones to show that it adds no pair and does
        // not upset their order. Its text box gets the builder's maximum length instead.
        b.BuildMalsOptionControls(0, 0, true, item, wrap, values);
        b.BuildMalsOptionControls(0, 1, true, item, note, values);
        b.BuildMalsOptionControls(0, 2, true, item, colour, values);
    });
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(Pairs(values),
              (std::vector<P>{{"product1[]", "Mug"}, {"product1[]", "Gift wrap"}, {"product1[]", "Red"}}));
    // Only the option that shows its value has a text for it.
    const auto fixed = form.FindTagged(Tag::ECommOptionFixed);
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_EQ(fixed[0]->GetWebFormObjectInfo(false)->GetOption(), 0);
    const auto edits = form.FindTagged(Tag::ECommOptionEdit);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(static_cast<WebFormEditObject*>(edits[0])->GetMaxLength(), ECommFieldBuilder::kOptionMaxLength);
}

TEST(ECommFieldBuilder, APriceChangingPayPalChoiceSendsItsValueAndSetsItsAmount)
{
    for (const bool radios : {false, true}) {
        SCOPED_TRACE(radios ? "radio buttons" : "list");
        LayoutForm form(new ECommFormLayoutMgrSimple);
        NameValueList values;
        // "Large:2.50" splits at the colon into the value Large and the amount 2.50. The second
        // choice has no colon, so its amount becomes 1.00, and its value is taken from "Large",
        // not from the displayed name Plain.
        ECommOptionInfo option = Option(radios ? ECommOptionInfo::Radio : ECommOptionInfo::Combo,
                                        {Choice(u"Large", u"Large:2.50"), Choice(u"Plain", u"Large")});
        option.m_bPriceChange = true;
        Build(form, [&](ECommFieldBuilder& b, ECommVisitorItem& item) {
            b.BuildPayPalOptionControls(1, true, item, option, values);
        });
        using P = std::pair<std::string, std::string>;
        // The 1 in on1 and in option_index is the option's number, whereas the select and amount
        // pairs are numbered by choice from 0.
        EXPECT_EQ(Pairs(values), (std::vector<P>{{"on1", "Size"},
                                                 {"option_select0", "Large"},
                                                 {"option_amount0", "2.50"},
                                                 {"option_select1", "Large"},
                                                 {"option_amount1", "1.00"},
                                                 {"option_index", "1"}}));
        // Lists and radio buttons must both send the value without its amount, so the strings
        // gathered here are the same for either kind of control.
        std::vector<std::string> sent;
        if (radios)
            for (DrawObject* radio : form.FindTagged(Tag::ECommOptionRadio)) {
                EXPECT_NE(dynamic_cast<PaypalRadioObject*>(radio), nullptr);
                sent.push_back(Str(static_cast<WebFormRadioObject*>(radio)->GetValue()));
            }
        else
            for (const WebFormComboItem& item :
                 static_cast<WebFormComboboxObject*>(form.FindTagged(Tag::ECommOptionCombo).at(0))
                     ->GetItems())
                sent.push_back(Str(item.m_strValue));
        EXPECT_EQ(sent, (std::vector<std::string>{"Large", "Large"}));
    }
}

TEST(ECommFieldBuilder, FewerRadioChoicesDeleteTheButtonsAndTextsPastThem)
{
    LayoutForm form(new ECommFormLayoutMgrSimple);
    NameValueList values;
    const ECommOptionInfo four = Option(ECommOptionInfo::Radio, {Choice(u"S", u"s"), Choice(u"M", u"m"),
                                                                 Choice(u"L", u"l"), Choice(u"XL", u"xl")});
    Build(form, [&](auto& b, auto& item) { b.BuildRomanCartOptionControls(0, 0, true, item, four, values); });
    ASSERT_EQ(form.FindTagged(Tag::ECommOptionRadio).size(), 4u);
    ASSERT_EQ(form.FindTagged(Tag::ECommOptionRadioLabel).size(), 4u);

    VCCmdStack& stack = *form.GetDocument().GetCmdStack();
    // The values s and m stay while their names change, so the texts beside the remaining buttons
    // have to be rewritten too.
    const ECommOptionInfo two =
        Option(ECommOptionInfo::Radio, {Choice(u"Small", u"s"), Choice(u"Medium", u"m")});
    {
        // Just the second build runs in a transaction, so a single undo takes back the cut to two
        // choices and leaves the first build's four in place.
        CmdTransaction transaction(&form.GetDocument(), CString(u"Edit"));
        Build(
            form, [&](auto& b, auto& item) { b.BuildRomanCartOptionControls(0, 0, true, item, two, values); },
            &transaction);
    }
    const auto radios = form.FindTagged(Tag::ECommOptionRadio);
    const auto texts = form.FindTagged(Tag::ECommOptionRadioLabel);
    ASSERT_EQ(radios.size(), 2u);
    ASSERT_EQ(texts.size(), 2u);
    // The items are collected again to reach the buttons left after the edit. The indexes are
    // option, then choice: [0][1] is the second choice, with value m and text Medium.
    ECommObjectVisitor items = form.Collect();
    EXPECT_EQ(Str(static_cast<WebFormRadioObject*>(items.GetItem(0).m_OptionRadios[0][1].GetDrawObject())
                      ->GetValue()),
              "m");
    EXPECT_EQ(
        Str(ECommFormLayoutMgr::GetFrameText(items.GetItem(0).m_OptionRadioTexts[0][1])).rfind("Medium", 0),
        0u);
    // One undo gives the four back.
    ASSERT_TRUE(stack.Undo());
    EXPECT_EQ(form.FindTagged(Tag::ECommOptionRadio).size(), 4u);
    EXPECT_EQ(form.FindTagged(Tag::ECommOptionRadioLabel).size(), 4u);
}

TEST(ECommFieldBuilder, AnEditOptionTurnedIntoAListTakesTheBoxsPlace)
{
    LayoutForm form(new ECommFormLayoutMgrSimple);
    NameValueList values;
    // The box and the prompt are tagged as item 0, option 2, the option that is built below, so
    // the builder meets them as that option's existing controls.
    auto* edit = Tagged(form.Add(new WebFormEditObject, CSize(60000, 16500)), Tag::ECommOptionEdit, 0, 2);
    edit->FitToRect(CRect(CPoint(100000, 50000), CSize(60000, 16500)), false);
    Tagged(form.AddFrame(CSize(30000, 12000), u"Size:"), Tag::ECommOptionPrompt, 0, 2);
    const ECommOptionInfo list = Option(ECommOptionInfo::Combo, {Choice(u"S", u"s")});
    {
        CmdTransaction transaction(&form.GetDocument(), CString(u"Edit"));
        Build(
            form, [&](auto& b, auto& item) { b.BuildPayPalOptionControls(2, true, item, list, values); },
            &transaction);
    }
    EXPECT_TRUE(form.FindTagged(Tag::ECommOptionEdit).empty());
    const auto combos = form.FindTagged(Tag::ECommOptionCombo);
    ASSERT_EQ(combos.size(), 1u);
    // The corner alone is compared; the list takes over the box's position, and its size is left
    // open.
    EXPECT_EQ(Box(*combos[0]).TopLeft(), CPoint(100000, 50000));
    // The prompt kept is the one there, with the option's text.
    EXPECT_EQ(form.FindTagged(Tag::ECommOptionPrompt).size(), 1u);
}

TEST(ECommFieldBuilder, APlaceholderGivesTheFirstControlItsPlaceWidthAndAnchor)
{
    // An edit option needs one control and can take over the placeholder's place, whereas a radio
    // option makes a button for each choice. The placeholder must be gone in both cases.
    for (const int type : {ECommOptionInfo::Edit, ECommOptionInfo::Radio}) {
        SCOPED_TRACE(type);
        LayoutForm form(new ECommFormLayoutMgrSimple);
        NameValueList values;
        auto* dummy =
            Tagged(form.Add(new ECommDummyObject, CSize(90000, 30000)), Tag::ECommOptionDummy, 0, 0);
        // The corner at 70000, 40000, the width of 90000 and the anchor name are what the edit box
        // must take over. The placeholder's height is not compared.
        dummy->FitToRect(CRect(CPoint(70000, 40000), CSize(90000, 30000)), false);
        dummy->SetAnchorName(u"opt");
        const ECommOptionInfo option = Option(type, {Choice(u"S", u"s")});
        Build(form,
              [&](auto& b, auto& item) { b.BuildRomanCartOptionControls(0, 0, true, item, option, values); });
        // Radio buttons never take the placeholder: it just goes.
        EXPECT_TRUE(form.FindTagged(Tag::ECommOptionDummy).empty());
        if (type != ECommOptionInfo::Edit)
            continue;
        const auto edits = form.FindTagged(Tag::ECommOptionEdit);
        ASSERT_EQ(edits.size(), 1u);
        EXPECT_EQ(Box(*edits[0]).TopLeft(), CPoint(70000, 40000));
        EXPECT_EQ(Box(*edits[0]).Width(), 90000);
        EXPECT_EQ(Str(edits[0]->GetAnchorName()), "opt");
    }
}

TEST(ECommFieldBuilder, AnUnchangedQuantityBoxStaysAsTheUserLeftIt)
{
    LayoutForm form(new ECommFormLayoutMgrSimple);
    DrawObject* first = nullptr;
    // The last argument is the starting quantity, which shows up as the box's initial text "1".
    Build(form, [&](auto& b, auto& item) { first = b.BuildQuantityBox(true, item, u"quantity", 0, 1); });
    auto* box = dynamic_cast<WebFormEditObject*>(first);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Str(box->GetInitialText()), "1");
    // The box must be filled in with a number, but no range is set for that number.
    EXPECT_TRUE(box->GetValidationInfo().GetNonEmpty());
    EXPECT_TRUE(box->GetValidationInfo().GetNumeric());
    EXPECT_FALSE(box->GetValidationInfo().GetNumericRange());
    EXPECT_EQ(box->GetWebFormObjectInfo(false)->GetECommType(), Tag::ECommQuantityEdit);
    // Moves and widens the box as a user might. Building again with the same quantity must return
    // the same object with this rectangle untouched.
    const CRect userBox(CPoint(120000, 60000), CSize(80000, 16500));
    box->FitToRect(userBox, false);

    DrawObject* again = nullptr;
    Build(form, [&](auto& b, auto& item) { again = b.BuildQuantityBox(true, item, u"quantity", 0, 1); });
    EXPECT_EQ(again, first);
    EXPECT_EQ(Box(*again), userBox);

    // Another quantity makes a new box in the old one's place; off deletes it.
    Build(form, [&](auto& b, auto& item) { again = b.BuildQuantityBox(true, item, u"quantity", 0, 2); });
    // A changed quantity replaces the box, so the earlier pointers first and box must not be used
    // from here on.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Str(static_cast<WebFormEditObject*>(again)->GetInitialText()), "2");
    EXPECT_EQ(Box(*again).TopLeft(), userBox.TopLeft());
    EXPECT_EQ(form.FindTagged(Tag::ECommQuantityEdit).size(), 1u);
    // Switching the field off returns null as well as deleting the box, so callers must not use
    // the result unchecked.
    Build(form, [&](auto& b, auto& item) { again = b.BuildQuantityBox(false, item, u"quantity", 0, 2); });
    EXPECT_EQ(again, nullptr);
    EXPECT_TRUE(form.FindTagged(Tag::ECommQuantityEdit).empty());
}

TEST(ECommFieldBuilder, ARepeatingFormsFieldsAreMergeFields)
{
    // The second argument makes the form a repeating one, where picture and descriptions are
    // filled from merge fields.
    LayoutForm form(new ECommFormLayoutMgrSimple, true);
    DrawObject* picture = nullptr;
    Frame* shortDesc = nullptr;
    Frame* longDesc = nullptr;
    Build(form, [&](auto& b, auto& item) {
        picture = b.BuildItemPictureField(true, item);
        // The second argument is the description frame already in the form; null here because the
        // first run has none to reuse.
        shortDesc = b.BuildShortDescField(true, nullptr);
        longDesc = b.BuildLongDescField(true, nullptr);
    });
    auto* field = dynamic_cast<PictureFieldObject*>(picture);
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->IsMergeField());
    EXPECT_TRUE(field->IsFrameObject());
    EXPECT_EQ(Str(field->GetMergeField()), "ItemImage");
    EXPECT_EQ(SizeOf(*field), CSize(56250, 56250));
    ASSERT_NE(shortDesc, nullptr);
    ASSERT_NE(longDesc, nullptr);
    EXPECT_EQ(shortDesc->GetWebFormObjectInfo(false)->GetECommType(), Tag::ECommItemShortDesc);
    EXPECT_EQ(longDesc->GetWebFormObjectInfo(false)->GetECommType(), Tag::ECommItemLongDesc);
    for (const auto& [frame, field] : {std::pair{shortDesc, "ShortDesc"}, std::pair{longDesc, "LongDesc"}}) {
        // The merge field must be the very first glyph of the frame's story, which is why state 0
        // is examined.
        const auto* merge =
            dynamic_cast<const Story::CGlyphMerge*>(frame->GetStory(0)->GetState(0).GetGlyph());
        ASSERT_NE(merge, nullptr);
        EXPECT_EQ(Str(merge->GetFieldName()), field);
    }
    // A fresh collection must recognise the new objects, since that is how a later operation gets
    // hold of them.
    ECommObjectVisitor items = form.Collect();
    EXPECT_EQ(items.GetItem(0).m_Picture.GetDrawObject(), picture);
    EXPECT_EQ(items.GetItem(0).m_pShortDesc, shortDesc);

    // A second run keeps them; off deletes them.
    Build(form, [&](auto& b, auto& item) {
        // The keeping calls come before the deleting ones, and each passes on what was collected
        // at the start of this operation. The short description is left in place to show that
        // deleting the picture and the long text does not touch it.
        EXPECT_EQ(b.BuildItemPictureField(true, item), picture);
        EXPECT_EQ(b.BuildShortDescField(true, item.m_pShortDesc), shortDesc);
        b.BuildItemPictureField(false, item);
        b.BuildLongDescField(false, item.m_pLongDesc);
    });
    EXPECT_TRUE(form.FindTagged(Tag::ECommItemImage).empty());
    EXPECT_TRUE(form.FindTagged(Tag::ECommItemLongDesc).empty());
    EXPECT_EQ(form.FindTagged(Tag::ECommItemShortDesc).size(), 1u);
}
