#pragma once

class DornelDoc;

// Applies the document's table auto-formats to its tables; made on first
// use.
class TableAutoFormatManager
{
public:
    explicit TableAutoFormatManager(DornelDoc* document) : m_pDocument(document) {}

    DornelDoc* GetDocument() const { return m_pDocument; }

private:
    DornelDoc* m_pDocument;
};
