/*
 * Shows the shared symbol history as a single row of cells and lets mouse hits and keys pick one
 * of them. The symbols live in the global history list; the control itself holds little more than
 * the selected index. Painting, hit testing and the keys are bounded by both the cells that fit
 * and the symbols listed. A selection made through SetCurSel is looked up in the list and passed
 * to the notify parent.
 */
#include "ui/SymbolHistoryCtrl.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "ui/SymbolHistoryList.h"
#include "ui/SymbolPickerCtrl.h"

SymbolHistoryCtrl::SymbolHistoryCtrl(QWidget* parent, SymbolCtrlParent* notify, SymbolPickerCtrl* picker)
    : SymbolCtrlBase(parent, notify), m_pPicker(picker)
{
    // A list that already holds symbols is left alone, since loading would replace symbols added
    // since the last save.
    if (SymbolHistoryList::Global().IsEmpty())
        SymbolHistoryList::LoadGlobal();
}

SymbolHistoryCtrl::~SymbolHistoryCtrl()
{
    SymbolHistoryList::SaveGlobal();
}

void SymbolHistoryCtrl::AddSymbol(const FontListItem& font, char16_t character)
{
    SymbolHistoryList::Global().Add(font, character);
    update();
}

int SymbolHistoryCtrl::GetVisibleCells() const
{
    // The picker's grid is one pixel wider than its cells for the closing line, and the division
    // drops that pixel: 201 / 20 gives 10 cells.
    const int width = m_pPicker ? m_pPicker->GetGridRect().width() : this->width();
    return width / m_nCellWidth;
}

int SymbolHistoryCtrl::LastSelectable() const
{
    // An empty list gives -1, which the key handler takes as nothing to select.
    return std::min(GetVisibleCells(), SymbolHistoryList::Global().GetCount()) - 1;
}

void SymbolHistoryCtrl::SetCurSel(int index)
{
    if (index == m_nSelected)
        return;
    // Both cells are redrawn, the old one before the index changes and the new one after it.
    RedrawCell(m_nSelected);
    m_nSelected = index;
    RedrawCell(m_nSelected);
    // GetSelectedSymbol leaves its outputs untouched when it fails, so an index without a symbol
    // is reported as character 0 and a null font.
    char16_t character = 0;
    const FontListItem* font = nullptr;
    GetSelectedSymbol(character, font);
    Notify(SymbolCtrlParent::kSelectionChanged, character, font);
}

QRect SymbolHistoryCtrl::GetCellRect(int index) const
{
    return QRect(index * m_nCellWidth, 0, m_nCellWidth, m_nCellHeight);
}

int SymbolHistoryCtrl::HitTest(int x, int y) const
{
    // Negative x must be refused here, as -5 / 20 rounds to 0 and would hit the first cell.
    if (x < 0 || y < 0 || y >= m_nCellHeight)
        return -1;
    const int index = x / m_nCellWidth;
    return index < GetVisibleCells() && index < SymbolHistoryList::Global().GetCount() ? index : -1;
}

bool SymbolHistoryCtrl::GetSelectedSymbol(char16_t& character, const FontListItem*& font) const
{
    const SymbolHistoryList& list = SymbolHistoryList::Global();
    if (m_nSelected < 0 || m_nSelected >= list.GetCount())
        return false;
    character = list.GetAt(m_nSelected).m_character;
    // The pointer leads into the global list, so it must not be kept across a change to that list.
    font = &list.GetAt(m_nSelected).m_font;
    return true;
}

void SymbolHistoryCtrl::DrawItem(QPainter& painter, const QRect& area)
{
    const QPalette& colours = palette();
    const SymbolHistoryList& list = SymbolHistoryList::Global();
    const int visible = GetVisibleCells();
    painter.fillRect(area, colours.color(QPalette::Window));
    painter.fillRect(QRect(0, 0, visible * m_nCellWidth + 1, m_nCellHeight), colours.color(QPalette::Button));
    const bool active = IsActive();
    for (int i = 0; i < visible && i < list.GetCount(); ++i) {
        const QRect cell = GetCellRect(i);
        if (!cell.intersects(area))
            continue;
        const SymbolHistoryItem& item = list.GetAt(i);
        const FontListItem::Metrics& metrics = item.m_font.GetMetrics();
        int height = m_nCellHeight - 8;
        // Fonts wider than they are high get a lower height: with a cell of 28, tmHeight 20 and
        // tmAveCharWidth 25, 20 becomes 20 * 20 / 25 = 16.
        if (metrics.tmAveCharWidth > 0)
            height = std::min(height, (m_nCellHeight - 8) * metrics.tmHeight / metrics.tmAveCharWidth);
        height = std::max(1, height);
        const QString text = QString(QChar(item.m_character));
        QFont font = item.m_font.CreateFont(height);
        const int glyphWidth = QFontMetrics(font).horizontalAdvance(text);
        if (glyphWidth > m_nCellWidth) {
            // A glyph still too wide shrinks in proportion: height 20 and width 40 in a cell of 28
            // give 20 * 22 / 40 = 11.
            height = std::min({height, m_nCellHeight - 6, height * (m_nCellHeight - 6) / glyphWidth});
            font = item.m_font.CreateFont(std::max(1, height));
        }
        const bool selected = active && i == m_nSelected;
        const QRect inside = cell.adjusted(1, 1, -1, -1);
        painter.fillRect(inside, colours.color(selected ? QPalette::Highlight : QPalette::Base));
        painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter.setFont(font);
        painter.drawText(inside, Qt::AlignCenter, text);
    }
    QPen dashed(colours.color(QPalette::Disabled, QPalette::Text));
    dashed.setStyle(Qt::DashLine);
    painter.setPen(dashed);
    for (int x = 0; x <= visible * m_nCellWidth; x += m_nCellWidth)
        painter.drawLine(x, 0, x, m_nCellHeight - 1);
    painter.drawLine(0, 0, visible * m_nCellWidth, 0);
    painter.drawLine(0, m_nCellHeight - 1, visible * m_nCellWidth, m_nCellHeight - 1);
}

void SymbolHistoryCtrl::keyPressEvent(QKeyEvent* event)
{
    const int last = LastSelectable();
    switch (event->key()) {
    case Qt::Key_Home:
        if (last >= 0)
            SetCurSel(0);
        return;
    case Qt::Key_End:
        if (last >= 0)
            SetCurSel(last);
        return;
    case Qt::Key_Left:
        if (m_nSelected > 0)
            SetCurSel(m_nSelected - 1);
        return;
    case Qt::Key_Right:
        // With nothing selected the index is -1, so Right picks the first symbol if there is one.
        if (m_nSelected < last)
            SetCurSel(m_nSelected + 1);
        return;
    default:
        SymbolCtrlBase::keyPressEvent(event);
    }
}
