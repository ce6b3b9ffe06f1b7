#pragma once

#include "web/publish/WebFileTreeItemHyperlink.h"

class DrawObject;

// The media file a video object plays.
class WebFileTreeItemVideo : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemVideo)

public:
    static constexpr UINT IdsDescription = 6713;

    WebFileTreeItemVideo(DornelDoc* document, DrawObject* object);

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;
    bool CanChangeExtension() const override { return false; }
    // A Shockwave file with resources of its own stays beside them.
    bool CanMove() const override;

private:
    DrawObject* m_pObject;
};
