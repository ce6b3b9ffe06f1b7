// The carts' forms and links after publishing: RomanCart's and Mal's posts,
// made by their builders, clicked or loaded in headless Chromium.
#include "import/DNFilterManager.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/links/ECommProviderHosts.h"
#include "model/text/frames/Frame.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "support/web/BrowserDom.h"
#include "support/web/HtmlValidation.h"
#include "support/web/ServedFolder.h"
#include "web/ecommerce/ECommButtonBuilder.h"
#include "web/ecommerce/ECommButtonChoice.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/mals/MalsButtonFields.h"
#include "web/ecommerce/mals/MalsFormBuilder.h"
#include "web/ecommerce/paypal/PaypalButtonFields.h"
#include "web/ecommerce/paypal/PaypalFormBuilder.h"
#include "web/ecommerce/romancart/RomanButtonFields.h"
#include "web/ecommerce/romancart/RomanFormBuilder.h"
#include "web/export/TextExportFixture.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/forms/WebFormButtonObject.h"
#include "web/forms/WebFormCheckboxObject.h"
#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/WebFormEditObject.h"
#include "web/forms/WebFormLayoutMgrBase.h"
#include "web/forms/WebFormObject.h"
#include "web/forms/WebFormRadioObject.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FormSubmissionSupport.h"

using namespace FormSubmissionSupport;

namespace {

// The first run's values of a RomanCart button for a mug at 9.99.
RomanButtonFields RomanMug(int kind)
{
    // The kinds used in this file are 0 for an add-to-basket form, 1 for an add-to-basket link, 2
    // for a link that carries just the store id, and 3 for a search form. The list starts with one
    // item at index 0; tests that need a second one call Grow(1).
    RomanButtonFields fields;
    fields.m_nKind = kind;
    RomanItem& item = fields.m_Items[0];
    item.m_bInUse = true;
    item.m_bInitialised = true;
    item.m_strName = u"Mug";
    item.m_strPrice = u"9.99";
    return fields;
}

// A drop-down of two choices whose shown name and posted value are the same. The braces in the
// second are part of the value and have to reach the cart unchanged.
ECommOptionInfo RomanChoices()
{
    ECommOptionInfo option;
    option.m_nType = ECommOptionInfo::Combo;
    option.m_strPrompt = u"Size:";
    for (const char16_t* value : {u"Small", u"Large {2.50W0.5}"}) {
        WebFormComboItem item;
        item.m_strName = value;
        item.m_strValue = value;
        option.m_Items.push_back(item);
    }
    return option;
}

} // namespace

