/*
 * Opens the page editor for one tree node. It sets no Shows flag and has no Display of its own, so
 * Edit goes straight to Open.
 */
#include "model/webinfo/WebEditCommandHtmlPage.h"

WebEditCommandHtmlPage::WebEditCommandHtmlPage(WebTree* node)
    : WebEditCommand(Edits | EditsFromWarnings | EditsFromFileTree, Editor::HtmlPage), m_pNode(node)
{
}

WebEditCommandHtmlPage* WebEditCommandHtmlPage::Clone() const
{
    return new WebEditCommandHtmlPage(*this);
}

void WebEditCommandHtmlPage::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::HtmlPage;
    request.node = m_pNode;
    Open(navigator, request);
}
