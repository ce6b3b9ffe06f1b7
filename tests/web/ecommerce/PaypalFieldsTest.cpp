/*
 * Checks the name and value pairs that PayPal buttons, links and database records are turned into,
 * and how such data is read back. Most tests start from FirstRun, change a few fields and build a
 * form with PaypalFormBuilder or a link with WriteLinkFields, then compare the result as ordered
 * pairs. A middle group covers reading typed prices, charges and quantities, and pasted encrypted
 * code. The last group merges: ProductArea holds a merge area over a three-record database, and
 * PaypalRecordWriter writes the current record into a form or a link.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QFile>

#include "commands/CmdTransaction.h"
#include "merge/CVDB_MM_Provider.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "platform/common/VCCmdStack.h"
#include "support/TempDir.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/paypal/PaypalButtonFields.h"
#include "web/ecommerce/paypal/PaypalEncryptedCode.h"
#include "web/ecommerce/paypal/PaypalFormBuilder.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/paypal/PaypalRecordWriter.h"
#include "web/forms/WebFormEditObject.h"
#include "web/objects/RemotePictureObject.h"

#include "ECommFormFixture.h"

using namespace ecommtest;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using K = PaypalKinds;

std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

// Keeps the order of the list, so comparing two results checks the sequence of the fields as well
// as their names and values.
Pairs PairsOf(const NameValueList& values)
{
    Pairs pairs;
    for (const auto& pair : values.GetPairs())
        pairs.emplace_back(Str(pair.first), Str(pair.second));
    return pairs;
}

// The values a first run of the wizard starts from, for an item "Mug" at
// 9.99 on the site's own account.
PaypalButtonFields FirstRun(int kind)
{
    // Item and subscription are both filled so that one starting point serves the different kinds.
    // The expected lists show which one was used: "Mug" for items, "Club" for subscriptions.
    PaypalButtonFields fields;
    fields.m_Start.m_nKind = kind;
    fields.m_Start.m_strAccount = u"shop@example.com";
    fields.m_Item.m_strName = u"Mug";
    fields.m_Item.m_strPrice = u"9.99";
    fields.m_Subscription.m_strName = u"Club";
    // Only the amount is set here. The period of the subscription link row, "p3" 1 and "t3" D, and
    // its "sra" 1 come from the defaults of the fields.
    fields.m_Subscription.m_Regular.amount = u"5.00";
    return fields;
}

ECommOptionInfo PriceOption()
{
    ECommOptionInfo option;
    option.m_nType = ECommOptionInfo::Combo;
    option.m_strName = u"Size";
    option.m_strPrompt = u"Size:";
    option.m_bPriceChange = true;
    // Each choice carries its price after a colon. The option row expects the two halves apart:
    // "Small:1.00" becomes option_select0 "Small" and option_amount0 "1.00".
    for (const char16_t* value : {u"Small:1.00", u"Large:2.50"}) {
        WebFormComboItem item;
        item.m_strName = value;
        item.m_strValue = value;
        option.m_Items.push_back(item);
    }
    return option;
}

// A new form built as Finish builds it, not yet placed.
Pairs BuildForm(LayoutForm& form, const PaypalButtonFields& fields)
{
    // There is no transaction here and the last argument is true, as the form is new. The rebuild
    // test passes a transaction and false for a form that already has its fields.
    PaypalFormBuilder::UpdateForm(&form.GetDocument(), nullptr, static_cast<ECommFormObject&>(form.GetArea()),
                                  fields, true);
    return PairsOf(form.GetArea().GetNameValueList());
}

Pairs BuildLink(const PaypalButtonFields& fields)
{
    NameValueList values;
    // WriteLinkFields needs an action to work on, but only the pairs are compared, so it is
    // dropped afterwards.
    ECommActionInfo action;
    fields.WriteLinkFields(values, action);
    return PairsOf(values);
}

// One row of the field tables: a kind, a change to the first-run values and the full expected
// list. Rows that test the plain starting values leave the change empty.
struct FieldRow
{
    const char* what;
    int kind;
    std::function<void(PaypalButtonFields&)> change;
    Pairs expected;
};

PaypalButtonFields FieldsOf(const FieldRow& row)
{
    PaypalButtonFields fields = FirstRun(row.kind);
    // An empty std::function throws when it is called, so rows without a change must be skipped
    // here.
    if (row.change)
        row.change(fields);
    return fields;
}

// The opening pairs of a subscription without a reference or tax. A reference puts item_number
// between item_name and currency_code, so the row with two trials cannot use this head and spells
// out its list.
const Pairs kSubscriptionHead{{"bn", "Vorel.Tessary"},
                              {"cmd", "_xclick-subscriptions"},
                              {"business", "shop@example.com"},
                              {"item_name", "Club"},
                              {"currency_code", "USD"}};

// The head is taken by value, so appending to it leaves the shared constant unchanged for other
// rows.
Pairs Join(Pairs head, const Pairs& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

} // namespace

// Every kind writes exactly PayPal's fields in PayPal's order, each only
// when its condition holds.
TEST(PaypalFields, FieldOrderByKind)
{
    const std::vector<FieldRow> rows{
        {"first-run buy-now form",
         K::BuyNowForm,
         {},
         {{"bn", "Vorel.Tessary"},
          {"cmd", "_xclick"},
          {"business", "shop@example.com"},
          {"item_name", "Mug"},
          {"currency_code", "USD"},
          {"amount", "9.99"},
          {"quantity", "1"},
          {"undefined_quantity", "1"},
          {"no_shipping", "0"},
          {"no_note", "1"}}},
        {"add-to-cart form, never undefined_quantity",
         K::CartForm,
         {},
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
         [](PaypalButtonFields& f) {
             f.m_Item.m_strId = u"M-1";
             // Currency is chosen by number: 2 is written as EUR here, while the untouched
             // first-run value gives USD.
             f.m_Item.m_nCurrency = 2;
             f.m_Item.m_bOverrideTax = true;
             f.m_Item.m_strTax = u"0.50";
             f.m_Item.m_bHasWeight = true;
             f.m_Item.m_strWeight = u"1.20";
             f.m_Item.m_strWeightUnit = u"kgs";
             f.m_Quantity.m_nQuantity = 3;
             // With the change at checkout switched off, undefined_quantity disappears from the
             // list; the first-run row, which leaves it alone, has it as "1".
             f.m_Quantity.m_bChangeAtCheckout = false;
             f.m_Quantity.m_Handling = 1.0;
             f.m_Quantity.m_Shipping = 2.0;
             // A negative charge is written like any other, with two decimals: -1.0 becomes
             // "-1.00". Charges that are not set, as in the first-run row, produce no field.
             f.m_Quantity.m_Shipping2 = -1.0;
             f.m_ExtraInfo.m_nAddress = 2;
             // A question adds "cn" and also turns no_note from "1" to "0", so the two fields
             // change together.
             f.m_ExtraInfo.m_strQuestion = u"Gift note?";
             f.m_Payment.m_strPageStyle = u"shop";
             f.m_Payment.m_strLoginCountry = u"GB";
             f.m_Payment.m_strSuccessUrl = u"https://example.com/ok";
             f.m_Payment.m_strContinueText = u"Back to the shop";
             f.m_Payment.m_strCancelUrl = u"https://example.com/no";
         },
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
        {"donation form, a weight left from before is not written",
         K::DonationForm,
         [](PaypalButtonFields& f) {
             // A donation writes neither weight nor quantity, even though the weight flag is set.
             // The continue text is lost too, because "cbt" goes out only along with a return
             // address, as in the row above.
             f.m_Item.m_bHasWeight = true;
             f.m_Item.m_strWeight = u"1.00";
             f.m_Payment.m_strContinueText = u"dropped without a return address";
         },
         {{"bn", "Vorel.Tessary"},
          {"cmd", "_xclick"},
          {"business", "shop@example.com"},
          {"item_name", "Mug"},
          {"currency_code", "USD"},
          {"amount", "9.99"},
          {"no_shipping", "0"},
          {"no_note", "1"}}},
        {"subscription, one trial, recurring and stopping after 6", K::SubscriptionForm,
         [](PaypalButtonFields& f) {
             // The braces hold in-use flag, amount, length and unit, so this trial gives a1
             // "0.00", p1 "7" and t1 "D". An amount of zero is still written.
             f.m_Subscription.m_FirstTrial = {true, u"0.00", 7, PaypalSubscriptionFields::Days};
             // For the regular period the first flag means recurring: true adds src "1". When it
             // is false, as in the next row, the a3, p3 and t3 fields are written all the same.
             f.m_Subscription.m_Regular = {true, u"5.00", 1, PaypalSubscriptionFields::Months};
             f.m_Subscription.m_bStopAfter = true;
             f.m_Subscription.m_nPayments = 6;
             // Subscriptions ignore the question: the expected list has no "cn", and no_note stays
             // "1".
             f.m_ExtraInfo.m_strQuestion = u"never asked";
         },
         Join(kSubscriptionHead, {{"a1", "0.00"},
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
         [](PaypalButtonFields& f) {
             f.m_Subscription.m_strReference = u"C-9";
             f.m_Subscription.m_bOverrideTax = true;
             f.m_Subscription.m_strTax = u"1.00";
             f.m_Subscription.m_FirstTrial = {true, u"1.00", 1, PaypalSubscriptionFields::Weeks};
             f.m_Subscription.m_SecondTrial = {true, u"2.00", 2, PaypalSubscriptionFields::Years};
             f.m_Subscription.m_Regular = {false, u"5.00", 3, PaypalSubscriptionFields::Weeks};
             // Switching reattempts off removes "sra". As this row is not recurring either,
             // neither "src" nor "sra" follows the regular period.
             f.m_Subscription.m_bReattempt = false;
         },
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
          {"p3", "3"},
          {"t3", "W"},
          {"no_shipping", "0"},
          {"no_note", "1"}}},
        {"encrypted button",
         K::EncryptedButton,
         [](PaypalButtonFields& f) { f.m_strEncrypted = u"-----BEGIN"; },
         {{"bn", "Vorel.Tessary"}, {"encrypted", "-----BEGIN"}}},
        {"price-changing option",
         K::BuyNowForm,
         [](PaypalButtonFields& f) {
             // Two numberings meet here. The slot, 3, appears in "on3" and as the value of
             // option_index, while the choices inside the option are counted from 0 in
             // option_select and option_amount.
             f.m_Options.m_InUse[3] = true;
             f.m_Options.m_Options[3] = PriceOption();
         },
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
          {"on3", "Size"},
          {"option_select0", "Small"},
          {"option_amount0", "1.00"},
          {"option_select1", "Large"},
          {"option_amount1", "2.50"},
          {"option_index", "3"}}},
    };
    for (const FieldRow& row : rows) {
        SCOPED_TRACE(row.what);
        const PaypalButtonFields fields = FieldsOf(row);
        // A new form for each row, so no field of an earlier kind can be left in the list.
        LayoutForm form(new ECommFormLayoutMgrSimple);
        // Whole lists are compared, so an extra, lacking or misplaced field fails the row. The
        // encrypted kind is the extreme case: just "bn" and "encrypted", with no command or
        // account.
        EXPECT_EQ(BuildForm(form, fields), row.expected);
        const ECommFormObject& built = static_cast<const ECommFormObject&>(form.GetObject());
        EXPECT_EQ(Str(built.GetAction()), Str(ECommProviderHosts::PaypalLiveUrl()));
        EXPECT_EQ(built.GetSubmitType(), WebFormSubmitType::RemoteScript);
        EXPECT_EQ(built.GetECommActionInfo().m_nButtonType, row.kind);
    }
}

// Unlike forms, links have no "bn" pair. Viewing the cart and cancelling a subscription need only
// a command and the account, and cancelling sends the account as "alias" instead of "business".
TEST(PaypalFields, LinkFieldsCarryNoBuildNotation)
{
    const std::vector<FieldRow> rows{
        {"view-cart link",
         K::ViewCartLink,
         {},
         {{"cmd", "_cart"}, {"display", "1"}, {"business", "shop@example.com"}}},
        {"cancel-subscription link",
         K::CancelSubscriptionLink,
         {},
         {{"cmd", "_subscr-find"}, {"alias", "shop@example.com"}}},
        {"buy-now link always carries its quantity",
         K::BuyNowLink,
         [](PaypalButtonFields& f) {
             // An edit box needs a form around it, so for a link this setting must not take the
             // quantity out of the list.
             f.m_Quantity.m_bEditBoxOnPage = true;
             f.m_ExtraInfo.m_strQuestion = u"Note?";
         },
         {{"cmd", "_xclick"},
          {"business", "shop@example.com"},
          {"item_name", "Mug"},
          {"currency_code", "USD"},
          {"amount", "9.99"},
          {"quantity", "1"},
          {"undefined_quantity", "1"},
          {"no_shipping", "0"},
          {"cn", "Note?"},
          {"no_note", "0"}}},
        {"add-to-cart link",
         K::CartLink,
         {},
         {{"cmd", "_cart"},
          {"business", "shop@example.com"},
          {"item_name", "Mug"},
          {"currency_code", "USD"},
          {"amount", "9.99"},
          {"add", "1"},
          {"quantity", "1"},
          {"no_shipping", "0"},
          {"no_note", "1"}}},
        {"subscription link",
         K::SubscriptionLink,
         {},
         {{"cmd", "_xclick-subscriptions"},
          {"business", "shop@example.com"},
          {"item_name", "Club"},
          {"currency_code", "USD"},
          {"a3", "5.00"},
          {"p3", "1"},
          {"t3", "D"},
          {"sra", "1"},
          {"no_shipping", "0"},
          {"no_note", "1"}}},
    };
    for (const FieldRow& row : rows) {
        SCOPED_TRACE(row.what);
        const PaypalButtonFields fields = FieldsOf(row);
        EXPECT_EQ(BuildLink(fields), row.expected);
    }
}

// Rebuilding replaces the whole list: a field whose condition went is gone
// after the edit, and Undo gives the old list back.
TEST(PaypalFields, ARebuildDropsTaxOnceTheOverrideIsUnticked)
{
    LayoutForm form(new ECommFormLayoutMgrSimple);
    auto& object = static_cast<ECommFormObject&>(form.GetArea());
    PaypalButtonFields fields = FirstRun(K::BuyNowForm);
    fields.m_Item.m_bOverrideTax = true;
    fields.m_Item.m_strTax = u"1.50";
    BuildForm(form, fields);
    ASSERT_TRUE(object.GetNameValueList().HasValue(u"tax"));
    // Taken while the tax is still in the list. It serves twice: its size shows that the edit
    // removed exactly one pair, and its full content is what Undo must restore, order included.
    const Pairs before = PairsOf(object.GetNameValueList());

    fields.m_Item.m_bOverrideTax = false;
    {
        // The block ends the transaction before the list is checked and before Undo is called on
        // the command stack.
        CmdTransaction transaction(&form.GetDocument(), u"Edit PayPal button");
        PaypalFormBuilder::UpdateForm(&form.GetDocument(), &transaction, object, fields, false);
    }
    EXPECT_FALSE(object.GetNameValueList().HasValue(u"tax"));
    EXPECT_EQ(PairsOf(object.GetNameValueList()).size(), before.size() - 1);
    ASSERT_TRUE(form.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(PairsOf(object.GetNameValueList()), before);
}

// The hyperlink dialog's own list keeps the places of the names it has.
TEST(PaypalFields, TheLinkDialogsSaveKeepsExistingNamesInPlace)
{
    NameValueList values;
    // The three names stand in an order the writer would not choose, with an unknown one between
    // them. Saving must overwrite amount and cmd where they are, leave custom alone and add the
    // other fields to the list.
    values.SetValue(u"amount", u"1.00");
    values.SetValue(u"custom", u"kept");
    values.SetValue(u"cmd", u"_cart");
    ECommActionInfo action;
    PaypalButtonFields fields = FirstRun(K::BuyNowLink);
    fields.SaveToLinkAction(values, action);
    const Pairs pairs = PairsOf(values);
    // Stops the test before it indexes the list, and asks for at least one pair beyond the three
    // that were there.
    ASSERT_GE(pairs.size(), 4u);
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>("amount", "9.99")));
    EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>("custom", "kept")));
    EXPECT_EQ(pairs[2], (std::pair<std::string, std::string>("cmd", "_xclick")));
    EXPECT_EQ(Str(action.m_strDescription), "Buy Mug");
    EXPECT_EQ(action.m_nProvider, int(ECommActionInfo::PayPal));

    // And what it wrote loads back into the same pages.
    PaypalButtonFields loaded;
    // The target starts out with default values, so the kind, name and price checked below can
    // only come from the saved list and action.
    loaded.LoadFromLinkAction(values, action);
    EXPECT_EQ(loaded.GetKind(), K::BuyNowLink);
    EXPECT_EQ(Str(loaded.m_Item.m_strName), "Mug");
    EXPECT_EQ(Str(loaded.m_Item.m_strPrice), "9.99");
    EXPECT_TRUE(loaded.m_Quantity.m_bChangeAtCheckout);
}

// An empty name is replaced by "item". The name "100%s off" must come out unchanged, which it
// would not if it were used as a format string. Viewing the cart ignores the name, and the
// repeating area and the database record have no description.
TEST(PaypalFields, DescriptionsByKind)
{
    const std::vector<std::tuple<int, const char16_t*, std::string>> rows{
        {K::BuyNowForm, u"Mug", "Buy Mug"},
        {K::CartLink, u"Mug", "Add Mug to cart"},
        {K::SubscriptionForm, u"", "Subscribe to item"},
        {K::SubscriptionLink, u"Club", "Subscribe to Club"},
        {K::ViewCartLink, u"Mug", "View Cart"},
        {K::RepeatingCartLink, u"Mug", "Repeating Add to Cart Link"},
        {K::BuyNowForm, u"100%s off", "Buy 100%s off"},
        {K::RepeatingArea, u"Mug", ""},
        {K::DatabaseRecord, u"Mug", ""},
    };
    for (const auto& [kind, name, expected] : rows)
        EXPECT_EQ(Str(PaypalKinds::GetDescription(kind, name)), expected) << kind;
}

// The mend: prices are double precision over the whole trimmed text.
TEST(PaypalFields, PricesReadTheWholeTextInDoublePrecision)
{
    // A null second column means the text is refused. Rounding works on the double: 1.005 is
    // stored slightly below that value and gives "1.00", while 12.345 is stored slightly above and
    // gives "12.35". 0.004 rounds to zero and is refused, but 0.005 reaches "0.01". In single
    // precision 150000.01 would become 150000.015625 and print as "150000.02".
    const std::vector<std::pair<const char*, const char*>> rows{
        {"0.005", "0.01"},          {"0.01", "0.01"}, {"12.345", "12.35"}, {"1.005", "1.00"},
        {"150000.01", "150000.01"}, {" 7 ", "7.00"},  {"2,50", nullptr},   {"2.50x", nullptr},
        {"abc", nullptr},           {"inf", nullptr}, {"0.004", nullptr},  {"-1", nullptr},
    };
    for (const auto& [typed, written] : rows) {
        CString price(u"unchanged");
        const bool read = PaypalItemFields::ReadPrice(QString::fromLatin1(typed), false, price);
        EXPECT_EQ(read, written != nullptr) << typed;
        if (written)
            EXPECT_EQ(Str(price), written) << typed;
    }
    CString price(u"x");
    // The second argument decides about blank text: with true it is accepted and empties the
    // price, with false it is refused. The old "x" makes the emptying visible.
    EXPECT_TRUE(PaypalItemFields::ReadPrice(QStringLiteral("  "), true, price));
    EXPECT_TRUE(price.IsEmpty());
    EXPECT_FALSE(PaypalItemFields::ReadPrice(QString(), false, price));
    CString amount;
    EXPECT_TRUE(PaypalSubscriptionFields::ReadAmount(QStringLiteral("150000.01"), amount));
    EXPECT_EQ(Str(amount), "150000.01");
    EXPECT_FALSE(PaypalSubscriptionFields::ReadAmount(QStringLiteral("2,50"), amount));
    CString tax;
    EXPECT_TRUE(PaypalItemFields::ReadTax(QStringLiteral("131072.03"), tax));
    EXPECT_EQ(Str(tax), "131072.03");
}

// The mend: an empty charge box means no charge; other text that is not a
// number is refused rather than dropped.
TEST(PaypalFields, AChargeThatIsNotANumberIsRefused)
{
    // Starts with a value so that the blank text can be seen to clear it. Success with no charge
    // therefore means none was entered, whereas false means the text could not be read.
    std::optional<double> charge = 3.0;
    EXPECT_TRUE(PaypalQuantityFields::ReadCharge(QStringLiteral(" "), charge));
    EXPECT_FALSE(charge);
    EXPECT_FALSE(PaypalQuantityFields::ReadCharge(QStringLiteral("abc"), charge));
    EXPECT_FALSE(PaypalQuantityFields::ReadCharge(QStringLiteral("2,50"), charge));
    // Negative charges are accepted, in contrast to prices, where "-1" is refused. The field table
    // writes such a charge as shipping2 "-1.00".
    EXPECT_TRUE(PaypalQuantityFields::ReadCharge(QStringLiteral("-1"), charge));
    ASSERT_TRUE(charge);
    EXPECT_DOUBLE_EQ(*charge, -1.0);
    // A quantity has to be at least 1, and unlike a charge it may not be blank. Starting from 5
    // shows that the final 1 was really read.
    int quantity = 5;
    for (const char* refused : {"0", "-1", "abc", ""})
        EXPECT_FALSE(PaypalQuantityFields::ReadQuantity(QString::fromLatin1(refused), quantity)) << refused;
    EXPECT_TRUE(PaypalQuantityFields::ReadQuantity(QStringLiteral("1"), quantity));
    EXPECT_EQ(quantity, 1);
}

// The reader matches the hidden field's text literally instead of parsing HTML. Single quotes, a
// second space, an upper-case tag name, an unclosed value or empty code are each enough to refuse
// it.
TEST(PaypalFields, EncryptedCodeIsReadOnlyInItsExactForm)
{
    const CString code(
        u"<form action=\"x\" method=\"post\">\n<input type=\"hidden\" name=\"cmd\" value=\"_s-xclick\">\n"
        u"<input type=\"image\" src=\"https://example.com/pics/own.gif\" border=\"0\">\n"
        u"<input type=\"hidden\" name=\"encrypted\" value=\"-----BEGIN PKCS7-----AbC+/=\">\n</form>");
    CString encrypted;
    CString picture;
    ASSERT_TRUE(PaypalEncryptedCode::Read(code, encrypted, picture));
    EXPECT_EQ(Str(encrypted), "-----BEGIN PKCS7-----AbC+/=");
    EXPECT_EQ(Str(picture), "https://example.com/pics/own.gif");

    for (const char16_t* refused : {u"<input type='hidden' name='encrypted' value='abc'>",
                                    u"<input type=\"hidden\"  name=\"encrypted\" value=\"abc\">",
                                    u"<INPUT type=\"hidden\" name=\"encrypted\" value=\"abc\">",
                                    u"<input type=\"hidden\" name=\"encrypted\" value=\"abc", u""}) {
        EXPECT_FALSE(PaypalEncryptedCode::Read(refused, encrypted, picture)) << Str(refused);
    }
    // The picture still holds the address from the first read. Code without an image must clear
    // it, or the old picture would be taken for this button's.
    EXPECT_TRUE(PaypalEncryptedCode::Read(u"<input type=\"hidden\" name=\"encrypted\" value=\"v\">",
                                          encrypted, picture));
    EXPECT_TRUE(picture.IsEmpty());

    // A picture that is not one of the program's gives a 70 by 35 pixel
    // remote picture; the same address again keeps the button.
    std::unique_ptr<DrawObject> button(
        PaypalEncryptedCode::BuildButton(u"https://example.com/pics/own.gif", nullptr));
    auto* remote = dynamic_cast<RemotePictureObject*>(button.get());
    ASSERT_TRUE(remote);
    // One pixel is 750 units here, so 70 by 35 pixels are 52500 by 26250 units.
    EXPECT_EQ(SizeOf(*remote), CSize(70 * 750, 35 * 750));
    EXPECT_EQ(remote->GetWebFormObjectInfo(false)->GetECommType(), int(WebFormObjectInfo::ECommSubmit));
    // A null result means that the button passed in already shows this address and can stay. A
    // different address gives a new object, which the caller then owns.
    EXPECT_EQ(PaypalEncryptedCode::BuildButton(u"https://example.com/pics/own.gif", remote), nullptr);
    std::unique_ptr<DrawObject> other(PaypalEncryptedCode::BuildButton(u"https://example.com/b.gif", remote));
    EXPECT_TRUE(other);
}

namespace {

// A product database of the columns the PayPal writers read.
QString WriteProducts(TempDir& dir)
{
    const QString path = dir.File(QStringLiteral("products.vdb"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The rows differ where the writers branch. Mug has tax, weight, a quantity of 2 and a
    // handling charge. Cap has quantity 0 and style 1 with empty charges. Hat has the text "many"
    // as its quantity and a shipping charge only.
    file.write(
        "\"ItemName\",\"ItemID\",\"Price\",\"Tax\",\"Weight\",\"WeightUnits\",\"Quantity\",\"QuantityStyle\","
        "\"Handling\",\"Shipping\",\"Shipping2\",\"Option1Style\",\"Option1Name\",\"Option1Prompt\","
        "\"Option1Value\"\r\n"
        "\"Mug\",\"M1\",\"9.99\",\"0.50\",\"1.20\",\"kgs\",\"2\",\"0\",\"1.00\",\"\",\"\",\"0\",\"\",\"\","
        "\"\"\r\n"
        "\"Cap\",\"C1\",\"5.00\",\"\",\"\",\"\",\"0\",\"1\",\"\",\"\",\"\",\"0\",\"\",\"\",\"\"\r\n"
        "\"Hat\",\"H1\",\"7.00\",\"\",\"\",\"\",\"many\",\"0\",\"\",\"3.00\",\"\",\"0\",\"\",\"\",\"\"\r\n");
    // The QFile closes when the function returns, so the data is on disk before the caller opens a
    // provider on the path.
    return path;
}

// A merge area on a document's first page with the product file as its open source. The tests
// choose a record with MoveTo and then call the writer, which takes its values from the area's
// current record.
class ProductArea
{
public:
    explicit ProductArea(int kind)
    {
        m_pArea = new ECommMergeForm(&m_Fixture.GetDocument(), ECommActionInfo::PayPal,
                                     new ECommFormLayoutMgrSimple);
        m_pArea->FitToRect(CRect(0, 0, 400000, 300000), false);
        m_Fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(m_pArea, true);
        auto* source = new CVDB_MM_Provider(CString(WriteProducts(m_Dir)));
        // The source is opened and enabled before the area gets it, because the tests move through
        // its records directly and no merge command runs that would prepare it.
        EXPECT_TRUE(source->Open());
        EXPECT_TRUE(source->EnableMerge());
        m_pSource = source;
        // SetProvider hands back the provider it replaces, and deleting that here keeps it from
        // leaking; deleting null is harmless. The new one is still reached through m_pSource.
        delete m_pArea->SetProvider(source);
        m_pArea->m_strCurrency = u"GBP";
        m_pArea->GetECommActionInfo().m_nButtonType = kind;
        m_pArea->GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
    }
    ECommMergeForm& Area() { return *m_pArea; }
    DornelDoc& Document() { return m_Fixture.GetDocument(); }
    void MoveTo(int record) { EXPECT_TRUE(m_pSource->MoveToRecord(record)); }

private:
    // Members are destroyed in reverse order, so the directory outlasts the document and the
    // source that names a file in it.
    TempDir m_Dir;
    DocumentFixture m_Fixture;
    // Both pointers are only for access: the area was added to the document's layer and the source
    // was handed to the area, so this class deletes neither.
    ECommMergeForm* m_pArea = nullptr;
    CVDB_MM_Provider* m_pSource = nullptr;
};

} // namespace

// The expected list joins three origins: the area's currency, the columns of the current record,
// and the settings no_shipping, no_note and lc from the area's own list, which come last. Empty
// charge columns are left out of a form, so Mug has handling but no shipping field.
TEST(PaypalRecordWriter, EachRecordsFormGetsItsProductsFields)
{
    ProductArea products(K::RepeatingCartForm);
    // The template has no business: each record's form gets an empty one.
    products.Area().GetNameValueList().SetValue(u"no_shipping", u"1");
    products.Area().GetNameValueList().SetValue(u"no_note", u"1");
    products.Area().GetNameValueList().SetValue(u"lc", u"GB");

    products.MoveTo(0);
    ECommFormObject mug(new ECommFormLayoutMgrSimple);
    PaypalRecordWriter::WriteMergeRecordForm(&products.Document(), products.Area(), mug);
    EXPECT_EQ(PairsOf(mug.GetNameValueList()), (Pairs{{"bn", "Vorel.Tessary"},
                                                      {"cmd", "_cart"},
                                                      {"add", "1"},
                                                      {"currency_code", "GBP"},
                                                      {"business", ""},
                                                      {"item_name", "Mug"},
                                                      {"item_number", "M1"},
                                                      {"amount", "9.99"},
                                                      {"tax", "0.50"},
                                                      {"weight", "1.20"},
                                                      {"weight_unit", "kgs"},
                                                      {"quantity", "2"},
                                                      {"handling", "1.00"},
                                                      {"no_shipping", "1"},
                                                      {"no_note", "1"},
                                                      {"lc", "GB"}}));
    // The repeating kind belongs to the area only; the form of a single record becomes an ordinary
    // cart form with a description naming its product.
    EXPECT_EQ(mug.GetECommActionInfo().m_nButtonType, K::CartForm);
    EXPECT_EQ(Str(mug.GetECommActionInfo().m_strDescription), "Add Mug to cart");
    EXPECT_EQ(mug.GetSubmitType(), WebFormSubmitType::RemoteScript);

    // "QuantityStyle" 1 puts the quantity box on the form instead.
    products.MoveTo(1);
    ECommFormObject cap(new ECommFormLayoutMgrSimple);
    PaypalRecordWriter::WriteMergeRecordForm(&products.Document(), products.Area(), cap);
    EXPECT_FALSE(cap.GetNameValueList().HasValue(u"quantity"));
    EXPECT_FALSE(cap.GetNameValueList().HasValue(u"tax"));
    EXPECT_FALSE(cap.GetNameValueList().HasValue(u"weight"));
    // The box is an object inside the form rather than a pair in the list, so the form's objects
    // have to be collected to find it. Its text is the column's "0" as it stands, whereas a link
    // turns that quantity into 1.
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, cap);
    auto* box = dynamic_cast<WebFormEditObject*>(items.GetItem(0).m_QuantityEdit.GetDrawObject());
    ASSERT_TRUE(box);
    EXPECT_EQ(Str(box->GetName()), "quantity");
    EXPECT_EQ(Str(box->GetInitialText()), "0");
}

// The kind is replaced in the action that is passed in, and the fields are added to the given
// list. Links differ from forms in two ways: empty charges are written as empty values, and Mug's
// weight is not written at all.
TEST(PaypalRecordWriter, RepeatingLinksBecomeOrdinaryLinksPerRecord)
{
    ProductArea products(K::RepeatingBuyNowLink);
    const std::vector<std::tuple<int, int, int, Pairs>> rows{
        {0,
         K::RepeatingCartLink,
         K::CartLink,
         {{"cmd", "_cart"},
          {"add", "1"},
          {"currency_code", "GBP"},
          {"item_name", "Mug"},
          {"item_number", "M1"},
          {"amount", "9.99"},
          {"tax", "0.50"},
          {"quantity", "2"},
          {"handling", "1.00"},
          {"shipping", ""},
          {"shipping2", ""}}},
        // "Quantity" 0 and text give 1; empty charges are still written.
        {1,
         K::RepeatingBuyNowLink,
         K::BuyNowLink,
         {{"cmd", "_xclick"},
          {"currency_code", "GBP"},
          {"item_name", "Cap"},
          {"item_number", "C1"},
          {"amount", "5.00"},
          {"quantity", "1"},
          {"handling", ""},
          {"shipping", ""},
          {"shipping2", ""}}},
        {2,
         K::RepeatingBuyNowLink,
         K::BuyNowLink,
         {{"cmd", "_xclick"},
          {"currency_code", "GBP"},
          {"item_name", "Hat"},
          {"item_number", "H1"},
          {"amount", "7.00"},
          {"quantity", "1"},
          {"handling", ""},
          {"shipping", "3.00"},
          {"shipping2", ""}}},
    };
    for (const auto& [record, kind, becomes, expected] : rows) {
        SCOPED_TRACE(record);
        products.MoveTo(record);
        ECommActionInfo action;
        action.m_nButtonType = kind;
        NameValueList values;
        // The command is written first because the list keeps the order of writing, and the
        // expected lists begin with "cmd".
        PaypalStartFields::WriteCommand(kind, values);
        PaypalRecordWriter::WriteRepeatingLinkRecord(products.Area(), action, values);
        EXPECT_EQ(PairsOf(values), expected);
        EXPECT_EQ(action.m_nButtonType, becomes);
    }
    // Other kinds are left alone.
    ECommActionInfo action;
    // An ordinary buy-now link is not a repeating kind, so the writer must add nothing, although
    // the area still has a current record.
    action.m_nButtonType = K::BuyNowLink;
    NameValueList values;
    PaypalRecordWriter::WriteRepeatingLinkRecord(products.Area(), action, values);
    EXPECT_EQ(values.GetCount(), 0);
}

// A database record's columns go out and come back through the pages.
TEST(PaypalRecordWriter, RecordColumnsRoundTrip)
{
    PaypalButtonFields fields = FirstRun(K::DatabaseRecord);
    fields.m_Item.m_strId = u"M1";
    fields.m_Item.m_bOverrideTax = true;
    fields.m_Item.m_strTax = u"0.50";
    fields.m_Quantity.m_bEditBoxOnPage = true;
    fields.m_Quantity.m_nQuantity = 4;
    fields.m_Quantity.m_Shipping = 2.5;
    fields.m_Options.m_InUse[0] = true;
    fields.m_Options.m_Options[0] = PriceOption();
    NameValueList record;
    // The quantity style column stands for the edit box setting, and a charge of 2.5 is stored as
    // "2.50". Handling was never set, so its column is left out altogether.
    fields.SaveToRecord(record);
    EXPECT_EQ(Str(record.GetValue(u"Tax")), "0.50");
    EXPECT_EQ(Str(record.GetValue(u"Weight")), "");
    EXPECT_EQ(Str(record.GetValue(u"QuantityStyle")), "1");
    EXPECT_EQ(Str(record.GetValue(u"Shipping")), "2.50");
    EXPECT_FALSE(record.HasValue(u"Handling"));

    PaypalButtonFields loaded;
    // The flags are not guessed from defaults: a filled tax column switches the override on, and
    // an empty weight leaves the weight off. The quantity of 4 survives beside the edit box
    // setting.
    loaded.LoadFromRecord(record);
    EXPECT_EQ(Str(loaded.m_Item.m_strName), "Mug");
    EXPECT_TRUE(loaded.m_Item.m_bOverrideTax);
    EXPECT_FALSE(loaded.m_Item.m_bHasWeight);
    EXPECT_TRUE(loaded.m_Quantity.m_bEditBoxOnPage);
    EXPECT_EQ(loaded.m_Quantity.m_nQuantity, 4);
    EXPECT_FALSE(loaded.m_Quantity.m_Handling);
    ASSERT_TRUE(loaded.m_Quantity.m_Shipping);
    EXPECT_DOUBLE_EQ(*loaded.m_Quantity.m_Shipping, 2.5);
    EXPECT_TRUE(loaded.m_Options.m_InUse[0]);
    EXPECT_FALSE(loaded.m_Options.m_InUse[1]);
    EXPECT_EQ(Str(loaded.m_Options.m_Options[0].m_strName), "Size");
    // Saving the loaded fields once more must give the same columns in the same order, which also
    // covers columns that have no check of their own above.
    NameValueList again;
    loaded.SaveToRecord(again);
    EXPECT_EQ(PairsOf(again), PairsOf(record));
}