// Each RomanCart form kind as the wizard builds it, published with the
// cart and search hosts pointing here, posts RomanCart's fields in their
// order with the store id of the site or of the object, a ticked item, a
// typed quantity and a chosen option.
TEST(FormSubmission, RomanCartFormsPostTheFieldsOfTheirKind)
{
    using Sent = std::multimap<std::string, std::string>;
    // A row changes the button's values before the form is built, then lets a script fill in the
    // page's controls before the click. The order of the names and the name-value pairs are held
    // apart, because the multimap sorts its pairs by name and can't show the order in which they
    // were sent.
    struct Case
    {
        const char* what;
        int kind;
        std::function<void(RomanButtonFields&)> change;
        QString choose;
        const char* path;
        std::vector<std::string> names;
        Sent sent;
    };
    const std::vector<Case> cases{
        {"add-to-basket form of two items on the site's store", 0,
         [](RomanButtonFields& f) {
             // The quantity box makes "quantity" a visible control, which is why it is sent after
             // the hidden fields. The fixed option in slot 0 is sent as "itemname2": slot n gives
             // the number n + 2, as slot 1 gives "itemname3" for the second item.
             f.m_Items[0].m_bQuantityEditBox = true;
             f.m_Items[0].m_OptionInUse[0] = true;
             f.m_Items[0].m_Options[0].m_nType = ECommOptionInfo::Fixed;
             f.m_Items[0].m_Options[0].m_strFixedValue = u"Blue";
             // Grow comes before the copy, so both sides of the assignment refer to the list as it
             // is after growing. The second item's fields are sent with the prefix "X1".
             RomanItem& cap = f.m_Items.Grow(1);
             cap = f.m_Items[0];
             cap.m_strName = u"Cap";
             cap.m_bQuantityEditBox = false;
             cap.m_nDefaultQuantity = 2;
             cap.m_bAddedIfSelected = true;
             // The copy also brought the first item's fixed option along. It is switched off, or
             // the second item would carry "Blue" too; its choices go into slot 1 instead.
             cap.m_OptionInUse[0] = false;
             cap.m_OptionInUse[1] = true;
             cap.m_Options[1] = RomanChoices();
         },
         QStringLiteral("f.elements['quantity'].value = '3'; f.elements['X1include'].checked = true;"
                        " f.elements['X1itemname3'].selectedIndex = 1;"),
         "/cart.asp",
         {"storeid", "itemname", "price", "include", "mustbuy", "itemname2", "QuantityStyle", "X1itemname",
          "X1price", "X1quantity", "quantity", "X1include", "X1itemname3", "go"},
         {{"storeid", "1234"}, {"itemname", "Mug"}, {"price", "9.99"}, {"include", "on"}, {"mustbuy", "no"},
          {"itemname2", "Blue"}, {"QuantityStyle", "0"}, {"X1itemname", "Cap"}, {"X1price", "9.99"},
          {"X1quantity", "2"}, {"quantity", "3"}, {"X1include", "on"}, {"X1itemname3", "Large {2.50W0.5}"},
          {"go", "Buy"}}},
        {"the object's own store", 0,
         [](RomanButtonFields& f) {
             // The object's own number 42 has to win over the site's 1234, and clearing the basket
             // adds "clearbasket" right after the store id. With no script choices, the quantity
             // goes out as its default of 1.
             f.m_bUseDefaultStoreId = false;
             f.m_nAlternateStoreId = 42;
             f.m_Basket.clear = true;
         },
         QString(), "/cart.asp",
         {"storeid", "clearbasket", "itemname", "price", "include", "QuantityStyle", "quantity", "go"},
         {{"storeid", "42"}, {"clearbasket", "yes"}, {"itemname", "Mug"}, {"price", "9.99"}, {"include", "on"},
          {"QuantityStyle", "0"}, {"quantity", "1"}, {"go", "Buy"}}},
        {"product search form", 3, {}, QStringLiteral("f.elements['searchterm'].value = 'blue mug';"),
         "/search.asp", {"storeid", "searchterm", "go"},
         {{"storeid", "1234"}, {"searchterm", "blue mug"}, {"go", "Buy"}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TextExportFixture page;
        // Serves the fixture's output folder, where WritePage puts the page, and receives the
        // form's post. The page and the cart scripts are thus on one local port.
        FormServer server(page.out.Path());
        // Has to exist before the export, because the cart's address is written into the form's
        // action at that time, and it has to last until the browser has posted.
        LocalCarts carts(server.Port());
        DornelDoc& document = page.fixture.GetDocument();
        ECommConfigInfo& config = *document.GetECommConfig();
        config.m_nProvider = ECommActionInfo::Roman;
        config.m_nRomanStoreId = 1234;
        RomanButtonFields fields = RomanMug(test.kind);
        // The search row has an empty function, and calling that would throw.
        if (test.change)
            test.change(fields);
        auto* form = new ECommFormObject;
        form->FitToRect(CRect(75000, 75000, 375000, 300000), false);
        // The form is put in the document and given a layer first; the builder then fills that
        // form from the values.
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        auto* layer = new Layer;
        form->AppendChild(layer);
        RomanFormBuilder::UpdateForm(&document, nullptr, *form, fields, true);
        // These values choose no button picture or text, so the test adds its own submit button.
        // Its name "go" lets the script find it, and it is posted as the last pair, go=Buy.
        auto* send = new WebFormButtonObject;
        send->SetButtonType(WebFormButtonType::Submit);
        send->SetName(CString(u"go"));
        send->SetButtonLabel(CString(u"Buy"));
        Place(layer, send, 11);
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        // The script is added after the form's markup, so document.forms[0] exists by the time it
        // runs. It has to be added before WritePage, which writes the body text to the file.
        page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\nvar f = document.forms[0];\r\n") +
                          test.choose + QStringLiteral("\r\nf.elements['go'].click();\r\n</script>\r\n");
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cart.html"))));
        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(server.Port())));
        // The one request expected is the post itself; the loading of cart.html is not part of the
        // count. The checks below read that request, so the row stops here if it didn't come.
        ASSERT_EQ(server.Requests(), 1);
        EXPECT_EQ(server.Method(), "POST");
        EXPECT_EQ(server.Path(), test.path);
        // Compares the names as a list, which proves the order on the wire; the next line compares
        // the values without regard to order.
        EXPECT_EQ(server.OrderedNames(), test.names);
        EXPECT_EQ(server.Params(), test.sent);
    }
}

