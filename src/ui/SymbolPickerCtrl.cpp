/*
 * Lays the characters of a set out in a scrolled grid and keeps one of them selected. Layout
 * derives columns, rows and the need for a scroll bar from the window size, the cell size and the
 * character count; drawing, hit testing and scrolling all work from those figures. An index counts
 * characters in the set, row by row, and the first visible row turns it into a place in the
 * window. Keys and typed characters end in SetCurSel, which notifies the parent and scrolls the
 * cell into view. Whatever changes the set, the cell size or the window size must run Layout
 * again.
 */
#include "ui/SymbolPickerCtrl.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

#include "ui/CharRangeSet.h"

namespace {

// Qt reports one notch of an ordinary mouse wheel as 120.
constexpr int kWheelStep = 120;
constexpr int kWheelRows = 3;

} // namespace

SymbolPickerCtrl::SymbolPickerCtrl(QWidget* parent, SymbolCtrlParent* notify) : SymbolCtrlBase(parent, notify) {}

void SymbolPickerCtrl::Initialise()
{
    // The bar is made only once, so a repeated call merely lays the grid out again.
    if (!m_pScrollBar) {
        m_pScrollBar = new QScrollBar(Qt::Vertical, this);
        m_pScrollBar->setObjectName(QStringLiteral("1001"));
        // The bar takes no focus, so the keys keep coming to the grid.
        m_pScrollBar->setFocusPolicy(Qt::NoFocus);
        m_pScrollBar->setGeometry(QRect());
        // Dragging the bar arrives here; ScrollTo writes the row back with signals blocked, so the
        // two do not call each other in a loop.
        connect(m_pScrollBar, &QScrollBar::valueChanged, this, [this](int row) { ScrollTo(row); });
        m_pScrollBar->show();
    }
    Layout();
}

int SymbolPickerCtrl::Count() const
{
    return m_pSet ? m_pSet->GetCount() : 0;
}

void SymbolPickerCtrl::SetFont(const FontListItem* font, const CharRangeSet* set)
{
    if (font)
        m_font = *font;
    else
        m_font.reset();
    m_pSet = set;
    RebuildFonts();
    const bool hadSelection = m_nSelected >= 0;
    // Dropping the index makes SetCurSel see a change even if the character has the same index in
    // the new set, so the parent still hears of the new font. The character itself is kept for
    // SelectChar to look up.
    m_nSelected = -1;
    if (hadSelection && m_pSet && m_pSet->GetCount() > 0)
        SelectChar(m_chSelected, false);
    else
        m_chSelected = 0;
    update();
}

char16_t SymbolPickerCtrl::SelectChar(char16_t character, bool scrollToTop)
{
    if (m_pSet && m_pSet->GetCount() > 0) {
        const int index = m_pSet->GetIndex(character);
        SetCurSel(index);
        // SetCurSel scrolls only as far as needed; this then brings the row to the top, or as near
        // as the last page allows.
        if (scrollToTop)
            ScrollTo(index / m_nColumns);
    }
    // This can differ from the character asked for, since the index may be that of a neighbour.
    // With an empty set it is the earlier selection.
    return m_chSelected;
}

void SymbolPickerCtrl::SetCellSize(int width, int height)
{
    SymbolCtrlBase::SetCellSize(width, height);
    RebuildFonts();
}

void SymbolPickerCtrl::RebuildFonts()
{
    if (m_font) {
        const int cell = m_nCellHeight;
        const FontListItem::Metrics& metrics = m_font->GetMetrics();
        const int normal = cell - 5;
        int small = cell - 6;
        // The small size allows for the widest glyph. With a cell of 30, tmHeight 20 and
        // tmMaxCharWidth 40, small is 24 * 20 / 40 = 12, normal is 25 and medium lies between them
        // at (12 + 25) / 2 = 18.
        if (metrics.tmMaxCharWidth > 0)
            small = std::min(small, (cell - 6) * metrics.tmHeight / metrics.tmMaxCharWidth);
        small = std::max(1, small);
        const int medium = (small + cell - 5) / 2;
        m_normalFont = m_font->CreateFont(std::max(1, normal));
        m_mediumFont = m_font->CreateFont(std::max(1, medium));
        m_smallFont = m_font->CreateFont(small);
    }
    // Needed even without a font, because a new cell size changes how many cells fit.
    Layout();
    update();
}

QRect SymbolPickerCtrl::GetGridRect() const
{
    // The extra pixel holds the closing line: 10 columns of 20 make a width of 201, with the last
    // line at x = 200.
    return QRect(0, 0, m_nColumns * m_nCellWidth + 1, m_nVisibleRows * m_nCellHeight + 1);
}

