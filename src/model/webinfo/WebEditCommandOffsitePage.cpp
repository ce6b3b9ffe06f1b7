/*
 * Serves one external link node: Edit asks for the link editor on it, and AddOutputFiles reports
 * the same node to the visitor.
 */
#include "model/webinfo/WebEditCommandOffsitePage.h"
#include "model/webinfo/WebFileVisitor.h"

WebEditCommandOffsitePage::WebEditCommandOffsitePage(WebTreeExternalLink* node)
    : WebEditCommand(EditsEverywhere, Editor::OffsiteLink), m_pNode(node)
{
}

WebEditCommandOffsitePage* WebEditCommandOffsitePage::Clone() const
{
    return new WebEditCommandOffsitePage(*this);
}

void WebEditCommandOffsitePage::Edit(StoryNavigator* navigator)
{
    IWebEditHost::Request request;
    request.editor = Editor::OffsiteLink;
    // The node goes in externalLink, not in the node field that HTML pages use.
    request.externalLink = m_pNode;
    Open(navigator, request);
}

void WebEditCommandOffsitePage::AddOutputFiles(WebFileVisitor& visitor)
{
    visitor.AddOffsitePage(m_pNode);
}