// A RomanCart form as its wizard builds it, with the text button chosen
// on the button image page and the labels of the form layout page, posts
// through that button; the price label is in the site's currency.
TEST(FormSubmission, ARomanCartFormPostsThroughTheButtonItsWizardBuilt)
{
    struct Case
    {
        const char* what;
        int kind;
        QString choose;
        const char* path;
        std::vector<std::string> names;
        bool labels;
    };
    const std::vector<Case> cases{
        {"add-to-basket form", 0, QString(), "/cart.asp",
         {"storeid", "itemname", "price", "include", "QuantityStyle", "quantity"}, true},
        {"product search form", 3, QStringLiteral("f.elements['searchterm'].value = 'mug';"), "/search.asp",
         {"storeid", "searchterm"}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TextExportFixture page;
        FormServer server(page.out.Path());
        LocalCarts carts(server.Port());
        DornelDoc& document = page.fixture.GetDocument();
        ECommConfigInfo& config = *document.GetECommConfig();
        config.m_nProvider = ECommActionInfo::Roman;
        config.m_nRomanStoreId = 1234;
        config.m_strRomanCurrency = u"\u00a3";
        RomanButtonFields fields = RomanMug(test.kind);
        // Given with one decimal and expected on the label with two: "12.5" is shown as "12.50".
        fields.m_Items[0].m_strPrice = u"12.5";
        // Asks the builder for a text button. The test adds no button itself, so a post can come
        // from nothing but the one built here.
        fields.m_Button.m_nKind = ECommButtonChoice::Text;
        fields.m_Button.m_strText = u"Add it";
        auto* form = new ECommFormObject;
        form->FitToRect(CRect(75000, 75000, 375000, 300000), false);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        form->AppendChild(new Layer);
        CString failed;
        // The last argument collects what the builder couldn't do. An empty text afterwards means
        // that the button and the labels were made.
        RomanFormBuilder::UpdateForm(&document, nullptr, *form, fields, true, &failed);
        EXPECT_TRUE(failed.IsEmpty()) << failed.ToQString().toStdString();
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        // A copy taken before the script is added, so the checks on the markup look at the
        // export's own output.
        const QString markup = page.body.Text;
        EXPECT_TRUE(markup.contains(QStringLiteral("value=\"Add it\""))) << markup.toStdString();
        // The name and price labels belong to the add-to-basket form. Comparing with the flag also
        // proves that the search form shows neither, although its values hold the same item.
        EXPECT_EQ(markup.contains(QStringLiteral(">Mug<")), test.labels);
        EXPECT_EQ(markup.contains(QStringLiteral(" 12.50<")), test.labels);
        // The built button posts no name of its own, as the expected names show, so the script
        // finds it by its type instead of by name.
        page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\nvar f = document.forms[0];\r\n") +
                          test.choose +
                          QStringLiteral("\r\nf.querySelector('input[type=submit]').click();\r\n</script>\r\n");
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cart.html"))));
        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(server.Port())));
        ASSERT_EQ(server.Requests(), 1);
        EXPECT_EQ(server.Method(), "POST");
        EXPECT_EQ(server.Path(), test.path);
        EXPECT_EQ(server.OrderedNames(), test.names);
    }
}

// Each RomanCart link kind, followed from a published page, carries its
// fields in order to the cart script with the site's store id.
TEST(FormSubmission, RomanCartLinksCarryTheFieldsOfTheirKind)
{
    struct Case
    {
        int kind;
        std::vector<std::string> names;
    };
    // Both rows are given two items. Kind 1 sends them, the second with the prefix "X1", while
    // kind 2 drops them and sends the store id alone.
    const std::vector<Case> cases{
        {1, {"storeid", "itemname", "price", "include", "mustbuy", "QuantityStyle", "quantity", "X1itemname",
             "X1price", "X1include", "X1quantity"}},
        {2, {"storeid"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        TextExportFixture page;
        FormServer server(page.out.Path());
        LocalCarts carts(server.Port());
        DornelDoc& document = page.fixture.GetDocument();
        ECommConfigInfo& config = *document.GetECommConfig();
        config.m_nProvider = ECommActionInfo::Roman;
        config.m_nRomanStoreId = 1234;
        RomanButtonFields fields = RomanMug(test.kind);
        RomanItem& cap = fields.m_Items.Grow(1);
        // Copies the mug, price included, so that the two items differ in their names only.
        cap = fields.m_Items[0];
        cap.m_strName = u"Cap";
        NameValueList values;
        ECommActionInfo action;
        // A link has no form to hold its fields: they are written into a list of values and an
        // action, which the hyperlink takes together. BuildLinkUrl then joins the cart's address,
        // the store id and the fields into one address.
        fields.WriteLinkFields(values, action);
        Hyperlink link;
        link.SetECommAction(&values, &action);
        CString target;
        const CString url = action.BuildLinkUrl(&document, link, target);
        // The address has ampersands between its fields. Escaping makes each one &amp; in the
        // attribute, which the validator wants, and the browser turns them back before it follows
        // the link.
        page.body.Text += QStringLiteral("<a id=\"go\" href=\"%1\">Buy</a>\r\n"
                                         "<script type=\"text/javascript\">\r\n"
                                         "document.getElementById('go').click();\r\n</script>\r\n")
                              .arg(url.ToQString().toHtmlEscaped());
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("link.html"))));
        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/link.html").arg(server.Port())));
        ASSERT_EQ(server.Requests(), 1);
        EXPECT_EQ(server.Method(), "GET");
        EXPECT_EQ(server.Path(), "/cart.asp");
        EXPECT_EQ(server.OrderedNames(), test.names);
        const auto params = server.Params();
        const auto store = params.find("storeid");
        // The iterator is read on the next line, so the row stops here if the store id wasn't
        // sent.
        ASSERT_NE(store, params.end());
        EXPECT_EQ(store->second, "1234");
    }
}

