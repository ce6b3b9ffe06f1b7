/*
 * Checks how the RomanCart button settings turn into ordered name and value pairs for links, forms
 * and database records, and how they are read back. The helpers build one starting set of
 * settings, let a test alter it, run one of the writers and flatten the result into a vector of
 * strings, so that one comparison covers names, values and order. Later tests put real form areas
 * and a small product database behind the same writers. There the current database record is
 * shared state: it has to be chosen before a writer is called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QFile>

#include <algorithm>

#include "commands/CmdTransaction.h"
#include "merge/CVDB_MM_Provider.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "platform/common/VCCmdStack.h"
#include "support/TempDir.h"
#include "web/ecommerce/ECommFormLayoutMgrSearch.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/romancart/RomanButtonFields.h"
#include "web/ecommerce/romancart/RomanFormBuilder.h"
#include "web/ecommerce/romancart/RomanItemFields.h"
#include "web/ecommerce/romancart/RomanKinds.h"
#include "web/ecommerce/romancart/RomanOptionValue.h"
#include "web/ecommerce/romancart/RomanRecordWriter.h"
#include "web/ecommerce/romancart/RomanShippingFields.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormEditObject.h"

#include "ECommFormFixture.h"

using namespace ecommtest;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using K = RomanKinds;

// Goes through QString to UTF-8 bytes, so results can be compared with plain literals and a failed
// check prints readable text.
std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

// Keeps the list's own order and its empty values. A comparison with the result therefore fails on
// a swapped pair or a missing empty field, not just on a wrong value.
Pairs PairsOf(const NameValueList& values)
{
    Pairs pairs;
    for (const auto& pair : values.GetPairs())
        pairs.emplace_back(Str(pair.first), Str(pair.second));
    return pairs;
}

// The pages' first-run values: one item "Mug" at 9.99, default quantity
// 1, the basket shown and not cleared.
RomanButtonFields FirstRun(int kind)
{
    // Sets just what the tests rely on and leaves the other members at their defaults. The store
    // id is not set here, so the "10000" in the expected lists comes from the default store.
    RomanButtonFields fields;
    fields.m_nKind = kind;
    RomanItem& item = fields.m_Items[0];
    item.m_bInUse = true;
    item.m_bInitialised = true;
    // Gives the item its "include" field with the value "on". The check box test clears it to get
    // an item that starts unselected.
    item.m_bInitiallySelected = true;
    item.m_strName = u"Mug";
    item.m_strPrice = u"9.99";
    return fields;
}

// Adds an item as a copy of item 0 as it stands at the moment of the call, then renames it.
// Changes made to item 0 earlier are inherited and later ones are not, so the order of the calls
// in a test matters.
RomanItem& AddItem(RomanButtonFields& fields, int index, const char16_t* name)
{
    // The list has to reach the index before the copy, because the slot being assigned to must
    // exist. Slots skipped on the way stay out of use.
    RomanItem& item = fields.m_Items.Grow(index);
    item = fields.m_Items[0];
    item.m_strName = name;
    item.m_bInUse = true;
    return item;
}

// Drops the action and keeps the pairs. Tests that need the address, the description or the
// advanced options call WriteLinkFields themselves.
Pairs BuildLink(const RomanButtonFields& fields)
{
    NameValueList values;
    ECommActionInfo action;
    fields.WriteLinkFields(values, action);
    return PairsOf(values);
}

// Builds straight into the form's area with no transaction. The rebuild test calls UpdateForm
// itself, because it needs a transaction that can be undone. The cast is unchecked, so the area
// has to be an ECommFormObject.
Pairs BuildForm(LayoutForm& form, const RomanButtonFields& fields)
{
    RomanFormBuilder::UpdateForm(&form.GetDocument(), nullptr, static_cast<ECommFormObject&>(form.GetArea()),
                                 fields, true);
    return PairsOf(form.GetArea().GetNameValueList());
}

// One case of the order table: a label for failure messages, the kind, an edit applied to the
// first-run settings, and the complete expected list. An empty edit means that the first-run
// settings are used as they are.
struct FieldRow
{
    const char* what;
    int kind;
    std::function<void(RomanButtonFields&)> change;
    Pairs expected;
};

// Takes the head by value, so the shared first-run list can be extended for one row without
// changing it for the others.
Pairs Join(Pairs head, const Pairs& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Basket fields are absent because they are written just when they differ from the first-run
// state. "QuantityStyle" is "0" as the item has no quantity box, and its quantity therefore
// follows as a field of its own.
const Pairs kFirstRun{{"storeid", "10000"},
                      {"itemname", "Mug"},
                      {"price", "9.99"},
                      {"include", "on"},
                      {"QuantityStyle", "0"},
                      {"quantity", "1"}};

} // namespace

// Every kind and condition writes exactly RomanCart's fields in its
// order, with the item prefixes.
TEST(RomanFields, FieldOrderByKind)
{
    // The order of the pairs in each expected list is part of the check. Adding a field to the
    // writer means placing it here at the exact position where it is written.
    const std::vector<FieldRow> rows{
        {"first-run link", K::AddLink, {}, kFirstRun},
        {"a second item: mustbuy, the X1 fields, QuantityStyle kept at its place",
         K::AddLink,
         [](RomanButtonFields& f) {
             // Cap has a quantity box, so no "X1quantity" is written. "QuantityStyle" has no item
             // prefix: Mug writes "0", then Cap turns it into "1" without moving it, so it still
             // stands before Mug's quantity.
             AddItem(f, 1, u"Cap").m_bQuantityEditBox = true;
         },
         {{"storeid", "10000"},
          {"itemname", "Mug"},
          {"price", "9.99"},
          {"include", "on"},
          {"mustbuy", "no"},
          {"QuantityStyle", "1"},
          {"quantity", "1"},
          {"X1itemname", "Cap"},
          {"X1price", "9.99"},
          {"X1include", "on"}}},
        {"a gap: item 2 in use, item 1 not",
         K::AddLink,
         [](RomanButtonFields& f) {
             // The prefix comes from the item's index, not from a running count, so Hat is X2
             // although just two items are in use. Growing to index 1 afterwards must leave item 2
             // in place, and the name given to the unused item must not show up.
             AddItem(f, 2, u"Hat");
             f.m_Items.Grow(1).m_strName = u"Unused";
         },
         {{"storeid", "10000"},
          {"itemname", "Mug"},
          {"price", "9.99"},
          {"include", "on"},
          {"mustbuy", "no"},
          {"QuantityStyle", "0"},
          {"quantity", "1"},
          {"X2itemname", "Hat"},
          {"X2price", "9.99"},
          {"X2include", "on"},
          {"X2quantity", "1"}}},
        {"code, basket and the tax rate without Advanced Tax",
         K::AddLink,
         [](RomanButtonFields& f) {
             // Both tax values are filled in, so the missing "taxband" shows that the setting
             // decides and not which text happens to be empty. "clearbasket" and "displayCart" go
             // between the store id and the item.
             f.m_Basket.clear = true;
             f.m_Basket.display = false;
             f.m_Items[0].m_strCode = u"M1";
             f.m_Items[0].m_strTaxRate = u"17.5";
             f.m_Items[0].m_strTaxBand = u"B";
         },
         {{"storeid", "10000"},
          {"clearbasket", "yes"},
          {"displayCart", "no"},
          {"itemcode", "M1"},
          {"itemname", "Mug"},
          {"price", "9.99"},
          {"include", "on"},
          {"tax", "17.5"},
          {"QuantityStyle", "0"},
          {"quantity", "1"}}},
        {"Advanced Tax: the band, never the rate",
         K::AddLink,
         [](RomanButtonFields& f) {
             // The same two tax values as in the row before, with the setting turned on: now the
             // band takes the place of the rate, between "include" and "QuantityStyle".
             f.m_bAdvancedTax = true;
             f.m_Items[0].m_strTaxRate = u"17.5";
             f.m_Items[0].m_strTaxBand = u"B";
         },
         {{"storeid", "10000"},
          {"itemname", "Mug"},
          {"price", "9.99"},
          {"include", "on"},
          {"taxband", "B"},
          {"QuantityStyle", "0"},
          {"quantity", "1"}}},
        {"quantity rules and five price breaks with the group after the first",
         K::AddLink,
         [](RomanButtonFields& f) {
             RomanItem& item = f.m_Items[0];
             // Written as "fixedquantity" with the value "yes": the field states the opposite of
             // the member, and it is left out while the customer may change the quantity.
             item.m_bCustomerMayChangeQuantity = false;
             item.m_strMinQuantity = u"2";
             item.m_strMaxQuantity = u"20";
             item.m_PriceBreaks.m_bUsePriceBreaks = true;
             item.m_PriceBreaks.m_strQuantityGroup = u"mugs";
             // Gives falling prices for rising quantities: row 0 holds 10 and "9.00", row 4 holds
             // 50 and "5.00". The fields count from 1, so row 0 becomes "threshold1" and row 4
             // "threshold5".
             for (int row = 0; row < 5; ++row) {
                 item.m_PriceBreaks.m_QuantityBreaks[row] = CString(QString::number(10 * (row + 1)));
                 item.m_PriceBreaks.m_QuantityPrices[row] = CString(QString::number(9 - row) + QStringLiteral(".00"));
             }
         },
         Join(Pairs(kFirstRun.begin(), kFirstRun.end()),
              {{"fixedquantity", "yes"},
               {"minquantity", "2"},
               {"maxquantity", "20"},
               {"threshold1", "10"},
               {"thresholdprice1", "9.00"},
               {"qdgroup", "mugs"},
               {"threshold2", "20"},
               {"thresholdprice2", "8.00"},
               {"threshold3", "30"},
               {"thresholdprice3", "7.00"},
               {"threshold4", "40"},
               {"thresholdprice4", "6.00"},
               {"threshold5", "50"},
               {"thresholdprice5", "5.00"}})},
        {"price breaks off: none written, whatever the rows hold",
         K::AddLink,
         [](RomanButtonFields& f) {
             // The rows and the group are filled while m_bUsePriceBreaks keeps its default. The
             // expected list is the plain first-run one, so the switch outranks the data.
             f.m_Items[0].m_PriceBreaks.m_QuantityBreaks[0] = u"10";
             f.m_Items[0].m_PriceBreaks.m_QuantityPrices[0] = u"9.00";
             f.m_Items[0].m_PriceBreaks.m_strQuantityGroup = u"mugs";
         },
         kFirstRun},
        {"a row without its price is left out, the group still follows row 1",
         K::AddLink,
         [](RomanButtonFields& f) {
             // Row 0 has a quantity but no price and is dropped as a pair. The group is still
             // written at that point, and the next row keeps its number: 20 and "8.00" stay
             // "threshold2" and "thresholdprice2" instead of moving up to 1.
             RomanPriceBreakInfo& breaks = f.m_Items[0].m_PriceBreaks;
             breaks.m_bUsePriceBreaks = true;
             breaks.m_QuantityBreaks[0] = u"10";
             breaks.m_QuantityBreaks[1] = u"20";
             breaks.m_QuantityPrices[1] = u"8.00";
             breaks.m_strQuantityGroup = u"mugs";
         },
         Join(Pairs(kFirstRun.begin(), kFirstRun.end()),
              {{"qdgroup", "mugs"}, {"threshold2", "20"}, {"thresholdprice2", "8.00"}})},
        {"shipping: tangible, weight, all four prices of each method, the group",
         K::AddLink,
         [](RomanButtonFields& f) {
             // The methods come out in list order, 3 before 1, and not sorted by number. A method
             // with one price filled in still writes all four fields, the other three with empty
             // values.
             RomanItem& item = f.m_Items[0];
             item.m_strTangible = u"Yes";
             item.m_strWeight = u"0.5";
             RomanShippingMethodEntry three;
             three.m_nMethod = 3;
             three.m_strFirst = u"2.50";
             RomanShippingMethodEntry one;
             one.m_nMethod = 1;
             one.m_strMax = u"10.00";
             item.m_ShippingMethods = {};
             item.m_ShippingMethods.push_back(three);
             item.m_ShippingMethods.push_back(one);
             item.m_strShippingGroup = u"heavy";
         },
         Join(Pairs(kFirstRun.begin(), kFirstRun.end()),
              {{"tangible", "Yes"},
               {"weight", "0.5"},
               {"shipping3", "2.50"},
               {"shippingsecond3", ""},
               {"shippingothers3", ""},
               {"maxShipping3", ""},
               {"shipping1", ""},
               {"shippingsecond1", ""},
               {"shippingothers1", ""},
               {"maxShipping1", "10.00"},
               {"shippinggroup", "heavy"}})},
        {"view-basket link: the store id only", K::ViewBasketLink, {}, {{"storeid", "10000"}}},
        {"repeating link: the store id until its record fills it",
         K::RepeatingLink,
         {},
         {{"storeid", "10000"}}},
    };
    for (const FieldRow& row : rows) {
        // Adds the row's label to any failure inside the loop; without it the shared EXPECT_EQ
        // would not tell which case broke.
        SCOPED_TRACE(row.what);
        RomanButtonFields fields = FirstRun(row.kind);
        // Calling an empty std::function throws, and several rows have no edit.
        if (row.change)
            row.change(fields);
        EXPECT_EQ(BuildLink(fields), row.expected);
    }
}

TEST(RomanFields, AHundredItemsRunUpToX99)
{
    RomanButtonFields fields = FirstRun(K::AddLink);
    // Item 0 already exists and has no prefix, so a full list of kMaxItems items ends at index 99,
    // which is the prefix X99.
    for (int index = 1; index < K::kMaxItems; ++index)
        AddItem(fields, index, u"Item");
    const Pairs pairs = BuildLink(fields);
    // The sizes are unsigned, so subtracting 4 from a shorter list would wrap round to a huge
    // index. The assertion stops the test before that.
    ASSERT_GE(pairs.size(), 4u);
    // Each added item writes four fields: name, price, include and quantity. The last item's name
    // is therefore fourth from the end and its quantity is last.
    EXPECT_EQ(pairs[pairs.size() - 4], (std::pair<std::string, std::string>("X99itemname", "Item")));
    EXPECT_EQ(pairs.back(), (std::pair<std::string, std::string>("X99quantity", "1")));
    int names = 0;
    // Matches on the ending, so the unprefixed name of item 0 is counted along with the prefixed
    // ones.
    for (const auto& [name, value] : pairs)
        if (name.ends_with("itemname"))
            ++names;
    EXPECT_EQ(names, K::kMaxItems);
    EXPECT_EQ(std::count_if(pairs.begin(), pairs.end(), [](const auto& p) { return p.first == "X100itemname"; }),
              0);
}

TEST(RomanFields, LinkActionsCarryTheCartAddressAndAdvancedOptions)
{
    RomanButtonFields fields = FirstRun(K::AddLink);
    // Both store settings have to travel on the action, since they are what the wizard reads back
    // later, in addition to the field list.
    fields.m_bUseDefaultStoreId = false;
    fields.m_nAlternateStoreId = 42;
    fields.m_AdvancedOptions.SetValue(u"currency", u"GBP");
    NameValueList values;
    ECommActionInfo action;
    fields.WriteLinkFields(values, action);
    EXPECT_EQ(action.m_nProvider, ECommActionInfo::Roman);
    EXPECT_EQ(action.m_nButtonType, K::AddLink);
    EXPECT_FALSE(action.m_bRomanUseDefaultStoreId);
    EXPECT_EQ(action.m_nRomanAlternateStoreId, 42);
    EXPECT_EQ(Str(action.m_strScriptUrl), Str(ECommProviderHosts::RomanCartUrl()));
    EXPECT_TRUE(Str(action.m_strScriptUrl).ends_with("/cart.asp"));
    EXPECT_EQ(Str(action.m_strDescription), "Add Mug to cart");
    ASSERT_TRUE(action.GetAdvancedOptions());
    EXPECT_EQ(Str(action.GetAdvancedOptions()->GetValue(u"currency")), "GBP");

    // Read back as the hyperlink dialog's wizard reads it.
    RomanButtonFields loaded;
    // Loading needs the list and the action together: the items come from the pairs, while the
    // advanced options are held by the action. The kind is then set by the test, so the second
    // write takes the add-link path whatever the loader does with it.
    loaded.LoadFromLinkAction(values, action);
    loaded.m_nKind = K::AddLink;
    NameValueList again;
    ECommActionInfo againAction;
    loaded.WriteLinkFields(again, againAction);
    EXPECT_EQ(PairsOf(again), PairsOf(values));
    EXPECT_EQ(Str(againAction.GetAdvancedOptions()->GetValue(u"currency")), "GBP");

    // No advanced options: none on the action.
    fields.m_AdvancedOptions.RemoveAll();
    // Writes into the same action that still holds the "currency" option from the first call. It
    // passes only if the writer takes old options away when there are none, rather than leaving
    // the action's options untouched.
    fields.WriteLinkFields(values, action);
    EXPECT_FALSE(action.GetAdvancedOptions());
}

TEST(RomanFields, LoadingAListReadsEachItemsOwnFields)
{
    NameValueList values;
    // The list mixes complete and partial items on purpose. Item 1 has a code but no name, item 2
    // is missing altogether, item 3 has just a name, and X12 has nothing but a shipping price.
    for (const auto& [name, value] : std::vector<std::pair<const char16_t*, const char16_t*>>{
             {u"storeid", u"10000"},
             {u"displayCart", u"no"},
             {u"itemname", u"Mug"},
             {u"price", u"9.99"},
             {u"quantity", u"0"},
             {u"shippingsecond1", u"1.00"},
             {u"X1itemcode", u"C1"},
             {u"X1quantity", u"3"},
             {u"X1shipping2", u"2.00"},
             {u"X1threshold1", u"10"},
             {u"X1thresholdprice1", u"4.00"},
             {u"X1fixedquantity", u"yes"},
             {u"X12shipping4", u"9.00"},
             {u"X3itemname", u"Hat"},
         })
        values.SetValue(name, value);
    RomanButtonFields fields;
    fields.LoadFromLinkAction(values, ECommActionInfo());
    // Item 3 is the highest one that counts, which gives indexes 0 to 3. "X12shipping4" on its own
    // does not stretch the list to 13 entries, nor may it be taken for a field of item 1. The
    // checks below index up to 3, hence the assertion.
    ASSERT_EQ(fields.m_Items.size(), 4u);
    const RomanItem& mug = fields.m_Items[0];
    EXPECT_TRUE(mug.m_bInUse);
    EXPECT_FALSE(fields.m_Basket.display);
    // No "clearbasket" field is in the list, so the setting stays off, whereas "displayCart" with
    // "no" turned the display off above.
    EXPECT_FALSE(fields.m_Basket.clear);
    EXPECT_EQ(mug.m_nDefaultQuantity, 1); // 0 reads as 1
    EXPECT_TRUE(mug.m_ShippingMethods.empty()); // shippingsecond1 starts no method
    const RomanItem& cap = fields.m_Items[1];
    // A code is enough to put an item in use; it does not need a name.
    EXPECT_TRUE(cap.m_bInUse);
    EXPECT_EQ(Str(cap.m_strCode), "C1");
    EXPECT_EQ(cap.m_nDefaultQuantity, 3);
    EXPECT_FALSE(cap.m_bCustomerMayChangeQuantity);
    // There is no field for this switch. It is worked out from the presence of "X1threshold1" and
    // "X1thresholdprice1".
    EXPECT_TRUE(cap.m_PriceBreaks.m_bUsePriceBreaks);
    ASSERT_EQ(cap.m_ShippingMethods.size(), 1u);
    EXPECT_EQ(cap.m_ShippingMethods[0].m_nMethod, 2);
    EXPECT_EQ(Str(cap.m_ShippingMethods[0].m_strFirst), "2.00");
    // The gap below item 3 is filled with an entry that is not in use, so the items keep the
    // indexes that their prefixes gave them.
    EXPECT_FALSE(fields.m_Items[2].m_bInUse);
    EXPECT_TRUE(fields.m_Items[3].m_bInUse);
    EXPECT_EQ(Str(fields.m_Items[3].m_strName), "Hat");
}

TEST(RomanFields, DescriptionsByKind)
{
    RomanButtonFields fields = FirstRun(K::AddForm);
    // Starts with a fresh action at each call, so an empty description further down is really the
    // result for that kind and not text left from an earlier one. The settings are captured by
    // reference and pick up the edits made between calls.
    const auto described = [&fields] {
        ECommActionInfo action;
        fields.BuildDescription(action);
        return Str(action.m_strDescription);
    };
    EXPECT_EQ(described(), "Add Mug to cart");
    fields.m_Items[0].m_strCode = u"M1";
    // A code takes precedence over the name when both are set.
    EXPECT_EQ(described(), "Add M1 to cart");
    AddItem(fields, 1, u"Cap");
    // Cap is a copy of Mug and so is selected too. Two selected items give the general text
    // instead of a single name.
    EXPECT_EQ(described(), "Add multiple items to cart");
    fields.m_Items[0].m_bInitiallySelected = false;
    // With Mug deselected one selected item remains, so the text is the single-item one again. Cap
    // copied the code "M1", so either item would give this result.
    EXPECT_EQ(described(), "Add M1 to cart");
    // A "%s" in a name is a value, not part of the format.
    fields.m_Items[0].m_strCode = u"%s%d";
    EXPECT_EQ(described(), "Add %s%d to cart");
    for (const auto& [kind, text] : std::vector<std::pair<int, std::string>>{{K::ViewBasketLink, "View Cart"},
                                                                            {K::SearchForm, "Search"},
                                                                            {K::RepeatingForm, "Repeating Add to Basket"},
                                                                            {K::RepeatingLink, "Repeating Add to Basket"},
                                                                            {K::RepeatingArea, ""},
                                                                            {-1, ""}}) {
        // The items stay in place while the kind changes, which shows that these texts do not
        // depend on them. An unknown kind such as -1 gives an empty description.
        fields.m_nKind = kind;
        EXPECT_EQ(described(), text) << kind;
    }
    // The record flag overrides m_nKind, which still holds the last value from the loop.
    fields.m_bDatabaseRecord = true;
    EXPECT_EQ(fields.GetKind(), K::DatabaseRecord);
    EXPECT_EQ(described(), "");
}

// Prices are read in double precision over the whole trimmed text.
TEST(RomanFields, PricesReadTheWholeTextInDoublePrecision)
{
    // The stored text has two decimals, whatever was typed. The large amounts need double: in
    // single precision 150000.01 would become 150000.02 and 1234567.89 would become 1234567.88.
    const std::vector<std::pair<const char*, const char*>> accepted{
        {"5", "5.00"}, {"0", "0.00"}, {" 2.5 ", "2.50"}, {"150000.01", "150000.01"}, {"1234567.89", "1234567.89"}};
    for (const auto& [typed, stored] : accepted) {
        CString price;
        EXPECT_TRUE(RomanItemFields::ReadPrice(QString::fromUtf8(typed), price)) << typed;
        EXPECT_EQ(Str(price), stored) << typed;
    }
    // Zero is a price but a negative number is not. A decimal comma and trailing letters are
    // refused because the whole text has to be a number, and "inf" is refused although it can be
    // read as one.
    for (const char* refused : {"-1", "word", "2,50", "2.50x", "", "inf"}) {
        CString price(u"kept");
        EXPECT_FALSE(RomanItemFields::ReadPrice(QString::fromUtf8(refused), price)) << refused;
    }
}

TEST(RomanFields, ShippingMethodNames)
{
    int method = 0;
    // Surrounding spaces and letter case are ignored, and the digits after the word give the
    // method number.
    EXPECT_TRUE(RomanShippingFields::ReadMethodName(u"  Shipping3 ", method));
    EXPECT_EQ(method, 3);
    // The number must follow "shipping" directly and end the text. That keeps "shippingsecond1", a
    // further price of a method, from being taken for a method's name.
    for (const char16_t* refused : {u"shipping", u"shippingsecond1", u"ship3", u"shipping3x", u"shipping-1", u""})
        EXPECT_FALSE(RomanShippingFields::ReadMethodName(refused, method)) << Str(refused);
}

TEST(RomanFields, OptionValuesPackTheirChangesInBraces)
{
    struct Row
    {
        const char16_t* text;
        const char* value;
        const char* price;
        const char* weight;
        bool excluded;
    };
    // Inside the braces the price change stands before the W and the weight change after it, and
    // either may be missing. The space before the brace is not part of the value. A closing brace
    // ahead of the opening one, or no closing brace at all, leaves the whole text as the value.
    for (const Row& row : std::vector<Row>{{u"Large {2.50W0.5}", "Large", "2.50", "0.5", false},
                                           {u"Large {W0.5}", "Large", "", "0.5", false},
                                           {u"Large {2.50}", "Large", "2.50", "", false},
                                           {u"Large{exclude}", "Large", "", "", true},
                                           {u"Large", "Large", "", "", false},
                                           {u"Lar}ge {2.50}", "Lar}ge {2.50}", "", "", false},
                                           {u"Large {2.50", "Large {2.50", "", "", false}}) {
        SCOPED_TRACE(Str(row.text));
        const RomanOptionValue unpacked = RomanOptionValue::Unpack(row.text);
        EXPECT_EQ(Str(unpacked.value), row.value);
        EXPECT_EQ(Str(unpacked.priceChange), row.price);
        EXPECT_EQ(Str(unpacked.weightChange), row.weight);
        EXPECT_EQ(unpacked.excluded, row.excluded);
    }
    EXPECT_EQ(Str(RomanOptionValue::Pack(u"Large", u"2.50", u"0.5", false)), "Large {2.50W0.5}");
    EXPECT_EQ(Str(RomanOptionValue::Pack(u"Large", u"", u"0.5", false)), "Large {W0.5}");
    EXPECT_EQ(Str(RomanOptionValue::Pack(u"Large", u"", u"", false)), "Large");
    // Exclusion wins: the price and weight changes are dropped, and the brace follows the value
    // without a space.
    EXPECT_EQ(Str(RomanOptionValue::Pack(u"Large", u"2.50", u"0.5", true)), "Large{exclude}");

    CString change;
    // Unlike a price, a change is trimmed but keeps its typed form, "2.5" and not "2.50". Empty
    // text is accepted and means no change, while zero is refused.
    EXPECT_TRUE(RomanOptionValue::ReadChange(QStringLiteral(" 2.5 "), change));
    EXPECT_EQ(Str(change), "2.5");
    EXPECT_TRUE(RomanOptionValue::ReadChange(QString(), change));
    EXPECT_EQ(Str(change), "");
    for (const char* refused : {"0", "-1", "word", "2,50"})
        EXPECT_FALSE(RomanOptionValue::ReadChange(QString::fromUtf8(refused), change)) << refused;
}

// A form built as Finish builds it: the same fields as the link, with a
// check box for an item added only if selected.
TEST(RomanFields, FormItemsAddedIfSelectedGetACheckBox)
{
    LayoutForm form(new ECommFormLayoutMgrSimple);
    RomanButtonFields fields = FirstRun(K::AddForm);
    // Cap is copied before Mug gets its quantity box, so it keeps a plain quantity and its
    // "X1quantity" field.
    RomanItem& cap = AddItem(fields, 1, u"Cap");
    cap.m_bAddedIfSelected = true;
    cap.m_bInitiallySelected = false;
    fields.m_Items[0].m_bQuantityEditBox = true;
    const Pairs pairs = BuildForm(form, fields);
    // A value that a visible control supplies is not in the list as well: Mug has no "quantity"
    // because of its edit box, and Cap has no "X1include" because of its check box.
    // "QuantityStyle" ends as "0", the value of Cap, the last item.
    EXPECT_EQ(pairs, (Pairs{{"storeid", "10000"},
                            {"itemname", "Mug"},
                            {"price", "9.99"},
                            {"include", "on"},
                            {"mustbuy", "no"},
                            {"QuantityStyle", "0"},
                            {"X1itemname", "Cap"},
                            {"X1price", "9.99"},
                            {"X1quantity", "1"}}));
    auto& object = static_cast<ECommFormObject&>(form.GetArea());
    EXPECT_EQ(object.GetSubmitType(), WebFormSubmitType::RemoteScript);
    EXPECT_EQ(Str(object.GetAction()), Str(ECommProviderHosts::RomanCartUrl()));
    EXPECT_TRUE(object.GetPost());

    ECommObjectVisitor items = form.Collect();
    auto* box = dynamic_cast<WebFormCheckboxObject*>(items.GetItem(1).m_IncludeBox.GetDrawObject());
    // The cast gives null if the control is missing or of another type, so this stops the test
    // before the pointer is used.
    ASSERT_TRUE(box);
    // The control carries the prefixed field name, because a browser submits a ticked box under
    // that name and sends nothing for an unticked one.
    EXPECT_EQ(Str(box->GetName()), "X1include");
    EXPECT_FALSE(box->GetCheck());
    EXPECT_FALSE(items.GetItem(0).m_IncludeBox.IsValid());
    auto* quantity = dynamic_cast<WebFormEditObject*>(items.GetItem(0).m_QuantityEdit.GetDrawObject());
    ASSERT_TRUE(quantity);
    EXPECT_EQ(Str(quantity->GetName()), "quantity");
    EXPECT_EQ(Str(quantity->GetInitialText()), "1");
}

// A rebuild replaces the whole list, and takes away the controls of items
// no longer in use.
TEST(RomanFields, ARebuildDropsWhatNoLongerHolds)
{
    LayoutForm form(new ECommFormLayoutMgrSimple);
    RomanButtonFields fields = FirstRun(K::AddForm);
    // Set before Cap is added, so Cap inherits the fixed quantity as well.
    fields.m_Items[0].m_bCustomerMayChangeQuantity = false;
    RomanItem& cap = AddItem(fields, 1, u"Cap");
    cap.m_bAddedIfSelected = true;
    cap.m_bQuantityEditBox = true;
    // Seven fields come first: store id, name, price, include, "mustbuy", "QuantityStyle" and
    // quantity. That puts "fixedquantity" at index 7.
    EXPECT_EQ(BuildForm(form, fields).at(7), (std::pair<std::string, std::string>("fixedquantity", "yes")));
    ASSERT_TRUE(form.Collect().GetItem(1).m_IncludeBox.IsValid());

    const Pairs before = PairsOf(form.GetArea().GetNameValueList());
    fields.m_Items[0].m_bCustomerMayChangeQuantity = true;
    // The item stays in the list and is just marked unused, so the rebuild has to remove its
    // controls by that flag.
    fields.m_Items[1].m_bInUse = false;
    {
        // The inner block destroys the transaction before the result is read, so the edit is over
        // by the time Undo is called.
        CmdTransaction transaction(&form.GetDocument(), CString(u"Edit RomanCart button"));
        RomanFormBuilder::UpdateForm(&form.GetDocument(), &transaction,
                                     static_cast<ECommFormObject&>(form.GetArea()), fields, false);
    }
    // With one item left "mustbuy" disappears too, so the list equals the first-run one exactly.
    // Updating values in place would leave old fields behind.
    EXPECT_EQ(PairsOf(form.GetArea().GetNameValueList()), kFirstRun);
    ECommObjectVisitor items = form.Collect();
    EXPECT_FALSE(items.GetItem(1).m_IncludeBox.IsValid());
    EXPECT_FALSE(items.GetItem(1).m_QuantityEdit.IsValid());

    // One step undoes it all.
    ASSERT_TRUE(form.GetDocument().GetCmdStack()->Undo());
    EXPECT_EQ(PairsOf(form.GetArea().GetNameValueList()), before);
    // The controls are collected again because the earlier visitor was filled while they were
    // gone.
    items = form.Collect();
    EXPECT_TRUE(items.GetItem(1).m_IncludeBox.IsValid());
    EXPECT_TRUE(items.GetItem(1).m_QuantityEdit.IsValid());
}

TEST(RomanFields, TheSearchFormHasTheStoreIdAndItsSearchBox)
{
    LayoutForm form(new ECommFormLayoutMgrSearch);
    // The settings still contain the Mug item, but a search form writes none of its fields.
    EXPECT_EQ(BuildForm(form, FirstRun(K::SearchForm)), (Pairs{{"storeid", "10000"}}));
    auto& object = static_cast<ECommFormObject&>(form.GetArea());
    EXPECT_EQ(Str(object.GetAction()), Str(ECommProviderHosts::RomanSearchUrl()));
    EXPECT_TRUE(Str(object.GetAction()).ends_with("/search.asp"));
    auto* box = dynamic_cast<WebFormEditObject*>(form.Collect().GetSearchBox().GetDrawObject());
    ASSERT_TRUE(box);
    EXPECT_EQ(Str(box->GetName()), "searchterm");
}

namespace {

// A product database of the columns the RomanCart writers read.
QString WriteProducts(TempDir& dir)
{
    const QString path = dir.File(QStringLiteral("roman.vdb"));
    QFile file(path);
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns a path.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Values match the header by position, 21 columns in each row. Record 0 is nearly complete,
    // record 1 has no name, a quantity of 0 and "QuantityStyle" 1, and record 2 has the word
    // "many" as its quantity.
    file.write("\"itemname\",\"itemcode\",\"price\",\"tax\",\"taxband\",\"quantity\",\"QuantityStyle\","
               "\"minquantity\",\"maxquantity\",\"fixedquantity\",\"tangible\",\"weight\",\"shippinggroup\","
               "\"shipping1\",\"maxShipping2\",\"qdgroup\",\"threshold1\",\"thresholdprice1\","
               "\"Option1Style\",\"Option1Prompt\",\"Option1Value\"\r\n"
               "\"Mug\",\"M1\",\"9.99\",\"17.5\",\"\",\"2\",\"0\",\"1\",\"9\",\"yes\",\"Yes\",\"0.5\",\"g\","
               "\"1.00\",\"3.00\",\"mugs\",\"10\",\"8.00\",\"4\",\"Colour\",\"Blue\"\r\n"
               "\"\",\"C1\",\"5.00\",\"\",\"B\",\"0\",\"1\",\"\",\"\",\"\",\"\",\"\",\"\","
               "\"\",\"\",\"\",\"\",\"\",\"0\",\"\",\"\"\r\n"
               "\"Hat\",\"\",\"7.00\",\"\",\"\",\"many\",\"0\",\"\",\"\",\"\",\"\",\"\",\"\","
               "\"\",\"\",\"\",\"\",\"\",\"0\",\"\",\"\"\r\n");
    // The file object is destroyed on return, which closes the file, so the provider finds the
    // complete text when it opens the path.
    return path;
}

// Sets up a document with a merge area fed by the product file. The writers read whichever record
// the provider stands on, so a test calls MoveTo before each write.
class ProductArea
{
public:
    explicit ProductArea(int kind)
    {
        m_pArea = new ECommMergeForm(&m_Fixture.GetDocument(), ECommActionInfo::Roman, new ECommFormLayoutMgrSimple);
        m_pArea->FitToRect(CRect(0, 0, 400000, 300000), false);
        m_Fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(m_pArea, true);
        auto* source = new CVDB_MM_Provider(CString(WriteProducts(m_Dir)));
        // The source is opened and enabled for merging before the area receives it, so the area
        // starts out with a usable provider.
        EXPECT_TRUE(source->Open());
        EXPECT_TRUE(source->EnableMerge());
        m_pSource = source;
        // SetProvider hands back the provider that was there before, and the caller has to delete
        // it. Deleting null is harmless, so this also holds if there was none.
        delete m_pArea->SetProvider(source);
        m_pArea->GetECommActionInfo().m_nButtonType = kind;
        m_pArea->GetECommActionInfo().m_nProvider = ECommActionInfo::Roman;
    }
    ECommMergeForm& Area() { return *m_pArea; }
    DornelDoc& Document() { return m_Fixture.GetDocument(); }
    void MoveTo(int record) { EXPECT_TRUE(m_pSource->MoveToRecord(record)); }

private:
    // Members are destroyed in reverse order, so the folder outlives the document that works with
    // the file inside it.
    TempDir m_Dir;
    DocumentFixture m_Fixture;
    // This pointer and the next are kept for access only; the class deletes neither the area nor
    // the source.
    ECommMergeForm* m_pArea = nullptr;
    CVDB_MM_Provider* m_pSource = nullptr;
};

} // namespace

TEST(RomanRecordWriter, EachRecordsFormGetsItsProductsFields)
{
    ProductArea products(K::RepeatingForm);
    // These settings belong to the merge area, not to the product columns, so they apply to
    // whichever record is written.
    products.Area().m_bRomanClearBasket = true;
    products.Area().m_bRomanDisplayCart = false;

    products.MoveTo(0);
    ECommFormObject mug(new ECommFormLayoutMgrSimple);
    RomanRecordWriter::WriteMergeRecordForm(&products.Document(), products.Area(), mug);
    // Here the order differs from that of an ordinary link: the name comes before the code, and
    // there is no "include". The empty tax band is skipped. Option style 4 is a fixed value, so
    // "Blue" goes out as "itemname2", while its prompt is not written.
    EXPECT_EQ(PairsOf(mug.GetNameValueList()), (Pairs{{"storeid", "10000"},
                                                      {"clearbasket", "yes"},
                                                      {"displayCart", "no"},
                                                      {"itemname", "Mug"},
                                                      {"itemcode", "M1"},
                                                      {"price", "9.99"},
                                                      {"tax", "17.5"},
                                                      {"quantity", "2"},
                                                      {"minquantity", "1"},
                                                      {"maxquantity", "9"},
                                                      {"fixedquantity", "yes"},
                                                      {"tangible", "Yes"},
                                                      {"weight", "0.5"},
                                                      {"shippinggroup", "g"},
                                                      {"shipping1", "1.00"},
                                                      {"maxShipping2", "3.00"},
                                                      {"qdgroup", "mugs"},
                                                      {"threshold1", "10"},
                                                      {"thresholdprice1", "8.00"},
                                                      {"itemname2", "Blue"}}));
    // The area's kind is the repeating form, but the form made for one record is an ordinary add
    // form.
    EXPECT_EQ(mug.GetECommActionInfo().m_nButtonType, K::AddForm);
    EXPECT_EQ(mug.GetECommActionInfo().m_nProvider, ECommActionInfo::Roman);
    EXPECT_EQ(Str(mug.GetECommActionInfo().m_strDescription), "Add Mug to cart");
    EXPECT_EQ(mug.GetSubmitType(), WebFormSubmitType::RemoteScript);
    EXPECT_EQ(Str(mug.GetAction()), Str(ECommProviderHosts::RomanCartUrl()));

    // "QuantityStyle" 1: the box, and no hidden quantity; 0 reads as 1.
    products.MoveTo(1);
    ECommFormObject cap(new ECommFormLayoutMgrSimple);
    RomanRecordWriter::WriteMergeRecordForm(&products.Document(), products.Area(), cap);
    EXPECT_FALSE(cap.GetNameValueList().HasValue(u"quantity"));
    // The empty name column is left out of a form, whereas a repeating link writes it with an
    // empty value.
    EXPECT_FALSE(cap.GetNameValueList().HasValue(u"itemname"));
    EXPECT_EQ(Str(cap.GetNameValueList().GetValue(u"taxband")), "B");
    ECommObjectVisitor items;
    // This form stands alone and is not part of a LayoutForm, so its controls are gathered
    // directly.
    ECommObjectVisitor::CollectForm(items, cap);
    auto* box = dynamic_cast<WebFormEditObject*>(items.GetItem(0).m_QuantityEdit.GetDrawObject());
    ASSERT_TRUE(box);
    EXPECT_EQ(Str(box->GetName()), "quantity");
    EXPECT_EQ(Str(box->GetInitialText()), "1");

    products.MoveTo(2);
    ECommFormObject hat(new ECommFormLayoutMgrSimple);
    RomanRecordWriter::WriteMergeRecordForm(&products.Document(), products.Area(), hat);
    EXPECT_EQ(Str(hat.GetNameValueList().GetValue(u"quantity")), "1");
}

TEST(RomanRecordWriter, RepeatingLinksBecomeOrdinaryLinksPerRecord)
{
    ProductArea products(K::RepeatingLink);
    // Options do not go into links, so Mug has no "itemname2" here. Record 1 asks for a quantity
    // box, which a link cannot show, so its quantity is written as a field: 0 becomes "1".
    const std::vector<std::pair<int, Pairs>> rows{
        {0,
         {{"storeid", "10000"},
          {"itemname", "Mug"},
          {"itemcode", "M1"},
          {"price", "9.99"},
          {"tax", "17.5"},
          {"quantity", "2"},
          {"minquantity", "1"},
          {"maxquantity", "9"},
          {"fixedquantity", "yes"},
          {"tangible", "Yes"},
          {"weight", "0.5"},
          {"shippinggroup", "g"},
          {"shipping1", "1.00"},
          {"maxShipping2", "3.00"},
          {"qdgroup", "mugs"},
          {"threshold1", "10"},
          {"thresholdprice1", "8.00"}}},
        // An empty name is still written; a quantity of 0 or text is 1.
        {1,
         {{"storeid", "10000"},
          {"itemname", ""},
          {"itemcode", "C1"},
          {"price", "5.00"},
          {"taxband", "B"},
          {"quantity", "1"}}},
        {2, {{"storeid", "10000"}, {"itemname", "Hat"}, {"price", "7.00"}, {"quantity", "1"}}},
    };
    for (const auto& [record, expected] : rows) {
        SCOPED_TRACE(record);
        products.MoveTo(record);
        ECommActionInfo action;
        action.m_nButtonType = K::RepeatingLink;
        NameValueList values;
        // The list starts as a repeating link stores it, with just the store id; the writer adds
        // the record's fields after it.
        values.SetValue(u"storeid", u"10000");
        RomanRecordWriter::WriteRepeatingLinkRecord(products.Area(), action, values);
        EXPECT_EQ(PairsOf(values), expected);
        // The kind is changed on the action itself, so the result is handled as an ordinary add
        // link from here on.
        EXPECT_EQ(action.m_nButtonType, K::AddLink);
        EXPECT_EQ(Str(action.m_strScriptUrl), Str(ECommProviderHosts::RomanCartUrl()));
    }
    // The merge part's basket settings come first.
    products.Area().m_bRomanClearBasket = true;
    products.Area().m_bRomanDisplayCart = false;
    products.MoveTo(2);
    ECommActionInfo action;
    action.m_nButtonType = K::RepeatingLink;
    NameValueList values;
    RomanRecordWriter::WriteRepeatingLinkRecord(products.Area(), action, values);
    EXPECT_EQ(PairsOf(values), (Pairs{{"storeid", "10000"},
                                      {"clearbasket", "yes"},
                                      {"displayCart", "no"},
                                      {"itemname", "Hat"},
                                      {"price", "7.00"},
                                      {"quantity", "1"}}));
    // Other kinds are left alone.
    ECommActionInfo other;
    other.m_nButtonType = K::AddLink;
    NameValueList untouched;
    // The basket flags are still on and a record is current, so an empty list shows that the kind
    // is checked before anything is written.
    RomanRecordWriter::WriteRepeatingLinkRecord(products.Area(), other, untouched);
    EXPECT_EQ(untouched.GetCount(), 0);
}

// A database record's columns go out and come back through the pages.
TEST(RomanRecordWriter, RecordColumnsRoundTrip)
{
    // Both tax modes run with the same rate and band filled in, so exactly one of "tax" and
    // "taxband" may reach the record.
    for (const bool advancedTax : {false, true}) {
        SCOPED_TRACE(advancedTax);
        RomanButtonFields fields = FirstRun(K::AddForm);
        fields.m_bDatabaseRecord = true;
        fields.m_bAdvancedTax = advancedTax;
        RomanItem& item = fields.m_Items[0];
        item.m_strCode = u"M1";
        item.m_strTaxRate = u"17.5";
        item.m_strTaxBand = u"C";
        item.m_bQuantityEditBox = true;
        item.m_nDefaultQuantity = 4;
        item.m_strMinQuantity = u"2";
        item.m_PriceBreaks.m_bUsePriceBreaks = true;
        item.m_PriceBreaks.m_QuantityBreaks[0] = u"10";
        item.m_PriceBreaks.m_QuantityPrices[0] = u"8.00";
        item.m_strWeight = u"0.5";
        RomanShippingMethodEntry method;
        method.m_nMethod = 2;
        method.m_strFirst = u"1.00";
        item.m_ShippingMethods.push_back(method);
        // Slot 0 of the options corresponds to the columns that start with "Option1".
        item.m_OptionInUse[0] = true;
        item.m_Options[0].m_nType = ECommOptionInfo::Fixed;
        item.m_Options[0].m_strFixedValue = u"Blue";
        item.m_Options[0].m_strPrompt = u"Colour";
        NameValueList record;
        fields.SaveToRecord(record);
        EXPECT_EQ(Str(record.GetValue(u"include")), "on");
        EXPECT_FALSE(record.HasValue(u"mustbuy"));
        EXPECT_EQ(record.HasValue(u"tax"), !advancedTax);
        EXPECT_EQ(record.HasValue(u"taxband"), advancedTax);
        EXPECT_FALSE(record.HasValue(u"Option1Name"));
        EXPECT_EQ(Str(record.GetValue(u"Option1Style")), "4");
        EXPECT_EQ(Str(record.GetValue(u"QuantityStyle")), "1");
        // The quantity box replaces the stored quantity, so the default of 4 is not in the record
        // and cannot be expected back.
        EXPECT_FALSE(record.HasValue(u"quantity"));

        RomanButtonFields loaded;
        // Both flags are set before loading because they are settings of the caller, not columns
        // of the record.
        loaded.m_bDatabaseRecord = true;
        loaded.m_bAdvancedTax = advancedTax;
        loaded.LoadFromRecord(record);
        const RomanItem& back = loaded.m_Items[0];
        EXPECT_EQ(Str(back.m_strCode), "M1");
        EXPECT_TRUE(back.m_bQuantityEditBox);
        EXPECT_TRUE(back.m_OptionInUse[0]);
        EXPECT_FALSE(back.m_OptionInUse[1]);
        EXPECT_EQ(Str(back.m_Options[0].m_strFixedValue), "Blue");
        ASSERT_EQ(back.m_ShippingMethods.size(), 1u);
        EXPECT_EQ(back.m_ShippingMethods[0].m_nMethod, 2);
        NameValueList again;
        loaded.SaveToRecord(again);
        // Saving once more and comparing whole lists also covers what has no check of its own
        // above, such as the minimum quantity, the weight and the price breaks.
        EXPECT_EQ(PairsOf(again), PairsOf(record));
    }
}
