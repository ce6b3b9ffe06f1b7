// One published page holding a form and a link button of each cart: each
// reaches its own cart, in the cart's own window, with exactly what it
// sends from a page of its own.
#include "import/DNFilterManager.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/forms/WebFormObjectInfo.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "support/web/HtmlValidation.h"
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
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "FormSubmissionSupport.h"

using namespace FormSubmissionSupport;

namespace {

enum Item
{
    PaypalForm,
    RomanForm,
    MalsForm,
    PaypalLink,
    RomanLink,
    MalsLink,
    ItemCount
};

ECommButtonChoice TextButton(const char16_t* text)
{
    ECommButtonChoice choice;
    choice.m_nKind = ECommButtonChoice::Text;
    choice.m_strText = text;
    return choice;
}

PaypalButtonFields PaypalMug(int kind)
{
    PaypalButtonFields fields;
    fields.m_Start.m_nKind = kind;
    fields.m_Item.m_strName = u"Mug";
    fields.m_Item.m_strPrice = u"9.99";
    fields.m_Button = TextButton(u"Buy the mug");
    return fields;
}

RomanButtonFields RomanCap(int kind)
{
    RomanButtonFields fields;
    fields.m_nKind = kind;
    RomanItem& item = fields.m_Items[0];
    item.m_bInUse = true;
    item.m_bInitialised = true;
    item.m_strName = u"Cap";
    item.m_strPrice = u"4.50";
    fields.m_Button = TextButton(u"Buy the cap");
    return fields;
}

MalsButtonFields MalsTea(int kind)
{
    MalsButtonFields fields;
    fields.m_nKind = kind;
    fields.m_strCurrency = u"1";
    fields.m_bUseSiteAccount = true;
    MalsItem& tea = fields.m_Items[0];
    tea.m_bInUse = true;
    tea.m_strName = u"Tea";
    tea.m_strPrice = u"3.00";
    tea.m_nQuantityOption = MalsItem::EditBox;
    tea.m_nDefaultQuantity = 2;
    fields.m_Button = TextButton(u"Buy the tea");
    return fields;
}

// A site with an account at each cart, every cart's host this server, and
// each cart's pages opening in the cart's own window.
void ConfigureCarts(DornelDoc& document, int port)
{
    ECommConfigInfo& config = *document.GetECommConfig();
    config.m_nProvider = ECommActionInfo::PayPal;
    config.m_bNamedWindow = true;
    config.m_strPaypalEmail = u"shop@example.com";
    config.m_nRomanStoreId = 1234;
    config.m_strMalStoreId = u"SITE1";
    config.m_strMalsDomain = CString(QStringLiteral("127.0.0.1:%1").arg(port));
}

// The item as its wizard builds it, on the page at the given row: the
// forms in the left column, the links in the right one.
DrawObject* AddItem(DornelDoc& document, Item item, int row)
{
    Layer* layer = document.GetSpreadOfPage(0)->GetNextLayer();
    const int top = 30000 + (row % 3) * 160000;
    if (item <= MalsForm) {
        auto* form = new ECommFormObject;
        form->FitToRect(CRect(30000, top, 330000, top + 150000), false);
        layer->AddObject(form, true);
        form->AppendChild(new Layer);
        CString failed;
        if (item == PaypalForm)
            PaypalFormBuilder::UpdateForm(&document, nullptr, *form, PaypalMug(0), true, &failed);
        else if (item == RomanForm)
            RomanFormBuilder::UpdateForm(&document, nullptr, *form, RomanCap(0), true, &failed);
        else
            MalsFormBuilder::UpdateForm(&document, nullptr, *form, MalsTea(0), true, &failed);
        EXPECT_TRUE(failed.IsEmpty()) << failed.ToQString().toStdString();
        return form;
    }
    ECommButtonChoice picture;
    picture.m_nKind = ECommButtonChoice::StandardPicture;
    picture.m_strPictureName = u"btn_buynow_LG.gif";
    bool isFormButton = false;
    CString failed;
    DrawObject* button = ECommButtonBuilder::Build(&document, picture, nullptr, isFormButton, failed);
    EXPECT_TRUE(button) << failed.ToQString().toStdString();
    if (!button)
        return nullptr;
    button->GetWebFormObjectInfo(true)->Clear();
    button->GetWebFormObjectInfo(true)->SetECommType(WebFormObjectInfo::ECommStandaloneButton);
    NameValueList values;
    ECommActionInfo action;
    if (item == PaypalLink)
        PaypalMug(1).WriteLinkFields(values, action);
    else if (item == RomanLink)
        RomanCap(1).WriteLinkFields(values, action);
    else
        MalsTea(1).WriteLinkFields(values, action);
    auto* link = new Hyperlink;
    link->SetECommAction(&values, &action);
    button->SetHyperlink(link);
    const VCRect box = button->GetBBox(true);
    button->FitToRect(CRect(360000, top, 360000 + box.right - box.left, top + box.bottom - box.top), false);
    layer->AddObject(button, true);
    return button;
}

// The carts' windows as frames of the page, so that what the browser opens
// in a cart's window leaves the page standing; then a click on the form or
// the linked picture the page's query names: "?0" to "?2" the forms in page
// order, "?3" on the linked pictures.
const QString kClickChosen = QStringLiteral(
    "<iframe name=\"paypal\" src=\"about:blank\"></iframe>\r\n"
    "<iframe name=\"romancart\" src=\"about:blank\"></iframe>\r\n"
    "<iframe name=\"malscart\" src=\"about:blank\"></iframe>\r\n"
    "<script type=\"text/javascript\">\r\n"
    "var n = parseInt(location.search.substring(1), 10);\r\n"
    "if (n < 3) document.forms[n].querySelector('input[type=submit]').click();\r\n"
    "else document.getElementsByTagName('a')[n - 3].getElementsByTagName('img')[0].click();\r\n"
    "</script>\r\n");

struct Sent
{
    std::string method;
    std::string path;
    std::vector<std::string> names;
    std::multimap<std::string, std::string> params;

