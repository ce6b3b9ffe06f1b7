// The kept stored forms of the program's text hyperlink: each kind that
// keeps a part of its own (a file, e-commerce records, a database link) and
// the values every kind keeps.

#include <gtest/gtest.h>

#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/resources/FileResource.h"
#include "model/text/HyperLinkAttProxy.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/webinfo/WebPopupInfo.h"
#include "support/KeptForms.h"

using namespace Story;

// Five links are built one after another, and each is filled completely before ExpectKeptForms
// gets it under its own name. Parts that a link carries are prepared as separate objects and then
// attached through a setter, the file case nesting them two deep: resource and output file go into
// a pair, and the pair into the link.
TEST(KeptStoredForms, TextLinkProxy)
{
    HyperLinkAttProxy none;
    ExpectKeptForms("hyperlink-att-proxy-default", none);

    HyperLinkAttProxy url(GlyphHyperLink::Url);
    url.SetString(CString(u"https://example.org/shop"));
    url.SetTargetString(CString(u"_blank"));
    url.m_strTitle = CString(u"Shop at %sitetitle%");
    url.m_cAccessKey = u'k';
    WebPopupInfo popup;
    // The mask names exactly the two fields set below; keep them in step when adding another.
    popup.m_nValidFlags = WebPopupInfo::WidthValid | WebPopupInfo::TopValid;
    popup.m_nWidth = 320;
    popup.m_nTop = 40;
    url.SetPopup(2, &popup);
    url.m_nRecordNum = 4;
    url.m_nActiveFramePage = 2;
    url.m_strActiveFrame = CString(u"main");
    url.m_bForceAbsolute = true;
    ExpectKeptForms("hyperlink-att-proxy-url", url);

    HyperLinkAttProxy shop(GlyphHyperLink::ECommerce);
    NameValueList values;
    values.AppendValue(CString(u"item_name"), CString(u"Mug"));
    values.AppendValue(CString(u"amount"), CString(u"4.50"));
    ECommActionInfo action;
    action.m_nProvider = ECommActionInfo::PayPal;
    shop.SetECommAction(&values, &action);
    ExpectKeptForms("hyperlink-att-proxy-ecommerce", shop);

    // No kind is passed here, unlike the other filled links; SetDatabaseFile is the only call that
    // shapes this one.
    HyperLinkAttProxy database;
    database.SetDatabaseFile(CString(u"data/products.csv"), false);
    ExpectKeptForms("hyperlink-att-proxy-database", database);

    HyperLinkAttProxy file(GlyphHyperLink::File);
    Kernel::CPtr<FileResource> resource(new FileResource);
    resource->SetFileName(CString(u"notes.pdf"));
    // The 9 is the byte count of "%PDF-kept" without its terminating zero, so it has to change
    // with the text: a larger count would take in bytes beyond it.
    resource->SetResourceData(new Kernel::RefRawData(QByteArray("%PDF-kept", 9)), CString(u"pdf"));
    ResourceOutputPair pair;
    pair.SetResource(Kernel::CPtr<VorelGDI::DocResource>(resource.get()));
    WebOutputFile output;
    output.SetName(CString(u"notes.pdf"));
    pair.SetOutputFile(output);
    file.SetTargetFile(pair);
    ExpectKeptForms("hyperlink-att-proxy-file", file);
}
