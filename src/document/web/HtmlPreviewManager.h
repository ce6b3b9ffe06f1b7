#pragma once

#include "platform/mfc/CString.h"

class DornelDoc;
class IHtmlPreviewFrame;
class WebTree;

// The in-program preview of one document: it exports the page to look at
// into the document's temporary export folder, owns the preview window,
// exports each further page when a link leads to it, steps through the
// site's pages and remembers which page to show next. The page chosen is
// the one the preview's page list holds: previewing a page selects it.
class HtmlPreviewManager
{
public:
    explicit HtmlPreviewManager(DornelDoc* document);
    ~HtmlPreviewManager();
    HtmlPreviewManager(const HtmlPreviewManager&) = delete;
    HtmlPreviewManager& operator=(const HtmlPreviewManager&) = delete;

    DornelDoc* GetDocument() const { return m_pDocument; }

    // Shows the node (null: the site's first node) in the preview window.
    void Preview(WebTree* node);
    // The address to open for the node, its page exported first.
    CString ExportPreviewPage(WebTree* node);
    // The preview window, made on first use; null without a window host.
    IHtmlPreviewFrame* GetPreviewFrame();
    IHtmlPreviewFrame* GetExistingFrame() const { return m_pFrame; }
    void ClosePreview();
    // The page a page view showed as it lost activation is the one to show
    // when the preview is next activated; ignored while the document loads
    // or closes the preview.
    void RememberSelectedPage(WebTree* node);
    WebTree* GetPendingNode() const { return m_pPendingNode; }
    // Before every navigation of the preview's browser: a page of the site
    // is exported again (and, outside a frame, selected). Never cancels.
    bool OnNavigate(const CString& url, bool inFrame);
    void NextPage();
    void PreviousPage();
    // The page after or before the node in site order, over the ends.
    WebTree* FindNextPage(WebTree* from);
    WebTree* FindPreviousPage(WebTree* from);
    CString GetPreviewFolder() const;
    void UpdateFrameTitle();
    // The preview window gained (activating) or lost activation; whether
    // the window on the other side is a document window.
    void OnFrameActivate(bool activating, bool otherIsDocumentFrame);
    // The window went, closed by the user or with the main window.
    void OnFrameDestroyed(IHtmlPreviewFrame* frame);

    // The page list's choice: the page shown, or the one to show.
    WebTree* GetSelectedNode() const { return m_pSelectedNode; }
    void SelectNode(WebTree* node) { m_pSelectedNode = node; }
    bool IsCreating() const { return m_bCreating; }
    bool IsClosing() const { return m_bClosing; }
    bool ArePanelsMinimised() const { return m_bPanelsMinimised; }

    // The site's pages: page nodes and HTML page nodes.
    static bool IsPreviewPage(const WebTree* node);

private:
    void RestoreDockAreas();

    DornelDoc* m_pDocument;
    bool m_bPanelsMinimised = false;
    // The docking areas are minimised for the preview, to be put back.
    bool m_bDocksMinimisedByPreview = false;
    WebTree* m_pPendingNode = nullptr;
    WebTree* m_pSelectedNode = nullptr;
    IHtmlPreviewFrame* m_pFrame = nullptr;
    bool m_bCreating = false;
    bool m_bClosing = false;
};
