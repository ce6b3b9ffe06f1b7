/*
 * Draws a sample table whose cells carry region numbers, and lets the user select cells and move
 * the header and footer bands. Render paints the whole picture into m_rendered and records the
 * origin and handle rectangles, which the mouse code then uses for hit testing; paintEvent just
 * copies the image. Changes to size, bands, selection or hot handle therefore have to go through
 * Render to become visible. The page supplies the fill of each cell and is told about new
 * selections and moved bands. Rectangles of cells exclude their right and bottom edges.
 */
#include "tables/ui/TableFormatCtrl.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

#include "platform/gdi/fills/CFill.h"
#include "platform/ui/services/DialogText.h"
#include "platform/gdi/fills/FillSample.h"
#include "tables/ui/TableFormatPage.h"

namespace {

enum : UINT
{
    IDS_HEADER_ROWS = 2861,
    IDS_FOOTER_ROWS = 2601,
    IDS_HEADER_COLUMNS = 2860,
    IDS_FOOTER_COLUMNS = 2600,
};

// Row handles are 16 by 9 pixels, column handles 9 by 16.
constexpr int kRowGlyphW = 16, kRowGlyphH = 9;
constexpr int kColGlyphW = 9, kColGlyphH = 16;

enum class Arrow
{
    Down,
    Up,
    Left,
    Right
};

// Where each arrow and its highlighted variant sit in the glyph strip.
QPoint GlyphAt(Arrow arrow, bool hot)
{
    // The places must not overlap and must fit the 128 by 16 strip. Up starts at y = 7 because its
    // 9 pixels then end at 16; the last one, the highlighted Right, spans x = 112 to 121.
    switch (arrow) {
    case Arrow::Down: return hot ? QPoint(16, 0) : QPoint(0, 0);
    case Arrow::Up: return hot ? QPoint(48, 7) : QPoint(32, 7);
    case Arrow::Left: return hot ? QPoint(87, 0) : QPoint(71, 0);
    case Arrow::Right: return hot ? QPoint(112, 0) : QPoint(96, 0);
    }
    return {};
}

QSize GlyphSize(Arrow arrow)
{
    return arrow == Arrow::Down || arrow == Arrow::Up ? QSize(kRowGlyphW, kRowGlyphH) : QSize(kColGlyphW, kColGlyphH);
}

void DrawArrow(QPainter& painter, const QRect& box, Arrow arrow, const QColor& colour)
{
    QPainterPath path;
    // Inset by a pixel on each side, so smoothed edges don't run into the neighbouring glyph; the
    // two Down glyphs touch at x = 16.
    const QRectF r = QRectF(box).adjusted(1, 1, -1, -1);
    switch (arrow) {
    case Arrow::Down:
        path.moveTo(r.left(), r.top());
        path.lineTo(r.right(), r.top());
        path.lineTo(r.center().x(), r.bottom());
        break;
    case Arrow::Up:
        path.moveTo(r.left(), r.bottom());
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.center().x(), r.top());
        break;
    case Arrow::Left:
        path.moveTo(r.right(), r.top());
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.left(), r.center().y());
        break;
    case Arrow::Right:
        path.moveTo(r.left(), r.top());
        path.lineTo(r.left(), r.bottom());
        path.lineTo(r.right(), r.center().y());
        break;
    }
    path.closeSubpath();
    painter.fillPath(path, colour);
}