namespace {

// The first run's values of a Mal's button for tea at 3.00.
MalsButtonFields MalsTea(int kind)
{
    // The kinds used here are 0 for a form, 1 for an add link and 2 for a review link. The
    // currency set here is what brings the "currency" field into the forms and the add link.
    MalsButtonFields fields;
    fields.m_nKind = kind;
    fields.m_strCurrency = u"1";
    MalsItem& tea = fields.m_Items[0];
    tea.m_bInUse = true;
    tea.m_strName = u"Tea";
    tea.m_strPrice = u"3.00";
    return fields;
}

} // namespace

// Mal's forms and links as the wizard builds them, published with the
// site's cart domain pointing here, reach the add and review scripts with
// the cart's fields in order, repeated "product1[]" pairs in order, and
// the store id of the site or of the object as "userid".
TEST(FormSubmission, MalsFormsAndLinksCarryTheFieldsOfTheirKind)
{
    {
        SCOPED_TRACE("form of two products on the object's own store");
        TextExportFixture page;
        FormServer server(page.out.Path());
        DornelDoc& document = page.fixture.GetDocument();
        ECommConfigInfo& config = *document.GetECommConfig();
        config.m_nProvider = ECommActionInfo::Mals;
        // The site's store and domain are filled in as decoys. The object has its own, so "SITE1"
        // must not be sent, and a form that went to the site's domain would leave the local server
        // without a request.
        config.m_strMalStoreId = u"SITE1";
        config.m_strMalsDomain = u"ww4.aitsafe.com";
        MalsButtonFields fields = MalsTea(0);
        fields.m_bUseSiteAccount = false;
        fields.m_strStoreId = u"OWN2";
        fields.m_strDomain = CString(QStringLiteral("127.0.0.1:%1").arg(server.Port()));
        fields.m_strContinue = u"http://example.com/shop.html";
        MalsItem& tea = fields.m_Items[0];
        // Fixed options have no field name of their own: their values follow the product's name as
        // further "product1[]" pairs, in slot order, so the cart gets Tea, Green, Large.
        for (const auto& [slot, value] : {std::pair{0, u"Green"}, std::pair{1, u"Large"}}) {
            tea.m_OptionPresent[slot] = true;
            tea.m_Options[slot].m_nType = ECommOptionInfo::Fixed;
            tea.m_Options[slot].m_strFixedValue = value;
            tea.m_Options[slot].m_bShowFixedValue = false;
        }
        MalsItem& cup = fields.m_Items.Grow(1);
        cup.m_bInUse = true;
        cup.m_strName = u"Cup";
        cup.m_strPrice = u"4.00";
        // Makes the second product's quantity a check box that starts unticked and whose value is
        // the default quantity. A browser posts nothing for an unticked box, so the script below
        // ticks "qty2", and the post then holds qty2=2.
        cup.m_nQuantityOption = MalsItem::CheckBoxNotSelected;
        cup.m_nDefaultQuantity = 2;
        auto* form = new ECommFormObject;
        form->FitToRect(CRect(75000, 75000, 375000, 300000), false);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        auto* layer = new Layer;
        form->AppendChild(layer);
        // Writes the hidden fields and the check box into the form. The submit button is added
        // afterwards by the test, as no button was chosen in the values.
        MalsFormBuilder::UpdateForm(&document, nullptr, *form, fields, true);
        auto* send = new WebFormButtonObject;
        send->SetButtonType(WebFormButtonType::Submit);
        send->SetName(CString(u"go"));
        send->SetButtonLabel(CString(u"Buy"));
        Place(layer, send, 11);
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\nvar f = document.forms[0];\r\n"
                                         "f.elements['qty2'].checked = true;\r\n"
                                         "f.elements['go'].click();\r\n</script>\r\n");
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cart.html"))));
        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(server.Port())));
        ASSERT_EQ(server.Requests(), 1);
        EXPECT_EQ(server.Method(), "POST");
        EXPECT_EQ(server.Path(), "/cf/addmulti.cfm");
        // The names in order as sent, the brackets percent-encoded.
        EXPECT_EQ(server.OrderedNames(),
                  (std::vector<std::string>{"currency", "product1%5B%5D", "price1", "qty1", "product1%5B%5D",
                                            "product1%5B%5D", "product2%5B%5D", "price2", "return", "userid", "qty2",
                                            "go"}));
        // Here the names are decoded, so the product is looked up as "product1[]" and not in its
        // percent-encoded spelling.
        const auto params = server.Params();
        // Equal keys in a multimap stay in the order they were inserted, so the range gives the
        // three values in sequence and the order of the options can be compared.
        const auto [first, last] = params.equal_range("product1[]");
        std::vector<std::string> pairs;
        for (auto it = first; it != last; ++it)
            pairs.push_back(it->second);
        EXPECT_EQ(pairs, (std::vector<std::string>{"Tea", "Green", "Large"}));
        EXPECT_EQ(params.find("userid")->second, "OWN2");
        EXPECT_EQ(params.find("qty2")->second, "2");
    }
    // The two ways of making a link differ for the review kind: through the dialog's route it
    // carries the language as "lg" as well as the store, through the other route the store alone.
    // The add link carries the language without the dialog.
    struct Case
    {
        int kind;
        bool fromDialog;
        const char* path;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        {1, false, "/cf/addmulti.cfm", {"currency", "product1%5B%5D", "price1", "qty1", "lg", "userid"}},
        {2, true, "/cf/review.cfm", {"lg", "userid"}},
        {2, false, "/cf/review.cfm", {"userid"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.kind) + (test.fromDialog ? " from the hyperlink dialog" : ""));
        TextExportFixture page;
        FormServer server(page.out.Path());
        DornelDoc& document = page.fixture.GetDocument();
        ECommConfigInfo& config = *document.GetECommConfig();
        config.m_nProvider = ECommActionInfo::Mals;
        config.m_strMalStoreId = u"SITE1";
        // These links use the site's account, so here it is the site's domain that points to the
        // local server, and the expected user is "SITE1".
        config.m_strMalsDomain = CString(QStringLiteral("127.0.0.1:%1").arg(server.Port()));
        MalsButtonFields fields = MalsTea(test.kind);
        fields.m_strLanguage = u"3";
        NameValueList values;
        ECommActionInfo action;
        // Both calls fill the same pair of values and action, so the rest of the loop is the same
        // for either route.
        if (test.fromDialog)
            fields.SaveToLinkAction(values, action);
        else
            fields.WriteLinkFields(values, action);
        Hyperlink link;
        link.SetECommAction(&values, &action);
        CString target;
        const CString url = action.BuildLinkUrl(&document, link, target);
        // Escaped for the attribute as with the other cart's links, since the fields are joined by
        // ampersands. The script's click follows the link as a reader would.
        page.body.Text += QStringLiteral("<a id=\"go\" href=\"%1\">Buy</a>\r\n"
                                         "<script type=\"text/javascript\">\r\n"
                                         "document.getElementById('go').click();\r\n</script>\r\n")
                              .arg(url.ToQString().toHtmlEscaped());
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("link.html"))));
        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/link.html").arg(server.Port())));
        ASSERT_EQ(server.Requests(), 1);
        EXPECT_EQ(server.Method(), "GET");
        EXPECT_EQ(server.Path(), test.path);
        EXPECT_EQ(server.OrderedNames(), test.names);
        EXPECT_EQ(server.Params().find("userid")->second, "SITE1");
    }
}

