/*
 * Makes a row for one resource attached to the HTML code of an annotation owner. The owner and
 * index pick a pair of output file and resource, which the base class receives at construction.
 * The index is not kept; the owner is, because the description is built from it on request.
 */
#include "web/publish/WebFileTreeItemAnnoResource.h"

#include "model/DrawObject.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/HTMLAnnotationListOwner.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandEditHTML.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemAnnoResource, WebFileTreeItemNamedResource)

namespace {

ResourceOutputPair* PairOf(HTMLAnnotationListOwner* owner, int index)
{
    return owner ? owner->GetResource(index) : nullptr;
}

} // namespace

// The base is built before m_pOwner is set, so the pair is looked up from the parameters. Without
// a pair, both output file and resource are passed as null.
WebFileTreeItemAnnoResource::WebFileTreeItemAnnoResource(DornelDoc* document, DrawObject* object,
                                                         HTMLAnnotationListOwner* owner, int index)
    : WebFileTreeItemNamedResource(
          document, PairOf(owner, index) ? &PairOf(owner, index)->GetOutputFile() : nullptr,
          PairOf(owner, index) ? PairOf(owner, index)->GetResource().get() : nullptr),
      m_pOwner(owner)
{
    SetEditAction(new WebEditCommandEditHTML(object, DrawObjectAnnotations::NodeOf(owner)));
}

CString WebFileTreeItemAnnoResource::GetDescription() const
{
    CString name;
    if (m_pOwner) {
        m_pOwner->GetAnnotationOwnerDescription(name);
        CString id;
        // The id is added only when the owner reports one and it is not empty, so no trailing
        // space is left. A name "Cell" with id "a1" gives "Cell a1".
        if (m_pOwner->GetAnnotationOwnerId(id) && !id.IsEmpty())
            name += CString(u" ") + id;
    }
    CString text;
    text.Format(LoadResString(IdsDescription), name);
    return text;
}
