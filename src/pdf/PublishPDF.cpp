/*
 * Writes a document to a PDF through BeginDocument, WritePages and EndDocument, called in that
 * order and sharing one file writer. WritePages lays the pages out on sheets, settles the order of
 * the sheets, then renders each one and hands its extras (boxes, notes, links, media) to the
 * writer. Page indices count from 0 in the document, sheets index the paginator, and file pages
 * count from 1 plus the page offset; SheetOfPage and FilePageOf translate between them. Bookmarks
 * gather while pages are written and go into the file in EndDocument.
 */
#include "pdf/PublishPDF.h"

#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>
#include <cmath>
#include <utility>
#include <set>

#include "document/DocSummary.h"
#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "document/print/PDFPageSettings.h"
#include "document/print/PublishPDFPageSettings.h"
#include "model/Bookmark.h"
#include "model/BookmarkManager.h"
#include "model/CPageHint.h"
#include "model/DrawObject.h"
#include "model/Hyperlink.h"
#include "model/Layer.h"
#include "model/LayerInfo.h"
#include "model/tables/TableObject.h"
#include "model/text/BaseLayout.h"
#include "model/text/arttext/ArtTextObject.h"
#include "model/text/frames/Frame.h"
#include "model/text/ExportPDFHyperLinkVisitor.h"
#include "model/visitors/GlyphAnchorLayoutVisitor.h"
#include "document/MasterPageTranslate.h"
#include "platform/story/atts/CHyperLinkAtt.h"
#include "platform/story/glyphs/CGlyphAnchor.h"
#include "platform/table/CCell.h"
#include "model/visitors/ObjectAnchorVisitor.h"
#include "model/visitors/links/ObjectHyperlinkVisitor.h"
#include "model/Spread.h"
#include "model/Tree.h"
#include "model/docmodel/DocModel.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebTree.h"
#include "pdf/CPDFRenderer.h"
#include "pdf/IPublishPDFProgress.h"
#include "pdf/PdfPrinter.h"
#include "pdf/PublishPDFSettings.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFFSummaryInfo.h"
#include "platform/pdf/CPdfRC.h"
#include "platform/pdf/PdfFileWriter.h"
#include "platform/pdf/PdfPasswordText.h"
#include "print/CPageMarksHelper.h"
#include "print/PaginateFull.h"
#include "print/PaginateSingle.h"

