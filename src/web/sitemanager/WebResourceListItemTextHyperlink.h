#pragma once

#include "platform/story/text/CLogPos.h"
#include "web/sitemanager/WebResourceListItem.h"

class HyperLinkAttProxy;
class TextObject;

// A file linked from a run of text.
class WebResourceListItemTextHyperlink : public WebResourceListItem
{
    DECLARE_DYNAMIC(WebResourceListItemTextHyperlink)

public:
    static constexpr UINT IdsUsage = 6251;

    WebResourceListItemTextHyperlink(DornelDoc* document, TextObject* textObject, const Story::CLogPos& start,
                                     const Story::CLogPos& end);

    // The text's link attribute at the start; null when it is none of ours.
    const HyperLinkAttProxy* GetLink() const;

    VorelGDI::DocResource* GetResource() const override;
    // The base test, the same text object and the same run.
    bool IsSameAs(const WebResourceListItem* other) const override;
    void GetUsage(CString& usage) const override;
    // File resources only: the run takes a copy of its link attribute
    // pointing to the new file, and the text is laid out again.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread* spread) const override;
    Spread* GetSpread() const override;
    DrawObject* GetDisplayObject() const override;

private:
    TextObject* m_pTextObject;
    Story::CLogPos m_Start;
    Story::CLogPos m_End;
};
