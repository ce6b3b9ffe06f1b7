// Merged sites in the browser: a repeating PayPal form, a RomanCart
// repeating link and a Mal's repeating form over a product database are
// merged, the site is published and served, and each record's form or link
// is sent from headless Chromium.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "document/DornelDoc.h"
#include "merge/CADO_MM_Provider.h"
#include "merge/CVDBEdit.h"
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
#include "model/text/frames/Frame.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/glyphs/CGlyphMerge.h"
#include "platform/story/glyphs/CMailMergeProvider.h"
#include "platform/story/text/CLogGlyphState.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "support/DatabaseFixtures.h"
#include "support/TempDir.h"
#include "support/document/DocumentFixture.h"
#include "support/document/SitePages.h"
#include "support/web/AttackStrings.h"
#include "support/web/BrowserDom.h"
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

// A cart's repeating object, the columns of its product database in the
// order the cart's fields take them, and where its records go.
struct RepeatingCart
{
    const char* what;
    std::array<const char16_t*, 3> columns;
    // The cart's field that each column fills.
    std::array<const char*, 3> fields;
    std::function<void(DornelDoc&, Layer*, Story::CMailMergeProvider*)> place;
    bool link;
    const char* path;
};

std::vector<RepeatingCart> RepeatingCarts()
{
    return {
        {"PayPal repeating buy-now form", {u"ItemName", u"ItemID", u"Price"}, {"item_name", "item_number", "amount"},
         [](DornelDoc& document, Layer* layer, Story::CMailMergeProvider* source) {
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
         false, "/cgi-bin/webscr"},
        {"Mal's repeating form", {u"product", u"scode", u"price"}, {"product1[]", "scode1", "price1"},
         [](DornelDoc& document, Layer* layer, Story::CMailMergeProvider* source) {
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
         false, "/cf/addmulti.cfm"},
        {"RomanCart repeating link", {u"itemname", u"itemcode", u"price"}, {"itemname", "itemcode", "price"},
         [](DornelDoc& document, Layer* layer, Story::CMailMergeProvider* source) {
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
         true, "/cart.asp"},
    };
}

// One record a line, each value in every column.
using Records = std::vector<QString>;

// The cart's product database as the program's own file, written by its
// database writer.
CVDB_MM_Provider* OwnDatabaseFile(const RepeatingCart& cart, const Records& records, const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("products.vdb"));
    CVDBEdit database;
    database.SetFieldNames({CString(cart.columns[0]), CString(cart.columns[1]), CString(cart.columns[2])});
    for (const QString& value : records) {
        database.AddRecord();
        if (!database.SetCurrentRecord({CString(value), CString(value), CString(value)}))
            return nullptr;
    }
    return database.Save(CString(path)) ? new CVDB_MM_Provider(CString(path)) : nullptr;
}

// The same products as a SQLite table, read through unixODBC.
CVDB_MM_Provider* SqliteTable(const RepeatingCart& cart, const Records& records, const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("products.db"));
    bool ok = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("products"));
        database.setDatabaseName(path);
        if (database.open()) {
            QSqlQuery query(database);
            ok = query.exec(QStringLiteral("CREATE TABLE Products (%1 TEXT, %2 TEXT, %3 TEXT)")
                                .arg(QString::fromUtf16(cart.columns[0]), QString::fromUtf16(cart.columns[1]),
                                     QString::fromUtf16(cart.columns[2])));
            for (const QString& value : records) {
                query.prepare(QStringLiteral("INSERT INTO Products VALUES (?, ?, ?)"));
                for (int column = 0; column < 3; ++column)
                    query.addBindValue(value);
                ok = ok && query.exec();
            }
            database.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("products"));
    return ok ? new CADO_MM_Provider(CString(DatabaseFixtures::SqliteConnection(path)), CString(path),
                                     CString(u"Products"))
              : nullptr;
}

using MakeSource = std::function<CVDB_MM_Provider*(const RepeatingCart&, const Records&, const QString&)>;

// The values of the source's first column, record by record, as the source
// gives them back.
Records ReadBack(CVDB_MM_Provider& source, const RepeatingCart& cart)
{
    Records values;
    if (!source.Open() || !source.EnableMerge())
        return values;
    for (int r = 0; r < source.GetRecordCount(); ++r)
        if (source.MoveToRecord(r))
            values.push_back(source.GetFieldValue(CString(cart.columns[0])).ToQString());
    return values;
}

