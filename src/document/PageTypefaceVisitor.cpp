/*
 * Narrows the base class's typeface walk to one page: an object that passes OnPage goes on to the
 * base visit, another returns 0 without being looked into. SetPage chooses the page beforehand,
 * whereas VisitDocument overwrites both document and index, so a page set before it no longer
 * narrows the walk.
 */
#include "document/PageTypefaceVisitor.h"

#include "document/DornelDoc.h"
#include "model/DrawObject.h"

PageTypefaceVisitor::PageTypefaceVisitor(bool includeOverflow) : TypefaceVisitor(1, includeOverflow) {}

void PageTypefaceVisitor::SetPage(DornelDoc* document, int pageIndex)
{
    m_pDocument = document;
    m_nPageIndex = pageIndex;
    // A null document leaves the font map as it was and lifts the page test.
    if (document)
        SetFontMap(document->GetFontMap());
}

bool PageTypefaceVisitor::OnPage(DrawObject* object) const
{
    if (!m_pDocument || m_nPageIndex == -1)
        return true;
    // A master page's index is no page's index.
    bool master = false;
    const int page = m_pDocument->GetPageIndexOfObject(object, &master);
    return !master && page == m_nPageIndex;
}

int PageTypefaceVisitor::VisitDocument(IDornelDoc* document)
{
    m_nPageIndex = -1;
    // A document that is not a DornelDoc becomes null here, which OnPage takes as no page limit.
    m_pDocument = dynamic_cast<DornelDoc*>(document);
    return TypefaceVisitor::VisitDocument(document);
}

int PageTypefaceVisitor::VisitFrame(Frame* frame)
{
    return OnPage(VisitAsParent<DrawObject>(frame)) ? TypefaceVisitor::VisitFrame(frame) : 0;
}

int PageTypefaceVisitor::VisitSMetaFileObject(SMetaFileObject* object)
{
    return OnPage(VisitAsParent<DrawObject>(object)) ? TypefaceVisitor::VisitSMetaFileObject(object) : 0;
}

int PageTypefaceVisitor::VisitMetaFileObject(MetaFileObject* object)
{
    return OnPage(VisitAsParent<DrawObject>(object)) ? TypefaceVisitor::VisitMetaFileObject(object) : 0;
}

int PageTypefaceVisitor::VisitTableObject(TableObject* table)
{
    return OnPage(VisitAsParent<DrawObject>(table)) ? TypefaceVisitor::VisitTableObject(table) : 0;
}

int PageTypefaceVisitor::VisitArtTextObject(ArtTextObject* object)
{
    return OnPage(VisitAsParent<DrawObject>(object)) ? TypefaceVisitor::VisitArtTextObject(object) : 0;
}
