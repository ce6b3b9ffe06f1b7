#pragma once

#include <memory>
#include <vector>

#include "platform/mfc/CString.h"

class BasePaginate;
class CPDFRenderer;
class DNDocPrintInfo;
class DornelDoc;
class DrawObject;
class Hyperlink;
class QPointF;
class IPublishPDFProgress;
class PdfFileWriter;
class PdfPrinter;
struct PrintPlacement;
struct PdfLink;
class CPoint;
class CRect;
class PublishPDFPageSettings;
class PublishPDFSettings;
class Spread;
class Tree;
struct PdfBookmarkNode;
struct PdfPageExtras;
struct PdfDocumentOptions;
namespace VorelGDI {
class CPdfRC;
}

// Writes a site document, or some of its pages, to one PDF file: pages
// laid out as for printing and drawn with their masters, then what a
// printed page cannot carry (information, security, notes, bookmarks and
// for a slide show transitions, times, media and scripts). Several
// documents (a book's chapters) may be written into one file in turn. The
// file appears only once EndDocument succeeds; until then the previous one
// stays.
class PublishPDF
{
public:
    // The settings must outlive the object; the progress may be null.
    PublishPDF(DornelDoc* document, PublishPDFSettings& settings, IPublishPDFProgress* progress = nullptr);
    virtual ~PublishPDF();
    PublishPDF(const PublishPDF&) = delete;
    PublishPDF& operator=(const PublishPDF&) = delete;

    virtual bool BeginDocument(const CString& path);
    // False when cancelled or the file failed.
    virtual bool WritePages();
    virtual bool EndDocument();

    // The next chapter of a book; pages already written count in the
    // settings' page offset.
    void SetDocument(DornelDoc* document) { m_pDocument = document; }
    const std::vector<CString>& GetWarnings() const { return m_Warnings; }
    // Why BeginDocument, WritePages or EndDocument failed.
    const CString& GetError() const { return m_strError; }
    int GetPagesWritten() const;

    // The sheets in the order they are written: the site tree's pages when
    // it names every sheet once, else the paginator's order.
    std::vector<int> CollectOutputOrder() const;

protected:
    virtual void WriteDocumentInfo(PdfDocumentOptions& options);
    void PreparePagination(bool full);
    void ApplyPageSelection();
    int SheetOfPage(int pageIndex) const;
    const PublishPDFPageSettings* SlideOfPage(int pageIndex) const;
    // The slide show's sheets in slide order with the slide of each; both
    // left as they are when no slide's page is written.
    void CollectSlideOrder(std::vector<int>& order, std::vector<const PublishPDFPageSettings*>& slideAt) const;
    void AddNotes(int sheet, PdfPageExtras& extras) const;
    bool AddMedia(const CString& path, PdfPageExtras& extras);
    void CollectPageBookmarks(Tree* node, const std::vector<int>& order, std::vector<PdfBookmarkNode>& into) const;
    void CollectDocumentBookmarks(Tree* node, const std::vector<int>& order, std::vector<PdfBookmarkNode>& into);
    // The links of each placement's spread: its objects' and its text's,
    // then those of the masters drawn under its first page.
    void AddLinks(int sheet, const std::vector<int>& order, PdfPageExtras& extras);
    // The links of one spread's objects and text, moved by the offset and
    // kept inside the clip (spread units).
    void AddTreeLinks(const PrintPlacement& placement, Spread* root, const CPoint& offset, const CRect& clip,
                      const std::vector<int>& order, PdfPageExtras& extras);
    // The trim and bleed boxes of the sheet's page.
    void SetPageBoxes(int sheet, PdfPageExtras& extras) const;
    // What the file writes for the hyperlink; false when it writes nothing.
    bool MakeLink(const Hyperlink& link, const std::vector<int>& order, PdfLink& out);
    // An anchor in text: its spread and its top left corner there.
    bool FindTextAnchor(const CString& name, Spread*& spread, CPoint& at) const;
    // The 1-based page of the file that shows the document page, 0 when
    // none does.
    int FilePageOf(int pageIndex, const std::vector<int>& order) const;
    // The file page and the point of an anchor link's target; false when
    // it is not written.
    bool ResolveAnchor(const Hyperlink& link, const std::vector<int>& order, int& filePage, QPointF& point);
    void CollectWarnings();
    // The form fields (in PublishPDFFormFields.cpp): the PDF level and
    // PDF/X mode for the fields, the groups and fonts before any page, each
    // page's actions before the page is drawn (its fields write themselves
    // as it is drawn), and what the file could not hold after it.
    void PrepareFormFields();
    void WriteFieldGroups();
    void WritePageFields(int sheet);
    void WriteObjectFields(Tree* node);
    void CollectFormWarnings();

    DornelDoc* m_pDocument;
    PublishPDFSettings& m_Settings;
    IPublishPDFProgress* m_pProgress;
    CString m_strPath;
    std::unique_ptr<PdfFileWriter> m_pWriter;
    std::unique_ptr<VorelGDI::CPdfRC> m_pRenderContext;
    std::unique_ptr<DNDocPrintInfo> m_pPrintInfo;
    std::unique_ptr<PdfPrinter> m_pPrinter;
    std::unique_ptr<BasePaginate> m_pPaginator;
    std::vector<PdfBookmarkNode> m_Bookmarks;
    // The document's linked objects, listed once per run.
    std::vector<DrawObject*> m_LinkedObjects;
    std::vector<CString> m_Warnings;
    CString m_strError;
    CString m_strPendingMedia;
    bool m_bPendingStop = false;
};
