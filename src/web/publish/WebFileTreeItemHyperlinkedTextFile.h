#pragma once

#include "platform/kernel/CPtr.h"
#include "platform/story/text/CLogPos.h"
#include "web/publish/WebFileTreeItemNamedResource.h"

class TextObject;

// A file a run of text links to. Text link attributes are shared values of
// the text engine, so the row is neither moved nor renamed in place: the
// link's own dialog changes it.
class WebFileTreeItemHyperlinkedTextFile : public WebFileTreeItemNamedResource
{
    DECLARE_DYNAMIC(WebFileTreeItemHyperlinkedTextFile)

public:
    static constexpr UINT IdsDescription = 6251;
    static constexpr UINT IdsOverflowed = 6624;

    WebFileTreeItemHyperlinkedTextFile(DornelDoc* document, WebOutputFile* file,
                                       VorelGDI::DocResource* resource, TextObject* text,
                                       const Story::CLogPos& start, const Story::CLogPos& end);
    ~WebFileTreeItemHyperlinkedTextFile() override;

    CString GetDescription() const override;
    bool CanMove() const override { return false; }
    bool CanRename() const override { return false; }

private:
    // The row holds the link's resource while it lives.
    Kernel::CPtr<VorelGDI::DocResource> m_pHeld;
    TextObject* m_pText;
};
