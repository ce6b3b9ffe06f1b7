/*
 * Checks the fields written for Mals cart buttons and links, and how they are read back. A
 * MalsButtonFields value is filled with products, then written to a form, a link or a database
 * record, and the resulting name and value pairs are compared as ordered lists. Separate tests
 * cover the form controls, the parsing of prices, units and price bands, and loading from an
 * existing list. The MalsRecordWriter tests go from a product database through a merge area to the
 * form or link of a single record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QFile>

#include "merge/CVDB_MM_Provider.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "support/TempDir.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/mals/MalsButtonFields.h"
#include "web/ecommerce/mals/MalsFormBuilder.h"
#include "web/ecommerce/mals/MalsItemFields.h"
#include "web/ecommerce/mals/MalsKinds.h"
#include "web/ecommerce/mals/MalsPriceBands.h"
#include "web/ecommerce/mals/MalsRecordWriter.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"

#include "ECommFormFixture.h"

using namespace ecommtest;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using K = MalsKinds;

std::string Str(const CString& text)
{
    return text.ToQString().toStdString();
}

// Keeps order and repeated names. Both matter: the cart's fields have a fixed order, and
// "product1[]" occurs once for the product and again for each fixed option.
Pairs PairsOf(const NameValueList& values)
{
    Pairs pairs;
    for (const auto& pair : values.GetPairs())
        pairs.emplace_back(Str(pair.first), Str(pair.second));
    return pairs;
}

// One product "Tea" at 3.00, quantity 1 fixed on the form.
MalsButtonFields FirstRun(int kind)
{
    MalsButtonFields fields;
    fields.m_nKind = kind;
    fields.m_strCurrency = u"1";
    MalsItem& item = fields.m_Items[0];
    item.m_bInUse = true;
    item.m_bDefined = true;
    item.m_strName = u"Tea";
    item.m_strPrice = u"3.00";
    return fields;
}

// A fixed option whose value is not shown on the form; the expected lists contain it as one more
// "product1[]" pair.
ECommOptionInfo Fixed(const char16_t* value)
{
    ECommOptionInfo option;
    option.m_nType = ECommOptionInfo::Fixed;
    option.m_strFixedValue = value;
    option.m_bShowFixedValue = false;
    return option;
}

// Returns the hidden pairs and leaves out the controls the build placed on the form, which have to
// be collected separately. The cast is unchecked, so the LayoutForm must hold an ECommFormObject
// and not a merge form.
Pairs BuildForm(LayoutForm& form, const MalsButtonFields& fields)
{
    MalsFormBuilder::UpdateForm(&form.GetDocument(), nullptr, static_cast<ECommFormObject&>(form.GetArea()), fields,
                                true);
    return PairsOf(form.GetArea().GetNameValueList());
}

Pairs BuildLink(const MalsButtonFields& fields)
{
    NameValueList values;
    ECommActionInfo action;
    fields.WriteLinkFields(values, action);
    return PairsOf(values);
}

} // namespace

// Each kind and condition writes exactly the cart's fields in its order,
// numbered by product.
TEST(MalsFields, FieldOrderByKind)
{
    struct Row
    {
        const char* what;
        // True builds through MalsFormBuilder on a real form, false writes link fields without any
        // document.
        bool form;
        int kind;
        // Changes the single "Tea" product of FirstRun before the build. It may be empty, which
        // the loop checks before calling it.
        std::function<void(MalsButtonFields&)> change;
        Pairs expected;
    };
    const std::vector<Row> rows{
        {"the two-item form: no stock code or tax for the second", true, K::AddForm,
         [](MalsButtonFields& f) {
             MalsItem& tea = f.m_Items[0];
             tea.m_strStockCode = u"T1";
             tea.m_strShippingUnits = u"2";
             tea.m_strTaxRate = u"17.5";
             // Index 1 gives the second product, whose fields are numbered 2. Being in use is
             // enough for it to be written; m_bDefined is not set here.
             MalsItem& cup = f.m_Items.Grow(1);
             cup.m_bInUse = true;
             cup.m_strName = u"Cup";
             cup.m_strPrice = u"4.00";
             cup.m_nDefaultQuantity = 2;
             f.m_strContinue = u"http://example.com/shop.html";
             f.m_strLanguage = u"3";
         },
         {{"currency", "1"}, {"product1[]", "Tea"}, {"scode1", "T1"}, {"price1", "3.00"}, {"units1", "2"},
          {"tax1", "17.5"}, {"qty1", "1"}, {"product2[]", "Cup"}, {"price2", "4.00"}, {"qty2", "2"},
          {"return", "http://example.com/shop.html"}, {"lg", "3"}}},
        {"fixed options pair after the product's own fields, in slot order", true, K::AddForm,
         [](MalsButtonFields& f) {
             // Slot 2 is filled before slot 0, and the expected list still has "Green" before
             // "Large", so the slot number decides the order.
             MalsItem& tea = f.m_Items[0];
             tea.m_OptionPresent[2] = true;
             tea.m_Options[2] = Fixed(u"Large");
             tea.m_OptionPresent[0] = true;
             tea.m_Options[0] = Fixed(u"Green");
             // FixedInCheckout is written as "noqty1" 1; the next row has NotDisplayed, which is
             // written as 2.
             tea.m_nQuantityHandling = MalsItem::FixedInCheckout;
         },
         {{"currency", "1"}, {"product1[]", "Tea"}, {"price1", "3.00"}, {"qty1", "1"}, {"noqty1", "1"},
          {"product1[]", "Green"}, {"product1[]", "Large"}}},
        {"quantity not displayed, price bands, and a quantity edit box instead of \"qty1\"", true, K::AddForm,
         [](MalsButtonFields& f) {
             MalsItem& tea = f.m_Items[0];
             tea.m_nQuantityHandling = MalsItem::NotDisplayed;
             // With an edit box the quantity is sent by the control, so the hidden list must not
             // carry "qty1" too.
             tea.m_nQuantityOption = MalsItem::EditBox;
             tea.m_PriceBreaks.m_bUsePriceBreaks = true;
             // The rows give upper limits, the field gives band widths: 10 and 50 become 10 and 50
             // - 10 = 40, hence "10,5.00:40,4.00".
             tea.m_PriceBreaks.m_strPriceBands = MalsPriceBands::Build({{10, u"5.00"}, {50, u"4.00"}});
         },
         {{"currency", "1"}, {"product1[]", "Tea"}, {"price1", "3.00"}, {"noqty1", "2"}, {"discountpr1", "10,5.00:40,4.00"}}},
        {"a link always carries its quantity", false, K::AddLink,
         [](MalsButtonFields& f) { f.m_Items[0].m_nQuantityOption = MalsItem::EditBox; },
         {{"currency", "1"}, {"product1[]", "Tea"}, {"price1", "3.00"}, {"qty1", "1"}}},
        {"an inserted view-basket button: an empty list", false, K::ViewBasketLink,
         [](MalsButtonFields& f) {
             // Both values are set to show that WriteLinkFields leaves them out for this kind.
             // SaveToLinkAction, tested next, writes them.
             f.m_strContinue = u"http://example.com/";
             f.m_strLanguage = u"2";
         },
         {}},
        {"a repeating link: nothing", false, K::RepeatingLink, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MalsButtonFields fields = FirstRun(row.kind);
        if (row.change)
            row.change(fields);
        if (!row.form) {
            EXPECT_EQ(BuildLink(fields), row.expected);
            continue;
        }
        // A fresh form for each row, so no controls or fields carry over from the row before.
        LayoutForm form(new ECommFormLayoutMgrSimple);
        EXPECT_EQ(BuildForm(form, fields), row.expected);
    }
}

// The same kind from the hyperlink dialog carries "return" and "lg".
TEST(MalsFields, TheHyperlinkDialogsViewBasketLinkCarriesTheExtraFields)
{
    MalsButtonFields fields = FirstRun(K::ViewBasketLink);
    fields.m_strContinue = u"http://example.com/";
    fields.m_strLanguage = u"2";
    NameValueList values;
    ECommActionInfo action;
    // Takes the same input as the view-basket row above but goes through another writer, which
    // does add the two fields. The script address is set on the action as well and has to be the
    // review page on the main host.
    fields.SaveToLinkAction(values, action);
    EXPECT_EQ(PairsOf(values), (Pairs{{"return", "http://example.com/"}, {"lg", "2"}}));
    EXPECT_EQ(Str(action.m_strScriptUrl), Str(ECommProviderHosts::MalsReviewUrl(ECommProviderHosts::MalsMainHost())));
    EXPECT_TRUE(Str(action.m_strScriptUrl).starts_with("http://"));
    EXPECT_TRUE(Str(action.m_strScriptUrl).ends_with("/cf/review.cfm"));
}

TEST(MalsFields, TheActionRecordOfEachKind)
{
    struct Row
    {
        int kind;
        const char* description;
        const char* path; // "" for none
        // Whether the currency symbol ends up in the action record; this holds for AddForm alone
        // among the five kinds.
        bool symbol;
    };
    for (const Row& row : std::vector<Row>{{K::AddForm, "Add Tea to cart", "/cf/addmulti.cfm", true},
                                           {K::AddLink, "Add Tea to cart", "/cf/addmulti.cfm", false},
                                           {K::ViewBasketLink, "View Cart", "/cf/review.cfm", false},
                                           {K::RepeatingForm, "Repeating Add to Basket", "/cf/review.cfm", false},
                                           {K::RepeatingLink, "Repeating Add to Basket", "", false}}) {
        SCOPED_TRACE(row.kind);
        MalsButtonFields fields = FirstRun(row.kind);
        // With the site account off, the store ID and domain typed in go to the alternate members
        // of the action.
        fields.m_bUseSiteAccount = false;
        fields.m_strStoreId = u"A123";
        fields.m_strDomain = u"ww7.aitsafe.com";
        fields.m_strCurrencySymbol = u"\u00a3";
        NameValueList values;
        ECommActionInfo action;
        // A symbol left over from before. For the four kinds that do not store one it must come
        // out empty, so the writer has to overwrite it and not just skip it.
        action.m_strMalsCurrencySymbol = u"kept";
        if (row.kind == K::AddForm || row.kind == K::RepeatingForm)
            fields.WriteFormFields(values, action);
        else
            fields.WriteLinkFields(values, action);
        EXPECT_EQ(action.m_nProvider, ECommActionInfo::Mals);
        EXPECT_EQ(action.m_nButtonType, row.kind);
        EXPECT_EQ(Str(action.m_strDescription), row.description);
        // An empty path would match any address, so the next line checks that the address is empty
        // exactly for the kind that has none.
        EXPECT_TRUE(Str(action.m_strScriptUrl).ends_with(row.path));
        EXPECT_EQ(action.m_strScriptUrl.IsEmpty(), std::string(row.path).empty());
        // The flag takes the value of m_bUseSiteAccount here, false, although the alternate ID and
        // domain are filled in. Go by this and not by the flag's name.
        EXPECT_FALSE(action.m_bMalsUseAlternateStoreId);
        EXPECT_EQ(Str(action.m_strMalsAlternateStoreId), "A123");
        EXPECT_EQ(Str(action.m_strMalsAlternateDomain), "ww7.aitsafe.com");
        EXPECT_EQ(Str(action.m_strMalsCurrencySymbol), row.symbol ? "\u00a3" : "");
    }
    // Two products: "multiple items"; an unnamed one: "item".
    MalsButtonFields fields = FirstRun(K::AddLink);
    fields.m_Items[0].m_strName.Empty();
    ECommActionInfo action;
    fields.BuildDescription(action);
    EXPECT_EQ(Str(action.m_strDescription), "Add item to cart");
    // Being in use is what counts: the second product has no name and still turns the text into
    // "multiple items". The description is rebuilt in the same action and replaces the first one.
    fields.m_Items.Grow(1).m_bInUse = true;
    fields.BuildDescription(action);
    EXPECT_EQ(Str(action.m_strDescription), "Add multiple items to cart");
}

// A form's quantity controls carry the field's name: the check box sends
// the default quantity; a price-changing option is "productpr1".
TEST(MalsFields, FormControlsAreNamedLikeTheirFields)
{
    // Two products with different quantity controls, so that both the kind of control and the
    // number in its name are checked.
    LayoutForm form(new ECommFormLayoutMgrSimple);
    MalsButtonFields fields = FirstRun(K::AddForm);
    MalsItem& tea = fields.m_Items[0];
    tea.m_nQuantityOption = MalsItem::CheckBoxSelected;
    tea.m_nDefaultQuantity = 4;
    tea.m_OptionPresent[0] = true;
    tea.m_Options[0].m_nType = ECommOptionInfo::Combo;
    tea.m_Options[0].m_bPriceChange = true;
    tea.m_Options[0].m_strPrompt = u"Size:";
    // The price change is part of the choice's text, after the colon, and name and value are the
    // same.
    for (const char16_t* value : {u"Small:0.00", u"Large:1.00"}) {
        WebFormComboItem choice;
        choice.m_strName = value;
        choice.m_strValue = value;
        tea.m_Options[0].m_Items.push_back(choice);
    }
    MalsItem& cup = fields.m_Items.Grow(1);
    cup.m_bInUse = true;
    cup.m_strName = u"Cup";
    cup.m_strPrice = u"1.00";
    cup.m_nQuantityOption = MalsItem::EditBox;
    cup.m_nDefaultQuantity = 2;
    // Neither quantity nor the combo option shows up among the hidden pairs. Each would otherwise
    // be sent twice, once from the pair and once from the control.
    EXPECT_EQ(BuildForm(form, fields), (Pairs{{"currency", "1"},
                                              {"product1[]", "Tea"},
                                              {"price1", "3.00"},
                                              {"product2[]", "Cup"},
                                              {"price2", "1.00"}}));
    ECommObjectVisitor items = form.Collect();
    // The cast gives null if the slot holds nothing or another kind of control, and the assertion
    // then ends the test before the pointer is used.
    auto* box = dynamic_cast<WebFormCheckboxObject*>(items.GetItem(0).m_IncludeBox.GetDrawObject());
    ASSERT_TRUE(box);
    EXPECT_EQ(Str(box->GetName()), "qty1");
    // The box sends the default quantity 4 when ticked, and CheckBoxSelected makes it start out
    // ticked.
    EXPECT_EQ(Str(box->GetValue()), "4");
    EXPECT_TRUE(box->GetCheck());
    auto* combo = dynamic_cast<WebFormComboboxObject*>(items.GetItem(0).m_OptionCombo[0].GetDrawObject());
    ASSERT_TRUE(combo);
    EXPECT_EQ(Str(combo->GetName()), "productpr1");
    // Item index 1 holds the controls of the second product, named with the number 2.
    auto* edit = dynamic_cast<WebFormEditObject*>(items.GetItem(1).m_QuantityEdit.GetDrawObject());
    ASSERT_TRUE(edit);
    EXPECT_EQ(Str(edit->GetName()), "qty2");
    EXPECT_EQ(Str(edit->GetInitialText()), "2");
}

// Prices are read in double precision over the whole trimmed text, and
// shipping units that are not a number are refused, not emptied.
TEST(MalsFields, PricesAndShippingUnitsReadTheWholeText)
{
    // 150000.01 is the case that needs double: a float would hold 150000.015625 and print as
    // 150000.02. Accepted prices are stored with two decimals, so "3" becomes "3.00".
    for (const auto& [typed, stored] : std::vector<std::pair<const char*, const char*>>{
             {"0", "0.00"}, {"3", "3.00"}, {"150000.01", "150000.01"}, {" 2.5 ", "2.50"}}) {
        CString price;
        EXPECT_TRUE(MalsItemFields::ReadPrice(QString::fromUtf8(typed), price)) << typed;
        EXPECT_EQ(Str(price), stored);
    }
    // A negative price, a decimal comma, a word and an empty text are all refused. For shipping
    // units, tested below, an empty text is accepted.
    for (const char* refused : {"-0.01", "2,50", "tea", ""}) {
        CString price;
        EXPECT_FALSE(MalsItemFields::ReadPrice(QString::fromUtf8(refused), price)) << refused;
    }
    for (const auto& [typed, stored] :
         std::vector<std::pair<const char*, const char*>>{{"", ""}, {"  ", ""}, {" 2.5 ", "2.5"}, {"3", "3"}}) {
        // Starting from "old" tells the outcomes apart: blank input succeeds and empties the
        // value, a refused input leaves it alone. Units are trimmed but not padded, so " 2.5 " is
        // stored as "2.5".
        CString units(u"old");
        EXPECT_TRUE(MalsItemFields::ReadShippingUnits(QString::fromUtf8(typed), units)) << typed;
        EXPECT_EQ(Str(units), stored);
    }
    for (const char* refused : {"abc", "2,5", "2 units"}) {
        CString units(u"old");
        EXPECT_FALSE(MalsItemFields::ReadShippingUnits(QString::fromUtf8(refused), units)) << refused;
        EXPECT_EQ(Str(units), "old");
    }
}

TEST(MalsFields, PriceBandsReadBuildAndSet)
{
    using Rows = std::vector<MalsPriceBands::Row>;
    // Parse adds the widths up to limits: 10, then 10 + 40 = 50.
    EXPECT_EQ(MalsPriceBands::Parse(u"10,5.00:40,4.00"), (Rows{{10, u"5.00"}, {50, u"4.00"}}));
    // A size of 0 counts as 1; an entry that does not read ends the rows.
    EXPECT_EQ(MalsPriceBands::Parse(u"0,5.00:x,4.00:3,1"), (Rows{{1, u"5.00"}}));
    // The first entry has no price, so reading stops before there is a row.
    EXPECT_EQ(MalsPriceBands::Parse(u"5:4,1"), Rows{});
    EXPECT_EQ(MalsPriceBands::Parse(u""), Rows{});
    // The next limit would be 2147483647 + 1, which does not fit an int. Its row is dropped and
    // the first one stays.
    EXPECT_EQ(MalsPriceBands::Parse(u"2147483647,1:1,2"), (Rows{{2147483647, u"1"}}));
    EXPECT_EQ(Str(MalsPriceBands::Build({{10, u"5.00"}, {50, u"4.00"}})), "10,5.00:40,4.00");
    EXPECT_EQ(Str(MalsPriceBands::Build({})), "");

    Rows rows{{10, u"5.00"}};
    // Set keeps the rows sorted by limit and writes prices with two decimals: 5 goes in front of
    // 10 as "6.00". A limit that is already there gets the new price, so the second call changes
    // row 10 and adds nothing.
    EXPECT_TRUE(MalsPriceBands::Set(rows, u"5", u"6"));
    EXPECT_TRUE(MalsPriceBands::Set(rows, u"10", u"4.5"));
    EXPECT_EQ(rows, (Rows{{5, u"6.00"}, {10, u"4.50"}}));
    for (const auto& [upTo, price] : std::vector<std::pair<const char16_t*, const char16_t*>>{
             {u"ten", u"1"}, {u"-1", u"1"}, {u"", u"1"}, {u"3", u"cheap"}, {u"3", u"2,50"}, {u"3", u""}}) {
        EXPECT_FALSE(MalsPriceBands::Set(rows, upTo, price)) << Str(upTo) << "/" << Str(price);
        // A refused limit or price must leave the two rows in place.
        EXPECT_EQ(rows.size(), 2u);
    }
}

TEST(MalsFields, LoadingAListReadsEachProductsOwnFields)
{
    NameValueList values;
    // Product 2 is missing on purpose, and product 3 has its name under "productpr3", the name
    // used for a price-changing option.
    for (const auto& [name, value] : std::vector<std::pair<const char16_t*, const char16_t*>>{
             {u"currency", u"2"}, {u"product1[]", u"Tea"}, {u"price1", u"3.00"}, {u"qty1", u"0"},
             {u"noqty1", u"2"}, {u"productpr3", u"Large"}, {u"price3", u"9.00"}, {u"discountpr3", u"5,1.00"},
             {u"return", u"http://example.com/"}, {u"lg", u"4"}})
        values.SetValue(name, value);
    ECommActionInfo action;
    action.m_nButtonType = K::AddLink;
    // With this flag set the store ID is taken from the account passed in below, "SITE", and not
    // from the action's alternate ID.
    action.m_bMalsUseAlternateStoreId = true;
    MalsButtonFields fields;
    fields.LoadFromLinkAction(values, action, u"SITE", u"ww4.aitsafe.com");
    EXPECT_EQ(Str(fields.m_strCurrency), "2");
    EXPECT_EQ(Str(fields.m_strStoreId), "SITE");
    // The highest product number found is 3, so there are three items and the missing one in
    // between is present but not in use.
    ASSERT_EQ(fields.m_Items.size(), 3u);
    EXPECT_EQ(Str(fields.m_Items[0].m_strName), "Tea");
    // The list says "0", which is raised to the smallest quantity of 1.
    EXPECT_EQ(fields.m_Items[0].m_nDefaultQuantity, 1);
    EXPECT_EQ(fields.m_Items[0].m_nQuantityHandling, MalsItem::NotDisplayed);
    EXPECT_FALSE(fields.m_Items[1].m_bInUse);
    EXPECT_TRUE(fields.m_Items[2].m_bInUse);
    EXPECT_EQ(Str(fields.m_Items[2].m_strPrice), "9.00");
    // The mere presence of "discountpr3" switches the price breaks on.
    EXPECT_TRUE(fields.m_Items[2].m_PriceBreaks.m_bUsePriceBreaks);
    EXPECT_EQ(Str(fields.m_strContinue), "http://example.com/");
    EXPECT_EQ(Str(fields.m_strLanguage), "4");
}

namespace {

// The first record is complete, with a fixed option "Green". The second has no name, an unreadable
// quantity and quantity style 1. The file is closed when the QFile goes out of scope on return, so
// the data is on disk before a provider opens it.
QString WriteProducts(TempDir& dir)
{
    const QString path = dir.File(QStringLiteral("mals.vdb"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"product\",\"scode\",\"price\",\"tax\",\"qty\",\"QuantityStyle\",\"noqty\",\"units\",\"discountpr\","
               "\"Option1Style\",\"Option1Prompt\",\"Option1Value\"\r\n"
               "\"Tea\",\"T1\",\"3.00\",\"17.5\",\"0\",\"0\",\"1\",\"2\",\"10,5.00\",\"4\",\"\",\"Green\"\r\n"
               "\"\",\"\",\"1.00\",\"\",\"abc\",\"1\",\"\",\"\",\"\",\"0\",\"\",\"\"\r\n");
    return path;
}

// m_Dir is declared first and therefore destroyed last, so the folder with the database outlives
// the document and the provider reading from it.
class ProductArea
{
public:
    explicit ProductArea(int kind)
    {
        m_pArea = new ECommMergeForm(&m_Fixture.GetDocument(), ECommActionInfo::Mals, new ECommFormLayoutMgrSimple);
        m_pArea->FitToRect(CRect(0, 0, 400000, 300000), false);
        m_Fixture.GetDocument().GetSpreadOfPage(0)->GetNextLayer()->AddObject(m_pArea, true);
        auto* source = new CVDB_MM_Provider(CString(WriteProducts(m_Dir)));
        EXPECT_TRUE(source->Open());
        EXPECT_TRUE(source->EnableMerge());
        m_pSource = source;
        // SetProvider returns the provider that was set before, which is deleted here. The new one
        // is handed to the area, and m_pSource is just a second pointer to it for moving between
        // records.
        delete m_pArea->SetProvider(source);
        m_pArea->GetECommActionInfo().m_nButtonType = kind;
        m_pArea->GetECommActionInfo().m_nProvider = ECommActionInfo::Mals;
        m_pArea->m_strCurrency = u"1";
        m_pArea->m_strMalsCurrencySymbol = u"$";
        // These values are members of the area itself. The tests put different ones into its name
        // and value list to tell which of the two a writer used.
        m_pArea->m_strMalsContinue = u"http://example.com/more.html";
        m_pArea->m_strMalsLanguage = u"5";
    }
    ECommMergeForm& Area() { return *m_pArea; }
    DornelDoc& Document() { return m_Fixture.GetDocument(); }
    // Selects the record the next write takes its product from, so it has to be called before each
    // writer call.
    void MoveTo(int record) { EXPECT_TRUE(m_pSource->MoveToRecord(record)); }

private:
    TempDir m_Dir;
    DocumentFixture m_Fixture;
    ECommMergeForm* m_pArea = nullptr;
    CVDB_MM_Provider* m_pSource = nullptr;
};

} // namespace

// The form writer reads "qty" as a number (1 below 1), the link writer
// copies its text; "return" and "lg" come from the template's list for a
// form and from the merge part for a link.
TEST(MalsRecordWriter, RecordFormsAndLinksTakeTheirProductsFields)
{
    ProductArea products(K::RepeatingForm);
    // "back.html" and language 2 stand in the list, "more.html" and 5 in the area's members. The
    // form below must show the first pair, the link the second.
    products.Area().GetNameValueList().SetValue(u"return", u"http://example.com/back.html");
    products.Area().GetNameValueList().SetValue(u"lg", u"2");

    products.MoveTo(0);
    ECommFormObject tea(new ECommFormLayoutMgrSimple);
    MalsRecordWriter::WriteMergeRecordForm(&products.Document(), products.Area(), tea);
    // Compare with the link further down: the database has quantity "0", which the form raises to
    // 1. "units1" comes before "discountpr1" here and after it in the link, and the link has no
    // pair for the option "Green".
    EXPECT_EQ(PairsOf(tea.GetNameValueList()),
              (Pairs{{"currency", "1"}, {"return", "http://example.com/back.html"}, {"lg", "2"},
                     {"product1[]", "Tea"}, {"scode1", "T1"}, {"price1", "3.00"}, {"tax1", "17.5"}, {"qty1", "1"},
                     {"noqty1", "1"}, {"units1", "2"}, {"discountpr1", "10,5.00"}, {"product1[]", "Green"}}));
    // The template is a repeating form, but each form made from it is an ordinary add form.
    EXPECT_EQ(tea.GetECommActionInfo().m_nButtonType, K::AddForm);
    EXPECT_EQ(Str(tea.GetECommActionInfo().m_strDescription), "Add Tea to cart");
    EXPECT_EQ(Str(tea.GetECommActionInfo().m_strMalsCurrencySymbol), "$");
    EXPECT_TRUE(Str(tea.GetAction()).ends_with("/cf/addmulti.cfm"));

    products.MoveTo(1);
    ECommFormObject cup(new ECommFormLayoutMgrSimple);
    MalsRecordWriter::WriteMergeRecordForm(&products.Document(), products.Area(), cup);
    // Quantity style 1 gives an edit box, so there is no hidden "qty1". The box starts at 1
    // because "abc" does not read as a number.
    EXPECT_FALSE(cup.GetNameValueList().HasValue(u"qty1"));
    EXPECT_EQ(Str(cup.GetNameValueList().GetValue(u"product1[]")), "");
    ECommObjectVisitor items;
    ECommObjectVisitor::CollectForm(items, cup);
    auto* box = dynamic_cast<WebFormEditObject*>(items.GetItem(0).m_QuantityEdit.GetDrawObject());
    ASSERT_TRUE(box);
    EXPECT_EQ(Str(box->GetName()), "qty1");
    EXPECT_EQ(Str(box->GetInitialText()), "1");

    // Links.
    products.MoveTo(0);
    ECommActionInfo action;
    // The writer works on an action of this kind and turns it into an AddLink.
    action.m_nButtonType = K::RepeatingLink;
    NameValueList values;
    MalsRecordWriter::WriteRepeatingLinkRecord(products.Area(), action, values);
    // The quantity text "0" is copied unchanged, and "return" and "lg" are the area's member
    // values.
    EXPECT_EQ(PairsOf(values),
              (Pairs{{"currency", "1"}, {"return", "http://example.com/more.html"}, {"lg", "5"},
                     {"product1[]", "Tea"}, {"scode1", "T1"}, {"price1", "3.00"}, {"tax1", "17.5"}, {"qty1", "0"},
                     {"noqty1", "1"}, {"discountpr1", "10,5.00"}, {"units1", "2"}}));
    EXPECT_EQ(action.m_nButtonType, K::AddLink);
    EXPECT_EQ(Str(action.m_strDescription), "Add Tea to cart");
    EXPECT_TRUE(Str(action.m_strScriptUrl).ends_with("/cf/review.cfm"));
    // An action that is already an AddLink is passed over, and its list stays empty.
    ECommActionInfo other;
    other.m_nButtonType = K::AddLink;
    NameValueList untouched;
    MalsRecordWriter::WriteRepeatingLinkRecord(products.Area(), other, untouched);
    EXPECT_EQ(untouched.GetCount(), 0);
}

TEST(MalsRecordWriter, RecordColumnsRoundTrip)
{
    MalsButtonFields fields = FirstRun(K::AddForm);
    // Set on the saving and on the loading side alike, so both treat the list as a database
    // record.
    fields.m_bDatabaseRecord = true;
    MalsItem& tea = fields.m_Items[0];
    tea.m_strStockCode = u"T1";
    tea.m_strShippingUnits = u"2";
    tea.m_nQuantityOption = MalsItem::EditBox;
    tea.m_nDefaultQuantity = 3;
    tea.m_nQuantityHandling = MalsItem::FixedInCheckout;
    tea.m_PriceBreaks.m_bUsePriceBreaks = true;
    tea.m_PriceBreaks.m_strPriceBands = u"10,5.00";
    // Option index 1 becomes the "Option2" columns. A fixed option has style 4 and no
    // "Option2Name" column.
    tea.m_OptionPresent[1] = true;
    tea.m_Options[1] = Fixed(u"Green");
    NameValueList record;
    fields.SaveToRecord(record);
    EXPECT_EQ(Str(record.GetValue(u"product")), "Tea");
    EXPECT_EQ(Str(record.GetValue(u"qty")), "3");
    // EditBox is stored as style 1, the value that gave the second database record its edit box in
    // the test above.
    EXPECT_EQ(Str(record.GetValue(u"QuantityStyle")), "1");
    EXPECT_FALSE(record.HasValue(u"Option2Name"));
    EXPECT_EQ(Str(record.GetValue(u"Option2Style")), "4");

    MalsButtonFields loaded;
    loaded.m_bDatabaseRecord = true;
    loaded.LoadFromRecord(record);
    const MalsItem& back = loaded.m_Items[0];
    EXPECT_EQ(Str(back.m_strName), "Tea");
    EXPECT_EQ(back.m_nQuantityOption, MalsItem::EditBox);
    EXPECT_EQ(back.m_nDefaultQuantity, 3);
    EXPECT_EQ(back.m_nQuantityHandling, MalsItem::FixedInCheckout);
    EXPECT_TRUE(back.m_OptionPresent[1]);
    // Saving what was loaded and comparing the whole list also covers the columns not checked one
    // by one, such as units and price bands, and the order of all of them.
    NameValueList again;
    loaded.SaveToRecord(again);
    EXPECT_EQ(PairsOf(again), PairsOf(record));
}
