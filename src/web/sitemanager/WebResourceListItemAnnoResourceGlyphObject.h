#pragma once

#include "platform/story/text/CLogPos.h"
#include "web/sitemanager/WebResourceListItem.h"

class GlyphObject;
class HTMLAnnotationListOwner;

// A file that the HTML code of an object inline in text carries.
class WebResourceListItemAnnoResourceGlyphObject : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemAnnoResourceGlyphObject)

public:
    static constexpr UINT IdsUsage = 6010;

    WebResourceListItemAnnoResourceGlyphObject(DornelDoc* document, const Story::CLogPos& position, int index,
                                               DrawObject* textObject);

    VorelGDI::DocResource* GetResource() const override;
    // The base test and the same text position.
    bool IsSameAs(const WebResourceListItem* other) const override;
    void GetUsage(CString& usage) const override;
    // File resources only: an EditObjectResourcesCmd for the entry.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread* spread) const override;
    Spread* GetSpread() const override;
    DrawObject* GetDisplayObject() const override { return m_pTextObject; }

    // The inline object at a text position; null when there is none.
    static DrawObject* InlineObjectAt(const Story::CLogPos& position);

private:
    Story::CLogPos m_Position;
    int m_nIndex;
    DrawObject* m_pTextObject;
};
