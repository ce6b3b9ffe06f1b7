/*
 * Declares a row that narrows the picture row to one fixed extension and supplies its own settings
 * for changes.
 */
#pragma once

#include "web/publish/WebFileTreeItemExportInfo.h"

class AnimatedGIFObject;

// The GIF file of an animated GIF object.
class WebFileTreeItemAnimatedGIF : public WebFileTreeItemExportInfo
{
    DECLARE_DYNAMIC(WebFileTreeItemAnimatedGIF)

public:
    static constexpr UINT IdsDescription = 6051;

    WebFileTreeItemAnimatedGIF(DornelDoc* document, AnimatedGIFObject* object);

    CString GetDescription() const override;
    bool CanChangeExtension() const override { return false; }
    void GetAllowedExtensions(CString& list, CString& defaultExtension) const override;

protected:
    // Rename and MoveTo in the base call this instead of using the settings pointer given at
    // construction, which can be null.
    WebExportInfo* GetSettingsToChange() override;

private:
    AnimatedGIFObject* m_pObject;
};
