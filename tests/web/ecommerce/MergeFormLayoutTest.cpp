/*
 * Runs the PayPal, RomanCart and Mal's form builders on a repeating form and checks the objects
 * and settings they leave in it. Each test fills a fields struct, builds a new form with a null
 * transaction, adds it to the first page's layer, and reads the result back through a visitor
 * whose item 0 holds the record's objects. It then changes the same struct and calls the same
 * builder again inside a transaction. That rebuild must add one entry to the undo stack, and
 * undoing it must bring the first layout back. Values not changed between the two builds apply to
 * both.
 */
#include <gtest/gtest.h>

#include <string>

#include "commands/CmdTransaction.h"
#include "document/DornelDoc.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCCmdStack.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/ECommObjectVisitor.h"
#include "web/ecommerce/mals/MalsButtonFields.h"
#include "web/ecommerce/mals/MalsFormBuilder.h"
#include "web/ecommerce/mals/MalsKinds.h"
#include "web/ecommerce/paypal/PaypalButtonFields.h"
#include "web/ecommerce/paypal/PaypalFormBuilder.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/romancart/RomanButtonFields.h"
#include "web/ecommerce/romancart/RomanFormBuilder.h"
#include "web/ecommerce/romancart/RomanKinds.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormEditObject.h"

namespace {

using Tag = WebFormObjectInfo;

// Gives -1 both for a null object and for one without a tag, so a missing field shows up as a
// failed comparison and not as a crash.
int TypeOf(DrawObject* object)
{
    const WebFormObjectInfo* tag = object ? object->GetWebFormObjectInfo(false) : nullptr;
    return tag ? tag->GetECommType() : -1;
}

// A null frame reads as "(none)", which keeps a missing frame distinct from one with empty text.
std::string TextOf(Frame* frame)
{
    return frame ? WebFormLayoutMgrBase::GetFrameText(frame).ToQString().toStdString() : std::string("(none)");
}

// Returns the item by value because the visitor ends with this function. The item describes the
// form at the time of the call, so the tests collect again after a rebuild or an undo.
ECommVisitorItem Collect(ECommMergeForm& form)
{
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, form);
    return items.GetItem(0);
}

} // namespace

// A repeating form laid out from the form layout page's choices: the name
// and price labels are the record's fields, the price after the currency's
// symbol; the picture and description fields, two placeholder option
// controls with their prompt fields and a placeholder quantity box. A
// rebuild without them takes them away as part of its one undo step.
TEST(PaypalMergeLayout, ARepeatingFormGetsItsFieldsAndPlaceholdersAndLosesThem)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    PaypalButtonFields fields;
    fields.m_Start.m_nKind = PaypalKinds::RepeatingCartForm;
    fields.m_Button.m_nKind = ECommButtonChoice::None;
    // Two options fill slots 0 and 1, which leaves slot 2 as the first empty one for the check
    // further down.
    fields.m_Layout.m_nDummyOptions = 2;
    fields.m_Layout.m_bDummyQuantity = true;
    auto* form = new ECommMergeForm(&document, ECommActionInfo::PayPal, new ECommFormLayoutMgrSimple);
    // The form is not in the document yet, so this first build passes no transaction. The last
    // argument is true for this build and false for the later rebuild.
    PaypalFormBuilder::UpdateMergeForm(&document, nullptr, *form, fields, u"GBP", true);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);

    ECommVisitorItem made = Collect(*form);
    ASSERT_TRUE(made.m_pNameText);
    EXPECT_EQ(TypeOf(made.m_pNameText), Tag::ECommItemNameFrame);
    ASSERT_TRUE(made.m_pPriceText);
    EXPECT_EQ(TypeOf(made.m_pPriceText), Tag::ECommPriceFrame);
    // The text is UTF-8, where the pound sign takes two bytes, so a substring of length 2 is
    // exactly that one symbol. It comes from the GBP passed to the builder.
    EXPECT_EQ(TextOf(made.m_pPriceText).substr(0, 2), "\u00a3");
    EXPECT_TRUE(made.m_Picture.IsValid());
    EXPECT_TRUE(made.m_pShortDesc);
    EXPECT_TRUE(made.m_pLongDesc);
    for (int option : {0, 1}) {
        SCOPED_TRACE(option);
        EXPECT_TRUE(made.m_DummyOption[std::size_t(option)].IsValid());
        // Must stop the test on failure, as the next line dereferences the prompt.
        ASSERT_TRUE(made.m_OptionPrompt[std::size_t(option)]);
        EXPECT_EQ(made.m_OptionPrompt[std::size_t(option)]->GetWebFormObjectInfo(false)->GetOption(), option);
    }
    EXPECT_FALSE(made.m_DummyOption[2].IsValid());
    // The cast gives null for a missing control as well as for one of another class, so the
    // assertion below covers both.
    auto* quantity = dynamic_cast<WebFormEditObject*>(made.m_QuantityEdit.GetDrawObject());
    ASSERT_TRUE(quantity);
    EXPECT_EQ(quantity->GetInitialText().ToQString(), QStringLiteral("1"));

    // Name and picture were on in the first build without being set here, so they come from the
    // struct's defaults. The price choice is left alone and its field has to survive the rebuild.
    fields.m_Layout.m_nDummyOptions = 0;
    fields.m_Layout.m_bDummyQuantity = false;
    fields.m_Layout.m_bShowMergedImage = false;
    fields.m_Layout.m_bShowName = false;
    VCCmdStack& stack = *document.GetCmdStack();
    // Taken before the transaction opens, so the later difference counts just what the edit added.
    const int steps = stack.UndoSize();
    {
        // The inner block ends the transaction's lifetime before the undo stack is measured.
        CmdTransaction transaction(&document, CString(u"Edit"));
        PaypalFormBuilder::UpdateMergeForm(&document, &transaction, *form, fields, u"GBP", false);
    }
    // Several objects go away in the rebuild, yet the stack may grow by one entry only.
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    const ECommVisitorItem after = Collect(*form);
    EXPECT_FALSE(after.m_pNameText);
    EXPECT_TRUE(after.m_pPriceText);
    EXPECT_FALSE(after.m_Picture.IsValid());
    // The two slots are joined with "or", so one leftover control is enough to fail the check.
    EXPECT_FALSE(after.m_DummyOption[0].IsValid() || after.m_DummyOption[1].IsValid());
    EXPECT_FALSE(after.m_OptionPrompt[0] || after.m_OptionPrompt[1]);
    EXPECT_FALSE(after.m_QuantityEdit.IsValid());
    ASSERT_TRUE(stack.Undo());
    // Collected afresh, since the earlier item describes the form as it was before the undo.
    const ECommVisitorItem undone = Collect(*form);
    EXPECT_TRUE(undone.m_pNameText && undone.m_Picture.IsValid() && undone.m_QuantityEdit.IsValid());
    EXPECT_TRUE(undone.m_DummyOption[0].IsValid() && undone.m_DummyOption[1].IsValid());
}

