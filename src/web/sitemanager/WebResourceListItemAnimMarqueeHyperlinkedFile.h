#pragma once

#include "web/sitemanager/WebResourceListItemHyperlink.h"

// A file that one of a marquee's messages links to.
class WebResourceListItemAnimMarqueeHyperlinkedFile : public WebResourceListItemHyperlink
{
    DECLARE_DYNAMIC(WebResourceListItemAnimMarqueeHyperlinkedFile)

public:
    static constexpr UINT IdsUsage = 6249;

    WebResourceListItemAnimMarqueeHyperlinkedFile(DornelDoc* document, DrawObject* marquee, int index);

    DrawObject* GetObject() const { return m_pMarquee; }
    int GetIndex() const { return m_nIndex; }

    // The message's link, read afresh.
    Hyperlink* GetHyperlink() const override;
    void GetUsage(CString& usage) const override;
    // The replacement link in an InternalHyperlinkCmd on the marquee.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread* spread) const override;
    Spread* GetSpread() const override;
    DrawObject* GetDisplayObject() const override { return m_pMarquee; }

private:
    DrawObject* m_pMarquee;
    int m_nIndex;
};
