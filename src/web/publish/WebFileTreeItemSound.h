/*
 * Accepts a plain DrawObject, since its hyperlink and description are what the row reads from it.
 */
#pragma once

#include "web/publish/WebFileTreeItemHyperlink.h"

class DrawObject;

// The sound file a sound object plays.
class WebFileTreeItemSound : public WebFileTreeItemHyperlink
{
    DECLARE_DYNAMIC(WebFileTreeItemSound)

public:
    static constexpr UINT IdsDescription = 6671;

    WebFileTreeItemSound(DornelDoc* document, DrawObject* object);

    Hyperlink* GetHyperlink() const override;
    CString GetDescription() const override;
    bool CanChangeExtension() const override { return false; }

private:
    // Not owned; the object must outlive the row.
    DrawObject* m_pObject;
};