// A text under the button that shows the record's product; room for the
// longest value, since text that does not fit is not shown.
void AddProductText(DornelDoc& document, MergeArea& area, const char16_t* column)
{
    auto* frame = new Frame;
    frame->AttachStoryLayout(document.GetStoryRoot(), nullptr);
    frame->SetSize(CSize(280000, 60000));
    frame->SetColumnCount(1);
    frame->SetTransform(V2DLtGeneral(V2DLtTranslate(46000, 70000)));
    area.AddObject(frame, true);
    Story::CStory* story = frame->GetStory(0);
    story->SetText(CString(u"Buy "));
    story->Insert(4, {Story::CLogGlyphState(
                         Kernel::CPtr<const Story::CGlyph>(new Story::CGlyphMerge(CString(column))),
                         Kernel::CPtr<const Story::CGlyphAtts>(story->GetState(0).GetAtts()))});
}

// Merges the document with the cart's object over the records, publishes
// it into out/site and gives the folder; every page must validate.
QString MergeAndPublish(DocumentFixture& fixture, const RepeatingCart& cart, Story::CMailMergeProvider* source,
                        const QString& folder, int port)
{
    DornelDoc& document = fixture.GetDocument();
    MakeSitePages(document);
    document.GetECommConfig()->m_strMalsDomain = CString(QStringLiteral("127.0.0.1:%1").arg(port));
    cart.place(document, document.GetSpreadOfPage(0)->GetNextLayer(), source);
    MergeArea* area = FindMergeArea(document.GetSpreadOfPage(0));
    if (!area)
        return {};
    AddProductText(document, *area, cart.columns[0]);
    document.SetModifiedFlag(false);
    Kernel::CPtr<MergeInSituCmd>(new MergeInSituCmd(&document, nullptr))->Do();
    EXPECT_EQ(FindMergeArea(document.GetSpreadOfPage(0)), nullptr) << "no repeating area is left";
    const QString site = QDir(folder).filePath(QStringLiteral("site"));
    if (!PublishSiteOnAllCores(document, site))
        return {};
    const QStringList pages = QDir(site).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    EXPECT_TRUE(pages.contains(QStringLiteral("index.html")));
    for (const QString& page : pages)
        EXPECT_TRUE(IsValidHtml401(QDir(site).filePath(page))) << page.toStdString();
    return site;
}

// The texts break their lines where the program laid them out, with
// line breaks or spaces between the lines.
QString WithoutSpaces(QString text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.remove(space);
}

// The shape of the page without its line breaks.
QString ShapeOfPage(const QString& dom)
{
    QStringList shape = DomStructure(dom);
    shape.removeAll(QStringLiteral("br"));
    return shape.join(u' ');
}

// What each merged form would send, or what each cart link carries in its
// address, as the browser reads them from the page: one list of name and
// value pairs a form or link, in document order; and the page's text without
// its white space.
struct PageInBrowser
{
    std::vector<std::multimap<std::string, std::string>> sent;
    QString text;
};

PageInBrowser ReadInBrowser(const QString& page, bool link)
{
    const QString collect =
        link ? QStringLiteral("for (var i = 0; i < document.links.length; ++i) {\r\n"
                              "  if (document.links[i].href.indexOf('/cart.asp') < 0) continue;\r\n"
                              "  var pairs = [];\r\n"
                              "  new URL(document.links[i].href).searchParams.forEach(function (v, k) {\r\n"
                              "    pairs.push([k, v]); });\r\n"
                              "  all.push(pairs);\r\n}\r\n")
             : QStringLiteral("for (var i = 0; i < document.forms.length; ++i) {\r\n"
                              "  var pairs = [];\r\n"
                              "  new FormData(document.forms[i]).forEach(function (v, k) {\r\n"
                              "    pairs.push([k, v]); });\r\n"
                              "  all.push(pairs);\r\n}\r\n");
    // Percent-encoded, so that the page's serialisation cannot change it.
    const QString script = QStringLiteral("<script type=\"text/javascript\">\r\nvar all = [];\r\n") + collect +
                           QStringLiteral("var pre = document.createElement('pre');\r\n"
                                          "pre.id = 'sent-fields';\r\n"
                                          "pre.textContent = encodeURIComponent(JSON.stringify(\r\n"
                                          "  {sent: all, text: document.body.innerText}));\r\n"
                                          "document.body.appendChild(pre);\r\n</script>\r\n");
    const QString text = PreTextAfterScriptInChromium(page, script, QStringLiteral("sent-fields"), QSize());
    PageInBrowser read;
    const QByteArray json = QUrl::fromPercentEncoding(text.toLatin1()).toUtf8();
    const QJsonObject all = QJsonDocument::fromJson(json).object();
    for (const QJsonValue& each : all.value(u"sent").toArray()) {
        std::multimap<std::string, std::string> fields;
        for (const QJsonValue& pair : each.toArray())
            fields.emplace(pair.toArray().at(0).toString().toStdString(),
                           pair.toArray().at(1).toString().toStdString());
        read.sent.push_back(std::move(fields));
    }
    read.text = WithoutSpaces(all.value(u"text").toString());
    return read;
}

