#pragma once

class DornelDoc;

// Refreshes the document's generated objects (navigation bars, site maps)
// after changes they depend on.
class GeneratedObjectUpdateMgr
{
public:
    explicit GeneratedObjectUpdateMgr(DornelDoc* document) : m_pDocument(document) {}

    DornelDoc* GetDocument() const { return m_pDocument; }

private:
    DornelDoc* m_pDocument;
};
