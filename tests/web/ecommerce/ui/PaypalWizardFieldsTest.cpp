/*
 * Fills the PayPal wizard's pages from tables of values and checks the name and value pairs that
 * the resulting form or link carries. The first test walks a new wizard to its last page and
 * compares the whole list of pairs in order. The second places a form, reopens it through the form
 * editor and checks cancel, change, undo and redo against dumps of the document. The third saves
 * into a link's existing list. What is typed on a page is a Fill, a function that gets the shown
 * wizard, so the rows can share and combine them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormComboItemArray.h"
#include "model/links/ECommActionInfo.h"
#include "platform/common/VCCmdStack.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/document/DocumentDump.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ui/ECommObjectEditor.h"
#include "web/ecommerce/ui/PaypalWizardFixture.h"
#include "web/ecommerce/ui/ECommOptionListCtrl.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizExtraInfo.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItem.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizOptions.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizPaymentPages.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizQuantity.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizStart.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizSubscription.h"
#include "web/ecommerce/ui/paypal/PaypalOptionMultipleDlg.h"

using namespace PaypalWizardTest;

namespace {

using Fill = std::function<void(W&)>;

// One run of the wizard and the list it has to give. A page that is not in the map is passed with
// its defaults, so a row states only what it changes.
struct WizardRow
{
    const char* what;
    int kind;
    // Opens the wizard for a link. The pairs are then read through SaveToLinkAction instead of
    // from a created object.
    bool linkOnly;
    // What is typed on each page, by its dialog number.
    std::map<UINT, Fill> pages;
    // Compared as a whole and in this order, so a missing, extra or moved field fails the row.
    Pairs expected;
};

// Replaces the box's whole text in one step. Qt would only select an existing entry in a combo box
// that cannot be edited, so a new value needs an editable one.
void Type(QComboBox* box, const char* text)
{
    box->setCurrentText(QString::fromUtf8(text));
}

Fill Item(const char* name, const char* price)
{
    // The lambda copies the two pointers, not the texts, and runs later, inside the wizard.
    // Callers have to pass texts that live that long, such as literals.
    return [=](W& shown) {
        Type(shown.GetItemPage().GetNameBox(), name);
        Type(shown.GetItemPage().GetPriceBox(), price);
    };
}

// Fills in the name and the regular amount that the subscription rows share, then runs more. As
// more comes last, it can add to these values or replace them.
Fill Subscription(std::function<void(PaypalButtonWizSubscription&)> more)
{
    return [more](W& shown) {
        PaypalButtonWizSubscription& page = shown.GetSubscriptionPage();
        Type(page.GetNameBox(), "Club");
        Type(page.GetRegular().amount, "5");
        more(page);
    };
}

// A price-changing drop-down added on the options page through its
// dialog: the box ticked, the priced choices listed, then OK.
Fill PriceChangingSize()
{
    return [](W& shown) {
        // The script has to be in place before AddOption is called below, since that call opens
        // the dialog.
        ScriptedDialogs option;
        option.AnswerOK([](QWidget& window) {
            auto& dialog = dynamic_cast<PaypalOptionMultipleDlg&>(window);
            dialog.GetChangesPriceBox()->setChecked(true);
            WebFormComboItemArray choices;
            // Each choice is written as a name, a colon and a price. The expected fields show it
            // split: "Large:2.50" becomes option_select1 with Large and option_amount1 with 2.50.
            for (const char16_t* value : {u"Small:1.00", u"Large:2.50"}) {
                WebFormComboItem item;
                item.m_strName = value;
                item.m_strValue = value;
                choices.push_back(item);
            }
            // The choices go straight into the list control, so no choice dialog opens and one
            // scripted answer is enough.
            dialog.GetList()->Fill(choices);
            dialog.GetNameBox()->setCurrentText(QStringLiteral("Size"));
            dialog.GetPromptBox()->setCurrentText(QStringLiteral("Size:"));
        });
        shown.GetOptionsPage().AddOption(ECommOptionInfo::Combo);
        EXPECT_EQ(option.GetRemaining(), 0) << "the option's dialog opened";
    };
}

// The fields the wizard's object gets after the pages were filled and it
// went forward to its last page.
Pairs FieldsMadeBy(const WizardRow& row)
{
    // Each call has a site and a wizard of its own, so no row sees values that another one typed.
    Site site;
    DornelDoc& document = site.Document();
    W wizard(&document, document.GetSpreadOfPage(0), row.linkOnly, false);
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [&](QWidget& window) {
        W& shown = Shown(window);
        shown.GetStartPage().GetKindButton(row.kind)->click();
        // The limit ends a walk in which Next never reaches a last page; the failure after the
        // loop then reports it.
        for (int step = 0; step < 20; ++step) {
            // Noted before the page is filled and left, so that the check after Next can tell
            // whether the wizard moved on.
            const UINT page = shown.GetActivePage()->GetTemplateId();
            if (shown.GetActivePage() == &shown.GetImagePage())
                ChooseAButton(shown);
            // Filling comes before the test for the last page, so a row can also fill the page on
            // which the walk ends.
            if (const auto fill = row.pages.find(page); fill != row.pages.end())
                fill->second(shown);
            // Without a Next button this is the last page, and the scripted answer finishes the
            // wizard from here.
            if (!(shown.GetWizardButtons() & PSWIZB_NEXT))
                return;
            shown.PressButton(PSBTN_NEXT);
            ASSERT_NE(shown.GetActivePage()->GetTemplateId(), page) << "refused on page " << page;
        }
        ADD_FAILURE() << "no last page";
    });
    // The function returns a value, so ASSERT cannot be used in it. After a failure it goes on,
    // and the caller still compares what came out.
    EXPECT_EQ(wizard.DoModal(), ID_WIZFINISH);
    EXPECT_TRUE(boxes.GetShown().empty());
    if (row.linkOnly) {
        // The list starts empty, so the order of the pairs is the wizard's own. The last test
        // starts from a filled list instead.
        NameValueList values;
        ECommActionInfo action;
        wizard.SaveToLinkAction(values, action);
        EXPECT_EQ(action.m_nButtonType, row.kind);
        return PairsOf(values);
    }
    // The object is not added to the document, so it is deleted here once its pairs have been
    // copied out.
    std::unique_ptr<DrawObject> object(wizard.CreateObject());
    auto* form = dynamic_cast<ECommFormObject*>(object.get());
    // No row expects this pair, so the comparison fails and names the reason in its output.
    if (!form)
        return {{"no form", ""}};
    EXPECT_EQ(form->GetECommActionInfo().m_nButtonType, row.kind);
    return PairsOf(form->GetNameValueList());
}

} // namespace

// What each kind's object carries, in PayPal's order, when its values are
// typed into the pages.
TEST(PaypalWizardFields, EachKindCarriesTheFieldsTypedIntoItsPages)
{
    // Stops before the currency because a reference number puts item_number in between. The row
    // that types one therefore spells out its whole list.
    const Pairs subscriptionHead{{"bn", "Vorel.Tessary"},
                                 {"cmd", "_xclick-subscriptions"},
                                 {"business", "shop@example.com"},
                                 {"item_name", "Club"}};
    // Takes the head by value, so the shared start is not changed by the row that extends it.
    const auto join = [](Pairs head, const Pairs& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::vector<WizardRow> rows{
        {"add-to-cart form, never undefined_quantity",
         K::CartForm,
         false,
         {{W::ItemPage, Item("Mug", "9.99")}},
         {{"bn", "Vorel.Tessary"},
          {"cmd", "_cart"},
          {"business", "shop@example.com"},
          {"item_name", "Mug"},
          {"currency_code", "USD"},
          {"amount", "9.99"},
          {"add", "1"},
          {"quantity", "1"},
          {"no_shipping", "0"},
          {"no_note", "1"}}},
        {"buy-now form with every item, charge and payment field",
         K::BuyNowForm,
         false,
         {{W::ItemPage,
           [](W& shown) {
               PaypalButtonWizItem& item = shown.GetItemPage();
               Type(item.GetNameBox(), "Mug");
               Type(item.GetIdBox(), "M-1");
               // The third currency comes out as EUR and, further down, the second weight unit as
               // kgs.
               item.GetCurrencyBox()->setCurrentIndex(2);
               Type(item.GetPriceBox(), "9.99");
               item.GetOverrideTaxBox()->setChecked(true);
               // Amounts and weights are written with two decimals: 0.5 gives 0.50, and the weight
               // 1.2 gives 1.20.
               Type(item.GetTaxBox(), "0.5");
               Type(item.GetWeightBox(), "1.2");
               item.GetUnitBox()->setCurrentIndex(1);
           }},
          {W::QuantityPage,
           [](W& shown) {
               PaypalButtonWizQuantity& quantity = shown.GetQuantityPage();
               quantity.GetQuantityEdit()->setText(QStringLiteral("3"));
               // Unticking this leaves undefined_quantity out. The buy-now rows that do not touch
               // the page carry it with the value 1.
               quantity.GetChangeAtCheckoutBox()->setChecked(false);
               quantity.GetHandlingEdit()->setText(QStringLiteral("1"));
               quantity.GetShippingEdit()->setText(QStringLiteral("2"));
               // A negative amount is accepted here and keeps its sign, giving shipping2 as -1.00.
               quantity.GetShipping2Edit()->setText(QStringLiteral("-1"));
           }},
          {W::ExtraInfoPage,
           [](W& shown) {
               // The index chosen here is what no_shipping carries, 2 in this row and 0 in those
               // that leave the box alone.
               shown.GetExtraInfoPage().GetAddressBox()->setCurrentIndex(2);
               // The question gives two fields: cn with its text, and no_note as 0. Rows without a
               // question have no cn, and no_note is 1.
               Type(shown.GetExtraInfoPage().GetQuestionBox(), "Gift note?");
           }},
          {W::PaymentPage,
           [](W& shown) {
               PaypalButtonWizPaymentPages& payment = shown.GetPaymentPage();
               Type(payment.GetPageStyleBox(), "shop");
               // Found by its code rather than its position, so the order of the countries does
               // not matter. The code is also what lc carries.
               payment.GetCountryBox()->setCurrentIndex(payment.GetCountryBox()->findData(QStringLiteral("GB")));
               Type(payment.GetSuccessBox(), "https://example.com/ok");
               Type(payment.GetContinueBox(), "Back to the shop");
               Type(payment.GetCancelBox(), "https://example.com/no");
           }}},
         {{"bn", "Vorel.Tessary"},
          {"cmd", "_xclick"},
          {"business", "shop@example.com"},
          {"item_name", "Mug"},
          {"item_number", "M-1"},
          {"currency_code", "EUR"},
          {"amount", "9.99"},
          {"tax", "0.50"},
          {"weight", "1.20"},
          {"weight_unit", "kgs"},
          {"quantity", "3"},
          {"handling", "1.00"},
          {"shipping", "2.00"},
          {"shipping2", "-1.00"},
          {"no_shipping", "2"},
          {"cn", "Gift note?"},
          {"no_note", "0"},
          {"page_style", "shop"},
          {"lc", "GB"},
          {"return", "https://example.com/ok"},
          {"cbt", "Back to the shop"},
          {"cancel_return", "https://example.com/no"}}},
        {"donation form",
         K::DonationForm,
         false,
         {{W::ItemPage, Item("Gift", "5")}},
         {{"bn", "Vorel.Tessary"},
          {"cmd", "_xclick"},
          {"business", "shop@example.com"},
          {"item_name", "Gift"},
          {"currency_code", "USD"},
          {"amount", "5.00"},
          {"no_shipping", "0"},
          {"no_note", "1"}}},
        {"subscription, one trial, recurring and stopping after 6",
         K::SubscriptionForm,
         false,
         {{W::SubscriptionPage, Subscription([](PaypalButtonWizSubscription& page) {
               page.GetFirstTrial().on->setChecked(true);
               // A trial that costs nothing is still written out, with a1 as 0.00; it is not
               // dropped as an empty amount.
               Type(page.GetFirstTrial().amount, "0");
               // The unit is left alone and comes out as D, so this trial lasts 7 days.
               Type(page.GetFirstTrial().length, "7");
               // Recurring adds src with the value 1. The length is not typed and gives p3 as 1,
               // which with the unit below means one month.
               page.GetRegular().on->setChecked(true);
               page.GetRegular().unit->setCurrentIndex(PaypalSubscriptionFields::Months);
               // Both the tick and the number go into srt, which is 6 here. sra appears without
               // being set, as the reattempt box is left alone.
               page.GetStopAfterBox()->setChecked(true);
               Type(page.GetPaymentsBox(), "6");
           })}},
         join(subscriptionHead, {{"currency_code", "USD"},
                                 {"a1", "0.00"},
                                 {"p1", "7"},
                                 {"t1", "D"},
                                 {"a3", "5.00"},
                                 {"p3", "1"},
                                 {"t3", "M"},
                                 {"src", "1"},
                                 {"srt", "6"},
                                 {"sra", "1"},
                                 {"no_shipping", "0"},
                                 {"no_note", "1"}})},
        {"subscription, two trials, not recurring, no reattempt",
         K::SubscriptionForm,
         false,
         {{W::SubscriptionPage, Subscription([](PaypalButtonWizSubscription& page) {
               // The reference comes out as item_number, between the name and the currency.
               Type(page.GetReferenceBox(), "C-9");
               page.GetOverrideTaxBox()->setChecked(true);
               Type(page.GetTaxBox(), "1");
               // Only the amount and the unit are set for the first trial; its length comes out as
               // 1, so a1, p1 and t1 read 1.00, 1 and W.
               page.GetFirstTrial().on->setChecked(true);
               Type(page.GetFirstTrial().amount, "1");
               page.GetFirstTrial().unit->setCurrentIndex(PaypalSubscriptionFields::Weeks);
               // The second trial has its own three fields, a2, p2 and t2, written between those
               // of the first trial and the regular period: 2.00, 2 and Y.
               page.GetSecondTrial().on->setChecked(true);
               Type(page.GetSecondTrial().amount, "2");
               Type(page.GetSecondTrial().length, "2");
               page.GetSecondTrial().unit->setCurrentIndex(PaypalSubscriptionFields::Years);
               // The regular period keeps a3, p3 and t3 when it does not recur, but src is no
               // longer expected. With the box below unticked as well, sra is gone too.
               page.GetRegular().on->setChecked(false);
               page.GetReattemptBox()->setChecked(false);
           })}},
         {{"bn", "Vorel.Tessary"},
          {"cmd", "_xclick-subscriptions"},
          {"business", "shop@example.com"},
          {"item_name", "Club"},
          {"item_number", "C-9"},
          {"currency_code", "USD"},
          {"tax", "1.00"},
          {"a1", "1.00"},
          {"p1", "1"},
          {"t1", "W"},
          {"a2", "2.00"},
          {"p2", "2"},
          {"t2", "Y"},
          {"a3", "5.00"},
          {"p3", "1"},
          {"t3", "D"},
          {"no_shipping", "0"},
          {"no_note", "1"}}},
        {"buy-now form with a price-changing option",
         K::BuyNowForm,
         false,
         {{W::ItemPage, Item("Mug", "9.99")}, {W::OptionsPage, PriceChangingSize()}},
         {{"bn", "Vorel.Tessary"},
          {"cmd", "_xclick"},
          {"business", "shop@example.com"},
          {"item_name", "Mug"},
          {"currency_code", "USD"},
          {"amount", "9.99"},
          {"quantity", "1"},
          {"undefined_quantity", "1"},
          {"no_shipping", "0"},
          {"no_note", "1"},
          {"on0", "Size"},
          {"option_select0", "Small"},
          {"option_amount0", "1.00"},
          {"option_select1", "Large"},
          {"option_amount1", "2.50"},
          {"option_index", "0"}}},
        {"buy-now link without bn",
         K::BuyNowLink,
         true,
         {{W::ItemPage, Item("Mug", "9.99")}},
         {{"cmd", "_xclick"},
          {"business", "shop@example.com"},
          {"item_name", "Mug"},
          {"currency_code", "USD"},
          {"amount", "9.99"},
          {"quantity", "1"},
          {"undefined_quantity", "1"},
          {"no_shipping", "0"},
          {"no_note", "1"}}},
    };
    for (const WizardRow& row : rows) {
        // Names the row in each failure, including those recorded while the wizard is open.
        SCOPED_TRACE(row.what);
        EXPECT_EQ(FieldsMadeBy(row), row.expected);
    }
}

// Each form kind placed from the wizard reopens in it through the form
// editor; Cancel leaves the document as it was, a change is one undo step
// that Undo takes back to the same document and Redo gives again.
TEST(PaypalWizardFields, EachPlacedFormIsEditedAsOneStepAgainstTheDocumentsDump)
{
    // One form with the texts of its first run and the change made when it is reopened.
    struct EditRow
    {
        const char* what;
        int kind;
        Fill first;
        // Both runs type on this page: first when the form is made, change when it is edited.
        UINT changedPage;
        Fill change;
        // Kinds 0 and 2 take the layout page's choice; the others ask.
        bool asks;
        // A field the change gives the form.
        const char16_t* name;
        // The value as the form stores it, which can differ from what was typed: 7 becomes 7.00.
        const char* value;
        // A field the first run gives and the change takes away.
        const char16_t* gone = nullptr;
    };
    // The add-to-cart row also covers rounding, as 12.345 comes out as 12.35. The last row keeps
    // the name and only unticks the tax, so what counts there is that the tax field goes away.
    const std::vector<EditRow> rows{
        {"buy-now form", K::BuyNowForm, Item("Mug", "9.99"), W::ItemPage, Item("Cup", "4"), false, u"item_name", "Cup"},
        {"add-to-cart form", K::CartForm, Item("Mug", "9.99"), W::ItemPage, Item("Mug", "12.345"), false, u"amount", "12.35"},
        {"donation form", K::DonationForm, Item("Gift", "5"), W::ItemPage, Item("Gift", "7"), true, u"amount", "7.00"},
        {"subscription form", K::SubscriptionForm, Subscription([](PaypalButtonWizSubscription&) {}),
         W::SubscriptionPage,
         [](W& shown) { Type(shown.GetSubscriptionPage().GetRegular().amount, "6"); }, true, u"a3", "6.00"},
        {"buy-now form rebuilt without its tax",
         K::BuyNowForm,
         [](W& shown) {
             // Runs the shared fill at once on the shown wizard, then adds the tax that the change
             // takes away again.
             Item("Mug", "9.99")(shown);
             shown.GetItemPage().GetOverrideTaxBox()->setChecked(true);
             Type(shown.GetItemPage().GetTaxBox(), "1.5");
         },
         W::ItemPage,
         [](W& shown) { shown.GetItemPage().GetOverrideTaxBox()->setChecked(false); },
         false,
         u"item_name",
         "Mug",
         u"tax"},
    };
    using DocumentDump::DumpDocument;
    for (const EditRow& row : rows) {
        SCOPED_TRACE(row.what);
        Site site;
        DornelDoc& document = site.Document();
        // Walks from the start page to the last one, filling a single page on the way. Only the
        // first run picks the kind; a reopened wizard has to show the form's own kind already.
        const auto run = [&](W& shown, UINT fillPage, const Fill& fill, bool pickKind) {
            if (pickKind)
                shown.GetStartPage().GetKindButton(row.kind)->click();
            for (int step = 0; step < 20; ++step) {
                const UINT page = shown.GetActivePage()->GetTemplateId();
                if (shown.GetActivePage() == &shown.GetImagePage())
                    ChooseAButton(shown);
                if (page == fillPage)
                    fill(shown);
                if (!(shown.GetWizardButtons() & PSWIZB_NEXT))
                    return;
                shown.PressButton(PSBTN_NEXT);
                ASSERT_NE(shown.GetActivePage()->GetTemplateId(), page) << "refused on page " << page;
            }
        };
        // Declared outside the block below because the form is created from it after its script
        // has ended.
        W wizard(&document, document.GetSpreadOfPage(0), false, false);
        {
            ScriptedDialogs script;
            script.Answer(ID_WIZFINISH,
                          [&](QWidget& window) { run(Shown(window), row.changedPage, row.first, true); });
            ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
        }
        auto* form = dynamic_cast<ECommFormObject*>(wizard.CreateObject());
        ASSERT_TRUE(form);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        // Shows that the field was there at first; otherwise its absence after the edit would
        // prove nothing.
        if (row.gone)
            EXPECT_TRUE(form->GetNameValueList().HasValue(row.gone));
        // The state that Cancel has to leave alone and that Undo has to bring back.
        const std::string placed = DumpDocument(document);
        // Counted once the form is in place, so that only steps made by an edit show up as a
        // difference.
        const int steps = document.GetCmdStack()->UndoSize();
        {
            ScriptedDialogs cancel;
            // The change is typed on the page before cancelling, so this covers a wizard that
            // holds new values, not just one that was opened and closed.
            cancel.AnswerCancel([&](QWidget& window) { run(Shown(window), row.changedPage, row.change, false); });
            EXPECT_FALSE(ECommObjectEditor::EditECommForm(*form));
            EXPECT_PRED_FORMAT2(DocumentDump::SameDump, placed, DumpDocument(document));
            // The dump shows the document's content and the count its undo history; a cancelled
            // edit may touch neither.
            EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps);
        }
        ScriptedMessageBoxes boxes;
        // The answer is set only for rows that ask, so the other rows have none waiting.
        if (row.asks)
            boxes.Answer(IDYES);
        ScriptedDialogs edit;
        edit.Answer(ID_WIZFINISH, [&](QWidget& window) {
            W& shown = Shown(window);
            // The kind is not picked in this run, so it can only come from the form being edited.
            EXPECT_EQ(shown.GetKind(), row.kind);
            run(shown, row.changedPage, row.change, false);
        });
        // The checks that follow read through the same pointer, so they rely on the edit changing
        // this object rather than putting another in its place.
        ASSERT_TRUE(ECommObjectEditor::EditECommForm(*form));
        // Compares the whole list of messages: the question exactly once where the row asks, and
        // none at all elsewhere.
        EXPECT_EQ(boxes.GetShownIds(), row.asks ? std::vector<UINT>{W::IDS_REFORMAT} : std::vector<UINT>{});
        EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps + 1);
        EXPECT_EQ(Str(form->GetNameValueList().GetValue(row.name)), row.value);
        if (row.gone)
            EXPECT_FALSE(form->GetNameValueList().HasValue(row.gone));
        // Taken before anything is undone, so that the state after Redo has something to be
        // compared with.
        const std::string edited = DumpDocument(document);
        DocumentDump::ExpectUndoRedo(document, placed, edited);
    }
}

// The hyperlink dialog's "Wizard..." on a link list of its own: the wizard
// opens on what the list holds, and its save keeps the names the list had
// where they stood, a name of the user's own among them.
TEST(PaypalWizardFields, TheLinkDialogsSaveKeepsTheListsNamesInPlace)
{
    Site site;
    DornelDoc& document = site.Document();
    NameValueList values;
    // The order differs from the one the wizard writes by itself, where cmd comes before amount,
    // and custom is a name that no page fills. A list that was simply rebuilt would therefore fail
    // the checks below.
    values.SetValue(u"amount", u"1.00");
    values.SetValue(u"custom", u"kept");
    values.SetValue(u"cmd", u"_xclick");
    values.SetValue(u"item_name", u"Cup");
    ECommActionInfo action;
    action.m_nProvider = ECommActionInfo::PayPal;
    // The wizard is expected to open as link-only and on this kind, as the handler checks first.
    action.m_nButtonType = K::BuyNowLink;
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_TRUE(shown.IsLinkOnly());
        EXPECT_EQ(shown.GetKind(), K::BuyNowLink);
        // The limit keeps a refusing page from holding the loop for ever; the check after it then
        // reports that the item page was not reached.
        for (int step = 0; step < 20 && shown.GetActivePage() != &shown.GetItemPage(); ++step)
            shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        // Read before the new name is typed, so it shows that the page was filled from the list.
        EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Cup"));
        Item("Mug", "9.99")(shown);
        while (shown.GetWizardButtons() & PSWIZB_NEXT)
            shown.PressButton(PSBTN_NEXT);
    });
    // The list and the action are both changed in place, and the checks below read them from here.
    ASSERT_TRUE(ECommObjectEditor::EditLinkAction(&document, nullptr, values, action));
    EXPECT_TRUE(boxes.GetShown().empty());
    const Pairs pairs = PairsOf(values);
    // The four names from before and at least one new one. It also guards the indexes used below.
    ASSERT_GE(pairs.size(), 5u);
    // The new price replaces 1.00 while the entry keeps the first place.
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>("amount", "9.99")));
    EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>("custom", "kept")));
    EXPECT_EQ(pairs[2], (std::pair<std::string, std::string>("cmd", "_xclick")));
    EXPECT_EQ(pairs[3], (std::pair<std::string, std::string>("item_name", "Mug")));
    // The list had no such entry and the handler types no account, so the wizard has to add it
    // itself. It is looked up by name, as the place of an added field is not part of this check.
    EXPECT_EQ(values.GetValue(u"business").ToQString(), QStringLiteral("shop@example.com"));
    // Made from the name typed in this run, not from the Cup the list began with.
    EXPECT_EQ(Str(action.m_strDescription), "Buy Mug");
}
