/*
 * Runs hostile texts through a product database, a merge form and the HTML export, then lets a
 * real browser submit the resulting page to a local server. Each text gets its own fixture, server
 * and cart hosts, so request counts and parameters never carry over from one text to the next. The
 * merge area only supplies the record and the seller's settings; the separate form object is what
 * gets filled, exported and clicked. A failed ASSERT ends the whole test, leaving later texts
 * untried, while a failed EXPECT lets the loop go on.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

#include "merge/CVDB_MM_Provider.h"
#include "merge/OwnDatabaseFile.h"
#include "model/Layer.h"
#include "model/Spread.h"
#include "model/links/ECommActionInfo.h"
#include "model/links/ECommConfigInfo.h"
#include "support/web/AttackStrings.h"
#include "support/web/HtmlValidation.h"
#include "web/ecommerce/ECommFormLayoutMgrSimple.h"
#include "web/ecommerce/ECommFormObject.h"
#include "web/ecommerce/ECommMergeForm.h"
#include "web/ecommerce/paypal/PaypalKinds.h"
#include "web/ecommerce/paypal/PaypalRecordWriter.h"
#include "web/export/TextExportFixture.h"
#include "web/export/visitors/HTMLExportVisitor.h"
#include "web/forms/WebFormButtonObject.h"

#include "FormSubmissionSupport.h"

using namespace FormSubmissionSupport;

// A product database's texts reach the checkout byte for byte from each
// record's form, which the page carries without breaking.
TEST(FormSubmission, AttackTextsInPaypalProductColumnsArePostedExactly)
{
    const QStringList attacks = AttackStrings();
    // With an empty list the loop would check nothing and the test would still pass.
    ASSERT_FALSE(attacks.isEmpty());
    for (const QString& line : attacks) {
        SCOPED_TRACE(line.toStdString());
        TextExportFixture page;
        FormServer server(page.out.Path());
        // Needs the server's port, so it comes after the server; being destroyed first, it resets
        // the hosts before the server stops.
        LocalCarts carts(server.Port());
        DornelDoc& document = page.fixture.GetDocument();
        ECommConfigInfo& config = *document.GetECommConfig();
        config.m_nProvider = ECommActionInfo::PayPal;
        config.m_strPaypalEmail = u"shop@example.com";

        const QString path = page.out.File(QStringLiteral("products.vdb"));
        {
            // The inner scope closes the file, flushing both lines to disk before the provider
            // opens it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(WriteDatabaseLine(file, {u"ItemName", u"ItemID", u"Price", u"Quantity"}, u','));
            ASSERT_TRUE(WriteDatabaseLine(file, {CString(line), CString(line), u"9.99", u"1"}, u','));
        }
        auto* area = new ECommMergeForm(&document, ECommActionInfo::PayPal, new ECommFormLayoutMgrSimple);
        area->FitToRect(CRect(0, 0, 400000, 300000), false);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(area, true);
        auto* source = new CVDB_MM_Provider(CString(path));
        ASSERT_TRUE(source->Open());
        ASSERT_TRUE(source->EnableMerge());
        // Deletes whatever provider the area hands back; source itself stays in use below.
        delete area->SetProvider(source);
        area->m_strCurrency = u"USD";
        area->GetECommActionInfo().m_nProvider = ECommActionInfo::PayPal;
        area->GetECommActionInfo().m_nButtonType = PaypalKinds::RepeatingBuyNowForm;
        area->GetNameValueList().SetValue(u"business", u"shop@example.com");
        // The record writer takes no record number, so the provider must already stand on the
        // wanted row.
        ASSERT_TRUE(source->MoveToRecord(0));

        auto* form = new ECommFormObject(new ECommFormLayoutMgrSimple);
        form->FitToRect(CRect(75000, 75000, 375000, 225000), false);
        document.GetSpreadOfPage(0)->GetNextLayer()->AddObject(form, true);
        PaypalRecordWriter::WriteMergeRecordForm(&document, *area, *form);
        auto* layer = new Layer;
        form->AppendChild(layer);
        auto* send = new WebFormButtonObject;
        send->SetButtonType(WebFormButtonType::Submit);
        send->SetName(CString(u"go"));
        send->SetButtonLabel(CString(u"Buy"));
        Place(layer, send, 0);
        HTMLExportVisitor visitor(&page.exporter, 1);
        form->Accept(&visitor);
        // The script follows the form's markup, so forms[0] exists when it runs.
        page.body.Text += QStringLiteral("<script type=\"text/javascript\">\r\n"
                                         "document.forms[0].elements['go'].click();\r\n</script>\r\n");
        EXPECT_TRUE(IsValidHtml401(page.WritePage(QStringLiteral("cart.html"))));
        ASSERT_TRUE(RunInChromium(QStringLiteral("http://127.0.0.1:%1/cart.html").arg(server.Port())));
        // Only the cart and form routes count requests; fetching cart.html does not, so 1 means a
        // single submission.
        ASSERT_EQ(server.Requests(), 1);
        EXPECT_EQ(server.Path(), "/cgi-bin/webscr");
        const auto sent = server.Params();
        for (const char* name : {"item_name", "item_number"}) {
            const auto found = sent.find(name);
            ASSERT_NE(found, sent.end()) << name;
            // The server's parameters are already URL-decoded, so they compare directly with the
            // text's UTF-8 bytes.
            EXPECT_EQ(found->second, line.toStdString()) << name;
        }
    }
}