namespace {

constexpr UINT kIdsFailedToCreate = 4490;
constexpr UINT kIdsMimeUnknown = 4509;
constexpr UINT kIdsMediaMissing = 4510;
constexpr UINT kIdsMediaNeedsViewer6 = 4511;
// Page units in a point.
constexpr double kUnitsPerPoint = 1000.0;
// Screen pixels to page units.
constexpr int kUnitsPerPixel = 750;

// Applies the transform by hand to keep fractions, which integer page units would lose. A point at
// 72000 units under a plain transform lands at 72 points.
QPointF ToPoints(const V2DLtGeneral& t, double x, double y)
{
    return QPointF((t.GetM11() * x + t.GetM21() * y + t.GetDx()) / kUnitsPerPoint,
                   (t.GetM12() * x + t.GetM22() * y + t.GetDy()) / kUnitsPerPoint);
}

QByteArray NoteIcon(int icon)
{
    switch (icon) {
    case 3:
        return "comment";
    case 4:
        return "help";
    case 5:
        return "insert";
    case 6:
        return "key";
    case 7:
        return "paragraph";
    case 8:
        return "newparagraph";
    // Any other number, known or not, shows as a plain note.
    default:
        return "note";
    }
}

PdfDocumentOptions::Version VersionOf(int compatibility)
{
    switch (compatibility) {
    case PublishPDFSettings::Pdf13:
        return PdfDocumentOptions::Pdf13;
    case PublishPDFSettings::Pdf15:
        return PdfDocumentOptions::Pdf15;
    case PublishPDFSettings::PdfX1:
        return PdfDocumentOptions::PdfX1;
    case PublishPDFSettings::PdfX1a:
        return PdfDocumentOptions::PdfX1a;
    // Compatibility values without a case of their own are written as PDF 1.4.
    default:
        return PdfDocumentOptions::Pdf14;
    }
}

// Climbs from the object itself through its parents; null when no spread is above it.
Spread* SpreadOf(DrawObject* object)
{
    for (Tree* node = object; node; node = node->GetParent())
        if (auto* spread = dynamic_cast<Spread*>(node))
            return spread;
    return nullptr;
}

// An object's box on its spread: its own box through its world transform.
CRect SpreadBox(DrawObject& object)
{
    const VCRect box = object.GetBBox(true);
    const V2DLtGeneral world = object.GetWorldTransform();
    double left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    // All four corners are needed, because after a rotation any of them can be the outermost. A
    // box from 0,0 to 100,100 turned by 45 degrees spans about -70.7 to 70.7 across and 0 to 141.4
    // down.
    for (const auto& [x, y] : {std::pair<double, double>{double(box.left), double(box.top)},
                               {double(box.right), double(box.top)},
                               {double(box.left), double(box.bottom)},
                               {double(box.right), double(box.bottom)}}) {
        const double wx = world.GetM11() * x + world.GetM21() * y + world.GetDx();
        const double wy = world.GetM12() * x + world.GetM22() * y + world.GetDy();
        left = first ? wx : std::min(left, wx);
        right = first ? wx : std::max(right, wx);
        top = first ? wy : std::min(top, wy);
        bottom = first ? wy : std::max(bottom, wy);
        first = false;
    }
    // Rounds outwards so the box never loses a part of the object: the turned box above becomes
    // -71, 0, 71, 142.
    return CRect(int(std::floor(left)), int(std::floor(top)), int(std::ceil(right)), int(std::ceil(bottom)));
}

// The part of a spread rectangle a placement shows, in page points.
QRectF PlacedArea(const PrintPlacement& placement, const CRect& box, const CRect& clip)
{
    CRect shown;
    // Nothing visible gives an empty area, which AddTreeLinks takes as a reason to drop the link.
    if (!shown.IntersectRect(box, clip))
        return QRectF();
    return QRectF(ToPoints(placement.m_Transform, shown.left, shown.top),
                  ToPoints(placement.m_Transform, shown.right, shown.bottom))
        .normalized();
}

// The box of the rings through the transform; empty for none.
CRect PlacedBox(const V2DPolyPolygon& rings, const V2DLtGeneral& placing)
{
    // Works on a copy, since ApplyTo changes the points in place and the caller's rings must stay
    // as they are.
    V2DPolyPolygon placed = rings;
    placing.ApplyTo(placed.GetPointData(), placed.GetTotalPointCount());
    return placed.GetBBox();
}

// The hyperlink a text link stands for; false for kinds a file cannot hold.
bool AsHyperlink(const Story::CHyperLinkAtt& text, Hyperlink& link)
{
    switch (text.GetType()) {
    case Story::GlyphHyperLink::Url:
        link.SetURL(text.GetString());
        return true;
    case Story::GlyphHyperLink::Email:
        link.SetEmail(text.GetString());
        return true;
    case Story::GlyphHyperLink::PageIndex: {
        bool number = false;
        // Surrounding spaces are allowed, but the rest must be a whole number: " 12 " gives page
        // 12, while "3a" gives no link.
        const int page = text.GetString().ToQString().trimmed().toInt(&number);
        if (number)
            link.SetSitePage(page);
        return number;
    }
    case Story::GlyphHyperLink::Anchor:
        link.SetAnchor(text.GetString());
        return true;
    default:
        return false;
    }
}

// The objects that hold text with anchors: frames, tables, artistic text.
class TextObjectList : public Visitor
{
public:
    int VisitFrame(Frame* frame) override { return Add(frame); }
    int VisitTableObject(TableObject* table) override { return Add(table); }
    int VisitArtTextObject(ArtTextObject* text) override { return Add(text); }
    std::vector<DrawObject*> Objects;

private:
    // Lists the object and tells the visitor to skip what is inside it.
    int Add(DrawObject* object)
    {
        Objects.push_back(object);
        return Visitor::SkipChildren;
    }
};

} // namespace

PublishPDF::PublishPDF(DornelDoc* document, PublishPDFSettings& settings, IPublishPDFProgress* progress)
    : m_pDocument(document), m_Settings(settings), m_pProgress(progress)
{
}

PublishPDF::~PublishPDF()
{
    // The paginator refers to the printer and the print settings.
    m_pPaginator.reset();
}

// Counts only while the writer exists, so it is 0 before BeginDocument succeeds and again after
// EndDocument; read it before closing.
int PublishPDF::GetPagesWritten() const
{
    return m_pWriter ? m_pWriter->GetPageCount() : 0;
}

// Opens the file with everything that must be known before the first page. On failure the reason
// is in m_strError and no writer is kept, which makes WritePages and EndDocument return false as
// well.
bool PublishPDF::BeginDocument(const CString& path)
{
    m_strPath = path;
    PdfDocumentOptions options;
    options.version = VersionOf(m_Settings.m_nCompatibility);
    options.cmyk = m_Settings.IsCMYK();
    // PDF/X files get neither passwords nor restrictions.
    if (!m_Settings.IsPDFX()) {
        if (m_Settings.m_bUserPasswordOn)
            options.userPassword = m_Settings.m_strUserPassword.ToQString();
        // The restrictions depend on a master password: with an empty one the no-print, no-modify,
        // no-copy and no-annotations settings have no effect.
        if (m_Settings.m_bMasterPasswordOn && !m_Settings.m_strMasterPassword.IsEmpty()) {
            options.masterPassword = m_Settings.m_strMasterPassword.ToQString();
            options.noPrint = m_Settings.m_bNoPrint;
            options.noModify = m_Settings.m_bNoModify;
            options.noCopy = m_Settings.m_bNoCopy;
            options.noAnnotations = m_Settings.m_bNoAnnotations;
        }
        // A password the file cannot carry is never changed into another.
        if (!PdfPasswordText::IsEncodable(options.userPassword) ||
            !PdfPasswordText::IsEncodable(options.masterPassword)) {
            m_strError = u"A password holds a character a PDF password cannot carry.";
            return false;
        }
    }
    // A virtual call, so a derived class can change or leave out the information; it must come
    // before Begin, which takes the options.
    WriteDocumentInfo(options);
    if (m_Settings.m_bSlideshow) {
        options.openScript = m_Settings.GetSlideshowOpenJS().ToQString();
        options.closeScript = m_Settings.GetSlideshowCloseJS().ToQString();
    }
    m_pWriter = std::make_unique<PdfFileWriter>(path.ToQString());
    if (!m_pWriter->Begin(options)) {
        m_strError = CString(m_pWriter->GetError());
        m_pWriter.reset();
        return false;
    }
    return true;
}

