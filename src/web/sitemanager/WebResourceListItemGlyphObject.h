#pragma once

#include "platform/story/text/CLogPos.h"
#include "web/sitemanager/WebResourceListItem.h"

class TextObject;

// A picture placed inline in text.
class WebResourceListItemGlyphObject : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemGlyphObject)

public:
    static constexpr UINT IdsUsage = 6051;
    static constexpr UINT IdsReplacePicture = 5040;

    WebResourceListItemGlyphObject(DornelDoc* document, TextObject* textObject, DrawObject* inlineObject,
                                   const Story::CLogPos& position);

    DrawObject* GetInlineObject() const { return m_pInlineObject; }

    VorelGDI::DocResource* GetResource() const override;
    // The base test and the same inline object.
    bool IsSameAs(const WebResourceListItem* other) const override;
    void GetUsage(CString& usage) const override;
    // The inline object's bounding box.
    bool GetPlacedSize(int& width, int& height) const override;
    // A copy of the inline picture holding the new resource takes its
    // place in the text; a resource the picture cannot show changes nothing.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool CanResample() const override;
    bool IsOnSpread(const Spread* spread) const override;
    Spread* GetSpread() const override;
    DrawObject* GetDisplayObject() const override;

private:
    TextObject* m_pTextObject;
    DrawObject* m_pInlineObject;
    Story::CLogPos m_Position;
};
