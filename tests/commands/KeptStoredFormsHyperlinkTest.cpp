// The kept stored forms of a link: each kind that keeps a part of its own
// (a page, a file, e-commerce records, a navigation action, a user field, a
// database field) and the values every kind keeps.

#include <gtest/gtest.h>

#include <functional>

#include "model/Hyperlink.h"
#include "model/forms/NameValueList.h"
#include "model/links/ECommActionInfo.h"
#include "model/resources/FileResource.h"
#include "model/webinfo/WebPopupInfo.h"
#include "support/KeptForms.h"

namespace {

// One row of the table below: the name its forms are kept under, and a function that turns a fresh
// link into the wanted kind.
struct KeptLink
{
    const char* name;
    std::function<void(Hyperlink&)> make;
};

// Sets values that do not depend on where the link leads. Just the URL row calls it, after
// choosing its kind, so the other rows keep these values at whatever their own setter leaves.
void EveryKindKeeps(Hyperlink& link)
{
    link.m_Target = HyperlinkTarget(HyperlinkTarget::Named, u"main");
    link.m_strTitle = CString(u"Open %pagetitle%");
    link.m_cAccessKey = u'k';
    link.m_nRecordNum = 4;
    link.m_bForceAbsolute = true;
    link.m_strVWRHash = CString(u"a1b2c3");
    link.m_strVWRName = CString(u"Weekly");
    // The archive does not hold the viewer type: only the property forms
    // keep it.
    link.m_iVwrType = Hyperlink::VwrReplace;
    WebPopupInfo popup;
    // The flags name the two fields filled in below, width and top. A field set without its flag
    // would not be marked as valid.
    popup.m_nValidFlags = WebPopupInfo::WidthValid | WebPopupInfo::TopValid;
    popup.m_nWidth = 320;
    popup.m_nTop = 40;
    link.SetPopup(Hyperlink::PopupFixed, &popup);
}

// To keep another kind of link, add a row; the test at the end runs through the whole table.
const KeptLink kKeptLinks[] = {
    {"hyperlink-default", [](Hyperlink&) {}},
    {"hyperlink-url",
     [](Hyperlink& link) {
         link.SetURL(CString(u"https://example.org/shop"));
         EveryKindKeeps(link);
     }},
    {"hyperlink-site-page", [](Hyperlink& link) { link.SetSitePage(3); }},
    {"hyperlink-anchor", [](Hyperlink& link) { link.SetAnchor(2, CString(u"prices")); }},
    {"hyperlink-ecommerce",
     [](Hyperlink& link) {
         NameValueList values;
         values.AppendValue(CString(u"item_name"), CString(u"Mug"));
         values.AppendValue(CString(u"amount"), CString(u"4.50"));
         ECommActionInfo action;
         action.m_nProvider = ECommActionInfo::PayPal;
         link.SetECommAction(&values, &action);
     }},
    {"hyperlink-file",
     [](Hyperlink& link) {
         Kernel::CPtr<FileResource> resource(new FileResource);
         resource->SetFileName(CString(u"notes.pdf"));
         // The length, 9, counts the characters of the text and leaves out its closing null, so it
         // must change along with the text.
         resource->SetResourceData(new Kernel::RefRawData(QByteArray("%PDF-kept", 9)), CString(u"pdf"));
         link.SetFile(resource.get(), CString(u"files"));
     }},
    {"hyperlink-nav-element", [](Hyperlink& link) { link.SetNavElement(Hyperlink::NavPrevious); }},
    {"hyperlink-user-details", [](Hyperlink& link) { link.SetUserData(7); }},
    {"hyperlink-database-field",
     [](Hyperlink& link) { link.SetDatabaseField(CString(u"Photo"), false, CString(u"images")); }},
    {"hyperlink-hosted-feed", [](Hyperlink& link) { link.SetVwrFeed(CString(u"feeds/news.xml")); }},
};

} // namespace

TEST(KeptStoredForms, Hyperlink)
{
    for (const KeptLink& kept : kKeptLinks) {
        SCOPED_TRACE(kept.name);
        // A new link is made for every row, so nothing set by one kind leaks into the next. The
        // trace above names the row when a check fails.
        Hyperlink link;
        kept.make(link);
        ExpectKeptForms(kept.name, link);
    }
}