void PublishPDF::WriteDocumentInfo(PdfDocumentOptions& options)
{
    const CString title = m_pDocument ? m_pDocument->GetTitle() : CString();
    const VCFFSummaryInfo* summary = m_pDocument ? m_pDocument->GetDocumentSummaryInfo() : nullptr;
    options.title = title.ToQString();
    if (summary) {
        // The summary's title wins over the document's, but an empty one does not erase it.
        if (!summary->GetTitle().IsEmpty())
            options.title = summary->GetTitle().ToQString();
        options.creator = summary->GetApplicationName().ToQString();
        options.author = summary->GetAuthor().ToQString();
    }
    options.openMode = m_Settings.GetOpenModeAsString().ToQString().toLatin1();
    if (m_Settings.m_bFitPage)
        options.openAction = "fitpage";
    // Tested last, so fitting the width wins when both settings are on.
    if (m_Settings.m_bFitWidth)
        options.openAction = "fitwidth";
}

// Builds the print information, the printer and the paginator anew, then lays out the selected
// pages. It can be called again for a fresh layout, but references to earlier sheets are invalid
// afterwards.
void PublishPDF::PreparePagination(bool full)
{
    // Taken down in reverse order of use: the paginator refers to the printer and the print
    // information, and the printer refers to the print information.
    m_pPaginator.reset();
    m_pPrinter.reset();
    m_pPrintInfo = std::make_unique<DNDocPrintInfo>();
    m_Settings.PreparePrintInfo(*m_pPrintInfo);
    CString creator;
    if (const VCFFSummaryInfo* summary = m_pDocument->GetDocumentSummaryInfo())
        creator = summary->GetApplicationName();
    m_pPrintInfo->InitForPrint(m_pDocument->GetTitle(), creator);
    // Without a document model the page size is taken as an empty CSize.
    const CSize pageSize = m_pDocument->GetDocModel() ? m_pDocument->GetDocModel()->GetPageSize() : CSize();
    m_pPrinter = std::make_unique<PdfPrinter>(pageSize, *m_pPrintInfo);
    if (full)
        m_pPaginator = std::make_unique<PaginateFull>(m_pDocument, m_pPrintInfo.get(), m_pPrinter.get());
    else
        m_pPaginator = std::make_unique<PaginateSingle>(m_pDocument, m_pPrintInfo.get(), m_pPrinter.get());
    ApplyPageSelection();
}

// Turns the page numbers of the settings into document indices and paginates them. An empty list
// stands for every page.
void PublishPDF::ApplyPageSelection()
{
    std::vector<int> indices;
    const int pages = m_pDocument->GetNumPages();
    if (m_Settings.m_PageList.empty()) {
        for (int i = 0; i < pages; ++i)
            indices.push_back(i);
    }
    for (int number : m_Settings.m_PageList) {
        // Numbers in the list include the page offset: with an offset of 4, number 5 is index 0.
        // Numbers outside the document are dropped silently, while repeats and the list's order
        // are kept.
        const int index = number - (m_Settings.m_nPageOffset + 1);
        if (index >= 0 && index < pages)
            indices.push_back(index);
    }
    m_pPaginator->PaginatePages(indices, false, true);
}

// Finds the sheet that shows a document page, or -1 when none does, as for a page outside the
// selected range.
int PublishPDF::SheetOfPage(int pageIndex) const
{
    for (int sheet = 0; sheet < m_pPaginator->GetSheetCount(); ++sheet) {
        int first = 0;
        int last = 0;
        m_pPaginator->GetSheetPageRange(sheet, first, last);
        // The range is 1-based and a first page of 0 marks a sheet without pages, so the index is
        // raised by one to compare. Index 4 matches a sheet with pages 5 to 6.
        if (first != 0 && pageIndex + 1 >= first && pageIndex + 1 <= last)
            return sheet;
    }
    return -1;
}

