#include "model/webinfo/WebEditCommandHtmlPage.h"

WebEditCommandHtmlPage::WebEditCommandHtmlPage(WebTree* node) : m_pNode(node)
{
}

WebEditCommandHtmlPage* WebEditCommandHtmlPage::Clone() const
{
    return new WebEditCommandHtmlPage(*this);
}

bool WebEditCommandHtmlPage::CanDisplay() const
{
    return false;
}

bool WebEditCommandHtmlPage::CanEdit() const
{
    return HasEditor(Editor::HtmlPage);
}

void WebEditCommandHtmlPage::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::HtmlPage;
    request.node = m_pNode;
    Open(navigator, request);
}

bool WebEditCommandHtmlPage::CanEditFromWarnings() const
{
    return HasEditor(Editor::HtmlPage);
}

bool WebEditCommandHtmlPage::CanEditFromFileTree() const
{
    return HasEditor(Editor::HtmlPage);
}

bool WebEditCommandHtmlPage::CanEditResource() const
{
    return false;
}