// The 128 by 16 strip of handle glyphs, each plain and highlighted.
QImage MakeGlyphStrip()
{
    QImage strip(128, 16, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (Arrow arrow : {Arrow::Down, Arrow::Up, Arrow::Left, Arrow::Right})
        for (bool hot : {false, true})
            DrawArrow(painter, QRect(GlyphAt(arrow, hot), GlyphSize(arrow)), arrow,
                      hot ? QColor(0, 120, 215) : QColor(64, 64, 64));
    return strip;
}

struct HandleInfo
{
    Arrow arrow;
    UINT tip;
};

// Indexed by handle number minus one. Handles 1 to 4 move the row bands and 5 to 8 the column
// bands, in the same order as places in PlaceHandles and the cases in MoveBorder; the three must
// be kept in step.
constexpr HandleInfo kHandleInfo[TableFormatCtrl::kHandleCount] = {
    {Arrow::Up, IDS_HEADER_ROWS},      {Arrow::Down, IDS_HEADER_ROWS},    {Arrow::Up, IDS_FOOTER_ROWS},
    {Arrow::Down, IDS_FOOTER_ROWS},    {Arrow::Left, IDS_HEADER_COLUMNS}, {Arrow::Right, IDS_HEADER_COLUMNS},
    {Arrow::Right, IDS_FOOTER_COLUMNS}, {Arrow::Left, IDS_FOOTER_COLUMNS}};

QRect ToQRect(const CRect& r)
{
    // Passes width and height, because a QRect built from corner points would count the right and
    // bottom edges as inside.
    return QRect(r.left, r.top, r.Width(), r.Height());
}

} // namespace

TableFormatCtrl::TableFormatCtrl(TableFormatPage* page, QWidget* parent)
    : QWidget(parent), m_pPage(page), m_glyphs(MakeGlyphStrip())
{
    setObjectName(QStringLiteral("27008"));
    setMouseTracking(true);
    // Tells Qt not to clear the background, which holds because Render fills an image of the full
    // widget size with white.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Room for the full sample and the handles round it.
    setFixedSize(kMaxCells * kCellWidth + 60, kMaxCells * kCellHeight + 60);
    SetSize(8, 6, true);
}

// Cells are stored row by row, so column 2 of row 1 in an 8-column sample is entry 2 + 1 * 8 = 10.
// Cells outside the sample are ignored, and nothing is redrawn.
void TableFormatCtrl::SetKey(int column, int row, int region)
{
    if (column >= 0 && column < m_nColumns && row >= 0 && row < m_nRows)
        m_keys[size_t(column + row * m_nColumns)] = region;
}

int TableFormatCtrl::KeyAt(int column, int row) const
{
    // The -1 for outside cells is also the mark of a cell without a region; Render depends on it
    // when it compares edge cells with their missing neighbours.
    if (column < 0 || column >= m_nColumns || row < 0 || row >= m_nRows)
        return -1;
    return m_keys[size_t(column + row * m_nColumns)];
}

bool TableFormatCtrl::HasKey(int region) const
{
    return std::find(m_keys.begin(), m_keys.end(), region) != m_keys.end();
}

// Changes the keys alone; the picture keeps its old lines until the next Render.
void TableFormatCtrl::ReplaceKey(int oldRegion, int newRegion)
{
    std::replace(m_keys.begin(), m_keys.end(), oldRegion, newRegion);
}

CRect TableFormatCtrl::KeyBounds(int region) const
{
    // Starts inverted so the first match sets all four sides. A region in cells (1,2) and (3,2)
    // gives (1,2,4,3), though the cell between may belong to another. A region without cells
    // leaves the inverted, empty rectangle.
    CRect bounds(m_nColumns, m_nRows, 0, 0);
    for (int row = 0; row < m_nRows; ++row)
        for (int column = 0; column < m_nColumns; ++column)
            if (KeyAt(column, row) == region) {
                bounds.left = std::min<LONG>(bounds.left, column);
                bounds.top = std::min<LONG>(bounds.top, row);
                bounds.right = std::max<LONG>(bounds.right, column + 1);
                bounds.bottom = std::max<LONG>(bounds.bottom, row + 1);
            }
    return bounds;
}

void TableFormatCtrl::AssignRegion(const CRect& rectangle, int region)
{
    for (LONG row = rectangle.top; row < rectangle.bottom; ++row)
        for (LONG column = rectangle.left; column < rectangle.right; ++column)
            SetKey(int(column), int(row), region);
    // Once after the loop, since SetKey doesn't draw.
    Render();
}

