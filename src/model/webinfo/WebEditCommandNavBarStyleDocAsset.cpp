#include "model/webinfo/WebEditCommandNavBarStyleDocAsset.h"

WebEditCommandNavBarStyleDocAsset::WebEditCommandNavBarStyleDocAsset(DornelDoc* document,
                                                                     Kernel::CPtr<Kernel::CRefCount> asset)
    : m_pDocument(document), m_pAsset(asset)
{
}

WebEditCommandNavBarStyleDocAsset* WebEditCommandNavBarStyleDocAsset::Clone() const
{
    return new WebEditCommandNavBarStyleDocAsset(*this);
}

bool WebEditCommandNavBarStyleDocAsset::CanDisplay() const
{
    return false;
}

bool WebEditCommandNavBarStyleDocAsset::CanEdit() const
{
    return HasEditor(Editor::NavBarStyleEditor);
}

void WebEditCommandNavBarStyleDocAsset::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::NavBarStyleEditor;
    request.asset = m_pAsset.get();
    Open(navigator, request);
}

bool WebEditCommandNavBarStyleDocAsset::CanEditFromWarnings() const
{
    return HasEditor(Editor::NavBarStyleEditor);
}

bool WebEditCommandNavBarStyleDocAsset::CanEditFromFileTree() const
{
    return HasEditor(Editor::NavBarStyleEditor);
}

bool WebEditCommandNavBarStyleDocAsset::CanEditResource() const
{
    return HasEditor(Editor::NavBarStyleEditor);
}
