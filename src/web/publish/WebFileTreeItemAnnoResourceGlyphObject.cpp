/*
 * Makes a row for one HTML resource of an object that sits inline in text. The object and index
 * select the output file and resource for the base class, while the text position serves only to
 * build the edit command. The row keeps the object for its description and stores neither index
 * nor position.
 */
#include "web/publish/WebFileTreeItemAnnoResourceGlyphObject.h"

#include "model/DrawObject.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandEditHTMLGlyphObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemAnnoResourceGlyphObject, WebFileTreeItemNamedResource)

namespace {

ResourceOutputPair* PairOf(DrawObject* object, int index)
{
    return object ? object->GetAnnotationPart().GetResource(index) : nullptr;
}

} // namespace

// Each lookup is tested before use, so a null object or a missing pair reaches the base as two
// null pointers.
WebFileTreeItemAnnoResourceGlyphObject::WebFileTreeItemAnnoResourceGlyphObject(DornelDoc* document,
                                                                               const Story::CLogPos& position,
                                                                               DrawObject* object, int index)
    : WebFileTreeItemNamedResource(
          document, PairOf(object, index) ? &PairOf(object, index)->GetOutputFile() : nullptr,
          PairOf(object, index) ? PairOf(object, index)->GetResource().get() : nullptr),
      m_pObject(object)
{
    // The command is given the place in the text, not the object pointer.
    SetEditAction(new WebEditCommandEditHTMLGlyphObject(position));
}

CString WebFileTreeItemAnnoResourceGlyphObject::GetDescription() const
{
    CString text;
    text.Format(LoadResString(IdsDescription), m_pObject ? m_pObject->GetDescription() : CString());
    return text;
}
