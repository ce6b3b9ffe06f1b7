/*
 * Builds forms out of real page objects, tags them, and checks where ECommObjectVisitor files each
 * one. Most cases go through FormOnPage: objects are added to the form's layer, Tagged gives them
 * a type with item, option and radio indexes, and Collect walks the form and returns a filled
 * visitor. The expectations compare pointers held by the visitor with the objects put in, so the
 * form has to stay alive while the visitor is read. The last test does the same by hand for an
 * ECommMergeForm that is on no page.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/shapes/QuickShape.h"
#include "model/text/frames/Frame.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/atts/CGlyphAtts.h"
#include "platform/story/text/CStory.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/ECommDummyObject.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormRadioObject.h"

#include "ECommFormFixture.h"

namespace {

using Tag = WebFormObjectInfo;

using ecommtest::Tagged;

// An e-commerce form on the first page of a document, with a layer for its
// generated objects.
class FormOnPage
{
public:
    // m_Fixture is declared before m_pForm, so the document already exists when the form is
    // created. The form is put on the page's layer before it is asked for a layer of its own. An
    // existing layer is reused and a new one is appended when there is none, so Add has a target
    // either way. The class does not delete the form or the layer, because both hang in the
    // document's tree.
    FormOnPage() : m_pForm(new ECommFormObject)
    {
        m_pForm->FitToRect(CRect(0, 0, 400000, 300000), false);
        m_Fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(m_pForm, true);
        m_pLayer = m_pForm->GetNextLayer(nullptr);
        if (!m_pLayer) {
            m_pLayer = new Layer;
            m_pForm->AppendChild(m_pLayer);
        }
    }

    // Returns the same pointer with its concrete type, so a test can create, add and tag an object
    // in one expression and still keep a typed pointer for the comparison.
    template <typename T> T* Add(T* object)
    {
        m_pLayer->AppendChild(object);
        return object;
    }
    // A frame of the form holding a line of text.
    Frame* AddTextFrame(const QString& text)
    {
        // The story is attached before anything asks for GetStory(0), and the text is set last,
        // once the frame has its size, its column and its place in the layer.
        auto* frame = new Frame;
        frame->AttachStoryLayout(m_Fixture.GetDocument().GetStoryRoot(), nullptr);
        frame->SetSize(CSize(300000, 50000));
        frame->SetColumnCount(1);
        Add(frame);
        frame->GetStory(0)->SetText(CString(text), Story::CGlyphAtts::GetDefault());
        return frame;
    }
    // The object placed in the frame's text before the glyph.
    DrawObject* PlaceInText(Frame* frame, DrawObject* object, int at)
    {
        // The object gets a size of its own because it is not laid out on the page. GlyphObject
        // wraps it as a single glyph, which then takes up one position in the story.
        object->SetSize(CSize(12000, 12000));
        auto* glyph = new GlyphObject(object, &m_Fixture.GetDocument());
        Story::CStory* story = frame->GetStory(0);
        // The glyph borrows the attributes of the story's first state, so the frame must already
        // have its story and text. Each insertion moves the later positions along by one, which
        // matters when a second object is placed in the same frame.
        story->Insert(at, {Story::CLogGlyphState(Kernel::CPtr<const Story::CGlyph>(glyph),
                                                 story->GetState(0).GetAttsPtr())});
        return object;
    }

    // Starts from an empty visitor on each call, so a test can add an object and collect again
    // without leftovers from the earlier pass.
    ECommObjectVisitor Collect()
    {
        ECommObjectVisitor visitor;
        ECommObjectVisitor::CollectForm(visitor, *m_pForm);
        return visitor;
    }

private:
    // Must stay the first member: the form and the layer are built against this document.
    DocumentFixture m_Fixture;
    ECommFormObject* m_pForm;
    Layer* m_pLayer = nullptr;
};

} // namespace

// Runs two passes for each type. The first tags an object of the right kind and expects to find it
// in its slot; the second puts the same tag on an object of the wrong kind and expects the slot
// not to hold it.
TEST(ECommObjectVisitor, EachTypeLandsInItsPlaceOnlyFromItsOwnKindOfObject)
{
    using Item = ECommVisitorItem;
    struct Case
    {
        const char* name;
        int type;
        // Creates the object and adds it to the form without a tag. The loop does the tagging, so
        // the indexes 2, 4 and 1 are given in one place and have to match the ones used by the
        // found functions.
        std::function<DrawObject*(FormOnPage&)> make;
        // The object the collection holds at the type's place (item 2,
        // option 4, radio 1).
        std::function<const DrawObject*(ECommObjectVisitor&)> found;
    };
    const auto frame = [](FormOnPage& form) { return form.AddTextFrame(QStringLiteral("text")); };
    const auto shape = [](FormOnPage& form) { return form.Add(new QuickShape); };
    const auto edit = [](FormOnPage& form) { return form.Add(new WebFormEditObject); };
    // Controls and the picture are kept as an ObjectLocation, texts as plain frame pointers, so
    // the text rows can do without this helper.
    const auto at = [](const ObjectLocation& location) -> const DrawObject* {
        return location.GetDrawObject();
    };
    const auto item = [](ECommObjectVisitor& v) -> Item& { return v.GetItem(2); };
    const Case cases[] = {
        {"name", Tag::ECommItemNameFrame, frame, [&](auto& v) { return item(v).m_pNameText; }},
        {"item label", Tag::ECommItemNamePrompt, frame, [&](auto& v) { return item(v).m_pItemLabel; }},
        {"price", Tag::ECommPriceFrame, frame, [&](auto& v) { return item(v).m_pPriceText; }},
        {"price label", Tag::ECommPricePrompt, frame, [&](auto& v) { return item(v).m_pPriceLabel; }},
        {"quantity label", Tag::ECommQuantityPrompt, frame,
         [&](auto& v) { return item(v).m_pQuantityLabel; }},
        {"short", Tag::ECommItemShortDesc, frame, [&](auto& v) { return item(v).m_pShortDesc; }},
        {"long", Tag::ECommItemLongDesc, frame, [&](auto& v) { return item(v).m_pLongDesc; }},
        {"fixed value", Tag::ECommOptionFixed, frame, [&](auto& v) { return item(v).m_FixedValueText[4]; }},
        {"prompt", Tag::ECommOptionPrompt, frame, [&](auto& v) { return item(v).m_OptionPrompt[4]; }},
        {"radio text", Tag::ECommOptionRadioLabel, frame,
         [&](auto& v) {
             // A radio list grows to the highest index plus one, so radio 1 gives two entries. The
             // size check keeps the second pass, where nothing may have been filed, from reading
             // past the end of the list.
             return item(v).m_OptionRadioTexts[4].size() == 2 ? item(v).m_OptionRadioTexts[4][1] : nullptr;
         }},
        {"button", Tag::ECommSubmit, [](FormOnPage& form) { return form.Add(new WebFormButtonObject); },
         [&](auto& v) { return at(v.GetFormButton()); }},
        {"picture", Tag::ECommItemImage, shape, [&](auto& v) { return at(item(v).m_Picture); }},
        {"option edit", Tag::ECommOptionEdit, edit, [&](auto& v) { return at(item(v).m_OptionEdit[4]); }},
        {"quantity", Tag::ECommQuantityEdit, edit, [&](auto& v) { return at(item(v).m_QuantityEdit); }},
        {"search", Tag::ECommSearchEdit, edit, [&](auto& v) { return at(v.GetSearchBox()); }},
        {"include", Tag::ECommIncludeCheck,
         [](FormOnPage& form) { return form.Add(new WebFormCheckboxObject); },
         [&](auto& v) { return at(item(v).m_IncludeBox); }},
        {"radio", Tag::ECommOptionRadio, [](FormOnPage& form) { return form.Add(new WebFormRadioObject); },
         [&](auto& v) {
             // Same guard as for the radio texts: without a filed radio 1 the list has no entry 1,
             // and nullptr stands for "not found".
             return item(v).m_OptionRadios[4].size() == 2 ? at(item(v).m_OptionRadios[4][1]) : nullptr;
         }},
        {"combo", Tag::ECommOptionCombo, [](FormOnPage& form) { return form.Add(new WebFormComboboxObject); },
         [&](auto& v) { return at(item(v).m_OptionCombo[4]); }},
        {"placeholder", Tag::ECommOptionDummy,
         [](FormOnPage& form) { return form.Add(new ECommDummyObject); },
         [&](auto& v) { return at(item(v).m_DummyOption[4]); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        {
            FormOnPage form;
            DrawObject* object = Tagged(test.make(form), test.type, 2, 4, 1);
            ECommObjectVisitor visitor = form.Collect();
            // Item index 2 makes the list three long, with items 0 and 1 empty. The submit button
            // and the search box belong to the form as a whole, so they leave the item count at 0
            // although they were tagged with item 2 as well.
            EXPECT_EQ(visitor.GetItemCount(),
                      test.type == Tag::ECommSubmit || test.type == Tag::ECommSearchEdit ? 0 : 3);
            EXPECT_EQ(test.found(visitor), object);
        }
        // The same tag on an object of another kind is not sorted (a frame
        // for the controls, a shape for the texts); the button and the
        // picture take any object.
        if (test.type == Tag::ECommSubmit || test.type == Tag::ECommItemImage)
            continue;
        FormOnPage form;
        // The object made here stays in the form without a tag and serves to find out which kind
        // the row wants. The comparison is for the exact class Frame, which tells the text rows
        // from the control rows.
        const bool wantsFrame = test.make(form)->GetRuntimeClass() == RUNTIME_CLASS(Frame);
        DrawObject* other =
            wantsFrame ? form.Add(new QuickShape) : static_cast<DrawObject*>(form.AddTextFrame(u"x"_qs));
        Tagged(other, test.type, 2, 4, 1);
        ECommObjectVisitor visitor = form.Collect();
        // Claims no more than that the wrong object is not in the slot; whether the item list grew
        // is left open.
        EXPECT_NE(test.found(visitor), other);
    }
}

// Gaps are legal: a high index fills the places below it with empty entries, and indexes out of
// range are dropped without disturbing the rest.
TEST(ECommObjectVisitor, RadioSlotsAndItemsGrowWithEmptyPlacesBetween)
{
    FormOnPage form;
    WebFormRadioObject* radios[3];
    // Highest index 5 gives six slots, of which 1, 3 and 4 stay empty.
    const int radioIndexes[] = {0, 2, 5};
    for (int i = 0; i < 3; ++i)
        radios[i] = Tagged(form.Add(new WebFormRadioObject), Tag::ECommOptionRadio, 0, 3, radioIndexes[i]);
    Frame* name = Tagged(form.AddTextFrame(u"Seventh"_qs), Tag::ECommItemNameFrame, 7);
    // Damage: indexes past what any form holds are left out, not grown to.
    Tagged(form.AddTextFrame(u"far"_qs), Tag::ECommItemNameFrame, 5000000);
    // A negative index must not reach the array either. The radio index of two thousand million
    // and the option index 10 that follow test the same refusal for the other two indexes.
    Tagged(form.AddTextFrame(u"negative"_qs), Tag::ECommItemNameFrame, -1);
    Tagged(form.Add(new WebFormRadioObject), Tag::ECommOptionRadio, 0, 3, 2000000000);
    Tagged(form.Add(new WebFormComboboxObject), Tag::ECommOptionCombo, 0, 10);

    ECommObjectVisitor visitor = form.Collect();
    // Item 7 is the highest accepted index, so the count is 8. Had 5000000 been taken, the list
    // would have grown to 5000001 items. The test stops here on a mismatch, since the lines below
    // index up to item 7.
    ASSERT_EQ(visitor.GetItemCount(), 8);
    const ObjectLocationArray& places = visitor.GetItem(0).m_OptionRadios[3];
    ASSERT_EQ(places.size(), 6u);
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        // Finds the radio that was tagged with this slot number. Slot 2, for example, is at
        // position 1 of radioIndexes, so radios[1] is expected there; a slot that is not listed
        // must hold an invalid location.
        const int* found = std::find(std::begin(radioIndexes), std::end(radioIndexes), slot);
        if (found == std::end(radioIndexes))
            EXPECT_FALSE(places[slot].IsValid());
        else
            EXPECT_EQ(places[slot].GetDrawObject(), radios[found - std::begin(radioIndexes)]);
    }
    // Items 1 to 6 exist just because item 7 does.
    for (int item = 1; item < 7; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(visitor.GetItem(item).m_pNameText, nullptr);
        EXPECT_TRUE(visitor.GetItem(item).m_OptionRadios[3].empty());
    }
    EXPECT_EQ(visitor.GetItem(7).m_pNameText, name);
    EXPECT_EQ(visitor.GetItem(0).m_pNameText, nullptr);
    // The combo tagged with option 10 must not have landed in another slot of item 0, so none of
    // them may be valid.
    for (const ObjectLocation& combo : visitor.GetItem(0).m_OptionCombo)
        EXPECT_FALSE(combo.IsValid());
}

TEST(ECommObjectVisitor, ObjectsPlacedInADescriptionsTextAreCollectedWithTheirPlace)
{
    FormOnPage form;
    Frame* description = Tagged(form.AddTextFrame(u"Choose a size"_qs), Tag::ECommItemLongDesc, 0);
    // Position 3 puts the radio after "Cho". It counts as one character from then on, so position
    // 6 for the quantity box falls between the "s" and the "e" of "Choose".
    DrawObject* radio =
        form.PlaceInText(description, Tagged(new WebFormRadioObject, Tag::ECommOptionRadio, 0, 1, 0), 3);
    DrawObject* quantity =
        form.PlaceInText(description, Tagged(new WebFormEditObject, Tag::ECommQuantityEdit, 0), 6);

    ECommObjectVisitor visitor = form.Collect();
    const ECommVisitorItem& item = visitor.GetItem(0);
    EXPECT_EQ(item.m_pLongDesc, description);
    ASSERT_EQ(item.m_OptionRadios[1].size(), 1u);
    // For an object in text the location gives the object itself and the frame around it as the
    // container, while the page object is null because the object does not lie on a layer.
    for (const auto& [location, object] :
         {std::pair{item.m_OptionRadios[1][0], radio}, std::pair{item.m_QuantityEdit, quantity}}) {
        EXPECT_EQ(location.GetDrawObject(), object);
        EXPECT_EQ(location.GetPageObject(), nullptr);
        EXPECT_EQ(location.GetContainer(), description);
    }
    // A later object at the same place replaces the earlier one.
    DrawObject* later = form.Add(Tagged(new WebFormEditObject, Tag::ECommQuantityEdit, 0));
    EXPECT_EQ(form.Collect().GetItem(0).m_QuantityEdit.GetDrawObject(), later);
}

// The merge form is built without a document and stands on no page, which shows that collecting
// needs the form's own layer and children and nothing around them.
TEST(ECommObjectVisitor, ARepeatingFormIsCollectedLikeAForm)
{
    ECommMergeForm form(nullptr, ECommActionInfo::Roman);
    Layer* layer = form.GetNextLayer(nullptr);
    if (!layer) {
        layer = new Layer;
        form.AppendChild(layer);
    }
    DrawObject* quantity = Tagged(new WebFormEditObject, Tag::ECommQuantityEdit, 0);
    layer->AppendChild(quantity);
    ECommObjectVisitor visitor;
    ECommObjectVisitor::CollectForm(visitor, form);
    // A single object tagged with item 0 makes a list of one.
    ASSERT_EQ(visitor.GetItemCount(), 1);
    EXPECT_EQ(visitor.GetItem(0).m_QuantityEdit.GetDrawObject(), quantity);
}