// Returns the sheets in the order they go into the file: that of the site tree if it reaches every
// sheet, otherwise the paginator's own.
std::vector<int> PublishPDF::CollectOutputOrder() const
{
    const int sheets = m_pPaginator ? m_pPaginator->GetSheetCount() : 0;
    std::vector<int> inOrder(size_t(std::max(sheets, 0)));
    for (int i = 0; i < sheets; ++i)
        inOrder[size_t(i)] = i;
    // The site tree's pages, depth first, each node once.
    std::vector<int> fromTree;
    std::set<int> seen;
    std::vector<Tree*> stack;
    if (Tree* first = m_pDocument->GetFirstSiteNode())
        stack.push_back(first);
    while (!stack.empty() && int(fromTree.size()) <= sheets) {
        Tree* node = stack.back();
        stack.pop_back();
        // The sibling goes on the stack before the child, so the child is taken first and a whole
        // branch is finished before the next one starts.
        if (Tree* next = node->GetNextSibling())
            stack.push_back(next);
        if (Tree* child = node->GetFirstChild())
            stack.push_back(child);
        if (!dynamic_cast<WebSiteDocPage*>(node))
            continue;
        const int page = m_pDocument->GetFirstSitePageIndex(node);
        const int sheet = page < 0 ? -1 : SheetOfPage(page);
        // Two pages on one sheet must not write it twice; the set lets only the first through.
        if (sheet >= 0 && seen.insert(sheet).second)
            fromTree.push_back(sheet);
    }
    // All or nothing: if the tree gives 4 of 5 sheets, its order is discarded, since using it
    // would lose a page.
    return int(fromTree.size()) == sheets ? fromTree : inOrder;
}

// Replaces the order by that of the slides and fills slideAt in step with it, so that slideAt[p]
// is the slide for order[p]. Without a usable slide both stay as they were, and the caller falls
// back to the normal page order.
void PublishPDF::CollectSlideOrder(std::vector<int>& order,
                                   std::vector<const PublishPDFPageSettings*>& slideAt) const
{
    const PDFPageSettings* slides = m_pDocument->GetPDFPageSettings();
    if (!slides || slides->GetCount() == 0)
        return;
    std::vector<int> sheets;
    std::vector<const PublishPDFPageSettings*> shown;
    for (int i = 0; i < slides->GetCount(); ++i) {
        const PublishPDFPageSettings* slide = slides->GetAt(i);
        const int sheet = SheetOfPage(slide->m_nPage);
        // Slides of pages not written (a page range) are left out.
        if (sheet < 0)
            continue;
        sheets.push_back(sheet);
        shown.push_back(slide);
    }
    if (sheets.empty())
        return;
    // Both outputs change together, after all slides are read, so they cannot end up with
    // different lengths.
    order = std::move(sheets);
    slideAt = std::move(shown);
}

// Returns the first slide set for the page, or null when the page has none or there are no slide
// settings.
const PublishPDFPageSettings* PublishPDF::SlideOfPage(int pageIndex) const
{
    const PDFPageSettings* slides = m_pDocument->GetPDFPageSettings();
    for (int i = 0; slides && i < slides->GetCount(); ++i)
        if (slides->GetAt(i)->m_nPage == pageIndex)
            return slides->GetAt(i);
    return nullptr;
}

// Adds the page hints of each spread on the sheet as PDF notes, placed where the sheet shows the
// spread.
void PublishPDF::AddNotes(int sheet, PdfPageExtras& extras) const
{
    for (const PrintPlacement& placement : m_pPaginator->GetSheet(sheet)) {
        if (!placement.m_pSpread)
            continue;
        for (int i = 0; i < placement.m_pSpread->GetPageHintCount(); ++i) {
            const CPageHint* hint = placement.m_pSpread->GetPageHint(i);
            const CPoint at = hint->GetWindowLocation();
            const CSize size = hint->GetWindowSize();
            const QPointF topLeft = ToPoints(placement.m_Transform, at.x, at.y);
            // The position is in page units but the window size in screen pixels, hence the
            // factor: 200 pixels become 150000 units, or 150 points when the placement does not
            // scale.
            const QPointF bottomRight =
                ToPoints(placement.m_Transform, at.x + size.cx * kUnitsPerPixel, at.y + size.cy * kUnitsPerPixel);
            PdfNote note;
            // A placement that turns the page can put the second corner above or left of the
            // first.
            note.area = QRectF(topLeft, bottomRight).normalized();
            note.contents = hint->GetContents().ToQString();
            note.author = hint->GetAuthorName().ToQString();
            note.icon = NoteIcon(hint->GetIcon());
            note.open = hint->GetWindowState() != 0;
            extras.notes.push_back(std::move(note));
        }
    }
}

// Attaches a media file to the page and returns whether it was added. Refusals go to the render
// context's warnings, so it must exist before this is called.
bool PublishPDF::AddMedia(const CString& path, PdfPageExtras& extras)
{
    if (m_Settings.GetTargetViewerVersion() <= 5) {
        m_pRenderContext->OutputWarning(LoadResString(kIdsMediaNeedsViewer6));
        return false;
    }
    const QString file = path.ToQString();
    if (!QFileInfo(file).isFile())
        m_pRenderContext->OutputWarning(LoadResString(kIdsMediaMissing));
    // Judges the type by the file name's extension alone and does not read the contents.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    // The default type is the catch-all for unknown files, which tells a viewer nothing about how
    // to play them.
    if (!type.isValid() || type.isDefault()) {
        m_pRenderContext->OutputWarning(LoadResString(kIdsMimeUnknown));
        return false;
    }
    extras.media.push_back({file, type.name().toLatin1()});
    return true;
}

