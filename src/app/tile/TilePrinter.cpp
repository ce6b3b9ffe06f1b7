/*
 * Lays out the document's printer sheets for an on-screen preview and draws them in a grid.
 * Paginate takes over a printer, builds a paginator for it and calls ApplyPagination, which runs
 * the layout, copies the resulting sheet size and printable area and sizes the grid through
 * SetSheetGrid. Drawing and hit testing both place sheets with GetSheetTransform, so what is seen
 * and what is clicked agree. Page changes run ApplyPagination again, while a printer change builds
 * a new paginator. Without a printer or print settings the paginator stays null and the methods
 * give neutral answers.
 */
#include "app/tile/TilePrinter.h"

#include <algorithm>

#include <QCursor>
#include <QGuiApplication>

#include "app/tile/TileEngine.h"
#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "model/Spread.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/gdi/render/CSurfaceBrush.h"
#include "platform/gdi/render/CSurfacePen.h"
#include "platform/geom/V2DLtRotate.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/ui/services/VCSystemPrinters.h"
#include "print/CPrintRenderer.h"
#include "print/PaginateMultiple.h"
#include "print/PrintEngine.h"

namespace {

constexpr DWORD kWhite = 0xFFFFFF;
// The render-context flag that leaves pictures out.
constexpr DWORD kSuppressImagesFlag = 4;
// The draw mode of printing previews: layers print as they would.
constexpr int kPreviewDrawMode = 3;

// Wait cursor for the time a printer is asked and the sheets are laid out.
class WaitCursor
{
public:
    WaitCursor()
    {
        // Under a plain QCoreApplication, or with no application object, the cast gives null and
        // nothing is set. Qt stacks override cursors, so the destructor makes the same test to
        // match the set with one restore.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

TilePrinter::TilePrinter(TileEngine* engine) : TileModel(engine)
{
    DornelDoc* document = GetDocument();
    m_pPrintInfo = document ? document->GetPrintInfo() : nullptr;
    if (!m_pPrintInfo)
        return;
    // Merge sources here give no record count, so a preview prints one pass
    // without a record.
    m_pPrintInfo->SetDbaseEntries({});
    Paginate(VCSystemPrinters::CreateCurrentPrinter(), m_pPrintInfo);
}

// Defined here, where the printer and paginator types are complete; the header only declares them,
// and unique_ptr needs the full type to delete its object.
TilePrinter::~TilePrinter() = default;

// A single-record source yields the current record whatever the count. Otherwise 500 records give
// 0 to 199, and a count of zero gives an empty list.
std::vector<int> TilePrinter::RecordsToPreview(int recordCount, bool singleRecord, int currentRecord)
{
    if (singleRecord)
        return {currentRecord};
    std::vector<int> records;
    for (int i = 0; i < std::min(recordCount, kMaxPreviewRecords); ++i)
        records.push_back(i);
    return records;
}

bool TilePrinter::IsSpreadShown(const Spread* spread)
{
    return spread && spread->GetSpreadNumber() != -1;
}

bool TilePrinter::AreSheetsTurned() const
{
    return m_pPaginator && m_pPaginator->IsRotated();
}

// A turned 600 by 800 sheet takes 800 across and 600 down. Grid arithmetic needs this size, while
// rectangles passed through GetSheetTransform stay unturned because the transform does the
// turning.
CSize TilePrinter::LaidOutSheetSize() const
{
    return AreSheetsTurned() ? CSize(m_nSheetHeight, m_nSheetWidth) : CSize(m_nSheetWidth, m_nSheetHeight);
}

void TilePrinter::Paginate(std::unique_ptr<VCPrinter> printer, DNDocPrintInfo* printInfo)
{
    // The old paginator was created with a raw pointer to the old printer, so it is dropped before
    // that printer is replaced. It also stays null if the checks below fail.
    m_pPaginator.reset();
    m_pPrinter = std::move(printer);
    m_pPrintInfo = printInfo;
    if (!m_pPrinter || !m_pPrintInfo)
        return;
    const int upi = BasePaginate::kUnitsPerInch;
    const CSize paper = m_pPrinter->GetPaperSize(upi);
    m_nSheetWidth = std::max(int(paper.cx), 1);
    m_nSheetHeight = std::max(int(paper.cy), 1);
    m_Printable = m_pPrinter->GetPrintableRect(upi);
    m_bMonochrome = m_pPrinter->GetIsMonochrome();
    m_bSuppressImages = m_pPrintInfo->GetSuppressImages();
    DornelDoc* document = GetDocument();
    m_pPaginator = PrintEngine::CreatePaginator(document, m_pPrintInfo, m_pPrinter.get());
    if (!m_pPaginator)
        // An override the settings do not know lays out as fit-to-sheet
        // thumbnails would, rather than showing nothing.
        m_pPaginator = std::make_unique<PaginateMultiple>(document, m_pPrintInfo, m_pPrinter.get());
    ApplyPagination();
    // The hit indexes refer to the previous paginator's placement lists, so they can't carry over.
    m_nHitSheet = m_nHitPage = -1;
    m_nCurrentSheet = 0;
}

void TilePrinter::ApplyPagination()
{
    if (!m_pPaginator || !m_pPrintInfo)
        return;
    m_pPaginator->PaginateAll(true);
    // The layout may have turned the printer's paper.
    const CSize paper = m_pPaginator->GetPaperSize();
    m_nSheetWidth = std::max(int(paper.cx), 1);
    m_nSheetHeight = std::max(int(paper.cy), 1);
    m_Printable = m_pPaginator->GetPrintableRect();
    if (DornelDoc* document = GetDocument()) {
        CString title = document->GetPathName();
        // Only the part after the last slash is kept, so a/b/plan.x gives plan.x. An empty path,
        // or one ending in a slash, falls back to the document's own title.
        const qsizetype slash = title.ToQString().lastIndexOf(u'/');
        title = slash >= 0 ? CString(title.ToQString().mid(slash + 1)) : title;
        if (title.IsEmpty())
            title = document->GetTitle();
        m_pPrintInfo->InitForPrint(title, document->GetPathName());
    }
    int rows = 1, columns = 1;
    m_pPaginator->GetTileCounts(rows, columns);
    // A quarter turn exchanges across and down, so the paginator's rows become grid columns.
    if (AreSheetsTurned())
        std::swap(rows, columns);
    // Forced, because the sheet count or size may have changed while rows and columns stayed the
    // same, and m_Paper depends on them too.
    SetSheetGrid(rows, columns, true);
}

void TilePrinter::RefreshPrinter()
{
    WaitCursor wait;
    if (!m_pPrintInfo)
        return;
    Paginate(VCSystemPrinters::CreateCurrentPrinter(), m_pPrintInfo);
    m_pEngine->RefreshView();
}

void TilePrinter::SetSheetGrid(int rows, int columns, bool force)
{
    m_nCurrentSheet = 0;
    if (!m_pPrintInfo || !m_pPaginator)
        return;
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    if (!force && rows == m_nRows && columns == m_nColumns)
        return;
    m_nRows = rows;
    m_nColumns = columns;
    const int n = GetSheetCount();
    const CSize sheet = LaidOutSheetSize();
    // Rounds up to count a partly filled last row: 5 sheets in 2 columns take 3 rows. The paper's
    // height follows this, not m_nRows.
    const int down = (n + columns - 1) / columns;
    m_Paper = CRect(-kSheetGap, -kSheetGap, kSheetGap + std::min(columns, n) * (kSheetGap + sheet.cx),
                    kSheetGap + (kSheetGap + sheet.cy) * down);
}

int TilePrinter::GetSheetCount() const
{
    return m_pPaginator ? m_pPaginator->GetSheetCount() : 0;
}

int TilePrinter::GetSheetOfSpread(const Spread* spread) const
{
    return m_pPaginator ? m_pPaginator->FindSheetOfSpread(spread) : 0;
}

int TilePrinter::GetSpreadOfSheet(int sheet) const
{
    const Spread* spread = m_pPaginator ? m_pPaginator->GetFirstSpreadOfSheet(sheet) : nullptr;
    return spread ? spread->GetSpreadNumber() : -1;
}

V2DLtGeneral TilePrinter::GetSheetTransform(int sheet) const
{
    return SheetTransform(sheet, m_nColumns, m_nSheetWidth, m_nSheetHeight, AreSheetsTurned());
}

// Sheets fill the grid row by row: with 3 columns, sheet 5 lands in column 2 of row 1, both
// counted from 0. The column count is raised to at least 1 because it divides.
V2DLtGeneral TilePrinter::SheetTransform(int sheet, int columns, int width, int height, bool turned)
{
    const int k = std::max(columns, 1);
    V2DLtGeneral transform;
    if (turned) {
        // A quarter turn exactly, so the sheet stays square to the grid; in
        // this geometry's sense of rotation the turned sheet comes back
        // beside the origin by moving it its height across.
        transform += V2DLtRotate(9000);
        transform += V2DLtTranslate(double(height), 0.0);
        transform += V2DLtTranslate(double((sheet % k) * (height + kSheetGap)),
                                    double((sheet / k) * (width + kSheetGap)));
    } else {
        transform += V2DLtTranslate(double((sheet % k) * (width + kSheetGap)),
                                    double((sheet / k) * (height + kSheetGap)));
    }
    return transform;
}

int TilePrinter::GetSheetAt(const CPoint& point) const
{
    for (int i = 0; i < GetSheetCount(); ++i) {
        RECT rect = CRect(0, 0, m_nSheetWidth, m_nSheetHeight);
        GetSheetTransform(i).ApplyTo(rect);
        if (CRect(rect).PtInRect(point))
            return i;
    }
    return -1;
}

// The clip is in the spread's own coordinates: the placement's transform takes it onto the sheet,
// then the sheet's transform onto the preview paper. The first placement holding the point wins
// and is remembered for GetPlacementTransform; a miss leaves the previous hit in place.
int TilePrinter::GetSpreadIndexAt(const CPoint& point)
{
    if (!m_pPrintInfo || !m_pPaginator)
        return -1;
    for (int i = 0; i < GetSheetCount(); ++i) {
        const PrintPlacementList& placements = m_pPaginator->GetSheet(i);
        for (std::size_t j = 0; j < placements.size(); ++j) {
            const PrintPlacement& placement = placements[j];
            V2DLtGeneral transform = placement.m_Transform;
            transform += GetSheetTransform(i);
            RECT rect = placement.m_Clip;
            transform.ApplyTo(rect);
            CRect mapped(rect);
            mapped.NormalizeRect();
            if (placement.m_pSpread && mapped.PtInRect(point)) {
                m_nHitSheet = i;
                m_nHitPage = int(j);
                return placement.m_pSpread->GetSpreadNumber();
            }
        }
    }
    return -1;
}

// Ignores the index and answers for the last hit of GetSpreadIndexAt, so that call has to find a
// spread first; until then a default transform is returned.
V2DLtGeneral TilePrinter::GetPlacementTransform(int) const
{
    if (!m_pPrintInfo || !m_pPaginator)
        return m_Transform;
    if (m_nHitSheet == -1 || m_nHitPage == -1)
        return V2DLtGeneral();
    const PrintPlacementList& placements = m_pPaginator->GetSheet(m_nHitSheet);
    if (m_nHitPage >= int(placements.size()))
        return V2DLtGeneral();
    m_PlacementTransform = placements[std::size_t(m_nHitPage)].m_Transform;
    m_PlacementTransform += V2DLtTranslate(double((kSheetGap + LaidOutSheetSize().cx) * m_nHitSheet), 0.0);
    return m_PlacementTransform;
}

void TilePrinter::OnDocumentLoaded()
{
    if (!m_pPrintInfo || !m_pPaginator)
        return;
    ApplyPagination();
    GoFirst();
    m_pEngine->RefreshView();
}

void TilePrinter::OnPagesDeleted()
{
    OnDocumentLoaded();
}

void TilePrinter::OnPagesInserted()
{
    if (!m_pPrintInfo || !m_pPaginator)
        return;
    ApplyPagination();
    GoLast();
    m_pEngine->RefreshView();
}

void TilePrinter::EnterSpread()
{
    TileModel::EnterSpread();
    if (m_pPrintInfo && m_pPaginator)
        if (const Spread* spread = m_pEngine->GetCurrentSpread())
            m_nCurrentSheet = GetSheetOfSpread(spread);
}

void TilePrinter::OnUpdate(CView*, LONG hint, CObject*)
{
    if (hint == kHintPrinterChanged)
        RefreshPrinter();
}

// Covers the current sheet's row and the rows after it, up to m_nRows, cut down to those that hold
// sheets. With 7 sheets in 3 columns, 2 rows and current sheet 4, row is 1 and left is 4; the 6
// cells suffice, so (4 + 2) / 3 gives 2 rows, 3 columns wide.
CRect TilePrinter::GetSpreadViewRect()
{
    if (!m_pPrintInfo || !m_pPaginator)
        return CRect(0, 0, 100, 100);
    const int n = GetSheetCount();
    const int k = std::max(m_nColumns, 1);
    const int row = m_nCurrentSheet / k;
    const int left = n - k * row;
    const int shownRows = k * m_nRows >= left ? (left + k - 1) / k : m_nRows;
    const int shownColumns = std::min(k, left);
    const CSize sheet = LaidOutSheetSize();
    const int stepY = kSheetGap + sheet.cy;
    return CRect(-kSheetGap, row * stepY - kSheetGap, kSheetGap + shownColumns * (kSheetGap + sheet.cx),
                 kSheetGap + stepY * (row + shownRows));
}

void TilePrinter::Draw(VorelGDI::CRenderContextStack& rc, DornelDoc* document)
{
    if (!m_pPaginator)
        return;
    // Draw mode and image flag belong to the caller's context, so both are saved and put back
    // after the last sheet.
    const int oldMode = rc.GetDrawMode();
    rc.SetDrawMode(kPreviewDrawMode);
    const bool oldSuppress = rc.GetRCFlag(kSuppressImagesFlag);
    rc.SetRCFlag(kSuppressImagesFlag, m_bSuppressImages);
    const CRect visible = GetVisiblePaperRect();
    const CRect sheetRect(0, 0, m_nSheetWidth, m_nSheetHeight);
    for (int i = 0; i < GetSheetCount(); ++i) {
        const V2DLtGeneral sheetTransform = GetSheetTransform(i);
        rc.PushWorldTransform(sheetTransform);
        DrawShadowedPaper(rc, sheetRect, kWhite);
        const bool clipped = !m_Printable.IsRectEmpty();
        // Clipping starts only after the paper is drawn, or its unprintable margin and shadow
        // would be cut off.
        if (clipped)
            rc.PushClipArea(m_Printable);
        if (m_pPrintInfo)
            DrawAllPageMarks(*m_pPrintInfo, rc, *m_pPaginator, i, 0);
        RECT printableOnPaper = m_Printable;
        // The visible rectangle is in preview paper coordinates, so the printable area is mapped
        // there before the comparison. Sheets out of view skip page rendering but still get paper
        // and marks; an empty visible rectangle turns this test off.
        sheetTransform.ApplyTo(printableOnPaper);
        CRect overlap;
        if (document && (visible.IsRectEmpty() || overlap.IntersectRect(visible, printableOnPaper))) {
            CPrintRenderer(m_pPaginator->GetSheet(i), document, nullptr).Render(rc, visible);
        }
        if (clipped)
            rc.PopClipArea();
        rc.PopWorldTransform();
    }
    rc.SetRCFlag(kSuppressImagesFlag, oldSuppress);
    rc.SetDrawMode(oldMode);
}