    bool operator==(const Sent&) const = default;
};

Sent Received(const FormServer& server)
{
    return {server.Method(), server.Path(), server.OrderedNames(), server.Params()};
}

// Loads the page and clicks; true when the page still stands afterwards,
// the cart's answer having gone to the cart's window.
bool ClickedIntoTheCartsWindow(const QString& url)
{
    return DumpServedPage(url).contains(QLatin1String("iframe"));
}

} // namespace

TEST(FormSubmission, OnePageOfEveryCartsFormAndLinkReachesEachCartAsOnAPageOfItsOwn)
{
    DNFilterManager filters;
    ModelServices::SetFilterManager(&filters);

    // Each item alone on a page of the same site.
    std::vector<Sent> alone;
    for (int item = 0; item < ItemCount; ++item) {
        SCOPED_TRACE(item);
        TextExportFixture page;
        FormServer server(page.out.Path());
        LocalCarts carts(server.Port());
        DornelDoc& document = page.fixture.GetDocument();
        ConfigureCarts(document, server.Port());
        DrawObject* object = AddItem(document, Item(item), 0);
        ASSERT_TRUE(object);
        HTMLExportVisitor visitor(&page.exporter, 1);
        object->Accept(&visitor);
        page.body.Text += kClickChosen;
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("alone.html"))));
        EXPECT_TRUE(ClickedIntoTheCartsWindow(
            QStringLiteral("http://127.0.0.1:%1/alone.html?%2").arg(server.Port()).arg(item <= MalsForm ? 0 : 3)));
        ASSERT_EQ(server.Requests(), 1);
        alone.push_back(Received(server));
    }
    // What each cart must see, whatever else shares the page.
    const char* const paths[ItemCount] = {"/cgi-bin/webscr", "/cart.asp", "/cf/addmulti.cfm",
                                          "/cgi-bin/webscr", "/cart.asp", "/cf/addmulti.cfm"};
    const std::pair<const char*, const char*> accounts[ItemCount] = {
        {"business", "shop@example.com"}, {"storeid", "1234"}, {"userid", "SITE1"},
        {"business", "shop@example.com"}, {"storeid", "1234"}, {"userid", "SITE1"}};
    const std::pair<const char*, const char*> products[ItemCount] = {
        {"item_name", "Mug"}, {"itemname", "Cap"}, {"product1[]", "Tea"},
        {"item_name", "Mug"}, {"itemname", "Cap"}, {"product1[]", "Tea"}};
    for (int item = 0; item < ItemCount; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(alone[size_t(item)].method, item <= MalsForm ? "POST" : "GET");
        EXPECT_EQ(alone[size_t(item)].path, paths[item]);
        const auto& params = alone[size_t(item)].params;
        const auto account = params.find(accounts[item].first);
        ASSERT_NE(account, params.end());
        EXPECT_EQ(account->second, accounts[item].second);
        const auto product = params.find(products[item].first);
        ASSERT_NE(product, params.end());
        EXPECT_EQ(product->second, products[item].second);
    }

    // All six on one page, published once, each clicked in turn.
    TextExportFixture page;
    FormServer server(page.out.Path());
    LocalCarts carts(server.Port());
    DornelDoc& document = page.fixture.GetDocument();
    ConfigureCarts(document, server.Port());
    std::vector<DrawObject*> objects;
    for (int item = 0; item < ItemCount; ++item)
        objects.push_back(AddItem(document, Item(item), item));
    HTMLExportVisitor visitor(&page.exporter, 1);
    for (DrawObject* object : objects) {
        ASSERT_TRUE(object);
        object->Accept(&visitor);
    }
    page.body.Text += kClickChosen;
    EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("shop.html"))));
    for (int item = 0; item < ItemCount; ++item) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(ClickedIntoTheCartsWindow(QStringLiteral("http://127.0.0.1:%1/shop.html?%2").arg(server.Port()).arg(item)));
        ASSERT_EQ(server.Requests(), item + 1);
        EXPECT_EQ(Received(server), alone[size_t(item)]);
    }
    ModelServices::SetFilterManager(nullptr);
}
