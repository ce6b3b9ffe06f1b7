#pragma once

class IDornelDoc;
class Tree;
class WebSiteDocPage;
class WebTreeExternalLink;
class WebTreeHtmlPage;

// A walk over the document's site tree in document order, with one visit
// for each node kind. A visit answering non-zero stops the walk.
class WebTreeVisitor
{
public:
    explicit WebTreeVisitor(IDornelDoc* document) : m_pDocument(document) {}
    virtual ~WebTreeVisitor() = default;

    // From the document's first site node; 0 for a walk that went through.
    virtual int Walk();
    // The node's visit, then its subtree, then its following siblings.
    virtual int VisitNode(Tree* node);
    virtual int VisitPage(WebSiteDocPage* node);
    virtual int VisitHtmlPage(WebTreeHtmlPage* node);
    virtual int VisitExternalLink(WebTreeExternalLink* node);

protected:
    IDornelDoc* m_pDocument;
};