void TableFormatCtrl::SetBorders(const CRect& borders)
{
    // The four sides hold counts, not positions: top and bottom are header and footer rows, left
    // and right header and footer columns.
    m_borders = borders;
    Render();
}

// Resizes the sample within 1 to kMaxCells. With reset, cells lose their regions and the bands
// vanish; otherwise header, body and footer are carried over separately, so a footer stays at the
// far edge.
void TableFormatCtrl::SetSize(int columns, int rows, bool reset)
{
    columns = std::clamp(columns, 1, kMaxCells);
    rows = std::clamp(rows, 1, kMaxCells);
    std::vector<int> keys(size_t(columns * rows), -1);
    if (reset) {
        m_borders = CRect();
    } else {
        // The bands shrink with the sample: the header first keeps its rows.
        auto fit = [](LONG& header, LONG& footer, int count) {
            // With 3 header and 2 footer rows, a count of 4 leaves 3 and 1, and a count of 2
            // leaves 2 and 0.
            if (count < header) {
                header = count;
                footer = 0;
            } else if (count < header + footer) {
                footer = count - header;
            }
        };
        // The old footer sizes have to be read before fit overwrites them, as they tell where the
        // old body ended.
        const int oldColumns = m_nColumns, oldRows = m_nRows;
        const int oldFooterCols = int(m_borders.right), oldFooterRows = int(m_borders.bottom);
        fit(m_borders.top, m_borders.bottom, rows);
        fit(m_borders.left, m_borders.right, columns);
        const int footerCols = int(m_borders.right), footerRows = int(m_borders.bottom);
        const int oldBodyEndCol = oldColumns - oldFooterCols, oldBodyEndRow = oldRows - oldFooterRows;
        // A new body row (column) past the old body repeats the last body row.
        auto sourceRow = [&](int row) { return row < oldBodyEndRow ? row : oldBodyEndRow - 1; };
        auto sourceCol = [&](int column) { return column < oldBodyEndCol ? column : oldBodyEndCol - 1; };
        auto put = [&](int column, int row, int fromColumn, int fromRow) {
            // The source is -1 if the old footer took up the whole sample and left no row or
            // column to repeat; the new cell then stays without a region.
            if (fromColumn >= 0 && fromRow >= 0)
                keys[size_t(column + row * columns)] = KeyAt(fromColumn, fromRow);
        };
        // Growing from 6 to 8 rows with one footer row puts the old body's end at 5. Rows 0 to 4
        // keep their keys, rows 5 and 6 repeat row 4, and the loop below copies old row 5 to row
        // 7.
        for (int row = 0; row < rows - footerRows; ++row) {
            for (int column = 0; column < columns - footerCols; ++column)
                put(column, row, sourceCol(column), sourceRow(row));
            // Footers are counted back from the far edge, so k = 1 pairs the new last column with
            // the old last one.
            for (int k = 1; k <= footerCols; ++k)
                put(columns - k, row, oldColumns - k, sourceRow(row));
        }
        for (int k = 1; k <= footerRows; ++k) {
            for (int column = 0; column < columns - footerCols; ++column)
                put(column, rows - k, sourceCol(column), oldRows - k);
            for (int kc = 1; kc <= footerCols; ++kc)
                put(columns - kc, rows - k, oldColumns - kc, oldRows - k);
        }
    }
    // Replaced this late because KeyAt reads the old keys with the old column count during the
    // copying.
    m_keys = std::move(keys);
    m_nColumns = columns;
    m_nRows = rows;
    Render();
}

// Doesn't notify the page, unlike a selection made with the mouse.
void TableFormatCtrl::ClearSelection()
{
    m_selection.clear();
    Render();
}

// For use after the page's fills change, since the picture holds them as they were at the last
// Render.
void TableFormatCtrl::Redraw()
{
    Render();
    update();
}

void TableFormatCtrl::Enable(bool enable)
{
    setEnabled(enable);
    // The handles are drawn and placed just for an enabled control, so the picture has to be made
    // again.
    Render();
}