// A RomanCart repeating form takes its layout from the same choices: the
// record's name and price fields, three placeholder option controls with
// prompts numbered for slots 0 to 2, and its text button; a rebuild with
// none drops the placeholders in its one undo step.
TEST(RomanMergeLayout, ARepeatingFormGetsItsFieldsPlaceholdersAndButton)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    RomanButtonFields fields;
    fields.m_nKind = RomanKinds::RepeatingForm;
    fields.m_Button.m_nKind = ECommButtonChoice::Text;
    fields.m_Button.m_strText = u"Add";
    fields.m_Layout.m_nDummyOptions = 3;
    auto* form = new ECommMergeForm(&document, ECommActionInfo::Roman, new ECommFormLayoutMgrSimple);
    RomanFormBuilder::UpdateMergeForm(&document, nullptr, *form, fields, true);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);

    // The button is read from the visitor itself and not from an item, so the Collect helper would
    // not be enough here.
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, *form);
    auto* button = dynamic_cast<WebFormButtonObject*>(items.GetFormButton().GetDrawObject());
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetButtonLabel().ToQString(), QStringLiteral("Add"));
    const ECommVisitorItem& made = items.GetItem(0);
    EXPECT_EQ(TypeOf(made.m_pNameText), Tag::ECommItemNameFrame);
    EXPECT_EQ(TypeOf(made.m_pPriceText), Tag::ECommPriceFrame);
    // Goes over all the slots, not just the filled ones: slot 2 must hold a control and a prompt,
    // while a slot from 3 upwards must hold neither.
    for (int option = 0; option < ECommVisitorItem::kOptionSlots; ++option) {
        SCOPED_TRACE(option);
        EXPECT_EQ(made.m_DummyOption[std::size_t(option)].IsValid(), option < 3);
        // Compares presence with the expected presence. For slots 0 to 2 it also guarantees a
        // prompt that is not null before its tag is read.
        ASSERT_EQ(made.m_OptionPrompt[std::size_t(option)] != nullptr, option < 3);
        if (option < 3)
            EXPECT_EQ(made.m_OptionPrompt[std::size_t(option)]->GetWebFormObjectInfo(false)->GetOption(), option);
    }
    // The quantity choice was not set in this test, so the default must give no box.
    EXPECT_FALSE(made.m_QuantityEdit.IsValid());

    // The option count is the one change, so the name and price fields must come through the
    // rebuild.
    fields.m_Layout.m_nDummyOptions = 0;
    VCCmdStack& stack = *document.GetCmdStack();
    const int steps = stack.UndoSize();
    {
        CmdTransaction transaction(&document, CString(u"Edit"));
        RomanFormBuilder::UpdateMergeForm(&document, &transaction, *form, fields, false);
    }
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    const ECommVisitorItem after = Collect(*form);
    for (int option = 0; option < 3; ++option)
        EXPECT_FALSE(after.m_DummyOption[std::size_t(option)].IsValid() || after.m_OptionPrompt[std::size_t(option)]);
    EXPECT_TRUE(after.m_pNameText && after.m_pPriceText);
    ASSERT_TRUE(stack.Undo());
    const ECommVisitorItem undone = Collect(*form);
    // Slot 2 is the last of the three, so its return with its prompt shows that the undo reaches
    // the end of the range.
    EXPECT_TRUE(undone.m_DummyOption[2].IsValid() && undone.m_OptionPrompt[2]);
}

