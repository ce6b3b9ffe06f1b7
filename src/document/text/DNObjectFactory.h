#pragma once

class DornelDoc;

// Makes the program's objects the text engine asks for (pictures and
// embedded items met in text) for one document.
class DNObjectFactory
{
public:
    explicit DNObjectFactory(DornelDoc* document) : m_pDocument(document) {}

    DornelDoc* GetDocument() const { return m_pDocument; }

private:
    DornelDoc* m_pDocument;
};