CPoint TableFormatCtrl::CellAt(const QPoint& point) const
{
    // Tested before the division, which rounds towards zero and would turn a point slightly left
    // of the sample into column 0.
    if (point.x() < m_origin.x || point.y() < m_origin.y)
        return CPoint(-1, -1);
    const int column = (point.x() - m_origin.x) / kCellWidth;
    const int row = (point.y() - m_origin.y) / kCellHeight;
    if (column >= m_nColumns || row >= m_nRows)
        return CPoint(-1, -1);
    return CPoint(column, row);
}

QString TableFormatCtrl::GetHandleTip(int handle) const
{
    return handle >= 1 && handle <= kHandleCount ? DialogText(kHandleInfo[handle - 1].tip) : QString();
}

bool TableFormatCtrl::IsSelected(int column, int row) const
{
    // Neighbours outside the sample count as unselected, which gives a selected edge cell its
    // thick line on the outside too.
    if (column < 0 || column >= m_nColumns || row < 0 || row >= m_nRows)
        return false;
    const CPoint cell(column, row);
    // The rectangle being dragged counts as selected before it is added to m_selection.
    if (m_dragRect.PtInRect(cell))
        return true;
    return std::any_of(m_selection.begin(), m_selection.end(), [&](const CRect& r) { return r.PtInRect(cell); });
}

