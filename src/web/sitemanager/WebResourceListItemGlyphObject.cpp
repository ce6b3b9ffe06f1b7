#include "web/sitemanager/WebResourceListItemGlyphObject.h"

#include "commands/CmdTransaction.h"
#include "commands/text/ReplaceGlyphObjectCmd.h"
#include "model/pictures/BitmapObject.h"
#include "model/pictures/PictureObject.h"
#include "model/text/glyphobjects/GlyphObject.h"
#include "model/text/TextObject.h"
#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandDrawObject.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/BitmapResource.h"
#include "platform/mfc/StringFormat.h"
#include "platform/story/text/CParagraph.h"
#include "web/sitemanager/WebResourceVisitor.h"

IMPLEMENT_DYNAMIC(WebResourceListItemGlyphObject, WebResourceListItem)

namespace {

GlyphObject* GlyphAt(const Story::CLogPos& position)
{
    const Story::CParagraph* paragraph = position.GetParagraph();
    if (!paragraph || position.GetIGlyph() < 0 || position.GetIGlyph() >= paragraph->size())
        return nullptr;
    return const_cast<GlyphObject*>(
        dynamic_cast<const GlyphObject*>((*paragraph)[position.GetIGlyph()].GetGlyph()));
}

} // namespace

WebResourceListItemGlyphObject::WebResourceListItemGlyphObject(DornelDoc* document, TextObject* textObject,
                                                               DrawObject* inlineObject,
                                                               const Story::CLogPos& position)
    : WebResourceListItem(document), m_pTextObject(textObject), m_pInlineObject(inlineObject),
      m_Position(position)
{
    SetEditAction(new WebEditCommandDrawObject(inlineObject));
}

VorelGDI::DocResource* WebResourceListItemGlyphObject::GetResource() const
{
    const auto* picture = dynamic_cast<const PictureObject*>(m_pInlineObject);
    return picture ? picture->GetResource() : nullptr;
}

bool WebResourceListItemGlyphObject::IsSameAs(const WebResourceListItem* other) const
{
    const auto* glyph = dynamic_cast<const WebResourceListItemGlyphObject*>(other);
    return IsSameBase(other) && glyph && glyph->m_pInlineObject == m_pInlineObject;
}

void WebResourceListItemGlyphObject::GetUsage(CString& usage) const
{
    usage.Format(LoadResString(IdsUsage), m_pInlineObject ? m_pInlineObject->GetDescription() : CString());
}

bool WebResourceListItemGlyphObject::GetPlacedSize(int& width, int& height) const
{
    width = height = 0;
    if (!m_pInlineObject)
        return false;
    const VCRect box = m_pInlineObject->GetBBox(true);
    width = box.Width();
    height = box.Height();
    return true;
}

void WebResourceListItemGlyphObject::Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                                             WebResourceVisitor& visitor)
{
    // Only a bitmap can be copied with another picture in it.
    auto* bitmap = dynamic_cast<BitmapObject*>(m_pInlineObject);
    GlyphObject* glyph = GlyphAt(m_Position);
    DrawObject* placed = m_pInlineObject;
    if (bitmap && glyph && glyph->GetDrawObject() == bitmap &&
        dynamic_cast<VorelGDI::BitmapResource*>(resource)) {
        auto* copy = static_cast<BitmapObject*>(bitmap->Clone());
        copy->SetBitmapResource(resource);
        auto command = Kernel::CPtr<ReplaceGlyphObjectCmd>(
            new ReplaceGlyphObjectCmd(m_pTextObject, m_Position.GetStory(), glyph, copy, IdsReplacePicture));
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(command.get()));
        placed = glyph->GetDrawObject();
    }
    visitor.AddRow(new WebResourceListItemGlyphObject(GetDocument(), m_pTextObject, placed, m_Position));
}

bool WebResourceListItemGlyphObject::CanResample() const
{
    return dynamic_cast<const BitmapObject*>(m_pInlineObject) != nullptr;
}

bool WebResourceListItemGlyphObject::IsOnSpread(const Spread* spread) const
{
    return spread && SpreadOf(m_pTextObject) == spread;
}

Spread* WebResourceListItemGlyphObject::GetSpread() const
{
    return SpreadOf(m_pTextObject);
}

DrawObject* WebResourceListItemGlyphObject::GetDisplayObject() const
{
    return m_pTextObject;
}
