#pragma once

#include <memory>

#include "web/sitemanager/WebResourceListItem.h"

class Hyperlink;

// A row whose resource is the file a hyperlink points to.
class WebResourceListItemHyperlink : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemHyperlink)

public:
    using WebResourceListItem::WebResourceListItem;

    virtual Hyperlink* GetHyperlink() const = 0;

    // The link's file; null when the link is no file link.
    VorelGDI::DocResource* GetResource() const override;
    // The base test and the same link object.
    bool IsSameAs(const WebResourceListItem* other) const override;

    // A copy of the link that points to the new resource, all else kept.
    std::unique_ptr<Hyperlink> MakeReplacementLink(VorelGDI::DocResource* resource) const;
    // A link of type 4 that has a file.
    static bool IsFileLink(const Hyperlink* link);
};
