/*
 * Places spreads in rows of cells on the paper and answers hit tests, navigation and drawing from
 * the resulting placements. PlaceCells fills m_Placements and m_Bounds, which the other methods
 * read by spread index, so a layout has to run before they give useful answers and again when the
 * pages or the grid change. Navigation steps go through Navigate, which notes the view first and
 * calls KeepView only if the current spread changed. Derived classes supply Layout, KeepView and
 * the storing of the default grid.
 */
#include "app/tile/TileGridModel.h"

#include "app/tile/TileEngine.h"
#include "document/DornelDoc.h"
#include "model/DrawObject.h"
#include "model/Spread.h"
#include "model/docmodel/DocModel.h"
#include "platform/gdi/render/CRenderContextStack.h"
#include "platform/geom/V2DLtTranslate.h"

namespace
{
// 1000 hundredths of a millimetre in document units (72,000 to the inch).
constexpr int kGapUnits = int(1000 * 72000.0 / 2540.0);

long long Area(const CRect& rect)
{
    // Widened before multiplying: a page ten inches square is 720,000 units a side, and its area
    // of 518,400,000,000 does not fit in 32 bits.
    return rect.IsRectEmpty() ? 0 : (long long)rect.Width() * rect.Height();
}
} // namespace

// Both counts are held at 1 or more. PlaceCells relies on this for the columns, since with none
// its outer loop would not advance.
TileGridModel::TileGridModel(TileEngine* engine, int rows, int columns)
    : TileModel(engine), m_nColumns(std::max(columns, 1)), m_nRows(std::max(rows, 1))
{
}

int TileGridModel::GetGap()
{
    // 1000 * 72000 / 2540 is about 28346.46, cut to 28346 units.
    return kGapUnits;
}

CRect TileGridModel::GetTranslatedPagesRect(int index)
{
    Spread* spread = GetSpread(index);
    CRect pages = spread ? spread->GetPagesRect() : CRect(0, 0, 0, 0);
    DornelDoc* document = GetDocument();
    if (DocModel* docModel = document ? document->GetDocModel() : nullptr)
        docModel->GetSpreadTranslation(index).ApplyTo(static_cast<RECT&>(pages));
    return pages;
}

// Rows are added until the spreads run out; m_nRows sets no limit here. With two columns, a gap of
// 10 and three 100 by 200 pages at the origin, the cells start at (0, 0), (110, 0) and (0, 210),
// and the bounds become 220 by 420. The bounds include the gap after the last cell, while
// pagesUnion covers just the pages and ends at (210, 410).
void TileGridModel::PlaceCells(std::vector<CPoint>* rowCentres, CRect* pagesUnion)
{
    m_Placements.clear();
    m_Bounds = CRect(0, 0, 0, 0);
    if (rowCentres)
        rowCentres->clear();
    if (pagesUnion)
        *pagesUnion = CRect(0, 0, 0, 0);
    const int gap = GetGap();
    DornelDoc* document = GetDocument();
    DocModel* docModel = document ? document->GetDocModel() : nullptr;
    const int count = GetSpreadCount();
    int i = 0;
    while (i < count) {
        // An empty rectangle at the bottom left of what is placed so far; its right edge moves
        // along as cells join and gives the next cell's x.
        CRect row(m_Bounds.left, m_Bounds.bottom, m_Bounds.left, m_Bounds.bottom);
        int inRow = 0;
        for (int column = 0; column < m_nColumns && i < count; ++column) {
            CRect pages = GetTranslatedPagesRect(i);
            CRect cell(0, 0, pages.right + gap, pages.bottom + gap);
            const int dx = row.right;
            const int dy = row.top;
            cell.OffsetRect(dx, dy);
            pages.OffsetRect(dx, dy);
            TilePlacement placement;
            placement.m_pSpread = GetSpread(i);
            placement.m_Transform = V2DLtGeneral(V2DLtTranslate(dx, dy));
            // The page rectangle already contains this translation, so the transform needs it too,
            // or the drawing would miss its clip rectangle.
            if (docModel)
                placement.m_Transform += docModel->GetSpreadTranslation(i);
            placement.m_Rect = pages;
            m_Placements.push_back(placement);
            if (pagesUnion)
                *pagesUnion |= pages;
            m_Bounds |= cell;
            row |= cell;
            ++inRow;
            ++i;
        }
        // The centre is known only once the row is complete. It is stored once per spread, so the
        // list is indexed like m_Placements.
        if (rowCentres)
            rowCentres->insert(rowCentres->end(), inRow, row.CenterPoint());
    }
}

int TileGridModel::GetSpreadIndexAt(const CPoint& point)
{
    // PtInRect leaves out the right and bottom edges, and a point in a gap belongs to no spread
    // and gives -1.
    for (size_t i = 0; i < m_Placements.size(); ++i) {
        if (m_Placements[i].m_Rect.PtInRect(point))
            return int(i);
    }
    return -1;
}

