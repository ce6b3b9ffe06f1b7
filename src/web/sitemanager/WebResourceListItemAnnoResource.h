#pragma once

#include "web/sitemanager/WebResourceListItem.h"

class HTMLAnnotationListOwner;

// A file that an object's (or a table cell's) HTML code carries.
class WebResourceListItemAnnoResource : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemAnnoResource)

public:
    static constexpr UINT IdsUsage = 6010;

    WebResourceListItemAnnoResource(DornelDoc* document, DrawObject* object, HTMLAnnotationListOwner* owner,
                                    int index);

    VorelGDI::DocResource* GetResource() const override;
    // The base test, the same owner and the same index.
    bool IsSameAs(const WebResourceListItem* other) const override;
    void GetUsage(CString& usage) const override;
    // File resources only: an EditObjectResourcesCmd for the entry.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread* spread) const override;
    Spread* GetSpread() const override;
    DrawObject* GetDisplayObject() const override { return m_pObject; }

    // The name an owner gives its HTML code: its description, which for an
    // object is followed by its HTML id when it has one.
    static CString OwnerNameOf(const HTMLAnnotationListOwner& owner);

private:
    DrawObject* m_pObject;
    HTMLAnnotationListOwner* m_pOwner;
    int m_nIndex;
};
