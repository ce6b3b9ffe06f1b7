/*
 * Passes a navigation tree asset to its editor, keeping a counted reference to it for as long as
 * the command exists.
 */
#include "model/webinfo/WebEditCommandNavTreeDocAsset.h"

WebEditCommandNavTreeDocAsset::WebEditCommandNavTreeDocAsset(DornelDoc* document,
                                                             Kernel::CPtr<Kernel::CRefCount> asset)
    : WebEditCommand(EditsEverywhere, Editor::NavTreeEditor), m_pDocument(document), m_pAsset(asset)
{
}

WebEditCommandNavTreeDocAsset* WebEditCommandNavTreeDocAsset::Clone() const
{
    // The copy holds a reference of its own to the same asset.
    return new WebEditCommandNavTreeDocAsset(*this);
}

void WebEditCommandNavTreeDocAsset::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::NavTreeEditor;
    request.asset = m_pAsset.get();
    Open(navigator, request);
}