void TableFormatCtrl::Render()
{
    const QSize client = size();
    // Centres the sample. CellAt and PlaceHandles use this origin, so they match the picture last
    // drawn.
    m_origin = CPoint((client.width() - m_nColumns * kCellWidth) / 2, (client.height() - m_nRows * kCellHeight) / 2);
    // Emptied first, so a handle that isn't placed this time can't be hit at its old position.
    for (CRect& handle : m_handles)
        handle.SetRectEmpty();
    if (client.isEmpty())
        return;
    QImage image(client, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const int ox = m_origin.x, oy = m_origin.y;
    // The line between two cells: thin inside a region, hidden inside the
    // selection, thicker between regions and at the outside, thickest
    // round the selection.
    auto pen = [&](int c1, int r1, int c2, int r2, bool outer, qreal& width) {
        const bool s1 = IsSelected(c1, r1), s2 = IsSelected(c2, r2);
        // Tested first, so the edge of the selection wins over a border between regions.
        if (s1 != s2) {
            width = 4;
            return true;
        }
        // Cells without a region hold -1, just like the outside; outer keeps the frame from being
        // treated as the inside of a region there.
        if (KeyAt(c1, r1) == KeyAt(c2, r2) && !outer) {
            width = 0;
            return !s1;
        }
        width = 2;
        return true;
    };
    auto drawLine = [&](QPoint a, QPoint b, qreal width) {
        QPen line(Qt::black, width);
        line.setCapStyle(Qt::FlatCap);
        painter.setPen(line);
        painter.drawLine(a, b);
    };
    // Runs one step past the last row and column, because each step draws the left and top line of
    // its cell; the extra steps draw the right and bottom edges of the sample.
    for (int row = 0; row <= m_nRows; ++row)
        for (int column = 0; column <= m_nColumns; ++column) {
            const int x = ox + column * kCellWidth, y = oy + row * kCellHeight;
            if (column < m_nColumns && row < m_nRows) {
                const VorelGDI::CFill* fill = m_pPage ? m_pPage->FillAt(CPoint(column, row)) : nullptr;
                if (fill)
                    painter.drawImage(QPoint(x, y), RenderFillSample(*fill, QSize(kCellWidth, kCellHeight),
                                                                     CRect(0, 0, kCellWidth * 750, kCellHeight * 750)));
                else
                    painter.fillRect(QRect(x, y, kCellWidth, kCellHeight), Qt::white);
            }
            qreal width = 0;
            if (row < m_nRows &&
                pen(column - 1, row, column, row, column == 0 || column == m_nColumns, width))
                drawLine(QPoint(x, y), QPoint(x, y + kCellHeight), width);
            if (column < m_nColumns && pen(column, row - 1, column, row, row == 0 || row == m_nRows, width))
                drawLine(QPoint(x, y), QPoint(x + kCellWidth, y), width);
        }
    QPen dashed(Qt::blue, 0, Qt::DashLine);
    painter.setPen(dashed);
    const int right = ox + m_nColumns * kCellWidth, bottom = oy + m_nRows * kCellHeight;
    if (m_borders.top > 0)
        painter.drawLine(ox - 4, oy + int(m_borders.top) * kCellHeight, right + 4, oy + int(m_borders.top) * kCellHeight);
    if (m_borders.bottom > 0) {
        // The footer is counted from the far side: one footer row out of 6 puts the line below the
        // fifth row.
        const int y = oy + (m_nRows - int(m_borders.bottom)) * kCellHeight;
        painter.drawLine(ox - 4, y, right + 4, y);
    }
    if (m_borders.left > 0)
        painter.drawLine(ox + int(m_borders.left) * kCellWidth, oy - 4, ox + int(m_borders.left) * kCellWidth, bottom + 4);
    if (m_borders.right > 0) {
        const int x = ox + (m_nColumns - int(m_borders.right)) * kCellWidth;
        painter.drawLine(x, oy - 4, x, bottom + 4);
    }
    if (isEnabled())
        PlaceHandles(painter);
    // The painter must let go of the image before the image is moved into m_rendered.
    painter.end();
    m_rendered = std::move(image);
    update();
}

// Puts a pair of arrows at each band's line, header rows on the left, footer rows on the right,
// header columns above and footer columns below. The arrows of a pair touch at the line and point
// the way it will move.
void TableFormatCtrl::PlaceHandles(QPainter& painter)
{
    const int ox = m_origin.x, oy = m_origin.y;
    const int right = ox + m_nColumns * kCellWidth, bottom = oy + m_nRows * kCellHeight;
    const int headerY = oy + int(m_borders.top) * kCellHeight;
    const int footerY = oy + (m_nRows - int(m_borders.bottom)) * kCellHeight;
    const int headerX = ox + int(m_borders.left) * kCellWidth;
    const int footerX = ox + (m_nColumns - int(m_borders.right)) * kCellWidth;
    // An empty band gets no shrinking handle, and one that fills the sample no growing handle.
    const bool rowsShrink[2] = {m_borders.top > 0, m_borders.bottom > 0};
    const bool colsShrink[2] = {m_borders.left > 0, m_borders.right > 0};
    const bool rowsGrow[2] = {m_borders.top < m_nRows, m_borders.bottom < m_nRows};
    const bool colsGrow[2] = {m_borders.left < m_nColumns, m_borders.right < m_nColumns};
    const std::array<std::pair<bool, CRect>, kHandleCount> places = {{
        {rowsShrink[0], CRect(ox - 20, headerY - kRowGlyphH, ox - 20 + kRowGlyphW, headerY)},
        {rowsGrow[0], CRect(ox - 20, headerY, ox - 20 + kRowGlyphW, headerY + kRowGlyphH)},
        {rowsGrow[1], CRect(right + 2, footerY - kRowGlyphH, right + 2 + kRowGlyphW, footerY)},
        {rowsShrink[1], CRect(right + 2, footerY, right + 2 + kRowGlyphW, footerY + kRowGlyphH)},
        {colsShrink[0], CRect(headerX - kColGlyphW, oy - 20, headerX, oy - 20 + kColGlyphH)},
        {colsGrow[0], CRect(headerX, oy - 20, headerX + kColGlyphW, oy - 20 + kColGlyphH)},
        {colsShrink[1], CRect(footerX, bottom + 4, footerX + kColGlyphW, bottom + 4 + kColGlyphH)},
        {colsGrow[1], CRect(footerX - kColGlyphW, bottom + 4, footerX, bottom + 4 + kColGlyphH)},
    }};
    for (int i = 0; i < kHandleCount; ++i) {
        if (!places[size_t(i)].first)
            continue;
        m_handles[size_t(i)] = places[size_t(i)].second;
        const Arrow arrow = kHandleInfo[i].arrow;
        // Handle numbers start at 1, as 0 in m_nHotHandle means that none is under the mouse.
        painter.drawImage(ToQRect(m_handles[size_t(i)]).topLeft(), m_glyphs,
                          QRect(GlyphAt(arrow, m_nHotHandle == i + 1), GlyphSize(arrow)));
    }
}

// Returns the handle's number from 1 up, or 0 for none. Handles that weren't placed have empty
// rectangles, which contain no point.
int TableFormatCtrl::HandleAt(const QPoint& point) const
{
    for (int i = 0; i < kHandleCount; ++i)
        if (m_handles[size_t(i)].PtInRect(CPoint(point.x(), point.y())))
            return i + 1;
    return 0;
}

// Moves one band by one row or column, and returns false if nothing changed. Drawing and telling
// the page are left to mousePressEvent.
bool TableFormatCtrl::MoveBorder(int handle)
{
    LONG* band = nullptr;
    int delta = 0;
    LONG other = 0;
    int count = 0;
    switch (handle) {
    case 1: band = &m_borders.top, delta = -1; break;
    case 2: band = &m_borders.top, delta = 1, other = m_borders.bottom, count = m_nRows; break;
    case 3: band = &m_borders.bottom, delta = 1, other = m_borders.top, count = m_nRows; break;
    case 4: band = &m_borders.bottom, delta = -1; break;
    case 5: band = &m_borders.left, delta = -1; break;
    case 6: band = &m_borders.left, delta = 1, other = m_borders.right, count = m_nColumns; break;
    case 7: band = &m_borders.right, delta = -1; break;
    case 8: band = &m_borders.right, delta = 1, other = m_borders.left, count = m_nColumns; break;
    default: return false;
    }
    // Shrinking stops at 0, and growing stops where the two bands meet: 4 header and 2 footer rows
    // out of 6 allow no more. The shrinking cases leave other and count at 0, since they don't
    // need them.
    if (delta < 0 ? *band <= 0 : *band + other >= count)
        return false;
    *band += delta;
    return true;
}

// A drag extends right and down from its first cell: from (2,1) to (4,3) gives (2,1,5,4). Above or
// left of the start, or off the sample, where CellAt returns -1, the rectangle is empty.
void TableFormatCtrl::UpdateDrag(const QPoint& point)
{
    const CPoint cell = CellAt(point);
    if (cell.x >= m_dragStart.x && cell.y >= m_dragStart.y)
        m_dragRect = CRect(m_dragStart.x, m_dragStart.y, cell.x + 1, cell.y + 1);
    else
        m_dragRect = CRect(m_dragStart.x, m_dragStart.y, m_dragStart.x, m_dragStart.y);
}

// Rebuilds the selection as rectangles that don't overlap, by marking the cells in a mask and
// cutting blocks out of it. (0,0,2,2) with (1,1,3,3) becomes (0,0,2,2), (2,1,3,3) and (1,2,2,3),
// which cover the same 7 cells. An empty selection stays empty.
void TableFormatCtrl::NormaliseSelection()
{
    int width = 0, height = 0;
    for (const CRect& r : m_selection) {
        width = std::max(width, int(r.right));
        height = std::max(height, int(r.bottom));
    }
    std::vector<char> mask(size_t(width * height), 0);
    auto at = [&](int x, int y) -> char& { return mask[size_t(x + y * width)]; };
    for (const CRect& r : m_selection)
        for (LONG y = std::max<LONG>(r.top, 0); y < r.bottom; ++y)
            for (LONG x = std::max<LONG>(r.left, 0); x < r.right; ++x)
                at(int(x), int(y)) = 1;
    m_selection.clear();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!at(x, y))
                continue;
            // Each block first grows right as far as the cells are marked, then down while the
            // full width is marked.
            int right = x + 1;
            while (right < width && at(right, y))
                ++right;
            int bottom = y + 1;
            auto rowMarked = [&](int row) {
                for (int c = x; c < right; ++c)
                    if (!at(c, row))
                        return false;
                return true;
            };
            while (bottom < height && rowMarked(bottom))
                ++bottom;
            // Taken cells are unmarked, so that no later block includes them again.
            for (int row = y; row < bottom; ++row)
                for (int c = x; c < right; ++c)
                    at(c, row) = 0;
            m_selection.emplace_back(x, y, right, bottom);
        }
}

