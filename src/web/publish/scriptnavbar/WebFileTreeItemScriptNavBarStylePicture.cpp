/*
 * Common part of the rows for a navigation-bar style's option pictures. It keeps a counted
 * reference to the style asset, which the edit command also receives.
 */
#include "web/publish/scriptnavbar/WebFileTreeItemScriptNavBarStylePicture.h"

#include "model/webinfo/WebEditCommand.h"
#include "model/webinfo/WebEditCommandNavBarStyleDocAsset.h"
#include "web/navbars/assets/NavBarStyle.h"
#include "web/navbars/assets/NavBarStyleDocAsset.h"

IMPLEMENT_DYNAMIC(WebFileTreeItemScriptNavBarStylePicture, WebFileTreeItemExportInfo)

WebFileTreeItemScriptNavBarStylePicture::WebFileTreeItemScriptNavBarStylePicture(
    DornelDoc* document, NavBarStyleDocAsset* style, WebExportInfo* exportInfo,
    VorelGDI::DocResource* resource, UINT descriptionId)
    : WebFileTreeItemExportInfo(document, exportInfo, resource), m_pStyle(style),
      m_nDescriptionId(descriptionId)
{
    SetEditAction(new WebEditCommandNavBarStyleDocAsset(document, Kernel::CPtr<Kernel::CRefCount>(style)));
}

// Defined here because the header only forward-declares NavBarStyleDocAsset, and releasing the
// smart pointer needs the complete type.
WebFileTreeItemScriptNavBarStylePicture::~WebFileTreeItemScriptNavBarStylePicture() = default;

CString WebFileTreeItemScriptNavBarStylePicture::GetDescription() const
{
    // A missing asset and an asset without a style both give an empty name.
    const NavBarStyle* style = m_pStyle ? m_pStyle->GetStyle() : nullptr;
    return DescriptionOf(m_nDescriptionId, style ? style->GetName() : CString());
}