int TileGridModel::GetSpreadIndexForRect(const CRect& rect)
{
    int best = -1;
    long long bestArea = 0;
    for (size_t i = 0; i < m_Placements.size(); ++i) {
        const long long area = Area(rect & m_Placements[i].m_Rect);
        // The strict comparison gives a tie to the lower index and leaves -1 when nothing
        // overlaps.
        if (area > bestArea) {
            best = int(i);
            bestArea = area;
        }
    }
    return best;
}

V2DLtGeneral TileGridModel::GetPlacementTransform(int index) const
{
    if (index < 0 || index >= int(m_Placements.size()))
        return m_Transform;
    return m_Placements[size_t(index)].m_Transform;
}

void TileGridModel::OnDocumentLoaded()
{
    // Saved before Layout replaces the bounds, so that the old and the new area can be compared.
    m_PreviousBounds = m_Bounds;
    Layout();
    GoFirst();
    RefreshViewPaper();
}

void TileGridModel::OnPagesDeleted()
{
    OnDocumentLoaded();
}

void TileGridModel::OnPagesInserted()
{
    m_PreviousBounds = m_Bounds;
    Layout();
    GoLast();
    RefreshViewPaper();
}

TileGridModel::ViewNote TileGridModel::NoteView()
{
    ViewNote note;
    note.m_nSpread = GetCurrentIndex();
    return note;
}

void TileGridModel::GoPrevious()
{
    // The qualified call reaches the base step directly; an unqualified one would come back to
    // this override and recurse without end.
    Navigate([this] { TileModel::GoPrevious(); });
}

void TileGridModel::GoNext()
{
    Navigate([this] { TileModel::GoNext(); });
}

void TileGridModel::GoFirst()
{
    Navigate([this] { TileModel::GoFirst(); });
}

void TileGridModel::GoLast()
{
    Navigate([this] { TileModel::GoLast(); });
}

void TileGridModel::ShowSpreadNumber(int number)
{
    Navigate([this, number] { TileModel::ShowSpreadNumber(number); });
}

bool TileGridModel::DrawBackground(VorelGDI::CRenderContextStack& rc, DornelDoc* document)
{
    GetEngine()->FillPasteboard(rc, document);
    return true;
}

void TileGridModel::SetGrid(int rows, int columns)
{
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    // Compared after clamping, so asking for 0 by 0 on a 1 by 1 grid neither stores a default nor
    // lays out again.
    if (rows == m_nRows && columns == m_nColumns)
        return;
    m_nRows = rows;
    m_nColumns = columns;
    StoreDefaultGrid(rows, columns);
    Layout();
}

CRect TileGridModel::GetCurrentPlacementRect() const
{
    const int index = GetCurrentIndex();
    if (index < 0 || index >= int(m_Placements.size()))
        return CRect();
    return m_Placements[size_t(index)].m_Rect;
}

void TileGridModel::DrawPlacements(VorelGDI::CRenderContextStack& rc, DornelDoc* document, bool withPasteboard)
{
    if (!document || !document->IsContentReady())
        return;
    if (withPasteboard)
        DrawPass(TileDrawPass::Pasteboard, rc, document, document->GetSpecialSpread(0), 0);
    // The document can have gained or lost spreads since the last layout, so neither list is read
    // past its end.
    const int count = std::min(document->GetSpreadCount(), int(m_Placements.size()));
    for (int i = 0; i < count; ++i) {
        const TilePlacement& placement = m_Placements[size_t(i)];
        Spread* spread = document->GetSpread(i);
        if (!spread)
            continue;
        // Each page draws its masters at its own height.
        spread->ApplyMasterHeights();
        // The clip rectangle is in paper coordinates and must be pushed before the spread's
        // transform; the pops run in reverse order.
        rc.PushClipArea(placement.m_Rect);
        rc.PushWorldTransform(placement.m_Transform);
        DrawPass(TileDrawPass::PageBackground, rc, document, spread, 0);
        DrawGuidePasses(rc, document, spread, false, 0);
        DrawPass(TileDrawPass::MasterLayers, rc, document, spread, 0);
        DrawGuidePasses(rc, document, spread, true, 0);
        if (TileEngine::ShowPageHints())
            DrawPass(TileDrawPass::PageHints, rc, document, spread, 0);
        rc.PopWorldTransform();
        rc.PopClipArea();
    }
    // Editing and hit tests go on with the current page's.
    PrepareCurrentSpread();
}

void TileGridModel::ShiftPasteboardBetween(const CRect& before, const CRect& after)
{
    for (DrawObject* object : GetPasteboardObjects()) {
        const CRect box = GetPaperBox(object);
        int dx = 0;
        int dy = 0;
        if (box.left < after.right && box.left > after.left && box.bottom >= before.top && box.top < before.bottom)
            dx = after.right + after.left - box.left;
        // The two tests part at the old bottom edge, so an object is shifted sideways or
        // vertically, never both.
        if (box.top >= before.bottom && box.right >= before.left)
            dy = after.bottom + after.top - box.top;
        MoveObject(object, dx, dy);
    }
}
