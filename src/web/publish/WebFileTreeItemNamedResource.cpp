/*
 * Names a row from its output file together with a resource, in place of the parent's default
 * name. The parent receives an empty default, so its comparison of default names cannot separate
 * two of these rows.
 */
#include "web/publish/WebFileTreeItemNamedResource.h"

#include "model/webinfo/WebOutputFile.h"
#include "web/publish/WebFileNaming.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemNamedResource, WebFileTreeItemNameAndDir)

WebFileTreeItemNamedResource::WebFileTreeItemNamedResource(DornelDoc* document, WebOutputFile* file,
                                                           VorelGDI::DocResource* resource)
    : WebFileTreeItemNameAndDir(document, file, CString()), m_pResource(resource)
{
}

CString WebFileTreeItemNamedResource::GetName() const
{
    return GetOutputFile()
               ? GetOutputFile()->GetResourceFileName(WebFileNamingOptions(GetDocument()), m_pResource)
               : CString();
}

bool WebFileTreeItemNamedResource::IsSame(const WebFileTreeItem& other) const
{
    const auto* named = dynamic_cast<const WebFileTreeItemNamedResource*>(&other);
    // The resources are compared by address before the parent checks kind and output file. Two
    // null resources count as equal, which leaves the decision to the parent.
    return named && named->m_pResource == m_pResource && WebFileTreeItemNameAndDir::IsSame(other);
}
