/*
 * Keeps a paginator in step with the print settings and paints the sheet it describes.
 * SetPrintInfo stores the pointers without owning them, builds the paginator and counts the
 * printed pages; Draw later reads those results and paints on the window's picture. PageToWindow
 * is the shared mapping from page units to pixels, so paper, page cells and tile grid stay
 * aligned. SetDocument rebuilds nothing: a new document reaches the paginator when that is next
 * rebuilt.
 */
#include "ui/previews/PrintPreviewWnd.h"

#include <QPainter>

#include <algorithm>

#include "document/DornelDoc.h"
#include "document/print/DNDocPrintInfo.h"
#include "platform/common/printing/VCPrinter.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "print/BasePaginate.h"
#include "print/IPrintRange.h"
#include "print/PrintEngine.h"

namespace {

// One flag for every preview: a set from inside a running one is ignored.
bool g_settingPrintInfo = false;
constexpr int kShadow = 5;
constexpr int kFrame = 10;

// CRect's right and bottom lie just outside the box, while a QRect made from two points includes
// both, hence the - 1: left 0 and right 10 give pixels 0 to 9, width 10.
QRect ToQRect(const CRect& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

} // namespace

PrintPreviewWnd::PrintPreviewWnd(QWidget* parent) : CPreviewWnd(parent)
{
    setObjectName(QStringLiteral("PrintPreviewWnd"));
}

PrintPreviewWnd::~PrintPreviewWnd() = default;

void PrintPreviewWnd::SetDocument(DornelDoc* document, IPrintRange* sheet)
{
    Init();
    m_pDocument = document;
    m_pSheet = sheet;
}

void PrintPreviewWnd::SetPrintInfo(DNDocPrintInfo* printInfo, VCPrinter* printer)
{
    if (g_settingPrintInfo)
        return;
    g_settingPrintInfo = true;
    m_pPrintInfo = printInfo;
    m_pPrinter = printer;
    // The order matters: the count is taken with the paginator just built.
    RebuildPaginator();
    RecountPrintedPages();
    g_settingPrintInfo = false;
}

void PrintPreviewWnd::RebuildPaginator()
{
    // The old paginator goes first, so without a printer or settings none is left; the drawing
    // code takes a null one to mean there is nothing to lay out.
    m_pPaginator.reset();
    if (m_pPrinter && m_pPrintInfo)
        m_pPaginator = PrintEngine::CreatePaginator(m_pDocument, m_pPrintInfo, m_pPrinter);
}

void PrintPreviewWnd::RecountPrintedPages()
{
    m_nPrintedPages = 0;
    if (!m_pPaginator)
        return;
    // Without a sheet range, or with one of type 0, the whole document is counted.
    if (!m_pSheet || m_pSheet->GetPrintRangeType() == 0) {
        m_nPrintedPages = m_pPaginator->PaginateAll(true);
        return;
    }
    const int pages = m_pDocument ? m_pDocument->GetPageCount() : 0;
    std::vector<int> indices;
    // The range counts pages from 1, the paginator from 0, and pages outside the document are
    // dropped: with 8 pages, a range of 0, 3, 9 leaves just index 2. Without a document nothing
    // passes.
    for (int page : m_pSheet->GetRange())
        if (page >= 1 && page <= pages)
            indices.push_back(page - 1);
    m_nPrintedPages = m_pPaginator->PaginatePages(indices, false, true);
}

CSize PrintPreviewWnd::GetPaperSize() const
{
    return m_pPrinter ? m_pPrinter->GetPaperSize(BasePaginate::kUnitsPerInch) : CSize(0, 0);
}

bool PrintPreviewWnd::IsTiledLayout() const
{
    if (!m_pPrintInfo)
        return false;
    const int mode = m_pPrintInfo->GetPrintOverMode();
    return mode == DNDocPrintInfo::ModeTiled ||
           (mode == DNDocPrintInfo::ModeOverride && m_pPrintInfo->GetPrintOverride() == DNDocPrintInfo::OverrideTiled);
}

QTransform PrintPreviewWnd::PageToWindow() const
{
    // GetPaperSize is virtual, so a derived preview changes the whole mapping by giving another
    // paper.
    const CSize paper = GetPaperSize();
    // Without a printer the paper is 0 x 0 (a setup preview's own aside).
    if (paper.cx <= 0 || paper.cy <= 0)
        return QTransform();
    double width = paper.cx;
    double height = paper.cy;
    if (IsTiledLayout() && m_pPaginator) {
        int rows = 0;
        int columns = 0;
        m_pPaginator->GetTileCounts(rows, columns);
        rows = std::max(rows, 1);
        columns = std::max(columns, 1);
        const double overlap = m_pPrintInfo->GetTileOverlap();
        // Neighbouring sheets share the overlap, so it comes off once per seam: 3 columns of 600
        // with an overlap of 50 span 1700, not 1800.
        width = columns * double(paper.cx) - overlap * (columns - 1);
        height = rows * double(paper.cy) - overlap * (rows - 1);
    }
    const CRect client = GetPreviewRect();
    // The smaller ratio lets the whole sheet fit. For a client of 210 x 310 and a sheet of 100 x
    // 200 the ratios are 2 and 1.5, so 1.5 is used and the sheet starts 30 pixels in and 5 down. A
    // client no larger than kFrame either way gives no positive scale and falls back to the
    // identity.
    const double scale = std::min((client.Width() - kFrame) / width, (client.Height() - kFrame) / height);
    if (scale <= 0)
        return QTransform();
    const double left = client.left + (client.Width() - width * scale) / 2;
    const double top = client.top + (client.Height() - height * scale) / 2;
    return QTransform(scale, 0, 0, scale, left, top);
}

V2DLtGeneral PrintPreviewWnd::GetTransform() const
{
    const QTransform map = PageToWindow();
    return V2DLtGeneral(map.m11(), 0, 0, map.m22(), map.dx(), map.dy());
}

QImage* PrintPreviewWnd::BeginPixels()
{
    // Qt allows one active painter on an image at a time, so the context must let go before the
    // caller opens a QPainter on it. The picture stays the window's own; null means there is
    // nothing to paint on.
    if (GetRenderContext())
        GetRenderContext()->EndPainting();
    QImage& picture = PreviewPicture();
    return picture.isNull() ? nullptr : &picture;
}

void PrintPreviewWnd::Draw()
{
    CPreviewWnd::Draw();
    if (!m_pPrinter)
        return;
    QImage* picture = BeginPixels();
    if (!picture)
        return;
    QPainter painter(picture);
    if (IsTiledLayout())
        DrawTiles(painter);
    else
        DrawPages(painter);
}

void PrintPreviewWnd::DrawPaper(QPainter& painter) const
{
    const CSize paper = GetPaperSize();
    const QRect area = PageToWindow().mapRect(QRect(0, 0, paper.cx, paper.cy));
    // QRect's right() is the last pixel inside, so the shadow strips start one past it and lie
    // wholly outside the paper, moved along by kShadow.
    painter.fillRect(QRect(area.right() + 1, area.top() + kShadow, kShadow, area.height()), Qt::black);
    painter.fillRect(QRect(area.left() + kShadow, area.bottom() + 1, area.width(), kShadow), Qt::black);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // A one-pixel outline from drawRect reaches one pixel beyond the rectangle's width and height;
    // the - 1 keeps it off the shadow.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

void PrintPreviewWnd::DrawPages(QPainter& painter) const
{
    DrawPaper(painter);
    if (!m_pPaginator)
        return;
    const CropMarkList* marks = m_pPaginator->GetSheetCropMarks(0);
    if (!marks)
        return;
    const QTransform map = PageToWindow();
    // The cells turn red when the paginator reports that the layout does not fit.
    const QColor fill(m_pPaginator->Fits() ? QColor::fromRgb(kLightGrey) : QColor::fromRgb(kRed));
    const QPen outline(QColor(192, 192, 192));
    const QPen sign(palette().color(QPalette::Active, QPalette::Highlight), 1);
    const int blanks = m_pPrintInfo ? m_pPrintInfo->Get_InsertedBlanks() : 0;
    const int perPage = m_pPrintInfo ? std::max(m_pPrintInfo->Get_MM_Copies(), 1) : 1;
    const int multi = m_pPrintInfo ? m_pPrintInfo->GetPrintMulti() : 0;
    for (int i = 0; i < int(marks->size()); ++i) {
        const QRect cell = map.mapRect(ToQRect((*marks)[size_t(i)].DataExtents()));
        // The mark: where the cell stands.
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell);
        // Leading blanks and cells from the printed count on keep the bare outline: with 1 blank
        // and a count of 3, cells 1 and 2 are filled.
        if (i < blanks || i >= m_nPrintedPages)
            continue;
        painter.fillRect(cell, fill);
        painter.setPen(outline);
        painter.drawRect(cell);
        const int n = i - blanks;
        // With multi 0, runs of perPage cells share a sign: for 2 per page the kinds go 0, 0, 1,
        // 1, 2, 2 and start over. With multi 1 the sign changes from cell to cell, and other
        // values give one sign throughout.
        const int kind = multi == 0 ? (n / perPage) % 3 : multi == 1 ? n % 3 : 0;
        const QPoint c = cell.center();
        const int m = std::min(cell.width(), cell.height()) / 4;
        painter.setPen(sign);
        switch (kind) {
        case 0:
            painter.drawPolyline(QPolygon({QPoint(c.x(), c.y() - m), QPoint(c.x() + m, c.y() + m),
                                           QPoint(c.x() - m, c.y() + m), QPoint(c.x(), c.y() - m)}));
            break;
        case 1:
            painter.drawPolyline(QPolygon({QPoint(c.x() - m, c.y() - m), QPoint(c.x() + m, c.y() - m),
                                           QPoint(c.x() + m, c.y() + m), QPoint(c.x() - m, c.y() + m),
                                           QPoint(c.x() - m, c.y() - m)}));
            break;
        default:
            painter.drawLine(c.x(), c.y() - m, c.x(), c.y() + m);
            painter.drawLine(c.x() - m, c.y(), c.x() + m, c.y());
            break;
        }
    }
}

void PrintPreviewWnd::DrawTiles(QPainter& painter) const
{
    if (!m_pPaginator || !m_pPrintInfo)
        return;
    const QTransform map = PageToWindow();
    const CSize paper = GetPaperSize();
    // The printer needs no test here, since RebuildPaginator makes a paginator only when there is
    // one.
    const CRect printable = m_pPrinter->GetPrintableRect(BasePaginate::kUnitsPerInch);
    int rows = 0;
    int columns = 0;
    m_pPaginator->GetTileCounts(rows, columns);
    // A rotated layout of several tiles takes its marks from the first sheet of the last row: 3
    // rows of 2 columns give sheet 4.
    const int sheet = m_pPaginator->IsRotated() && rows * columns > 1 ? (rows - 1) * columns : 0;
    if (const CropMarkList* marks = m_pPaginator->GetSheetCropMarks(sheet)) {
        // Marks are moved from sheet coordinates to the grid's: by the printable area's own
        // origin, or by half the unprintable width and height. Paper 600 wide with 560 printable
        // shifts them 20 to the left.
        const CPoint shift = m_pPrintInfo->GetTileToPrintableOnly()
                                 ? CPoint(-printable.left, -printable.top)
                                 : CPoint(-(paper.cx - printable.Width()) / 2, -(paper.cy - printable.Height()) / 2);
        for (const CCropMark& mark : *marks) {
            CRect extents = mark.Extents();
            extents.OffsetRect(shift.x, shift.y);
            const QRect cell = map.mapRect(ToQRect(extents));
            painter.fillRect(cell.translated(3, 3), Qt::black);
            painter.setPen(Qt::black);
            painter.setBrush(QColor::fromRgb(kLightGrey));
            painter.drawRect(cell);
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(192, 192, 192), 1, Qt::DotLine));
    const int overlap = m_pPrintInfo->GetTileOverlap();
    for (int row = 0; row < std::max(rows, 1); ++row)
        for (int column = 0; column < std::max(columns, 1); ++column) {
            // The step is the paper less the overlap, matching the total in PageToWindow: with 600
            // and 50, columns start at 0, 550 and 1100 and the last ends at 1700.
            const QRect tile(column * (paper.cx - overlap), row * (paper.cy - overlap), paper.cx, paper.cy);
            painter.drawRect(map.mapRect(tile));
        }
}