// Builds bookmarks that mirror the site tree, calling itself for each node's children. Nodes
// outside the written pages end their list, siblings after them included.
void PublishPDF::CollectPageBookmarks(Tree* node, const std::vector<int>& order,
                                      std::vector<PdfBookmarkNode>& into) const
{
    for (; node; node = node->GetNextSibling()) {
        const int page = m_pDocument->GetFirstSitePageIndex(node);
        const int sheet = page < 0 ? -1 : SheetOfPage(page);
        const auto at = std::find(order.begin(), order.end(), sheet);
        // A node that gives no page ends its list.
        if (sheet < 0 || at == order.end())
            return;
        PdfBookmarkNode bookmark;
        auto* webNode = dynamic_cast<WebTree*>(node);
        bookmark.title = webNode ? webNode->GetTitle().ToQString() : QString();
        // The number is the sheet's place in the output, not in the document: with an offset of 4
        // and the order 2, 0, 1, sheet 0 is page 6.
        bookmark.page = m_Settings.m_nPageOffset + int(at - order.begin()) + 1;
        CollectPageBookmarks(node->GetFirstChild(), order, bookmark.children);
        into.push_back(std::move(bookmark));
    }
}

// Gives the number in the file for a document page, or 0 when the file does not hold it; callers
// treat 0 as no target. If a slide show repeats a page, its first showing is the target.
int PublishPDF::FilePageOf(int pageIndex, const std::vector<int>& order) const
{
    const int sheet = pageIndex < 0 ? -1 : SheetOfPage(pageIndex);
    const auto at = std::find(order.begin(), order.end(), sheet);
    if (sheet < 0 || at == order.end())
        return 0;
    return m_Settings.m_nPageOffset + int(at - order.begin()) + 1;
}

// Finds the named anchor and gives its file page and its point on that page in points. Objects
// carrying the anchor are tried first, then anchors inside text. It can return false with filePage
// already changed, so the outputs count only on success.
bool PublishPDF::ResolveAnchor(const Hyperlink& link, const std::vector<int>& order, int& filePage, QPointF& point)
{
    int pageIndex = 0;
    CString name;
    link.ParseAnchor(pageIndex, name);
    ObjectAnchorVisitor anchors(name);
    anchors.VisitDocument(m_pDocument);
    DrawObject* anchor = anchors.GetCount() > 0 ? anchors.GetObject(0) : nullptr;
    Spread* spread = anchor ? SpreadOf(anchor) : nullptr;
    CPoint at;
    if (spread) {
        const CRect box = SpreadBox(*anchor);
        // An object is reached at its top left corner.
        at = CPoint(box.left, box.top);
    } else if (!FindTextAnchor(name, spread, at)) {
        return false;
    }
    // The target is the first page of the anchor's spread, even if the anchor stands on a later
    // page of it.
    const int anchorPage = m_pDocument->GetDocModel() ? m_pDocument->GetDocModel()->GetFirstPageIndex(spread) : -1;
    filePage = FilePageOf(anchorPage, order);
    const int sheet = SheetOfPage(anchorPage);
    // The sheet must also have a placement, because its transform is what turns the spread's point
    // into one on the page.
    if (filePage == 0 || sheet < 0 || m_pPaginator->GetSheet(sheet).empty())
        return false;
    point = ToPoints(m_pPaginator->GetSheet(sheet).front().m_Transform, at.x, at.y);
    return true;
}

// Searches the text objects for the named anchor and gives its spread and its position there. The
// first match decides: if its object stands on no spread, the result is false and the search goes
// no further.
bool PublishPDF::FindTextAnchor(const CString& name, Spread*& spread, CPoint& at) const
{
    TextObjectList texts;
    texts.VisitDocument(m_pDocument);
    for (DrawObject* text : texts.Objects) {
        GlyphAnchorLayoutVisitor anchors;
        anchors.VisitTextObject(text);
        for (const GlyphAnchorLayoutVisitor::Anchor& anchor : anchors.Anchors) {
            if (!anchor.Glyph || anchor.Glyph->GetAnchorName() != name)
                continue;
            // The frame whose column shows the anchor, of the story's frames.
            auto* layout = dynamic_cast<BaseLayout*>(anchor.TextLayout);
            DrawObject* shown = layout ? layout->GetObjectForColumn(anchor.Column, nullptr) : nullptr;
            if (!shown)
                shown = text;
            // An anchor in a table cell is placed by the cell's transform first and then by the
            // object's; elsewhere the first step is the identity.
            V2DLtGeneral placing = anchor.Cell ? anchor.Cell->GetTransform() : V2DLtGeneral();
            placing += shown->GetWorldTransform();
            spread = SpreadOf(shown);
            POINT corner{anchor.Rect.left, anchor.Rect.top};
            placing.ApplyTo(corner);
            at = CPoint(corner.x, corner.y);
            return spread != nullptr;
        }
    }
    return false;
}