void SymbolPickerCtrl::Layout()
{
    if (!m_pSet) {
        if (m_pScrollBar)
            m_pScrollBar->hide();
        return;
    }
    const int oldColumns = m_nColumns;
    const int scrollWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int count = Count();
    bool withBar = false;
    // The first pass tries without a bar, the second gives up room for it. With width 201, height
    // 100, cells of 20, a bar of 17 and 60 characters, the first finds 10 columns and 6 rows where
    // 5 fit; the second finds 183 / 20 = 9 columns and 7 rows. Fewer columns never mean fewer
    // rows, so the bar stays needed.
    for (int pass = 0; pass < 2; ++pass) {
        const int room = width() - 1 - (pass ? scrollWidth : 0);
        // At least one column is kept however narrow the window is, as other methods divide by
        // this number.
        m_nColumns = std::max(1, room / m_nCellWidth);
        m_nRows = std::max(1, (count + m_nColumns - 1) / m_nColumns);
        m_nVisibleRows = std::max(1, height() / m_nCellHeight);
        m_nPageRows = m_nVisibleRows;
        if (m_nRows <= m_nVisibleRows)
            break;
        withBar = true;
    }
    if (m_pScrollBar) {
        // A new range can move the bar's value, and the signal would scroll the grid in the middle
        // of the layout.
        const QSignalBlocker block(m_pScrollBar);
        if (withBar) {
            m_pScrollBar->setGeometry(m_nColumns * m_nCellWidth + 1, 0, scrollWidth, m_nVisibleRows * m_nCellHeight + 1);
            m_pScrollBar->setRange(0, std::max(0, m_nRows - m_nVisibleRows));
            m_pScrollBar->setPageStep(m_nVisibleRows);
            m_pScrollBar->setSingleStep(1);
            m_pScrollBar->setEnabled(true);
            m_pScrollBar->show();
        } else {
            m_pScrollBar->setEnabled(false);
            m_pScrollBar->hide();
        }
    }
    // Keeps the selection in view, or else the row that was on top, now that rows and columns may
    // have changed.
    EnsureVisible(m_nSelected >= 0 ? m_nSelected : m_nFirstRow * m_nColumns);
    ScrollTo(m_nFirstRow);
    if (oldColumns != m_nColumns)
        update();
}

void SymbolPickerCtrl::ScrollTo(int row)
{
    // The last row allowed on top is the one that still fills the window: 7 rows with 5 visible
    // stop at row 2.
    row = std::clamp(row, 0, std::max(0, m_nRows - m_nVisibleRows));
    if (m_pScrollBar) {
        const QSignalBlocker block(m_pScrollBar);
        m_pScrollBar->setValue(row);
    }
    if (row != m_nFirstRow) {
        m_nFirstRow = row;
        update();
    }
}

void SymbolPickerCtrl::EnsureVisible(int index)
{
    if (index < 0)
        return;
    const int row = index / m_nColumns;
    // Moves the top row as little as possible. With 5 rows visible, row 7 and top row 0 give 3,
    // top row 10 gives 7, and a top row from 3 to 7 stays.
    int first = std::clamp(m_nFirstRow, row + 1 - m_nVisibleRows, row);
    // This is negative when all rows fit, and ScrollTo raises it to 0.
    first = std::min(first, m_nRows - m_nVisibleRows);
    ScrollTo(first);
}

// An index of 0 or more must lie within the set, as it is passed to GetChar unchecked; the callers
// here clamp it or take it from the set.
void SymbolPickerCtrl::SetCurSel(int index)
{
    if (index != m_nSelected) {
        RedrawCell(m_nSelected);
        m_nSelected = index;
        m_chSelected = m_pSet && index >= 0 ? m_pSet->GetChar(index) : 0;
        RedrawCell(m_nSelected);
        Notify(SymbolCtrlParent::kSelectionChanged, m_chSelected, GetFontItem());
    }
    // Done for an unchanged index too, so selecting again brings back a cell that was scrolled
    // away.
    EnsureVisible(m_nSelected);
}

QRect SymbolPickerCtrl::GetCellRect(int index) const
{
    const int column = index % m_nColumns;
    const int row = index / m_nColumns - m_nFirstRow;
    // Neighbouring cells overlap by one pixel and so share their border line. A cell above the
    // first visible row gets a negative y.
    return QRect(column * m_nCellWidth, row * m_nCellHeight, m_nCellWidth + 1, m_nCellHeight + 1);
}

int SymbolPickerCtrl::HitTest(int x, int y) const
{
    if (!m_pSet || x < 0 || y < 0 || !GetGridRect().contains(x, y))
        return -1;
    const int column = x / m_nCellWidth;
    const int row = y / m_nCellHeight;
    // The closing lines belong to the grid but to no cell: with 9 columns of 20, x = 180 gives
    // column 9 and is refused.
    if (column >= m_nColumns || row >= m_nVisibleRows)
        return -1;
    const int index = column + m_nColumns * (row + m_nFirstRow);
    // The last row may be only partly filled, and its empty cells hit nothing.
    return index < Count() ? index : -1;
}

bool SymbolPickerCtrl::GetSelectedSymbol(char16_t& character, const FontListItem*& font) const
{
    if (m_nSelected < 0 || !m_chSelected)
        return false;
    character = m_chSelected;
    // Points at the control's own copy of the font, which the next SetFont changes; it is null
    // when no font is set.
    font = GetFontItem();
    return true;
}