// A Mal's repeating form: the record's name and price fields, placeholder
// option controls for slots 0 to 2 and its button; a rebuild with other
// cart settings (currency, symbol, continue page, language) keeps them,
// as one undo step with the placeholders gone (an edit lost them).
TEST(MalsMergeLayout, ARepeatingFormKeepsItsCartSettingsFromInsertToEdit)
{
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    MalsButtonFields fields;
    fields.m_nKind = MalsKinds::RepeatingForm;
    fields.m_Button.m_nKind = ECommButtonChoice::Text;
    fields.m_Button.m_strText = u"Buy";
    fields.m_Layout.m_nDummyOptions = 3;
    // Symbol and language are left unset for now; the edit fills them in, and the undo must empty
    // the language again.
    fields.m_strCurrency = u"1";
    fields.m_strContinue = u"example.com/shop";
    auto* form = new ECommMergeForm(&document, ECommActionInfo::Mals, new ECommFormLayoutMgrSimple);
    MalsFormBuilder::UpdateMergeForm(&document, nullptr, *form, fields, true);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, *form);
    ASSERT_TRUE(dynamic_cast<WebFormButtonObject*>(items.GetFormButton().GetDrawObject()));
    const ECommVisitorItem& made = items.GetItem(0);
    EXPECT_EQ(TypeOf(made.m_pNameText), Tag::ECommItemNameFrame);
    EXPECT_EQ(TypeOf(made.m_pPriceText), Tag::ECommPriceFrame);
    for (int option = 0; option < ECommVisitorItem::kOptionSlots; ++option)
        EXPECT_EQ(made.m_DummyOption[std::size_t(option)].IsValid(), option < 3) << option;
    // The cart settings are stored on the form itself, so they are read from it directly and not
    // through the visitor.
    EXPECT_EQ(form->m_strCurrency.ToQString(), QStringLiteral("1"));
    EXPECT_EQ(form->m_strMalsContinue.ToQString(), QStringLiteral("example.com/shop"));

    // One edit changes both the form's objects and its stored settings, so the single undo step
    // has to cover the two together.
    fields.m_Layout.m_nDummyOptions = 0;
    fields.m_strCurrency = u"3";
    fields.m_strCurrencySymbol = u"\u00a3";
    fields.m_strContinue = u"example.com/more";
    fields.m_strLanguage = u"7";
    VCCmdStack& stack = *document.GetCmdStack();
    const int steps = stack.UndoSize();
    {
        CmdTransaction transaction(&document, CString(u"Edit"));
        MalsFormBuilder::UpdateMergeForm(&document, &transaction, *form, fields, false);
    }
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    EXPECT_EQ(form->m_strCurrency.ToQString(), QStringLiteral("3"));
    EXPECT_EQ(form->m_strMalsCurrencySymbol.ToQString(), QStringLiteral("\u00a3"));
    EXPECT_EQ(form->m_strMalsContinue.ToQString(), QStringLiteral("example.com/more"));
    EXPECT_EQ(form->m_strMalsLanguage.ToQString(), QStringLiteral("7"));
    EXPECT_FALSE(Collect(*form).m_DummyOption[0].IsValid());
    ASSERT_TRUE(stack.Undo());
    // The undo must restore the form's own strings, not just its child objects: currency goes from
    // "3" back to "1".
    EXPECT_EQ(form->m_strCurrency.ToQString(), QStringLiteral("1"));
    EXPECT_EQ(form->m_strMalsContinue.ToQString(), QStringLiteral("example.com/shop"));
    EXPECT_TRUE(form->m_strMalsLanguage.IsEmpty());
    EXPECT_TRUE(Collect(*form).m_DummyOption[2].IsValid());
}