void PublishPDF::SetPageBoxes(int sheet, PdfPageExtras& extras) const
{
    // With bleed or marks the paper is larger than the design: the trim box
    // is the design's pages where the sheet places them, the bleed box that
    // grown by the bleed.
    const PrintPlacementList& placements = m_pPaginator->GetSheet(sheet);
    // A sheet that starts without a spread has no design to measure, and its boxes keep their
    // defaults.
    if (placements.empty() || !placements.front().m_pSpread)
        return;
    const PrintPlacement& first = placements.front();
    const CRect pages = first.m_pSpread->GetPagesRect();
    extras.trimBox = QRectF(ToPoints(first.m_Transform, pages.left, pages.top),
                            ToPoints(first.m_Transform, pages.right, pages.bottom))
                         .normalized();
    // With bleed off both boxes are equal; a bleed of 9000 units widens the bleed box by 9 points
    // on each side.
    const double bleed = m_pPrintInfo && m_pPrintInfo->GetBleedOn() ? m_pPrintInfo->GetBleed() / kUnitsPerPoint : 0;
    extras.bleedBox = extras.trimBox.adjusted(-bleed, -bleed, bleed, bleed);
}

// Fills in the target of a link and returns false when it has none the file can hold. The caller
// must then discard the link, which may be partly filled.
bool PublishPDF::MakeLink(const Hyperlink& link, const std::vector<int>& order, PdfLink& out)
{
    switch (link.GetType()) {
    case Hyperlink::InternetPage:
        out.address = link.GetURL().ToQString();
        return true;
    case Hyperlink::Email:
        out.address = QStringLiteral("mailto:") + link.GetEmail().ToQString();
        return true;
    case Hyperlink::SitePage:
        out.kind = PdfLink::Page;
        out.page = FilePageOf(link.GetTargetPage(), order);
        // No link to a page the file does not hold.
        return out.page != 0;
    case Hyperlink::Anchor:
        out.kind = PdfLink::Anchor;
        return ResolveAnchor(link, order, out.page, out.point);
    default:
        return false;
    }
}

// Adds the links of one spread or master as the placement shows them, from linked objects first
// and then from linked text. The offset moves the boxes to where the tree is drawn and the clip
// cuts them; an ordinary spread has no offset.
void PublishPDF::AddTreeLinks(const PrintPlacement& placement, Spread* root, const CPoint& offset,
                              const CRect& clip, const std::vector<int>& order, PdfPageExtras& extras)
{
    const auto add = [&](const Hyperlink& link, CRect box) {
        box.OffsetRect(offset.x, offset.y);
        PdfLink out;
        out.area = PlacedArea(placement, box, clip);
        // The area is tested first, so the anchor search is spared for links that cannot be seen.
        if (!out.area.isEmpty() && MakeLink(link, order, out))
            extras.links.push_back(std::move(out));
    };
    // The list covers the whole document and is filled once in WritePages, so it is narrowed here
    // to objects under this root.
    for (DrawObject* object : m_LinkedObjects)
        if (SpreadOf(object) == root && object->GetHyperlink())
            add(*object->GetHyperlink(), SpreadBox(*object));
    // Linked text: the box of each link's lines, where its column's frame
    // stands.
    ExportPDFHyperLinkVisitor text(m_pDocument, 2, false, true);
    text.ClearAndVisitSpread(root);
    for (const TextLink& run : text.links) {
        Hyperlink link;
        if (!run.link || run.area.IsEmpty() || !AsHyperlink(*run.link, link))
            continue;
        auto* layout = dynamic_cast<BaseLayout*>(run.layout);
        // The link's rings are relative to the frame that shows the column, so without that frame
        // they cannot be placed.
        DrawObject* frame = layout ? layout->GetObjectForColumn(run.column, nullptr) : nullptr;
        if (!frame)
            continue;
        add(link, PlacedBox(run.area, frame->GetWorldTransform()));
    }
}

void PublishPDF::AddLinks(int sheet, const std::vector<int>& order, PdfPageExtras& extras)
{
    for (const PrintPlacement& placement : m_pPaginator->GetSheet(sheet)) {
        Spread* spread = placement.m_pSpread;
        if (!spread)
            continue;
        AddTreeLinks(placement, spread, CPoint(0, 0), placement.m_Clip, order, extras);
        // The masters' links land where each master is drawn under the
        // spread's first page: moved by the master's offset and inside it.
        if (spread->GetPageCount() == 0)
            continue;
        // Several layers may share a master, whose links must be added once for each placement.
        std::set<Spread*> done;
        for (Layer* layer = spread->GetNextLayer(nullptr); layer; layer = spread->GetNextLayer(layer)) {
            const LayerInfo* info = layer->GetInfo();
            Spread* master = layer->GetMasterSpread(0);
            // The insertion stands last on purpose: a layer that is not printed or hides its
            // master does not mark the master as done, and a later layer can still bring in its
            // links.
            if (!info || !info->m_Printable || !info->m_MasterpageVisible || !master || !done.insert(master).second)
                continue;
            CRect rect;
            CPoint offset;
            if (MasterPageTranslate().GetPagePlacement(rect, offset, m_pDocument, spread, spread->GetPage(0),
                                                       &placement.m_Clip))
                AddTreeLinks(placement, master, offset, rect, order, extras);
        }
    }
}

