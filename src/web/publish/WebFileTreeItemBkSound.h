/*
 * Declares a row for a page's background sound that keeps the file's extension fixed.
 */
#pragma once

#include "web/publish/WebFileTreeItemNamedResource.h"

class Spread;

// A page's background sound.
class WebFileTreeItemBkSound : public WebFileTreeItemNamedResource
{
    DECLARE_DYNAMIC(WebFileTreeItemBkSound)

public:
    static constexpr UINT IdsDescription = 6015;

    WebFileTreeItemBkSound(DornelDoc* document, Spread* spread);

    Spread* GetSpread() const { return m_pSpread; }
    CString GetDescription() const override;
    bool CanChangeExtension() const override { return false; }

private:
    // Read when the description is asked for, so it shows the current page name; null leaves that
    // name empty.
    Spread* m_pSpread;
};
