// Merged sites in the browser: a repeating PayPal form, a RomanCart
// repeating link and a Mal's repeating form over a product database of
// three records are merged, the site is published and served, and each
// record's form or link is sent from headless Chromium.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/DornelDoc.h"
#include "merge/CVDB_MM_Provider.h"
#include "merge/MergeInSituCmd.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "model/merge/FindMergeArea.h"
#include "model/merge/MergeArea.h"
#include "model/shapes/QuickShape.h"
#include "platform/geom/V2DLtTranslate.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/document/SitePages.h"
#include "support/web/HtmlValidation.h"
#include "support/web/SitePublish.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/mals/MalsKinds.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/romancart/RomanKinds.h"
#include "web/forms/WebFormButtonObject.h"

#include "FormSubmissionSupport.h"

using namespace FormSubmissionSupport;

// The carts' classes and their record writers, as the program registers
// them at its start; this test's libraries do not register them.
void RegisterWebEcommerceClasses();

namespace {

// A page of the served folder that shows the published page in a frame
// and, once it is there, sends the n-th of its forms, or follows the n-th
// of its links to the cart.
QString WriteSender(const QString& folder, const QString& page, int n, bool link)
{
    const QString send =
        link ? QStringLiteral("var links = [];\r\n"
                              "for (var i = 0; i < d.links.length; ++i)\r\n"
                              "  if (d.links[i].href.indexOf('/cart.asp') >= 0)\r\n"
                              "    links.push(d.links[i]);\r\n"
                              "d.location.href = links[%1].href;\r\n")
                   .arg(n)
             : QStringLiteral("var f = d.forms[%1];\r\nf.target = '_self';\r\nf.submit();\r\n").arg(n);
    const QString name = QStringLiteral("send%1.html").arg(n);
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write((QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                               "<html><head><title>send</title></head><body>\r\n"
                               "<iframe id=\"site\" src=\"%1\"></iframe>\r\n"
                               "<script type=\"text/javascript\">\r\n"
                               "var frame = document.getElementById('site');\r\n"
                               "frame.onload = function () {\r\n"
                               "frame.onload = null;\r\n"
                               "var d = frame.contentDocument;\r\n")
                    .arg(page) +
                send + QStringLiteral("};\r\n</script>\r\n</body></html>\r\n"))
                   .toUtf8());
    return name;
}

// The repeating form's button, as its layout page adds one.
void AddBuyButton(MergeArea& area)
{
    auto* send = new WebFormButtonObject;
    send->SetButtonType(WebFormButtonType::Submit);
    send->SetName(CString(u"go"));
    send->SetButtonLabel(CString(u"Buy"));
    send->SetTransform(V2DLtGeneral(V2DLtTranslate(46000, 46000)));
    area.AddObject(send, true);
}

} // namespace

