/*
 * Links a site tree node to the properties of its page, which may belong to someone else or to the
 * node itself. m_pPageProperties is the pointer in use; m_pOwnedPageProperties is set only when
 * the object was read through ExchangeProperties. Reading from an archive borrows the object
 * instead, so the two ways of loading differ in ownership.
 */
#include "model/site/WebSiteDocPage.h"

#include "model/PropertyFunctions.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebSiteDocPage, WebTree, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kPagePropertiesKey = u"PageProperties";
} // namespace

WebSiteDocPage::WebSiteDocPage() = default;

WebSiteDocPage::~WebSiteDocPage() = default;

void WebSiteDocPage::SetPageProperties(WebPageProperties* properties)
{
    // Passing the object already owned keeps it alive; any other value, null included, releases it
    // before the pointer is replaced.
    if (properties != m_pOwnedPageProperties.get())
        m_pOwnedPageProperties.reset();
    m_pPageProperties = properties;
}

CString WebSiteDocPage::GetTitle() const
{
    return m_pPageProperties ? m_pPageProperties->GetPageName() : CString();
}

void WebSiteDocPage::Serialize(CArchive& ar)
{
    // Schema, base data and page properties must be read in the order they were written.
    VCFF::SerializeSchema(ar, kSchema, kSchema);
    WebTree::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pPageProperties);
        return;
    }
    // The spread, archived before the site tree, owns the same object: only
    // a reference back to it is taken, never a second owner.
    SetPageProperties(
        static_cast<WebPageProperties*>(ar.ReadBackReference(RUNTIME_CLASS(WebPageProperties), true)));
}

bool WebSiteDocPage::ExchangeProperties(PropertyExchange& ex)
{
    if (!WebTree::ExchangeProperties(ex))
        return false;
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        WriteObjectProperty(node, kPagePropertiesKey, m_pPageProperties);
        return true;
    }
    IClassProperty* source = node->FindChild(kPagePropertiesKey);
    IPropHandler* object = nullptr;
    // A missing or unreadable property is no failure: the current properties stay as they are and
    // the exchange still succeeds.
    if (source && source->TakeObject(object, RUNTIME_CLASS(WebPageProperties)) && object) {
        if (auto* properties = dynamic_cast<WebPageProperties*>(object)) {
            // The node becomes the owner of the object it took, and an earlier owned one is
            // deleted, so the plain pointer must follow at once.
            m_pOwnedPageProperties.reset(properties);
            m_pPageProperties = properties;
        } else
            source->DiscardObject(object);
    }
    return true;
}