// A Mal's form as its wizard builds it: the text button of the button
// image page, the name and price labels with the item page's symbol, the
// product's short description, a price-changing choice and a quantity box.
// It posts through its own button; the chosen choice carries its price.
TEST(FormSubmission, AMalsFormPostsThroughTheButtonItsWizardBuilt)
{
    TextExportFixture page;
    FormServer server(page.out.Path());
    DornelDoc& document = page.fixture.GetDocument();
    ECommConfigInfo& config = *document.GetECommConfig();
    config.m_nProvider = ECommActionInfo::Mals;
    config.m_strMalStoreId = u"SITE1";
    config.m_strMalsDomain = CString(QStringLiteral("127.0.0.1:%1").arg(server.Port()));
    MalsButtonFields fields = MalsTea(0);
    // The site's own store and domain are used, so the local server's address was put into the
    // site's settings above.
    fields.m_bUseSiteAccount = true;
    fields.m_strCurrencySymbol = u"\u00a3";
    fields.m_Button.m_nKind = ECommButtonChoice::Text;
    fields.m_Button.m_strText = u"Buy it";
    fields.m_Layout.m_bShowName = true;
    fields.m_Layout.m_bShowPrice = true;
    MalsItem& tea = fields.m_Items[0];
    // The label has to show this as " 12.50" before the closing tag, with the second decimal
    // filled in.
    tea.m_strPrice = u"12.5";
    // The quantity box starts at 2. The script types 3 over it, so the posted 3 proves that the
    // box's content is sent and not the default.
    tea.m_nQuantityOption = MalsItem::EditBox;
    tea.m_nDefaultQuantity = 2;
    tea.m_Description.m_bHasShort = true;
    tea.m_Description.m_strShortText = u"Loose leaf";
    tea.m_OptionPresent[0] = true;
    ECommOptionInfo& size = tea.m_Options[0];
    size.m_nType = ECommOptionInfo::Combo;
    // A choice that changes the price is posted in a field of its own, "productpr1", and not as
    // another "product1[]" pair.
    size.m_bPriceChange = true;
    size.m_strPrompt = u"Size:";
    // The name is what the list shows and the value is what it posts. The posted value carries the
    // price along, as in "Large:15.00:2".
    for (const auto& [name, value] :
         {std::pair{u"Small", u"Small:12.50"}, std::pair{u"Large", u"Large:15.00:2"}}) {
        WebFormComboItem item;
        item.m_strName = name;
        item.m_strValue = value;
        size.m_Items.push_back(item);
    }
    auto* form = new ECommFormObject;
    form->FitToRect(CRect(75000, 75000, 375000, 300000), false);
    document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
    // An empty layer is enough: the labels, the list, the box and the button all come from the
    // builder.
    form->AppendChild(new Layer);
    CString failed;
    // Gives the builder a place to report what it couldn't do; the test expects it to stay empty.
    MalsFormBuilder::UpdateForm(&document, nullptr, *form, fields, true, &failed);
    EXPECT_TRUE(failed.IsEmpty()) << failed.ToQString().toStdString();
    HTMLExportVisitor visitor(&page.exporter, 1);
    form->Accept(&visitor);
    const QString markup = page.body.Text;
    EXPECT_TRUE(markup.contains(QStringLiteral("value=\"Buy it\""))) << markup.toStdString();
    EXPECT_TRUE(markup.contains(QStringLiteral(">Tea<")));
    EXPECT_TRUE(markup.contains(QStringLiteral(" 12.50<")));
    EXPECT_TRUE(markup.contains(QStringLiteral("Loose leaf")));
    // Index 1 is the second choice, "Large". The button is found by its type, because it has no
    // name, and for the same reason it leaves no pair in the post.
    page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\nvar f = document.forms[0];\r\n"
                                     "f.elements['productpr1'].selectedIndex = 1;\r\n"
                                     "f.elements['qty1'].value = '3';\r\n"
                                     "f.querySelector('input[type=submit]').click();\r\n</script>\r\n");
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cart.html"))));
    ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(server.Port())));
    ASSERT_EQ(server.Requests(), 1);
    EXPECT_EQ(server.Method(), "POST");
    EXPECT_EQ(server.Path(), "/cf/addmulti.cfm");
    // The hidden fields first, then the controls.
    EXPECT_EQ(server.OrderedNames(), (std::vector<std::string>{"currency", "product1%5B%5D", "price1",
                                                               "userid", "productpr1", "qty1"}));
    // The price of the chosen size arrives inside "productpr1"; "price1" is sent beside it as a
    // hidden field.
    const auto params = server.Params();
    EXPECT_EQ(params.find("productpr1")->second, "Large:15.00:2");
    EXPECT_EQ(params.find("qty1")->second, "3");
    EXPECT_EQ(params.find("userid")->second, "SITE1");
}

