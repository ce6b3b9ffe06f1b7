/*
 * Lists a file attached to the HTML code of an object that sits inline in text. The inline object
 * is remembered by its text position and looked up again in each of the calls that need it, while
 * the surrounding text object stands in for it when a spread or a selection is wanted. The
 * position must therefore still be valid in the story when the row is used.
 */
#include "web/sitemanager/WebResourceListItemAnnoResourceGlyphObject.h"

#include "commands/CmdTransaction.h"
#include "commands/pages/EditObjectResourcesCmd.h"
#include "model/DrawObject.h"
#include "model/resources/FileResource.h"
#include "model/resources/ResourceOutputPair.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/webinfo/DrawObjectAnnotations.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandEditHTMLGlyphObject.h"
#include "model/webinfo/WebFileVisitor.h"
#include "platform/common/ResourceStrings.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/text/CParagraph.h"
#include "web/sitemanager/WebResourceListItemAnnoResource.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemAnnoResourceGlyphObject, WebResourceListItem)

WebResourceListItemAnnoResourceGlyphObject::WebResourceListItemAnnoResourceGlyphObject(
    DornelDoc* document, const Story::CLogPos& position, int index, DrawObject* textObject)
    : WebResourceListItem(document), m_Position(position), m_nIndex(index), m_pTextObject(textObject)
{
    SetEditAction(new WebEditCommandEditHTMLGlyphObject(position));
}

// Uses the lookup of WebFileVisitor, so rows and that visitor agree on which object a position
// means.
DrawObject* WebResourceListItemAnnoResourceGlyphObject::InlineObjectAt(const Story::CLogPos& position)
{
    return WebFileVisitor::InlineObjectAt(position);
}

VorelGDI::DocResource* WebResourceListItemAnnoResourceGlyphObject::GetResource() const
{
    const DrawObject* object = InlineObjectAt(m_Position);
    // If the position no longer holds an inline object, the chain ends in null instead of reaching
    // for its annotations.
    const ResourceOutputPair* pair = object ? object->GetAnnotationPart().GetResource(m_nIndex) : nullptr;
    return pair ? pair->GetResource().get() : nullptr;
}

bool WebResourceListItemAnnoResourceGlyphObject::IsSameAs(const WebResourceListItem* other) const
{
    const auto* code = dynamic_cast<const WebResourceListItemAnnoResourceGlyphObject*>(other);
    // Position and index identify the use, so two files on the same inline object stay separate
    // rows. The text object is not compared, as the position already fixes the place.
    return IsSameBase(other) && code && code->m_Position == m_Position && code->m_nIndex == m_nIndex;
}

void WebResourceListItemAnnoResourceGlyphObject::GetUsage(CString& usage) const
{
    const DrawObject* object = InlineObjectAt(m_Position);
    // Shares its string id and naming with WebResourceListItemAnnoResource, so both kinds read
    // alike in the list. The class test in IsSameBase() still keeps them apart.
    usage.Format(LoadResString(IdsUsage),
                 object ? WebResourceListItemAnnoResource::OwnerNameOf(object->GetAnnotationPart())
                        : CString());
}

void WebResourceListItemAnnoResourceGlyphObject::Replace(CmdTransaction& transaction,
                                                         VorelGDI::DocResource* resource,
                                                         WebResourceVisitor& visitor)
{
    DrawObject* object = InlineObjectAt(m_Position);
    // Nothing is changed when the inline object is gone or the resource is null or no
    // FileResource; the row is added regardless.
    if (object && dynamic_cast<FileResource*>(resource))
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new EditObjectResourcesCmd(
            object->GetAnnotationPart(), m_nIndex, Kernel::CPtr<VorelGDI::DocResource>(resource))));
    visitor.AddRow(
        new WebResourceListItemAnnoResourceGlyphObject(GetDocument(), m_Position, m_nIndex, m_pTextObject));
}

bool WebResourceListItemAnnoResourceGlyphObject::IsOnSpread(const Spread* spread) const
{
    // An inline object is filtered by the page of its text object, and a null spread matches
    // nothing.
    return spread && SpreadOf(m_pTextObject) == spread;
}

Spread* WebResourceListItemAnnoResourceGlyphObject::GetSpread() const
{
    return SpreadOf(m_pTextObject);
}
