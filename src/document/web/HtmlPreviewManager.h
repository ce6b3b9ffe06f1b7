#pragma once

class DornelDoc;

// The in-program preview of the document's pages; stopped when the
// document closes.
class HtmlPreviewManager
{
public:
    explicit HtmlPreviewManager(DornelDoc* document) : m_pDocument(document) {}

    DornelDoc* GetDocument() const { return m_pDocument; }
    bool IsStopped() const { return m_bStopped; }
    void Stop() { m_bStopped = true; }

private:
    DornelDoc* m_pDocument;
    bool m_bStopped = false;
};