namespace {

// A page's shape with each run of positioned text frames as one: how many
// of a form's labels fit beside each other depends on the texts' widths,
// not on what they hold.
QString ShapeOfTexts(const QString& dom)
{
    // The structure is a list of element names and element@attribute names joined by spaces,
    // without their values. Each positioned text frame appears in it as the same sequence of div,
    // p and span, which is swapped for one marker.
    QString shape = DomStructure(dom).join(u' ');
    const QString frame = QStringLiteral(" div div@id div@style p p@class span span@class");
    const QString many = QStringLiteral(" (texts)");
    shape.replace(frame, many);
    // One pass of replace joins neighbours in pairs and doesn't look again at what it has written,
    // so longer runs need several passes: five markers become three, then two, then one. Each pass
    // shortens the text, so the loop ends.
    while (shape.contains(many + many))
        shape.replace(many + many, many);
    return shape;
}

} // namespace

// Every attack text in each RomanCart field a user types reaches the cart
// byte for byte, from a page that validates and that the browser builds as
// it does from plain text.
TEST(FormSubmission, AttackTextsInARomanCartFormArePostedExactly)
{
    // The texts come from a file in the folder named by TESSARY_TEST_DATA. If the variable doesn't
    // lead to that file, the open fails and the test stops at the next line.
    QFile file(QString::fromLocal8Bit(std::getenv("TESSARY_TEST_DATA")) + QStringLiteral("/attack-strings.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Drops the empty entries, such as the one split leaves after the final line break. An empty
    // text would test nothing.
    lines.removeAll(QString());
    ASSERT_FALSE(lines.isEmpty());
    // Publishes the form with the text in every field and gives the page's
    // shape in the browser.
    const auto publish = [](TextExportFixture& page, const QString& line) {
        // One text goes into all the typed fields at once, so a single export and a single post
        // cover them together. The field names checked after the post show where each one ended
        // up.
        DornelDoc& document = page.fixture.GetDocument();
        document.GetECommConfig()->m_nProvider = ECommActionInfo::Roman;
        document.GetECommConfig()->m_nRomanStoreId = 1234;
        const CString text(line);
        RomanButtonFields fields = RomanMug(0);
        RomanItem& item = fields.m_Items[0];
        item.m_strCode = text;
        item.m_strName = text;
        item.m_strPrice = text;
        item.m_strTaxRate = text;
        item.m_strMinQuantity = text;
        // The first price break is sent as "thresholdprice1" and its group as "qdgroup". The
        // quantity of 10 stays a plain number.
        item.m_PriceBreaks.m_bUsePriceBreaks = true;
        item.m_PriceBreaks.m_QuantityBreaks[0] = u"10";
        item.m_PriceBreaks.m_QuantityPrices[0] = text;
        item.m_PriceBreaks.m_strQuantityGroup = text;
        item.m_strTangible = text;
        item.m_strWeight = text;
        item.m_strShippingGroup = text;
        // The entry for method 1 is sent as "shipping1", the number in the field's name being the
        // method's.
        RomanShippingMethodEntry method;
        method.m_nMethod = 1;
        method.m_strFirst = text;
        item.m_ShippingMethods.push_back(method);
        item.m_OptionInUse[0] = true;
        item.m_Options[0].m_nType = ECommOptionInfo::Fixed;
        // The prompt is not among the posted fields checked below; it tries the text in the page
        // itself. The fixed value next to it is posted as "itemname2".
        item.m_Options[0].m_strPrompt = text;
        item.m_Options[0].m_strFixedValue = text;
        // An advanced option is posted under the name it was given, here "custom".
        fields.m_AdvancedOptions.SetValue(u"custom", text);
        auto* form = new ECommFormObject;
        form->FitToRect(CRect(75000, 75000, 375000, 225000), false);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        auto* layer = new Layer;
        form->AppendChild(layer);
        RomanFormBuilder::UpdateForm(&document, nullptr, *form, fields, true);
        auto* send = new WebFormButtonObject;
        send->SetButtonType(WebFormButtonType::Submit);
        send->SetName(CString(u"go"));
        send->SetButtonLabel(CString(u"Buy"));
        Place(layer, send, 9);
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        // The browser loads the page before the script with the click has been added, so taking
        // its structure posts nothing. The dump shows what the browser built from the markup,
        // which can differ from the markup as written.
        return ShapeOfTexts(DumpDomWithChromium(page.WritePage(QStringLiteral("shape.html"))));
    };
    QString plainShape;
    {
        // The plain page needs no server and no local cart hosts: it is never submitted, and the
        // structure holds names of elements and attributes but not the form's address.
        TextExportFixture plain;
        plainShape = publish(plain, QStringLiteral("Plain words"));
    }
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        TextExportFixture page;
        FormServer server(page.out.Path());
        LocalCarts carts(server.Port());
        // An equal structure means that the text added no element and no attribute. Comparing
        // standard strings makes a failure print readable text.
        EXPECT_EQ(publish(page, line).toStdString(), plainShape.toStdString());
        // The descriptions are the item's text on the page, never markup.
        if (line.contains(u'<'))
            EXPECT_FALSE(page.body.Text.contains(line));
        // Added after the structure was taken, and followed by a second WritePage under another
        // name, so the page that gets submitted is the exported form plus this click.
        page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\n"
                                         "document.forms[0].elements['go'].click();\r\n</script>\r\n");
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cart.html"))));
        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(server.Port())));
        ASSERT_EQ(server.Requests(), 1);
        // The text in UTF-8, the encoding in which the file was read, to compare with the bytes
        // the server received.
        const std::string bytes = line.toStdString();
        const auto params = server.Params();
        for (const char* name : {"itemcode", "itemname", "price", "tax", "minquantity", "thresholdprice1", "qdgroup",
                                 "tangible", "weight", "shipping1", "shippinggroup", "itemname2", "custom"}) {
            const auto found = params.find(name);
            // A field that wasn't sent would leave nothing to read on the next line, so the test
            // stops here and names the field.
            ASSERT_NE(found, params.end()) << name;
            EXPECT_EQ(found->second, bytes) << name;
        }
    }
}

