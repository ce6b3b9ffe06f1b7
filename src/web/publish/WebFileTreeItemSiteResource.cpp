/*
 * Splits one site resource entry into the output file and the resource the base class takes, both
 * null without an entry.
 */
#include "web/publish/WebFileTreeItemSiteResource.h"

#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/WebEditCommand.h"
#include "platform/common/ResourceStrings.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemSiteResource, WebFileTreeItemNamedResource)

WebFileTreeItemSiteResource::WebFileTreeItemSiteResource(DornelDoc* document, ResourceOutputPair* entry)
    : WebFileTreeItemNamedResource(document, entry ? &entry->GetOutputFile() : nullptr,
                                   entry ? entry->GetResource().get() : nullptr),
      m_pEntry(entry)
{
    // A plain command: neither the document nor the entry is passed to it.
    SetEditAction(new WebEditCommand());
}

CString WebFileTreeItemSiteResource::GetDescription() const
{
    return LoadResString(IdsDescription);
}