void TableFormatCtrl::NotifySelection()
{
    if (m_pPage)
        m_pPage->OnGridSelection(m_selection);
}

void TableFormatCtrl::paintEvent(QPaintEvent*)
{
    if (m_rendered.isNull())
        Render();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_rendered);
}

void TableFormatCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Render();
}

bool TableFormatCtrl::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const int handle = HandleAt(help->pos()))
            QToolTip::showText(help->globalPos(), GetHandleTip(handle), this, ToQRect(m_handles[size_t(handle - 1)]));
        else
            QToolTip::hideText();
        // Reports the event as handled, so QWidget doesn't apply its own tooltip handling.
        return true;
    }
    return QWidget::event(event);
}

void TableFormatCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_bDragging) {
        UpdateDrag(point);
        Render();
        return;
    }
    const int hot = HandleAt(point);
    // Drawing again just when the handle changes spares a full Render for each mouse move.
    if (hot != m_nHotHandle) {
        m_nHotHandle = hot;
        Render();
    }
}

void TableFormatCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    m_nHotHandle = HandleAt(point);
    // Handles come before cells, and a press on one never starts a drag, even if the band can't
    // move.
    if (m_nHotHandle) {
        if (MoveBorder(m_nHotHandle)) {
            // The page hears of the change before the drawing, so fills it updates in response are
            // already in the new picture.
            if (m_pPage)
                m_pPage->OnBordersChanged();
            Render();
        }
        return;
    }
    const CPoint cell = CellAt(point);
    if (cell.x < 0)
        return;
    m_bDragging = true;
    m_dragStart = cell;
    m_dragRect = CRect(cell.x, cell.y, cell.x + 1, cell.y + 1);
    Render();
}

void TableFormatCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bDragging || event->button() != Qt::LeftButton)
        return;
    UpdateDrag(event->position().toPoint());
    m_bDragging = false;
    // A drag that ended in an empty rectangle changes nothing, and the earlier selection stays.
    if (!m_dragRect.IsRectEmpty()) {
        // With Ctrl the new rectangle is added to the selection; without it, it replaces the
        // selection.
        if (!(event->modifiers() & Qt::ControlModifier))
            m_selection.clear();
        m_selection.push_back(m_dragRect);
        NormaliseSelection();
        // Emptied before the page is told, so a Render started from its handler shows the final
        // selection alone.
        m_dragRect.SetRectEmpty();
        NotifySelection();
    }
    m_dragRect.SetRectEmpty();
    Render();
}

// Selects the cells of the region under the mouse, wherever they lie. Qt sends this event in place
// of the second press, so no drag begins and the release that follows is ignored.
void TableFormatCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!(event->modifiers() & Qt::ControlModifier))
        m_selection.clear();
    const CPoint cell = CellAt(event->position().toPoint());
    // Off the sample, CellAt gives (-1,-1) and KeyAt then -1, so nothing is added; without Ctrl
    // the page is told of an empty selection.
    const int region = KeyAt(cell.x, cell.y);
    if (region >= 0)
        for (int row = 0; row < m_nRows; ++row)
            for (int column = 0; column < m_nColumns; ++column)
                if (KeyAt(column, row) == region)
                    m_selection.emplace_back(column, row, column + 1, row + 1);
    // Joins the single cells collected above into larger rectangles before the page sees them.
    NormaliseSelection();
    NotifySelection();
    Render();
}