// Every attack text in each Mal's field a user types reaches the cart byte
// for byte from a page that validates and that the browser builds as it
// does from plain words.
TEST(FormSubmission, AttackTextsInAMalsFormArePostedExactly)
{
    QFile file(QString::fromLocal8Bit(std::getenv("TESSARY_TEST_DATA")) +
               QStringLiteral("/attack-strings.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // Without this, the blank entry after the last line break would be published as a text of its
    // own.
    lines.removeAll(QString());
    ASSERT_FALSE(lines.isEmpty());
    // Publishes the form with the text in every field and gives the page's
    // shape in the browser.
    const auto publish = [](TextExportFixture& page, const QString& domain, const QString& line) {
        // The domain is a parameter because it varies in two ways: the server's port differs from
        // page to page, and the last loop puts the texts themselves into the domain.
        DornelDoc& document = page.fixture.GetDocument();
        ECommConfigInfo& config = *document.GetECommConfig();
        config.m_nProvider = ECommActionInfo::Mals;
        config.m_strMalStoreId = u"SITE1";
        config.m_strMalsDomain = u"ww4.aitsafe.com";
        const CString text(line);
        MalsButtonFields fields = MalsTea(0);
        // The object's own account is used so that the store id can hold the text, which is then
        // posted as "userid". The address comes from the domain passed in, not from the site's.
        fields.m_bUseSiteAccount = false;
        fields.m_strStoreId = text;
        fields.m_strDomain = CString(domain);
        // The currency symbol and the two labels switched on below bring the text into the visible
        // page as well as into the posted fields.
        fields.m_strCurrencySymbol = text;
        fields.m_strContinue = text;
        fields.m_Layout.m_bShowName = true;
        fields.m_Layout.m_bShowPrice = true;
        fields.m_AdvancedOptions.SetValue(u"custom", text);
        MalsItem& item = fields.m_Items[0];
        item.m_strName = text;
        item.m_strStockCode = text;
        item.m_strPrice = text;
        item.m_strShippingUnits = text;
        item.m_strTaxRate = text;
        item.m_PriceBreaks.m_bUsePriceBreaks = true;
        item.m_PriceBreaks.m_strPriceBands = text;
        item.m_Description.m_bHasShort = true;
        // The short description is shown on the page and isn't among the posted fields, so the
        // comparison of structures is what tests it.
        item.m_Description.m_strShortText = text;
        item.m_OptionPresent[0] = true;
        item.m_Options[0].m_nType = ECommOptionInfo::Fixed;
        item.m_Options[0].m_strPrompt = text;
        // The cart's server keeps one of two equal pairs: the fixed value
        // differs from the name.
        item.m_Options[0].m_strFixedValue = CString(u"2") + text;
        item.m_Options[0].m_bShowFixedValue = true;
        auto* form = new ECommFormObject;
        form->FitToRect(CRect(75000, 75000, 375000, 300000), false);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        auto* layer = new Layer;
        form->AppendChild(layer);
        MalsFormBuilder::UpdateForm(&document, nullptr, *form, fields, true);
        auto* send = new WebFormButtonObject;
        send->SetButtonType(WebFormButtonType::Submit);
        send->SetName(CString(u"go"));
        send->SetButtonLabel(CString(u"Buy"));
        Place(layer, send, 11);
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        // Leaves shape.html in the page's output folder, which the last loop relies on when it
        // validates that file.
        return ShapeOfTexts(DumpDomWithChromium(page.WritePage(QStringLiteral("shape.html"))));
    };
    QString plainShape;
    {
        TextExportFixture plain;
        // The server is here for its port, so that the plain form gets the same kind of address as
        // the others. Nothing is posted to it.
        FormServer server(plain.out.Path());
        plainShape =
            publish(plain, QStringLiteral("127.0.0.1:%1").arg(server.Port()), QStringLiteral("Plain words"));
    }
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        TextExportFixture page;
        // Has to exist before publish runs, because its port goes into the form's address.
        FormServer server(page.out.Path());
        EXPECT_EQ(publish(page, QStringLiteral("127.0.0.1:%1").arg(server.Port()), line).toStdString(),
                  plainShape.toStdString());
        // A text with an angle bracket must not stand in the body as typed. Texts without one can
        // be written unchanged, so they are left out of this check.
        if (line.contains(u'<'))
            EXPECT_FALSE(page.body.Text.contains(line));
        page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\n"
                                         "document.forms[0].elements['go'].click();\r\n</script>\r\n");
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cart.html"))));
        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(server.Port())));
        ASSERT_EQ(server.Requests(), 1);
        const std::string bytes = line.toStdString();
        const auto params = server.Params();
        // The fields sent once. "product1[]" is sent twice and gets its own check below, since
        // find would give just one of the two values.
        for (const char* name :
             {"scode1", "price1", "units1", "tax1", "discountpr1", "return", "userid", "custom"}) {
            const auto found = params.find(name);
            ASSERT_NE(found, params.end()) << name;
            EXPECT_EQ(found->second, bytes) << name;
        }
        const auto [first, last] = params.equal_range("product1[]");
        std::vector<std::string> pairs;
        for (auto it = first; it != last; ++it)
            pairs.push_back(it->second);
        // The name comes first and the fixed option second. For a text "x" the pairs are "x" and
        // "2x", different because of the digit put in front when the form was built.
        EXPECT_EQ(pairs, (std::vector<std::string>{bytes, "2" + bytes}));
    } // The object's own cart domain goes into the form's address: the page
    // keeps its shape.
    for (const QString& line : lines) {
        SCOPED_TRACE("domain " + line.toStdString());
        TextExportFixture page;
        // Now the text is the domain and the other fields hold plain words, so a changed structure
        // can come from the form's address alone. Nothing is submitted here, as the address no
        // longer leads to a local server.
        EXPECT_EQ(publish(page, line, QStringLiteral("Plain words")).toStdString(), plainShape.toStdString());
        // Validates the file that publish has already written, so there is no second WritePage.
        EXPECT_TRUE(IsValidHtml401(page.out.File(QStringLiteral("shape.html"))));
    }
}
