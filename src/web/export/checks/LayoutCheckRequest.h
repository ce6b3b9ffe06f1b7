#pragma once

#include <vector>

class DornelDoc;
class DornelView;
class WebSiteDocPage;

// What the web layout checker is to look for and where: the kinds of
// problem to report, the pages of the document to check and the page view
// that shows what it finds. The request owns its list of pages; the
// document, the view and the pages themselves are not its own.
class LayoutCheckRequest
{
public:
    LayoutCheckRequest() = default;
    // Copies the flags and the pointers, and the page list entry by entry.
    LayoutCheckRequest(const LayoutCheckRequest& other) = default;
    LayoutCheckRequest& operator=(const LayoutCheckRequest& other) = default;

    bool m_bCheckUnlinkedPages = false;
    bool m_bCheckTextFormatting = false;
    // Set only by a creator that asks for it.
    bool m_bThirdFlag = false;
    std::vector<WebSiteDocPage*> m_chosenPages;
    DornelDoc* m_pDocument = nullptr;
    DornelView* m_pView = nullptr;
};
