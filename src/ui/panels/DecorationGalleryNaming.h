#pragma once

#include "dialogs/object/IDecorationGalleryNaming.h"
#include "platform/mfc/CObject.h"

// The category and design-name dialogs of the gallery, for the border art
// page's "Save as".
class DecorationGalleryNaming : public CObject, public IDecorationGalleryNaming
{
    DECLARE_DYNCREATE(DecorationGalleryNaming)

public:
    bool AskCategory(const std::vector<CString>& names, CString& category, QWidget* parent) override;
    bool AskDesignName(CString& name, int& prompt, QWidget* parent) override;
};
