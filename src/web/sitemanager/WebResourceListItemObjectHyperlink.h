#pragma once

#include "web/sitemanager/WebResourceListItemHyperlink.h"

// A file that an object's own hyperlink points to.
class WebResourceListItemObjectHyperlink : public WebResourceListItemHyperlink
{
    DECLARE_DYNAMIC(WebResourceListItemObjectHyperlink)

public:
    static constexpr UINT IdsUsage = 6249;

    WebResourceListItemObjectHyperlink(DornelDoc* document, DrawObject* object);

    DrawObject* GetObject() const { return m_pObject; }

    Hyperlink* GetHyperlink() const override;
    void GetUsage(CString& usage) const override;
    // The replacement link in a HyperlinkCmd on the object.
    void Replace(CmdTransaction& transaction, VorelGDI::DocResource* resource,
                 WebResourceVisitor& visitor) override;
    bool IsOnSpread(const Spread* spread) const override;
    Spread* GetSpread() const override;
    DrawObject* GetDisplayObject() const override { return m_pObject; }

protected:
    // The row that stands for the object after a replacement: one of the
    // same kind.
    virtual WebResourceListItemObjectHyperlink* MakeFreshRow() const;

private:
    DrawObject* m_pObject;
};
