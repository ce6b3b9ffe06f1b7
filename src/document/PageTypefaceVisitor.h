#pragma once

#include "document/TypefaceVisitor.h"

class DornelDoc;

// The typefaces of the objects of one page of a document: each object
// visit first asks on which page the object lies. Without a document, or
// with page -1, every object it is shown counts.
class PageTypefaceVisitor : public TypefaceVisitor
{
public:
    explicit PageTypefaceVisitor(bool includeOverflow);

    // The document's font map comes with it; the caller then walks the
    // page's spreads.
    void SetPage(DornelDoc* document, int pageIndex);

    // Every page: the page index becomes -1.
    int VisitDocument(IDornelDoc* document) override;
    int VisitFrame(Frame* frame) override;
    int VisitSMetaFileObject(SMetaFileObject* object) override;
    int VisitMetaFileObject(MetaFileObject* object) override;
    int VisitTableObject(TableObject* table) override;
    int VisitArtTextObject(ArtTextObject* object) override;

private:
    bool OnPage(DrawObject* object) const;

    DornelDoc* m_pDocument = nullptr;
    int m_nPageIndex = -1;
};
