/*
 * Drives the PayPal button wizard as a user would and checks what comes out of it. The tests load
 * or preset a wizard, queue scripted dialogs and message boxes, then press Next, Back and Finish
 * from inside a callback that runs while the wizard is shown. What the wizard leaves behind is
 * compared as name-value lists, created objects or record columns. The tests that edit existing
 * forms and buttons go through ECommObjectEditor, which opens the wizard itself, and they count
 * undo steps around the call. Scripts have to be queued before the wizard runs, and their shown
 * ids are read after it has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/shapes/QuickShape.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCCmdStack.h"
#include "platform/common/VCRegistry.h"
#include "platform/ui/VUIDlgUtils.h"
#include "platform/ui/grids/CGridCtrl.h"
#include "platform/ui/services/DialogService.h"
#include "platform/ui/services/MessageBoxService.h"
#include "support/TempDir.h"
#include "web/ecommerce/ui/NamedDatabase.h"
#include "web/ecommerce/ui/PaypalWizardFixture.h"
#include "support/document/DocumentFixture.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/paypal/PaypalFormBuilder.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/ui/ECommButtonWizImage.h"
#include "web/ecommerce/ui/ECommButtonWizItemMerge.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItemMerge.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "web/ecommerce/ui/ECommButtonWizLayout.h"
#include "web/ecommerce/ui/ECommObjectEditor.h"
#include "web/ecommerce/ui/ECommOptionText.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizEncrypted.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizExtraInfo.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizFragment.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizImage.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizLayout.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizOptions.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizItem.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizPaymentPages.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizQuantity.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizStart.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizSubscription.h"
#include "web/ecommerce/ui/paypal/PaypalButtonWizard.h"
#include "web/export/ObjectLocation.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/objects/HTMLFragmentObject.h"

namespace {

using namespace PaypalWizardTest;

// Keeps the order of kRadioKinds, and callers compare the result with literal lists, so a
// reordering there breaks them. A kind missing from kRadioKinds cannot show up here, and a kind
// listed there must have a button because the pointer is used unchecked.
std::vector<int> EnabledKinds(W& wizard)
{
    std::vector<int> kinds;
    for (int kind : PaypalButtonWizStart::kRadioKinds)
        if (wizard.GetStartPage().GetKindButton(kind)->isEnabled())
            kinds.push_back(kind);
    return kinds;
}

// Gives the first ticked kind, or K::None when no radio button is ticked. A repeating kind ends in
// that second case, so this can differ from GetKind().
int CheckedKind(W& wizard)
{
    for (int kind : PaypalButtonWizStart::kRadioKinds)
        if (wizard.GetStartPage().GetKindButton(kind)->isChecked())
            return kind;
    return K::None;
}

} // namespace

// Which kinds the start page offers when inserting, editing each kind and
// from the hyperlink dialog; a repeating kind (the mend) stays with no
// button ticked, and Next follows its own sequence.
TEST(PaypalButtonWizard, TheStartPageOffersTheKindsOfItsModeAndKeepsRepeatingKinds)
{
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16};
    // Both link-only mode and editing an existing link offer this list, which keeps a link from
    // being turned into a form.
    const std::vector<int> links{1, 3, 4, 6, 8, 9};
    struct Row
    {
        // Names the row in the failure trace.
        const char* what;
        bool linkOnly;
        bool repeating;
        // The value -2 belongs to this table: nothing is loaded and the wizard stays in its
        // inserting state.
        int loadedKind;
        std::vector<int> enabled;
        // The ticked button and the kind the wizard works on are separate columns because they
        // differ for repeating kinds: K::None is ticked while GetKind() still gives the repeating
        // kind.
        int checked;
        int kind;
        // Template id of the page that one press of Next reaches from the start page.
        UINT next;
    };
    // The last column shows how the mode shortens the sequence. With linkOnly set there is no
    // image page, so a buy-now link goes straight to the item page, and a repeating link, which
    // has no item page either, goes to the extra info page. Editing a link without linkOnly still
    // passes the image page.
    const std::vector<Row> rows{
        {"inserting", false, false, -2, all, K::BuyNowForm, K::BuyNowForm, W::ImagePage},
        {"hyperlink dialog", true, false, K::BuyNowLink, links, K::BuyNowLink, K::BuyNowLink, W::ItemPage},
        {"editing a buy-now form",
         false,
         false,
         K::BuyNowForm,
         {0, 2},
         K::BuyNowForm,
         K::BuyNowForm,
         W::ImagePage},
        {"editing a donation form",
         false,
         false,
         K::DonationForm,
         {5},
         K::DonationForm,
         K::DonationForm,
         W::ImagePage},
        {"editing a subscription link", false, false, K::SubscriptionLink, links, K::SubscriptionLink,
         K::SubscriptionLink, W::ImagePage},
        {"inserting a repeating form", false, true, -2, all, K::None, K::RepeatingBuyNowForm,
         W::ImagePage},
        {"editing a repeating cart form",
         false,
         false,
         K::RepeatingCartForm,
         {},
         K::None,
         K::RepeatingCartForm,
         W::ImagePage},
        {"editing a repeating link", false, false, K::RepeatingCartLink, links, K::None, K::RepeatingCartLink,
         W::ImagePage},
        {"a repeating link from the hyperlink dialog", true, false, K::RepeatingBuyNowLink, links, K::None,
         K::RepeatingBuyNowLink, W::ExtraInfoPage},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Site site;
        // The flags after the spread are link only, database record and repeating, in that order.
        // The record flag stays false here.
        W wizard(&site.Document(), nullptr, row.linkOnly, false, row.repeating);
        if (row.loadedKind != -2) {
            // The list stays empty, so the button type in the action is what decides the kind.
            NameValueList values;
            ECommActionInfo action;
            action.m_nProvider = ECommActionInfo::PayPal;
            action.m_nButtonType = row.loadedKind;
            wizard.LoadFromLinkAction(values, action);
        }
        // ASSERT_EQ returns from the callback alone, so a wrong first page skips the remaining
        // checks of this row and the loop still goes on to the next one.
        RunThenCancel(wizard, [&](W& shown) {
            ASSERT_EQ(shown.GetActivePage(), &shown.GetStartPage());
            EXPECT_EQ(EnabledKinds(shown), row.enabled);
            EXPECT_EQ(CheckedKind(shown), row.checked);
            EXPECT_EQ(shown.GetKind(), row.kind);
            // Tests the single bit, since which of Next and Finish is present depends on the kind.
            EXPECT_EQ(shown.GetWizardButtons() & PSWIZB_BACK, 0u);
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(shown.GetActivePage()->GetTemplateId(), row.next);
        });
    }
}

// The site-default account is taken from the configuration, shown and
// written, and an empty own account is refused.
TEST(PaypalButtonWizard, TheSiteDefaultAccountIsNotTestedAndAnOwnOneIs)
{
    Site site;
    W wizard(&site.Document(), nullptr, true, false);
    NameValueList values;
    ECommActionInfo action;
    // In link-only mode this kind has just the start page, so Finish can be pressed without
    // visiting another one. Without linkOnly it would pass the image page first.
    action.m_nButtonType = K::ViewCartLink;
    wizard.LoadFromLinkAction(values, action);
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    // The script presses Finish itself once the callback returns, so the callback has to leave the
    // page in a state that passes.
    script.Answer(ID_WIZFINISH, [&](QWidget& window) {
        W& shown = Shown(window);
        PaypalButtonWizStart& start = shown.GetStartPage();
        EXPECT_TRUE(start.GetSiteDefaultBox()->isChecked());
        EXPECT_FALSE(start.GetAccountBox()->isEnabled());
        EXPECT_EQ(start.GetAccountBox()->currentText(), QStringLiteral("shop@example.com"));
        EXPECT_EQ(shown.GetWizardButtons(), DWORD(PSWIZB_FINISH))
            << "a view-cart link ends on the start page";
        start.GetSiteDefaultBox()->setChecked(false);
        // Two spaces count as no account, so the text is trimmed before the check.
        start.GetAccountBox()->setCurrentText(QStringLiteral("  "));
        shown.PressButton(PSBTN_FINISH);
        // A refused Finish leaves the wizard open, which lets the same callback go on and repair
        // the page.
        EXPECT_FALSE(shown.IsEnded());
        // Goes back to the configured account, so the Finish that follows the callback is
        // accepted.
        start.GetSiteDefaultBox()->setChecked(true);
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    // One id exactly: the blank account was refused once, and the closing Finish showed nothing
    // more.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{PaypalButtonWizStart::IDS_ENTER_ACCOUNT});
    NameValueList saved;
    ECommActionInfo savedAction;
    wizard.SaveToLinkAction(saved, savedAction);
    EXPECT_EQ(PairsOf(saved), (Pairs{{"cmd", "_cart"}, {"display", "1"}, {"business", "shop@example.com"}}));
    EXPECT_TRUE(savedAction.m_bPaypalUseDefaultEmail);
    // An account that comes from the site configuration is not added to the history of typed
    // addresses, even though the wizard finished successfully.
    EXPECT_TRUE(VUIDlgUtils::LoadHistory(u"Web", u"PayPalEmail%d").empty());
}

// The item page's limits and prices, double precision over the whole text
// (the mend), by kind.
TEST(PaypalButtonWizard, TheItemPageChecksLengthsAndPrices)
{
    struct Row
    {
        // Decides whether an empty price is allowed: a buy-now link takes it, a donation link
        // refuses it.
        int kind;
        QString name;
        QString price;
        // Zero means the page accepts the input; otherwise it is the id of the message box
        // expected.
        UINT refusal;
        // The price after rounding to two decimals, or nullptr in refused rows, where it is not
        // read.
        const char* written;
    };
    // The longest name that passes. The last row uses 128 characters and is refused.
    const QString name127(127, u'n');
    // Rounding follows the nearest double. 1.005 is stored slightly below itself and gives 1.00,
    // while 12.345 is stored slightly above and gives 12.35. In single precision 150000.01 would
    // become 150000.015625 and come out as 150000.02, so that row fails if the price ever passes
    // through a float. A decimal comma is refused rather than read as 2.
    const std::vector<Row> rows{
        {K::BuyNowLink, name127, QStringLiteral("0.005"), 0, "0.01"},
        {K::BuyNowLink, QStringLiteral("Mug"), QStringLiteral("0.01"), 0, "0.01"},
        {K::BuyNowLink, QStringLiteral("Mug"), QStringLiteral("12.345"), 0, "12.35"},
        {K::BuyNowLink, QStringLiteral("Mug"), QStringLiteral("1.005"), 0, "1.00"},
        {K::BuyNowLink, QStringLiteral("Mug"), QStringLiteral("150000.01"), 0, "150000.01"},
        {K::BuyNowLink, QStringLiteral("Mug"), QStringLiteral(""), 0, ""},
        {K::BuyNowLink, QStringLiteral("Mug"), QStringLiteral("2,50"), PaypalButtonWizItem::IDS_ENTER_PRICE,
         nullptr},
        {K::DonationLink, QStringLiteral("Gift"), QStringLiteral(""), PaypalButtonWizItem::IDS_ENTER_PRICE,
         nullptr},
        {K::BuyNowLink, QString(128, u'n'), QStringLiteral("1"), ECommOptionText::IDS_TOO_LONG, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.price.toStdString() + " kind " + std::to_string(row.kind));
        Site site;
        W wizard(&site.Document(), nullptr, true, false);
        NameValueList values;
        // Old values are loaded first, so an accepted row also shows that the typed price replaces
        // the stored one.
        values.SetValue(u"item_name", u"Old");
        values.SetValue(u"amount", u"1.00");
        ECommActionInfo action;
        action.m_nButtonType = row.kind;
        wizard.LoadFromLinkAction(values, action);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            // One press is enough to reach the item page, as link-only mode has no image page.
            shown.PressButton(PSBTN_NEXT);
            PaypalButtonWizItem& item = shown.GetItemPage();
            ASSERT_EQ(shown.GetActivePage(), &item);
            item.GetNameBox()->setCurrentText(row.name);
            item.GetPriceBox()->setCurrentText(row.price);
            shown.PressButton(PSBTN_NEXT);
            // A refusal keeps the page active. The return leaves the callback only; the message is
            // checked after the wizard has closed.
            if (row.refusal) {
                EXPECT_EQ(shown.GetActivePage(), &item);
                return;
            }
            EXPECT_NE(shown.GetActivePage(), &item);
            EXPECT_EQ(Str(shown.GetFields().m_Item.m_strPrice), row.written);
            // Leaving the page also rewrites the box, so a user who comes back sees 12.35 and not
            // the 12.345 that was typed.
            EXPECT_EQ(item.GetPriceBox()->currentText().toStdString(), row.written);
        });
        if (row.refusal) {
            ASSERT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.refusal});
            if (row.refusal == ECommOptionText::IDS_TOO_LONG) {
                // The text has to name both the limit, 127, and the length found, 128.
                const QString message = boxes.GetShown()[0].text.ToQString();
                EXPECT_TRUE(message.contains(QStringLiteral("127")) &&
                            message.contains(QStringLiteral("128")));
            }
        } else {
            EXPECT_TRUE(boxes.GetShown().empty());
        }
    }
}

// Quantity 0, -1 and text are refused; a charge that is not a number is
// refused at its box (the mend) instead of being dropped.
TEST(PaypalButtonWizard, TheQuantityPageRefusesBadQuantitiesAndCharges)
{
    struct Row
    {
        QString quantity;
        QString handling;
        // Zero means that Next leaves the page; otherwise it is the message that keeps the page
        // open.
        UINT refusal;
    };
    // The sign matters for the quantity but not for the charge: a quantity of -1 is refused, while
    // a handling charge of -1 is a number and passes. An empty charge passes too.
    const std::vector<Row> rows{
        {QStringLiteral("0"), QString(), PaypalButtonWizQuantity::IDS_ENTER_QUANTITY},
        {QStringLiteral("-1"), QString(), PaypalButtonWizQuantity::IDS_ENTER_QUANTITY},
        {QStringLiteral("two"), QString(), PaypalButtonWizQuantity::IDS_ENTER_QUANTITY},
        {QStringLiteral("1"), QStringLiteral("abc"), PaypalButtonWizQuantity::IDS_ENTER_CHARGE},
        {QStringLiteral("1"), QStringLiteral("-1"), 0},
        {QStringLiteral("2"), QString(), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.quantity.toStdString() + "/" + row.handling.toStdString());
        Site site;
        W wizard(&site.Document(), nullptr, true, false);
        NameValueList values;
        ECommActionInfo action;
        action.m_nButtonType = K::CartLink;
        wizard.LoadFromLinkAction(values, action);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [&](W& shown) {
            shown.PressButton(PSBTN_NEXT);
            // The list was loaded empty, so a name is typed here. The price stays blank, which the
            // item page accepts for a cart link.
            shown.GetItemPage().GetNameBox()->setCurrentText(QStringLiteral("Mug"));
            shown.PressButton(PSBTN_NEXT);
            PaypalButtonWizQuantity& quantity = shown.GetQuantityPage();
            ASSERT_EQ(shown.GetActivePage(), &quantity);
            // A cart kind always shows the checkout box ticked and fixed.
            EXPECT_TRUE(quantity.GetChangeAtCheckoutBox()->isChecked());
            EXPECT_FALSE(quantity.GetChangeAtCheckoutBox()->isEnabled());
            EXPECT_FALSE(quantity.GetEditBoxBox()->isEnabled()) << "a link has no quantity box";
            quantity.GetQuantityEdit()->setText(row.quantity);
            quantity.GetHandlingEdit()->setText(row.handling);
            shown.PressButton(PSBTN_NEXT);
            // Compares two conditions, so a page that stays without a refusal fails just as one
            // that moves on despite it.
            EXPECT_EQ(shown.GetActivePage() == &quantity, row.refusal != 0);
        });
        if (row.refusal)
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{row.refusal});
        else
            EXPECT_TRUE(boxes.GetShown().empty());
    }
}

// Back returns along the sequence of each kind and mode.
TEST(PaypalButtonWizard, BackRetracesEverySequence)
{
    struct Row
    {
        int kind;
        bool linkOnly;
        // The full route from the start page to the page that finishes, in forward order.
        std::vector<UINT> pages;
    };
    // The kind picks the middle of the route. A donation has no quantity page, a subscription has
    // its own page in place of the item page, and repeating links drop the item pages altogether.
    // The mode decides the image page: the link-only rows lack it, while a view-cart link without
    // linkOnly has it as its last page.
    const std::vector<Row> rows{
        {K::BuyNowLink, true, {W::StartPage, W::ItemPage, W::QuantityPage, W::ExtraInfoPage, W::PaymentPage}},
        {K::DonationLink, true, {W::StartPage, W::ItemPage, W::ExtraInfoPage, W::PaymentPage}},
        {K::SubscriptionLink, true, {W::StartPage, W::SubscriptionPage, W::ExtraInfoPage, W::PaymentPage}},
        {K::RepeatingBuyNowLink, true, {W::StartPage, W::ExtraInfoPage, W::PaymentPage}},
        {K::CartForm,
         false,
         {W::StartPage, W::ImagePage, W::ItemPage, W::DescriptionPage, W::OptionsPage, W::QuantityPage,
          W::ExtraInfoPage, W::PaymentPage, W::LayoutPage}},
        {K::SubscriptionForm,
         false,
         {W::StartPage, W::ImagePage, W::SubscriptionPage, W::OptionsPage, W::ExtraInfoPage, W::PaymentPage}},
        {K::ViewCartLink, false, {W::StartPage, W::ImagePage}},
        {K::RepeatingCartLink, false, {W::StartPage, W::ImagePage, W::ExtraInfoPage, W::PaymentPage}},
        {K::CodeFragment, false, {W::StartPage, W::FragmentPage}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        Site site;
        // Has to be set before the wizard is constructed, which starts from the remembered kind.
        // For a repeating kind this is the one way in here, since it has no radio button to click.
        W::Remembered().m_Start.m_nKind = row.kind;
        W created(&site.Document(), nullptr, row.linkOnly, false);
        // Name, price and regular subscription amount are filled for every row, so that neither
        // the item page nor the subscription page stops the walk with a message.
        created.GetFields().m_Item.m_strName = u"Mug";
        created.GetFields().m_Item.m_strPrice = u"1.00";
        created.GetFields().m_Subscription.m_Regular.amount = u"1.00";
        ScriptedMessageBoxes boxes;
        RunThenCancel(created, [&](W& shown) {
            // GetKindButton gives null for a kind without a button, and the remembered kind then
            // stands.
            if (QRadioButton* button = shown.GetStartPage().GetKindButton(row.kind))
                button->click();
            EXPECT_EQ(shown.GetKind(), row.kind);
            EXPECT_EQ(shown.GetSequence(), row.pages);
            // Starts with the page already shown, so a route of n pages takes n - 1 presses. The
            // code fragment route has two pages and needs one.
            std::vector<UINT> forward{shown.GetActivePage()->GetTemplateId()};
            for (std::size_t i = 1; i < row.pages.size(); ++i) {
                // A button is chosen while the image page is active, before Next leaves it. On the
                // other pages the loop just presses Next.
                if (shown.GetActivePage() == &shown.GetImagePage())
                    ChooseAButton(shown);
                shown.PressButton(PSBTN_NEXT);
                forward.push_back(shown.GetActivePage()->GetTemplateId());
            }
            EXPECT_EQ(forward, row.pages);
            EXPECT_NE(shown.GetWizardButtons() & PSWIZB_FINISH, 0u) << "the last page finishes";
            std::vector<UINT> back{shown.GetActivePage()->GetTemplateId()};
            for (std::size_t i = 1; i < row.pages.size(); ++i) {
                shown.PressButton(PSBTN_BACK);
                // Inserting at the front turns the backward walk round, so the result can be
                // compared with the same forward list.
                back.insert(back.begin(), shown.GetActivePage()->GetTemplateId());
            }
            EXPECT_EQ(back, row.pages);
        });
        // A message box on any page would mean that a press was refused, so the walk must have
        // shown none.
        EXPECT_TRUE(boxes.GetShown().empty());
    }
}

// Inserting a buy-now form with the first run's values gives PayPal's
// fields in order; editing it again is one undo step and Cancel changes
// nothing.
TEST(PaypalButtonWizard, ABuyNowFormIsBuiltThenEditedAsOneStep)
{
    Site site;
    DornelDoc& document = site.Document();
    // Passes the target spread along with the document, as an insertion does.
    W wizard(&document, document.GetSpreadOfPage(0), false, false);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        // Two presses go from the start page past the image page to the item page. The five in the
        // loop pass item, description, options, quantity and extra info to reach payment, and one
        // more reaches layout.
        shown.PressButton(PSBTN_NEXT);
        shown.PressButton(PSBTN_NEXT);
        shown.GetItemPage().GetNameBox()->setCurrentText(QStringLiteral("Mug"));
        shown.GetItemPage().GetPriceBox()->setCurrentText(QStringLiteral("9.99"));
        for (int i = 0; i < 5; ++i)
            shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetPaymentPage());
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetLayoutPage());
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    // The new form belongs to the caller until AddObject hands it to the layer below.
    auto* form = dynamic_cast<ECommFormObject*>(wizard.CreateObject());
    ASSERT_TRUE(form);
    // An open quantity is written as undefined_quantity. The later change to a cart form has to
    // remove that field again.
    EXPECT_EQ(PairsOf(form->GetNameValueList()), (Pairs{{"bn", "Vorel.Tessary"},
                                                        {"cmd", "_xclick"},
                                                        {"business", "shop@example.com"},
                                                        {"item_name", "Mug"},
                                                        {"currency_code", "USD"},
                                                        {"amount", "9.99"},
                                                        {"quantity", "1"},
                                                        {"undefined_quantity", "1"},
                                                        {"no_shipping", "0"},
                                                        {"no_note", "1"}}));
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    // The list and the undo count are taken after the form is on its layer, so the insertion is
    // not counted as part of the edit.
    const Pairs before = PairsOf(form->GetNameValueList());
    VCCmdStack& stack = *document.GetCmdStack();
    const int steps = stack.UndoSize();

    {
        // Has a scope of its own, so the cancelling script is gone before the next one is queued.
        ScriptedDialogs cancel;
        cancel.AnswerCancel();
        EXPECT_FALSE(ECommObjectEditor::EditECommForm(*form));
        EXPECT_EQ(stack.UndoSize(), steps);
    }
    ScriptedDialogs edit;
    edit.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_EQ(shown.GetFields().GetKind(), K::BuyNowForm);
        // Changing the kind while editing keeps what was entered: the name is still Mug on the
        // item page further down.
        shown.GetStartPage().GetKindButton(K::CartForm)->click();
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetImagePage().GetKind(), ECommButtonChoice::Text);
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Mug"));
        // Ticked before the tax is typed, because the product's own tax applies only when the
        // override is on.
        shown.GetItemPage().GetOverrideTaxBox()->setChecked(true);
        shown.GetItemPage().GetTaxBox()->setCurrentText(QStringLiteral("0.5"));
        // From the item page six presses reach the layout page: description, options, quantity,
        // extra info, payment, layout.
        for (int i = 0; i < 6; ++i)
            shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetLayoutPage());
    });
    ASSERT_TRUE(ECommObjectEditor::EditECommForm(*form));
    // The new kind, the added tax and the dropped field together make a single step.
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    EXPECT_EQ(Str(form->GetNameValueList().GetValue(u"cmd")), "_cart");
    EXPECT_EQ(Str(form->GetNameValueList().GetValue(u"tax")), "0.50");
    EXPECT_FALSE(form->GetNameValueList().HasValue(u"undefined_quantity"));
    EXPECT_EQ(form->GetECommActionInfo().m_nButtonType, K::CartForm);
    ASSERT_TRUE(stack.Undo());
    // The list and the action are stored separately on the form, so Undo is checked on both.
    EXPECT_EQ(PairsOf(form->GetNameValueList()), before);
    EXPECT_EQ(form->GetECommActionInfo().m_nButtonType, K::BuyNowForm);
}

// Editing a donation form asks whether to reformat; Cancel there changes
// nothing.
TEST(PaypalButtonWizard, CancelInTheReformatQuestionChangesNothing)
{
    Site site;
    DornelDoc& document = site.Document();
    // Created bare and handed to the layer below. The builder fills it directly, so this test does
    // not depend on the inserting route.
    auto* form = new ECommFormObject;
    PaypalButtonFields fields;
    fields.m_Start.m_nKind = K::DonationForm;
    fields.m_Item.m_strName = u"Gift";
    fields.m_Item.m_strPrice = u"5.00";
    PaypalFormBuilder::UpdateForm(&document, nullptr, *form, fields, true);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    const Pairs before = PairsOf(form->GetNameValueList());
    const int steps = document.GetCmdStack()->UndoSize();
    ScriptedMessageBoxes boxes;
    // Queued before the editor runs, because the question comes up while the edit is being
    // finished.
    boxes.Answer(IDCANCEL);
    ScriptedDialogs edit;
    edit.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        shown.PressButton(PSBTN_NEXT);
        ChooseAButton(shown);
        shown.PressButton(PSBTN_NEXT);
        // A real change, from 5.00 to 7, so an edit that went through despite Cancel would show up
        // in the list.
        shown.GetItemPage().GetPriceBox()->setCurrentText(QStringLiteral("7"));
        shown.PressButton(PSBTN_NEXT);
        shown.PressButton(PSBTN_NEXT);
    });
    ECommObjectEditor::EditECommForm(*form);
    // Shows that the question was really asked. Without this check, an edit that never got that
    // far would pass as well.
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{W::IDS_REFORMAT});
    EXPECT_EQ(PairsOf(form->GetNameValueList()), before);
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps);
}

// Runs two wizards in turn. The fragment page turns pasted code into an HTMLFragmentObject, and
// the encrypted page reads the code into an ECommFormObject. Both are first given input they must
// refuse, and the wizard has to stay open until the code is acceptable.
TEST(PaypalButtonWizard, TheCodePagesTakeTheGeneratorsCode)
{
    Site site;
    W wizard(&site.Document(), nullptr, false, false);
    ScriptedMessageBoxes boxes;
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        shown.GetStartPage().GetKindButton(K::CodeFragment)->click();
        shown.PressButton(PSBTN_NEXT);
        PaypalButtonWizFragment& fragment = shown.GetFragmentPage();
        ASSERT_EQ(shown.GetActivePage(), &fragment);
        // Compares the whole mask: the fragment page is the last one, so there is Back and Finish
        // but no Next.
        EXPECT_EQ(shown.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
        shown.PressButton(PSBTN_FINISH);
        EXPECT_FALSE(shown.IsEnded()) << "empty code";
        fragment.GetCodeEdit()->setPlainText(QStringLiteral("<form>\n<input>\n</form>"));
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{PaypalButtonWizFragment::IDS_PASTE_CODE});
    // The object is not added to a document here, so the unique_ptr owns it and the cast pointer
    // merely looks into it.
    std::unique_ptr<DrawObject> object(wizard.CreateObject());
    auto* html = dynamic_cast<HTMLFragmentObject*>(object.get());
    ASSERT_TRUE(html);
    // The editor holds plain line feeds, and the stored code has a carriage return before each of
    // them.
    EXPECT_EQ(Str(html->GetCode()), "<form>\r\n<input>\r\n</form>");
    // An existing \r\n stays a single line end, the lone \r between b and c is dropped, and the
    // final \n becomes \r\n.
    EXPECT_EQ(Str(PaypalButtonWizFragment::WindowsLineEnds(u"a\r\nb\rc\n")), "a\r\nbc\r\n");

    // An encrypted button's wizard starts on its page and keeps it there
    // until the code reads.
    W encrypted(&site.Document(), nullptr, false, false);
    // Set in the fields before DoModal, since the first page is chosen from the kind.
    encrypted.GetFields().m_Start.m_nKind = K::EncryptedButton;
    // Separate from the first run's boxes, which are still in scope, so the ids of this run are
    // counted alone.
    ScriptedMessageBoxes refused;
    ScriptedDialogs run;
    run.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        PaypalButtonWizEncrypted& page = shown.GetEncryptedPage();
        ASSERT_EQ(shown.GetActivePage(), &page);
        // Attributes in single quotes are not read, so this is refused although it is valid HTML.
        // The same input with double quotes passes below.
        page.GetCodeEdit()->setPlainText(QStringLiteral("<input type='hidden' name='encrypted' value='x'>"));
        shown.PressButton(PSBTN_FINISH);
        EXPECT_FALSE(shown.IsEnded());
        page.GetCodeEdit()->setPlainText(
            QStringLiteral("<input type=\"hidden\" name=\"encrypted\" value=\"ENC\">"));
    });
    ASSERT_EQ(encrypted.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(refused.GetShownIds(), std::vector<UINT>{PaypalButtonWizEncrypted::IDS_UNREADABLE});
    std::unique_ptr<DrawObject> button(encrypted.CreateObject());
    auto* form = dynamic_cast<ECommFormObject*>(button.get());
    ASSERT_TRUE(form);
    // The form keeps the value ENC and not the pasted markup.
    EXPECT_EQ(PairsOf(form->GetNameValueList()), (Pairs{{"bn", "Vorel.Tessary"}, {"encrypted", "ENC"}}));
}

// A product record opens on the item page without Back, ends on the
// quantity page, and its columns round trip.
TEST(PaypalButtonWizard, ADatabaseRecordIsEditedFromItemToQuantity)
{
    Site site;
    // The fourth argument opens the wizard on a database record.
    W wizard(&site.Document(), nullptr, false, true);
    NameValueList record;
    record.SetValue(u"ItemName", u"Mug");
    record.SetValue(u"Price", u"9.99");
    record.SetValue(u"Quantity", u"3");
    // A style of 1 comes back as the ticked quantity box on the quantity page, and it is written
    // out as 1 again.
    record.SetValue(u"QuantityStyle", u"1");
    wizard.LoadFromRecord(record);
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_EQ(shown.GetKind(), K::DatabaseRecord);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetItemPage());
        // No Back, because the start page is not part of this route.
        EXPECT_EQ(shown.GetWizardButtons(), DWORD(PSWIZB_NEXT));
        // The currency cannot be changed for a single record.
        EXPECT_FALSE(shown.GetItemPage().GetCurrencyBox()->isEnabled());
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetDescPage());
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetOptionsPage());
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetQuantityPage());
        EXPECT_EQ(shown.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
        EXPECT_TRUE(shown.GetQuantityPage().GetEditBoxBox()->isChecked());
        // Typed after loading, so the saved list must hold a column that the loaded one did not
        // have, padded to 2.50.
        shown.GetQuantityPage().GetShippingEdit()->setText(QStringLiteral("2.5"));
    });
    ASSERT_EQ(wizard.DoModal(), ID_WIZFINISH);
    // A fresh list, so that the columns found in it come from the wizard and not from the loaded
    // record.
    NameValueList saved;
    wizard.SaveToRecord(saved);
    EXPECT_EQ(Str(saved.GetValue(u"ItemName")), "Mug");
    EXPECT_EQ(Str(saved.GetValue(u"Price")), "9.99");
    EXPECT_EQ(Str(saved.GetValue(u"Quantity")), "3");
    EXPECT_EQ(Str(saved.GetValue(u"QuantityStyle")), "1");
    EXPECT_EQ(Str(saved.GetValue(u"Shipping")), "2.50");
}

// The hyperlink dialog's "Wizard...": an unconfigured site is set up first,
// then the PayPal wizard runs link only on the dialog's list and action.
TEST(PaypalButtonWizard, TheHyperlinkDialogsWizardWritesItsListAndAction)
{
    FreshRun run;
    // Uses a bare document, because the first step needs one without a provider configured.
    DocumentFixture fixture;
    DornelDoc& document = fixture.GetDocument();
    // The same list and action go through all three calls, so anything a cancelled call wrote
    // would still be there for the next check.
    NameValueList values;
    ECommActionInfo action;
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        EXPECT_FALSE(ECommObjectEditor::EditLinkAction(&document, nullptr, values, action));
        // One dialog exactly: cancelling the set-up ends the call, and the PayPal wizard is not
        // opened after it.
        EXPECT_EQ(script.GetShown(), std::vector<QString>{QStringLiteral("ECommConfigWizard")});
        EXPECT_EQ(action.m_nProvider, 0);
    }
    // Configures the site by hand, so the calls that follow go straight to the PayPal wizard.
    document.GetECommConfig()->m_nProvider = ECommActionInfo::PayPal;
    document.GetECommConfig()->m_strPaypalEmail = u"shop@example.com";
    {
        ScriptedDialogs script;
        script.AnswerCancel();
        EXPECT_FALSE(ECommObjectEditor::EditLinkAction(&document, nullptr, values, action));
        EXPECT_EQ(values.GetCount(), 0) << "Cancel writes nothing";
    }
    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_TRUE(shown.IsLinkOnly());
        EXPECT_EQ(EnabledKinds(shown), (std::vector<int>{1, 3, 4, 6, 8, 9}));
        // No page is turned after this click; the script finishes from the start page.
        shown.GetStartPage().GetKindButton(K::CancelSubscriptionLink)->click();
    });
    ASSERT_TRUE(ECommObjectEditor::EditLinkAction(&document, nullptr, values, action));
    EXPECT_EQ(action.m_nProvider, int(ECommActionInfo::PayPal));
    EXPECT_EQ(action.m_nButtonType, K::CancelSubscriptionLink);
    EXPECT_EQ(Str(action.m_strDescription), "Unsubscribe");
    // This kind sends the account as alias, where the other commands use business.
    EXPECT_EQ(PairsOf(values), (Pairs{{"cmd", "_subscr-find"}, {"alias", "shop@example.com"}}));
}

// A linked PayPal button reopens in the wizard; its new link is one undo
// step, and Undo gives the old link back.
TEST(PaypalButtonWizard, ALinkedButtonIsEditedAsOneStep)
{
    Site site;
    DornelDoc& document = site.Document();
    auto* button = new QuickShape;
    // The shape gets a definite size, which the button that replaces it has to take over.
    button->FitToRect(CRect(0, 0, 75000, 30000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(button, true);
    PaypalButtonFields fields;
    fields.m_Start.m_nKind = K::BuyNowLink;
    fields.m_Item.m_strName = u"Mug";
    fields.m_Item.m_strPrice = u"9.99";
    NameValueList values;
    ECommActionInfo action;
    // Writes the list and the action from the same fields structure that the wizard works with, so
    // the link is one it can load again.
    fields.WriteLinkFields(values, action);
    auto* link = new Hyperlink;
    link->SetECommAction(&values, &action);
    button->SetHyperlink(link);
    // Marks the shape as a standalone e-commerce button. Its replacement must carry the same mark.
    button->GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommStandaloneButton);
    // Taken once the link is in place, so neither adding the shape nor linking it counts towards
    // the edit.
    const Pairs before = PairsOf(values);
    VCCmdStack& stack = *document.GetCmdStack();
    const int steps = stack.UndoSize();

    ScriptedDialogs script;
    script.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_EQ(shown.GetKind(), K::BuyNowLink);
        EXPECT_EQ(EnabledKinds(shown), (std::vector<int>{1, 3, 4, 6, 8, 9}));
        shown.GetStartPage().GetKindButton(K::CartLink)->click();
        // The image page comes up because this edit is not link only, unlike the wizard of the
        // hyperlink dialog.
        shown.PressButton(PSBTN_NEXT);
        ChooseAButton(shown);
        shown.GetImagePage().GetTextCombo()->setEditText(QStringLiteral("Add"));
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetItemPage().GetNameBox()->currentText(), QStringLiteral("Mug"));
        shown.GetItemPage().GetPriceBox()->setCurrentText(QStringLiteral("4"));
        // Three presses go from the item page past quantity and extra info to the payment page,
        // where the script finishes.
        for (int i = 0; i < 3; ++i)
            shown.PressButton(PSBTN_NEXT);
    });
    // The shape gives way to the text button chosen, at its place and size,
    // carrying the new link.
    auto* made = dynamic_cast<WebFormButtonObject*>(ECommObjectEditor::EditECommButton(ObjectLocation::OnPage(button)));
    ASSERT_TRUE(made);
    EXPECT_EQ(Str(made->GetButtonLabel()), "Add");
    EXPECT_EQ(made->GetWebFormObjectInfo(false)->GetECommType(), WebFormObjectInfo::ECommStandaloneButton);
    // The text button was chosen, so the new object must not be marked as an image button.
    EXPECT_FALSE(made->GetWebFormObjectInfo(false)->GetImageButton());
    Layer* layer = document.GetSpreadOfPage(0)->GetNextLayer();
    EXPECT_EQ(made->GetParent(), layer);
    // The old shape is off the layer but still alive, held for Undo. That is why the pointer can
    // be used here and again after Undo.
    EXPECT_NE(button->GetParent(), layer);
    EXPECT_EQ(stack.UndoSize(), steps + 1);
    const Hyperlink* edited = made->GetHyperlink();
    // Tested from left to right, so the list and the action are not asked of a missing link. The
    // lines below use all three unchecked.
    ASSERT_TRUE(edited && edited->GetNameValueList() && edited->GetECommActionInfo());
    EXPECT_EQ(Str(edited->GetNameValueList()->GetValue(u"cmd")), "_cart");
    EXPECT_EQ(Str(edited->GetNameValueList()->GetValue(u"amount")), "4.00");
    EXPECT_EQ(edited->GetECommActionInfo()->m_nButtonType, K::CartLink);
    ASSERT_TRUE(stack.Undo());
    // Undo puts back the same shape object, not a copy, with its first list of fields.
    EXPECT_EQ(button->GetParent(), layer);
    ASSERT_TRUE(button->GetHyperlink() && button->GetHyperlink()->GetNameValueList());
    EXPECT_EQ(PairsOf(*button->GetHyperlink()->GetNameValueList()), before);
}

// The mend's two roads: inserting with the repeating flag works on a
// repeating kind (its item details page wants a product database before
// Next), and editing one keeps its kind through Finish.
TEST(PaypalButtonWizard, RepeatingFormsKeepTheirKindFromInsertToEdit)
{
    Site site;
    DornelDoc& document = site.Document();
    {
        // The last flag asks for a repeating form, and the wizard takes a repeating kind without
        // any button being clicked.
        W wizard(&document, document.GetSpreadOfPage(0), false, false, true);
        ScriptedMessageBoxes boxes;
        RunThenCancel(wizard, [](W& shown) {
            EXPECT_EQ(shown.GetKind(), K::RepeatingBuyNowForm);
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(shown.GetActivePage(), &shown.GetImagePage());
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetMergeItemPage());
            EXPECT_TRUE(shown.GetMergeItemPage().GetBrowseButton()->isEnabled());
            // No database has been chosen, so the page refuses and stays active. The id checked
            // after the run shows the reason.
            shown.PressButton(PSBTN_NEXT);
            EXPECT_EQ(shown.GetActivePage(), &shown.GetMergeItemPage());
        });
        EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommButtonWizItemMerge::IDS_CHOOSE_DATABASE});
    }

    PaypalButtonFields fields;
    fields.m_Start.m_nKind = K::RepeatingBuyNowForm;
    // Gives the account explicitly, so the business field does not depend on the site
    // configuration.
    fields.m_Start.m_bUseSiteDefault = false;
    fields.m_Start.m_strAccount = u"shop@example.com";
    auto* form = new ECommMergeForm(&document, ECommActionInfo::PayPal, new ECommFormLayoutMgrSimple);
    // The currency is a separate argument of the builder and reaches the list as currency_code.
    PaypalFormBuilder::UpdateMergeForm(&document, nullptr, *form, fields, u"GBP", true);
    // The file name alone is enough here: NamedDatabase reports itself as not open and gives empty
    // field values, yet the item details page lets Next through. Of the path, the page shows the
    // last part, products.vdb.
    form->SetProvider(new NamedDatabase(u"/shop/products.vdb"));
    // No item_name, amount or quantity is in the list, unlike that of a plain buy-now form.
    EXPECT_EQ(PairsOf(form->GetNameValueList()), (Pairs{{"bn", "Vorel.Tessary"},
                                                        {"cmd", "_xclick"},
                                                        {"business", "shop@example.com"},
                                                        {"currency_code", "GBP"},
                                                        {"no_shipping", "0"},
                                                        {"no_note", "1"}}));
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);

    const int steps = document.GetCmdStack()->UndoSize();
    ScriptedDialogs edit;
    edit.Answer(ID_WIZFINISH, [](QWidget& window) {
        W& shown = Shown(window);
        EXPECT_EQ(shown.GetKind(), K::RepeatingBuyNowForm);
        EXPECT_EQ(CheckedKind(shown), K::None);
        shown.PressButton(PSBTN_NEXT);
        ChooseAButton(shown);
        shown.PressButton(PSBTN_NEXT);
        ASSERT_EQ(shown.GetActivePage(), &shown.GetMergeItemPage());
        EXPECT_EQ(shown.GetMergeItemPage().GetDataSourceBox()->text(), QStringLiteral("products.vdb"));
        // Index 1 is GBP, which shows that the currency was read back from the form. An unknown
        // code would fall back to index 0.
        EXPECT_EQ(shown.GetMergeItemPage().GetCurrencyBox()->currentIndex(), 1);
        shown.PressButton(PSBTN_NEXT);
        // The index is what gets written: 2 here becomes no_shipping "2", where the form started
        // with "0".
        shown.GetExtraInfoPage().GetAddressBox()->setCurrentIndex(2);
        shown.PressButton(PSBTN_NEXT);
        shown.PressButton(PSBTN_NEXT);
        EXPECT_EQ(shown.GetActivePage(), &shown.GetLayoutPage());
    });
    ASSERT_TRUE(ECommObjectEditor::EditECommMergeForm(*form));
    EXPECT_EQ(document.GetCmdStack()->UndoSize(), steps + 1);
    // No radio button stands for this kind, so the wizard has to carry it through Finish on its
    // own.
    EXPECT_EQ(form->GetECommActionInfo().m_nButtonType, K::RepeatingBuyNowForm);
    EXPECT_EQ(Str(form->GetNameValueList().GetValue(u"no_shipping")), "2");
    EXPECT_EQ(Str(form->GetNameValueList().GetValue(u"currency_code")), "GBP");
    ASSERT_TRUE(document.GetCmdStack()->Undo());
    EXPECT_EQ(Str(form->GetNameValueList().GetValue(u"no_shipping")), "0");
}

// What a loaded link shows (a lower-case currency is not found, a unit
// other than "kgs" is pounds), and the limits of the question and of the
// page style.
TEST(PaypalButtonWizard, LoadedValuesShowAndTheTextLimitsHold)
{
    struct Row
    {
        QString question;
        QString pageStyle;
        // Template id of the page that refuses, or 0 when both texts fit.
        UINT refusedOn;
    };
    // The pairs sit on either side of each limit: 40 characters pass and 41 are refused for the
    // question, 30 pass and 31 are refused for the page style.
    const std::vector<Row> rows{
        {QString(40, u'q'), QString(30, u's'), 0},
        {QString(41, u'q'), QString(), W::ExtraInfoPage},
        {QString(), QString(31, u's'), W::PaymentPage},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.refusedOn);
        Site site;
        W wizard(&site.Document(), nullptr, true, false);
        NameValueList values;
        values.SetValue(u"item_name", u"Mug");
        values.SetValue(u"amount", u"9.99");
        // Currency codes are matched with case, so this one leaves the box at its first entry.
        values.SetValue(u"currency_code", u"gbp");
        values.SetValue(u"weight", u"2.00");
        values.SetValue(u"weight_unit", u"stone");
        values.SetValue(u"lc", u"GB");
        ECommActionInfo action;
        action.m_nButtonType = K::BuyNowLink;
        wizard.LoadFromLinkAction(values, action);
        ScriptedMessageBoxes boxes;
        ScriptedDialogs script;
        script.AnswerCancel([&](QWidget& window) {
            W& shown = Shown(window);
            shown.PressButton(PSBTN_NEXT);
            PaypalButtonWizItem& item = shown.GetItemPage();
            EXPECT_EQ(item.GetCurrencyBox()->currentIndex(), 0);
            EXPECT_EQ(item.GetUnitBox()->currentText(), QStringLiteral("lb"));
            EXPECT_EQ(item.GetWeightBox()->currentText(), QStringLiteral("2.00"));
            // Two presses, past the item page and the quantity page, to reach the extra info page.
            shown.PressButton(PSBTN_NEXT);
            shown.PressButton(PSBTN_NEXT);
            ASSERT_EQ(shown.GetActivePage(), &shown.GetExtraInfoPage());
            shown.GetExtraInfoPage().GetQuestionBox()->setCurrentText(row.question);
            shown.PressButton(PSBTN_NEXT);
            // The question was refused, so the payment page is not reached and the page style of
            // this row is not tried. The script then cancels the wizard.
            if (row.refusedOn == W::ExtraInfoPage) {
                EXPECT_EQ(shown.GetActivePage(), &shown.GetExtraInfoPage());
                return;
            }
            PaypalButtonWizPaymentPages& payment = shown.GetPaymentPage();
            ASSERT_EQ(shown.GetActivePage(), &payment);
            EXPECT_EQ(payment.GetCountryBox()->currentData().toString(), QStringLiteral("GB"));
            EXPECT_EQ(payment.GetCountryBox()->itemText(0), QStringLiteral("(Default)"));
            // The count includes the (Default) entry at index 0, which leaves 45 countries.
            EXPECT_EQ(payment.GetCountryBox()->count(), 46);
            payment.GetPageStyleBox()->setCurrentText(row.pageStyle);
            // When both texts fit, this press ends the wizard from inside the callback, before the
            // script's Cancel can apply. That is why DoModal gives ID_WIZFINISH in that row,
            // although the script was queued with AnswerCancel.
            shown.PressButton(PSBTN_FINISH);
            EXPECT_EQ(shown.IsEnded(), row.refusedOn == 0);
        });
        EXPECT_EQ(wizard.DoModal(), row.refusedOn ? IDCANCEL : ID_WIZFINISH);
        // Both limits report through the same message id, so it is refusedOn, checked inside the
        // callback, that tells the two apart.
        if (row.refusedOn)
            EXPECT_EQ(boxes.GetShownIds(), std::vector<UINT>{ECommOptionText::IDS_TOO_LONG});
        else
            EXPECT_TRUE(boxes.GetShown().empty());
    }
}