// The one value the record's fields all hold, or "(differ)".
std::string RecordValue(const std::multimap<std::string, std::string>& fields, const RepeatingCart& cart)
{
    std::string value;
    bool first = true;
    for (const char* name : cart.fields) {
        const auto [from, to] = fields.equal_range(name);
        if (from == to)
            return std::string("(no ") + name + ")";
        for (auto it = from; it != to; ++it) {
            if (!first && it->second != value)
                return "(differ)";
            value = it->second;
            first = false;
        }
    }
    return value;
}

} // namespace

// Each record's form or link reaches the cart with that record's product
// and price, every record once; the published page validates and no
// repeating area is left in it.
TEST(FormSubmission, EachRecordOfAMergedRepeatingFormOrLinkReachesTheCart)
{
    RegisterWebEcommerceClasses();
    for (const RepeatingCart& cart : RepeatingCarts()) {
        SCOPED_TRACE(cart.what);
        QLocale::setDefault(QLocale::c());
        TempDir out;
        FormServer server(out.Path());
        LocalCarts carts(server.Port());
        DocumentFixture fixture;
        const QString database = out.File(QStringLiteral("products.vdb"));
        WriteAll(database, QStringLiteral("\"%1\",\"%2\",\"%3\"")
                                   .arg(QString::fromUtf16(cart.columns[0]), QString::fromUtf16(cart.columns[1]),
                                        QString::fromUtf16(cart.columns[2]))
                                   .toUtf8() +
                               "\r\n\"Mug\",\"M1\",\"9.99\"\r\n\"Cap\",\"C1\",\"5.00\"\r\n\"Hat\",\"H1\",\"7.00\"\r\n");
        const QString site =
            MergeAndPublish(fixture, cart, new CVDB_MM_Provider(CString(database)), out.Path(), server.Port());
        ASSERT_FALSE(site.isEmpty());
        const QString home = QStringLiteral("index.html");

        const std::vector<std::string> products{"Cap", "Hat", "Mug"};
        std::vector<std::string> sent;
        for (int n = 0; n < int(products.size()); ++n) {
            SCOPED_TRACE(n);
            const QString sender = WriteSender(site, home, n, cart.link);
            ASSERT_FALSE(sender.isEmpty());
            const int before = server.Requests();
            ASSERT_TRUE(
                RunInChromium(QStringLiteral("http://127.0.0.1:%1/site/%2").arg(server.Port()).arg(sender)));
            ASSERT_EQ(server.Requests(), before + 1) << "one request reaches the cart";
            EXPECT_EQ(server.Path(), cart.path);
            EXPECT_EQ(server.Method(), cart.link ? "GET" : "POST");
            const auto params = server.Params();
            const auto product = params.find(cart.fields[0]);
            const auto price = params.find(cart.fields[2]);
            ASSERT_NE(product, params.end()) << cart.fields[0];
            ASSERT_NE(price, params.end()) << cart.fields[2];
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

// Every attack line as a product, in every column, from the own database
// file and from a SQLite table: the merged page validates, the browser
// builds it as it builds the same site of plain words, every record's text,
// form or link holds its value as typed, and the cart receives the values
// byte for byte.
TEST(FormSubmission, AttackProductsOfAMergedRepeatingFormOrLinkReachTheCartExactly)
{
    const QStringList attacks = AttackStrings();
    ASSERT_FALSE(attacks.isEmpty());
    const Records records(attacks.begin(), attacks.end());
    const Records plain(records.size(), QStringLiteral("Plain words"));
    struct Source
    {
        const char* what;
        MakeSource make;
    };
    const std::vector<Source> sources{{"own database file", OwnDatabaseFile}, {"SQLite table", SqliteTable}};
    RegisterWebEcommerceClasses();
    QLocale::setDefault(QLocale::c());
    for (const RepeatingCart& cart : RepeatingCarts()) {
        SCOPED_TRACE(cart.what);
        QString plainShape;
        {
            TempDir out;
            DocumentFixture fixture;
            const QString site = MergeAndPublish(fixture, cart, OwnDatabaseFile(cart, plain, out.Path()),
                                                 out.Path(), 1);
            ASSERT_FALSE(site.isEmpty());
            const QString dom = DumpDomWithChromium(QDir(site).filePath(QStringLiteral("index.html")));
            ASSERT_FALSE(dom.isEmpty()) << "chromium did not run";
            plainShape = ShapeOfPage(dom);
        }
        for (const Source& from : sources) {
            SCOPED_TRACE(from.what);
            TempDir out;
            FormServer server(out.Path());
            LocalCarts carts(server.Port());
            // Both sources give the lines back as typed.
            {
                ASSERT_TRUE(QDir(out.Path()).mkdir(QStringLiteral("read")));
                std::unique_ptr<CVDB_MM_Provider> reader(
                    from.make(cart, records, out.File(QStringLiteral("read"))));
                ASSERT_TRUE(reader);
                ASSERT_EQ(ReadBack(*reader, cart), records);
            }
            DocumentFixture fixture;
            CVDB_MM_Provider* source = from.make(cart, records, out.Path());
            ASSERT_TRUE(source);
            const QString site = MergeAndPublish(fixture, cart, source, out.Path(), server.Port());
            ASSERT_FALSE(site.isEmpty());
            const QString home = QDir(site).filePath(QStringLiteral("index.html"));
            const QString dom = DumpDomWithChromium(home);
            ASSERT_FALSE(dom.isEmpty());
            EXPECT_EQ(ShapeOfPage(dom).toStdString(), plainShape.toStdString());

            const PageInBrowser read = ReadInBrowser(home, cart.link);
            ASSERT_EQ(read.sent.size(), records.size());
            // Each record's text shows its product as typed.
            for (const QString& value : records)
                EXPECT_TRUE(read.text.contains(WithoutSpaces(QStringLiteral("Buy ") + value)))
                    << value.toStdString() << "\n" << read.text.toStdString();
            std::vector<std::string> values;
            for (const auto& fields : read.sent)
                values.push_back(RecordValue(fields, cart));
            std::vector<std::string> wanted;
            for (const QString& value : records)
                wanted.push_back(value.toStdString());
            std::vector<std::string> sortedValues = values;
            std::sort(sortedValues.begin(), sortedValues.end());
            std::sort(wanted.begin(), wanted.end());
            EXPECT_EQ(sortedValues, wanted) << "each record's value in every field";

            // Sending takes a browser run each: the records whose values
            // hold quotes, entities, escapes and percent signs.
            std::set<int> sends;
            for (const char* mark : {"\"", "&", "\\", "%"}) {
                const auto record = std::find_if(values.begin(), values.end(), [mark](const std::string& value) {
                    return value.find(mark) != std::string::npos;
                });
                if (record != values.end())
                    sends.insert(int(record - values.begin()));
            }
            for (const int n : sends) {
                const auto record = values.begin() + n;
                SCOPED_TRACE(*record);
                const QString sender = WriteSender(site, QStringLiteral("index.html"), n, cart.link);
                ASSERT_FALSE(sender.isEmpty());
                const int before = server.Requests();
                ASSERT_TRUE(RunInChromium(
                    QStringLiteral("http://127.0.0.1:%1/site/%2").arg(server.Port()).arg(sender)));
                ASSERT_EQ(server.Requests(), before + 1);
                EXPECT_EQ(server.Path(), cart.path);
                const auto params = server.Params();
                for (const char* name : cart.fields) {
                    const auto found = params.find(name);
                    ASSERT_NE(found, params.end()) << name;
                    EXPECT_EQ(found->second, *record) << name;
                }
            }
        }
    }
}