// Adds the user's own bookmarks that lead to a page in the file. Unlike the page bookmarks, one
// without a target is left out with its children while its siblings carry on.
void PublishPDF::CollectDocumentBookmarks(Tree* node, const std::vector<int>& order,
                                          std::vector<PdfBookmarkNode>& into)
{
    for (; node; node = node->GetNextSibling()) {
        auto* bookmark = dynamic_cast<Bookmark*>(node);
        if (!bookmark)
            continue;
        PdfBookmarkNode out;
        out.title = bookmark->GetName().ToQString();
        const Hyperlink& link = bookmark->GetLink();
        if (link.GetType() == Hyperlink::SitePage) {
            out.page = FilePageOf(link.GetTargetPage(), order);
        } else if (link.GetType() == Hyperlink::Anchor) {
            out.hasPoint = ResolveAnchor(link, order, out.page, out.point);
            // ResolveAnchor may have set the page before failing, so it is put back to 0 to drop
            // the bookmark below.
            if (!out.hasPoint)
                out.page = 0;
        } else {
            out.page = 0;
        }
        if (out.page == 0)
            continue;
        CollectDocumentBookmarks(node->GetFirstChild(), order, out.children);
        into.push_back(std::move(out));
    }
}

// Moves the render context's warnings into the report, each text once even if many pages raised
// it. Clearing them keeps a second call from reading them again.
void PublishPDF::CollectWarnings()
{
    if (!m_pRenderContext)
        return;
    for (const CString& warning : m_pRenderContext->GetWarnings())
        if (std::find(m_Warnings.begin(), m_Warnings.end(), warning) == m_Warnings.end())
            m_Warnings.push_back(warning);
    m_pRenderContext->ClearWarnings();
}