QFont SymbolPickerCtrl::GetCellFont(char16_t character) const
{
    const QString text = QString(QChar(character));
    const int room = m_nCellHeight - 4;
    if (QFontMetrics(m_normalFont).horizontalAdvance(text) <= room)
        return m_normalFont;
    if (QFontMetrics(m_mediumFont).horizontalAdvance(text) <= room)
        return m_mediumFont;
    // The last resort is not measured, as its size already allows for the font's widest character.
    return m_smallFont;
}

void SymbolPickerCtrl::DrawItem(QPainter& painter, const QRect& area)
{
    const QPalette& colours = palette();
    painter.fillRect(area, colours.color(QPalette::Window));
    const QRect grid = GetGridRect();
    painter.fillRect(area & grid, colours.color(QPalette::Button));
    if (m_pSet && m_font) {
        const bool active = IsActive();
        const int count = Count();
        const int first = m_nFirstRow * m_nColumns;
        const int last = std::min(count, first + m_nVisibleRows * m_nColumns);
        for (int index = first; index < last; ++index) {
            const QRect cell = GetCellRect(index);
            if (!cell.intersects(area))
                continue;
            const char16_t character = m_pSet->GetChar(index);
            const bool selected = active && index == m_nSelected;
            // Leaves the border pixels free for the grid lines, which are drawn last.
            const QRect inside = cell.adjusted(1, 1, -1, -1);
            painter.fillRect(inside, colours.color(selected ? QPalette::Highlight : QPalette::Base));
            painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
            painter.setFont(GetCellFont(character));
            painter.drawText(inside, Qt::AlignCenter, QString(QChar(character)));
        }
    }
    QPen dashed(colours.color(QPalette::Disabled, QPalette::Text));
    dashed.setStyle(Qt::DashLine);
    painter.setPen(dashed);
    for (int x = 0; x <= m_nColumns * m_nCellWidth; x += m_nCellWidth)
        painter.drawLine(x, 0, x, grid.height() - 1);
    for (int y = 0; y <= m_nVisibleRows * m_nCellHeight; y += m_nCellHeight)
        painter.drawLine(0, y, grid.width() - 1, y);
}

void SymbolPickerCtrl::resizeEvent(QResizeEvent* event)
{
    SymbolCtrlBase::resizeEvent(event);
    Layout();
}

void SymbolPickerCtrl::wheelEvent(QWheelEvent* event)
{
    // Multiplying before dividing lets finer wheels count: 120 gives 3 rows, 40 gives 1, and
    // anything smaller gives none. A positive delta scrolls up.
    ScrollTo(m_nFirstRow - event->angleDelta().y() * kWheelRows / kWheelStep);
    event->accept();
}

void SymbolPickerCtrl::keyPressEvent(QKeyEvent* event)
{
    const int count = Count();
    // An empty set leaves no valid index, and the clamp below needs a count of at least 1.
    if (!m_pSet || count == 0) {
        SymbolCtrlBase::keyPressEvent(event);
        return;
    }
    int index = m_nSelected;
    int first = m_nFirstRow;
    switch (event->key()) {
    case Qt::Key_PageUp:
        // Paging moves the selection and the top row by the same number of rows, so the selected
        // cell keeps its place in the window until an end is reached.
        index -= m_nPageRows * m_nColumns;
        first -= m_nPageRows;
        break;
    case Qt::Key_PageDown:
        index += m_nPageRows * m_nColumns;
        first += m_nPageRows;
        break;
    case Qt::Key_End: index = count - 1; break;
    case Qt::Key_Home: index = 0; break;
    case Qt::Key_Left: --index; break;
    case Qt::Key_Right: ++index; break;
    case Qt::Key_Up:
        if (index >= m_nColumns)
            index -= m_nColumns;
        break;
    case Qt::Key_Down:
        // A step into a short last row can overshoot: with 60 characters in 9 columns, index 53
        // becomes 62 and the clamp makes it 59.
        if (index / m_nColumns < m_nRows - 1)
            index += m_nColumns;
        break;
    // Handled before the typed characters, so Space inserts the selection and does not select the
    // space character.
    case Qt::Key_Space:
        if (m_chSelected)
            Notify(SymbolCtrlParent::kInsertSymbol, m_chSelected, GetFontItem());
        return;
    default: {
        const QString text = event->text();
        // Control characters, and keys held with Ctrl or Alt, go on to the base class.
        if (text.size() == 1 && text[0].unicode() >= 0x20 && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            SelectChar(text[0].unicode(), false);
            return;
        }
        SymbolCtrlBase::keyPressEvent(event);
        return;
    }
    }
    index = std::clamp(index, 0, count - 1);
    // Scrolled first, so that SetCurSel only has to correct the position if the cell is still out
    // of view.
    if (first != m_nFirstRow)
        ScrollTo(first);
    SetCurSel(index);
}
