#include "web/sitemanager/WebResourceListItemHyperlink.h"

#include "model/Hyperlink.h"
#include "model/webinfo/WebOutputFile.h"

IMPLEMENT_DYNAMIC(WebResourceListItemHyperlink, WebResourceListItem)

VorelGDI::DocResource* WebResourceListItemHyperlink::GetResource() const
{
    const Hyperlink* link = GetHyperlink();
    return link && link->GetType() == kFileLink ? link->GetLinkFile() : nullptr;
}

bool WebResourceListItemHyperlink::IsSameAs(const WebResourceListItem* other) const
{
    if (!IsSameBase(other))
        return false;
    const auto* link = dynamic_cast<const WebResourceListItemHyperlink*>(other);
    return link && link->GetHyperlink() == GetHyperlink();
}

std::unique_ptr<Hyperlink>
WebResourceListItemHyperlink::MakeReplacementLink(VorelGDI::DocResource* resource) const
{
    const Hyperlink* link = GetHyperlink();
    auto copy = link ? std::make_unique<Hyperlink>(*link) : std::make_unique<Hyperlink>();
    // The link keeps where it publishes its file.
    const WebOutputFile output = copy->GetOutputFile();
    copy->SetFile(resource, CString());
    copy->SetOutputFile(output);
    return copy;
}

bool WebResourceListItemHyperlink::IsFileLink(const Hyperlink* link)
{
    return link && link->GetType() == kFileLink && link->GetLinkFile();
}