// Each record's form or link reaches the cart with that record's product
// and price, every record once; the published page validates and no
// repeating area is left in it.
TEST(FormSubmission, EachRecordOfAMergedRepeatingFormOrLinkReachesTheCart)
{
    struct Case
    {
        const char* what;
        const char* columns;
        std::function<void(DornelDoc&, Layer*, CVDB_MM_Provider*)> place;
        bool link;
        const char* path;
        const char* product;
        const char* price;
    };
    const std::vector<Case> cases{
        {"PayPal repeating buy-now form", "\"ItemName\",\"ItemID\",\"Price\"",
         [](DornelDoc& document, Layer* layer, CVDB_MM_Provider* source) {
             document.GetECommConfig()->m_nProvider = ECommActionInfo::PayPal;
             document.GetECommConfig()->m_strPaypalEmail = u"shop@example.com";
             auto* area =
                 new ECommMergeForm(&document, ECommActionInfo::PayPal, new ECommFormLayoutMgrSimple);
             area->FitToRect(CRect(36000, 36000, 336000, 136000), false);
             layer->AddObject(area, true);
             delete area->SetProvider(source);
             area->m_strCurrency = u"USD";
             area->GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
             area->GetECommActionInfo().m_nButtonType = PaypalKinds::RepeatingBuyNowForm;
             area->GetNameValueList().SetValue(u"business", u"shop@example.com");
             area->GetLayoutManager().SetExtendPage(true);
             AddBuyButton(*area);
         },
         false, "/cgi-bin/webscr", "item_name", "amount"},
        {"Mal's repeating form", "\"product\",\"scode\",\"price\"",
         [](DornelDoc& document, Layer* layer, CVDB_MM_Provider* source) {
             document.GetECommConfig()->m_nProvider = ECommActionInfo::Mals;
             document.GetECommConfig()->m_strMalStoreId = u"SITE1";
             auto* area = new ECommMergeForm(&document, ECommActionInfo::Mals, new ECommFormLayoutMgrSimple);
             area->FitToRect(CRect(36000, 36000, 336000, 136000), false);
             layer->AddObject(area, true);
             delete area->SetProvider(source);
             area->m_strCurrency = u"1";
             area->GetECommActionInfo().m_nProvider = ECommActionInfo::Mals;
             area->GetECommActionInfo().m_nButtonType = MalsKinds::RepeatingForm;
             area->GetLayoutManager().SetExtendPage(true);
             AddBuyButton(*area);
         },
         false, "/cf/addmulti.cfm", "product1[]", "price1"},
        {"RomanCart repeating link", "\"itemname\",\"itemcode\",\"price\"",
         [](DornelDoc& document, Layer* layer, CVDB_MM_Provider* source) {
             document.GetECommConfig()->m_nProvider = ECommActionInfo::Roman;
             document.GetECommConfig()->m_nRomanStoreId = 1234;
             auto* area = new MergeArea(&document);
             layer->AddObject(area, true);
             area->FitToRect(CRect(36000, 36000, 336000, 136000), true);
             delete area->SetProvider(source);
             area->GetLayoutManager().SetExtendPage(true);
             auto* button = new QuickShape;
             button->SetSize(CSize(60000, 20000));
             button->SetTransform(V2DLtGeneral(V2DLtTranslate(46000, 46000)));
             auto* link = new Hyperlink;
             ECommActionInfo action;
             action.m_nProvider = ECommActionInfo::Roman;
             action.m_nButtonType = RomanKinds::RepeatingLink;
             NameValueList values;
             link->SetECommAction(&values, &action);
             button->SetHyperlink(link);
             area->AddObject(button, true);
         },
         true, "/cart.asp", "itemname", "price"},
    };
    const std::vector<std::string> products{"Cap", "Hat", "Mug"};
    RegisterWebEcommerceClasses();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        QLocale::setDefault(QLocale::c());
        TempDir out;
        FormServer server(out.Path());
        LocalCarts carts(server.Port());
        DocumentFixture fixture;
        DornelDoc& document = fixture.GetDocument();
        MakeSitePages(document);
        document.GetECommConfig()->m_strMalsDomain =
            CString(QStringLiteral("127.0.0.1:%1").arg(server.Port()));
        const QString database = out.File(QStringLiteral("products.vdb"));
        WriteAll(database,
                 QByteArray(test.columns) +
                     "\r\n\"Mug\",\"M1\",\"9.99\"\r\n\"Cap\",\"C1\",\"5.00\"\r\n\"Hat\",\"H1\",\"7.00\"\r\n");
        test.place(document, document.GetSpreadOfPage(0)->GetNextLayer(),
                   new CVDB_MM_Provider(CString(database)));
        document.SetModifiedFlag(false);

        Kernel::CPtr<MergeInSituCmd>(new MergeInSituCmd(&document, nullptr))->Do();
        ASSERT_EQ(FindMergeArea(document.GetSpreadOfPage(0)), nullptr);
        const QString site = out.File(QStringLiteral("site"));
        ASSERT_TRUE(PublishSiteOnAllCores(document, site));
        const QStringList pages = QDir(site).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        ASSERT_FALSE(pages.isEmpty());
        for (const QString& page : pages)
            EXPECT_TRUE(IsValidHtml401(QDir(site).filePath(page))) << page.toStdString();
        // The first page, which held the repeating object.
        const QString home = QStringLiteral("index.html");
        ASSERT_TRUE(pages.contains(home));

        std::vector<std::string> sent;
        for (int n = 0; n < int(products.size()); ++n) {
            SCOPED_TRACE(n);
            const QString sender = WriteSender(site, home, n, test.link);
            ASSERT_FALSE(sender.isEmpty());
            const int before = server.Requests();
            ASSERT_TRUE(
                RunInChromium(QStringLiteral("http://127.0.0.1:%1/site/%2").arg(server.Port()).arg(sender)));
            ASSERT_EQ(server.Requests(), before + 1) << "one request reaches the cart";
            EXPECT_EQ(server.Path(), test.path);
            EXPECT_EQ(server.Method(), test.link ? "GET" : "POST");
            const auto params = server.Params();
            const auto product = params.find(test.product);
            const auto price = params.find(test.price);
            ASSERT_NE(product, params.end()) << test.product;
            ASSERT_NE(price, params.end()) << test.price;
            const std::map<std::string, std::string> prices{
                {"Mug", "9.99"}, {"Cap", "5.00"}, {"Hat", "7.00"}};
            const auto expected = prices.find(product->second);
            ASSERT_NE(expected, prices.end()) << product->second;
            EXPECT_EQ(price->second, expected->second) << "the record's own price";
            sent.push_back(product->second);
        }
        std::sort(sent.begin(), sent.end());
        EXPECT_EQ(sent, products) << "every record once";
    }
}
