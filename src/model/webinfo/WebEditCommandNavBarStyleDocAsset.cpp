/*
 * Holds a counted reference to a style asset and hands it to the navigation bar style editor.
 * There is no page object to show first.
 */
#include "model/webinfo/WebEditCommandNavBarStyleDocAsset.h"

WebEditCommandNavBarStyleDocAsset::WebEditCommandNavBarStyleDocAsset(DornelDoc* document,
                                                                     Kernel::CPtr<Kernel::CRefCount> asset)
    : WebEditCommand(EditsEverywhere, Editor::NavBarStyleEditor), m_pDocument(document), m_pAsset(asset)
{
}

WebEditCommandNavBarStyleDocAsset* WebEditCommandNavBarStyleDocAsset::Clone() const
{
    return new WebEditCommandNavBarStyleDocAsset(*this);
}

void WebEditCommandNavBarStyleDocAsset::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::NavBarStyleEditor;
    // The request gets a plain pointer, while m_pAsset goes on holding the reference.
    request.asset = m_pAsset.get();
    Open(navigator, request);
}
