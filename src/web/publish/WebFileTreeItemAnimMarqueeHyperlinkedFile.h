#pragma once

#include "web/publish/WebFileTreeItemHyperlink.h"

class AnimatedMarqueeObject;

// A file the link of one marquee line points to; its edit opens the
// marquee's sheet on that line.
class WebFileTreeItemAnimMarqueeHyperlinkedFile : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemAnimMarqueeHyperlinkedFile)

public:
    static constexpr UINT IdsDescription = 6249;

    WebFileTreeItemAnimMarqueeHyperlinkedFile(DornelDoc* document, AnimatedMarqueeObject* marquee, int line);

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;

private:
    AnimatedMarqueeObject* m_pMarquee;
    int m_nLine;
};
