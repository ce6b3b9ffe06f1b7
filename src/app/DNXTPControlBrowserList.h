#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/commandbars/CXTPControl.h"

// A placeholder on a popup bar that, each time the bar is laid out, puts
// one button per preview browser after itself: "Preview Page in <name>"
// (38521 + n) or "Preview Site in <name>" (38541 + n). With no browser
// listed the placeholder stands for the desktop's own browser and stays.
class DNXTPControlBrowserList : public CXTPControl
{
public:
    enum : UINT
    {
        ID_PREVIEW_PAGE = 38521,
        ID_PREVIEW_SITE = 38541
    };
    // Browser commands of each list (38521-38530, 38541-38550).
    static constexpr int kMaxBrowsers = 10;

    DNXTPControlBrowserList(UINT id, CXTPCommandBar* parent = nullptr) : CXTPControl(id, parent) {}

    // Whether the id is one this control serves.
    static bool IsListId(UINT id) { return id == ID_PREVIEW_PAGE || id == ID_PREVIEW_SITE; }
    // The button caption of a browser: the list's format with the name,
    // every "&" doubled so that it makes no access key.
    CString GetCaption(const CString& browserName) const;

    void OnCalcDynamicSize() override;
};
