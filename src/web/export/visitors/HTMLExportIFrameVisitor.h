#pragma once

#include <vector>

#include "model/visitors/Visitor.h"

class DornelDoc;

// The pages a page shows: the page itself and every site page its inline
// frames show (one level: those pages' own frames are not followed).
class HTMLExportIFrameVisitor : public Visitor
{
public:
    HTMLExportIFrameVisitor(DornelDoc* document, int startPage);

    // The start page first, then each framed page once.
    const std::vector<int>& Collect();
    const std::vector<int>& GetPages() const { return m_Pages; }

    int VisitIFrameObject(IFrameObject* frame) override;

private:
    DornelDoc* m_pDocument;
    int m_nStartPage;
    std::vector<int> m_Pages;
};
