#include "model/webinfo/WebEditCommandNavTreeDocAsset.h"

WebEditCommandNavTreeDocAsset::WebEditCommandNavTreeDocAsset(DornelDoc* document,
                                                             Kernel::CPtr<Kernel::CRefCount> asset)
    : m_pDocument(document), m_pAsset(asset)
{
}

WebEditCommandNavTreeDocAsset* WebEditCommandNavTreeDocAsset::Clone() const
{
    return new WebEditCommandNavTreeDocAsset(*this);
}

bool WebEditCommandNavTreeDocAsset::CanDisplay() const
{
    return false;
}

bool WebEditCommandNavTreeDocAsset::CanEdit() const
{
    return HasEditor(Editor::NavTreeEditor);
}

void WebEditCommandNavTreeDocAsset::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::NavTreeEditor;
    request.asset = m_pAsset.get();
    Open(navigator, request);
}

bool WebEditCommandNavTreeDocAsset::CanEditFromWarnings() const
{
    return HasEditor(Editor::NavTreeEditor);
}

bool WebEditCommandNavTreeDocAsset::CanEditFromFileTree() const
{
    return HasEditor(Editor::NavTreeEditor);
}

bool WebEditCommandNavTreeDocAsset::CanEditResource() const
{
    return HasEditor(Editor::NavTreeEditor);
}