// Renders all pages into the open file and returns false on a cancel or a failed page. It needs a
// successful BeginDocument, and EndDocument must follow to complete the file.
bool PublishPDF::WritePages()
{
    if (!m_pWriter || !m_pDocument)
        return false;
    const bool cmyk = m_Settings.IsCMYK();
    m_pRenderContext = std::make_unique<VorelGDI::CPdfRC>(cmyk ? VorelGDI::CPdfRC::OrderCMYK
                                                               : VorelGDI::CPdfRC::OrderRGB);
    // The paginator must be ready before the orders, links and page boxes below, which all look up
    // sheets in it.
    PreparePagination(m_Settings.m_bFullPagination);
    PrepareFormFields();
    int resolution = m_Settings.m_bSlideshow ? 0 : m_Settings.m_nRasterResolution;
    // GetMinResolution is the ceiling here and also the fallback for 0. With a value of 150, a
    // setting of 300 gives 150, and so does a slide show, which starts from 0.
    resolution = std::min(resolution, m_Settings.GetMinResolution());
    m_pRenderContext->SetTransparentOptions(resolution > 0 ? resolution : m_Settings.GetMinResolution(), false,
                                            false, 0);
    // Resume comes after the loop, so a failing page leaves by break; a return in between would
    // leave autosave paused.
    m_pDocument->GetAutoSave().Pause();
    std::vector<int> order = CollectOutputOrder();
    // A slide show is written in its slides' order, a page once for each
    // slide that shows it.
    std::vector<const PublishPDFPageSettings*> slideAt;
    if (m_Settings.m_bSlideshow)
        CollectSlideOrder(order, slideAt);
    if (m_Settings.m_bHyperlinks && !m_Settings.IsPDFX()) {
        ObjectHyperlinkVisitor linked;
        linked.Collect(m_pDocument);
        for (INT_PTR i = 0; i < linked.Objects.GetSize(); ++i)
            m_LinkedObjects.push_back(linked.Objects.GetAt(i));
    }
    const int n = int(order.size());
    if (m_pProgress)
        m_pProgress->Start(unsigned(n));
    // Asked once before the first page, so an early cancel renders nothing.
    bool cancelled = m_pProgress && !m_pProgress->Continue();
    const PDFPageSettings* slides = m_pDocument->GetPDFPageSettings();
    // The show's own media waits for the first page and is replaced if that page's slide brings
    // its own.
    if (m_Settings.m_bSlideshow && slides)
        m_strPendingMedia = slides->GetMediaPath();
    const CSize paper = m_pPaginator->GetPaperSize();
    const QSizeF points(paper.cx / kUnitsPerPoint, paper.cy / kUnitsPerPoint);
    for (int p = 0; p < n && !cancelled; ++p) {
        const int sheet = order[size_t(p)];
        int first = 0;
        int last = 0;
        m_pPaginator->GetSheetPageRange(sheet, first, last);
        const int pageIndex = first - 1;
        // In slide order the slide is taken by position, because one page may appear in several
        // slides; otherwise it is looked up by page.
        const PublishPDFPageSettings* slide = slideAt.empty() ? SlideOfPage(pageIndex) : slideAt[size_t(p)];
        if (m_pProgress)
            m_pProgress->SetPage(unsigned(p + 1));

        PdfPageExtras extras;
        SetPageBoxes(sheet, extras);
        CPDFRenderer renderer(m_pDocument, CRect(0, 0, paper.cx, paper.cy));
        renderer.SetSheet(&m_pPaginator->GetSheet(sheet));
        // The renderer is made new for each page, so one slide's excluded layers do not carry over
        // to the next.
        if (m_Settings.m_bSlideshow && slide)
            renderer.SetExcludedLayers(slide->m_ExcludedLayers);
        WritePageFields(sheet);
        if (!m_pRenderContext->BeginPage(*m_pWriter, points)) {
            m_strError = CString(m_pWriter->GetError());
            // Counts as a cancel, so the result is false while the clean-up after the loop still
            // runs.
            cancelled = true;
            break;
        }
        renderer.Render(*m_pRenderContext, CRect(0, 0, paper.cx, paper.cy));
        // The printer's marks the print information asks for, over the page.
        CPageMarksHelper().DrawAllPageMarks(*m_pPrintInfo, *m_pRenderContext, *m_pPaginator, sheet, 0);
        // Ends the drawing only; the page is completed by the writer's EndPage below, once the
        // extras are known.
        m_pRenderContext->EndPage();

        if (m_Settings.m_bSlideshow) {
            CString transition = slide ? m_Settings.GetTransitionAsString(slide->m_nTransition) : CString();
            // A slide without a transition, or a page without a slide, takes the one from the
            // settings.
            if (transition.IsEmpty())
                transition = m_Settings.GetTransitionAsString();
            extras.transition = transition.ToQString().toLatin1();
            // Only a positive duration on the slide counts; 0 or less means the default time, and
            // if that is not positive either, the page gets no duration.
            const float seconds = slide && slide->m_fDuration > 0 ? slide->m_fDuration : m_Settings.m_fDefaultSlideTime;
            if (seconds > 0)
                extras.duration = seconds;
            if (slide && !slide->m_strMediaPath.IsEmpty())
                m_strPendingMedia = slide->m_strMediaPath;
            if (!m_strPendingMedia.IsEmpty()) {
                if (AddMedia(m_strPendingMedia, extras)) {
                    // A page that brings new media also stops what an earlier page started; the
                    // first media has nothing to stop.
                    extras.stopPreviousMedia = m_bPendingStop;
                    m_bPendingStop = true;
                }
                // Emptied even when the media was refused, so it is not tried again with the same
                // warning on the next page.
                m_strPendingMedia.Empty();
            }
            // The last page leaves full screen when its time is up; the script counts in
            // milliseconds, so 2.5 seconds become 2500.
            if (p == n - 1 && m_Settings.m_bLeaveFullScreen)
                extras.openScripts << QStringLiteral("timeOut=app.setTimeOut(\"app.fs.isFullScreen = false\", %1);")
                                          .arg(qRound(double(seconds) * 1000));
            // If any media was started, the last page stops it on closing.
            if (p == n - 1)
                extras.stopMediaOnClose = m_bPendingStop;
        }
        if (m_Settings.m_bNotes && !m_Settings.IsPDFX())
            AddNotes(sheet, extras);
        if (m_Settings.m_bHyperlinks && !m_Settings.IsPDFX())
            AddLinks(sheet, order, extras);
        // The blending colours follow the output: CMYK files blend in CMYK and the others in RGB.
        if (m_Settings.m_nTransparencyMode == PublishPDFSettings::TransparencyAlpha &&
            m_Settings.IsAlphaTransparencyAllowed())
            extras.transparencyGroup = cmyk ? "DeviceCMYK" : "DeviceRGB";
        m_pWriter->EndPage(std::move(extras));
        // Asked after the page is complete, so a cancel never leaves a half-written page.
        if (m_pProgress && !m_pProgress->Continue())
            cancelled = true;
    }
    // Page bookmarks are written even after a cancel.
    CollectPageBookmarks(m_pDocument->GetFirstSiteNode(), order, m_Bookmarks);
    // Follows the page bookmarks in the same list, so the user's bookmarks come after them in the
    // file.
    if (m_Settings.m_bBookmarks && !m_Settings.IsPDFX())
        CollectDocumentBookmarks(m_pDocument->GetBookmarkManager().GetFirstChild(), order, m_Bookmarks);
    // These pointers belong to the document and must not outlive this run, nor be added a second
    // time by the next one.
    m_LinkedObjects.clear();
    if (m_pProgress)
        m_pProgress->Finish();
    m_pDocument->GetAutoSave().Resume();
    CollectWarnings();
    return !cancelled;
}

// Writes the bookmarks and completes the file. The writer is released on success and on failure,
// so a second call returns false.
bool PublishPDF::EndDocument()
{
    if (!m_pWriter)
        return false;
    m_pWriter->SetBookmarks(std::move(m_Bookmarks));
    // A moved-from vector has no defined contents, so it is cleared before it can be filled again.
    m_Bookmarks.clear();
    if (!m_pWriter->Finish()) {
        QString text = LoadResString(kIdsFailedToCreate).ToQString();
        // The writer's message takes the place of %s, cut to 256 characters so that a long one
        // does not flood the report.
        m_strError = CString(text.replace(QStringLiteral("%s"), m_pWriter->GetError().left(256)));
        m_Warnings.push_back(m_strError);
        // A failure is also added to the warnings, and the report is switched on so that they are
        // shown.
        m_Settings.m_bShowReport = true;
        m_pWriter.reset();
        return false;
    }
    CollectFormWarnings();
    m_pWriter.reset();
    return true;
}
