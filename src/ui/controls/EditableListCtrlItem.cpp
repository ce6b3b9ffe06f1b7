/*
 * Holds what the row kinds share: painting a row, starting an edit and reporting a change. DrawRow
 * lays down background and outline, then walks the header's columns and leaves the value column to
 * the kind's DrawValue. Geometry, palette and document come from the owning list, whose pointer
 * AddItem sets; NotifyChanged, GetValueRect and GetDocument also cope with an item that is in no
 * list yet.
 */
#include "ui/controls/EditableListCtrlItem.h"

#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include "ui/controls/EditableListCtrl.h"

void EditableListCtrlItem::DrawRow(const RowPaint& paint)
{
    QPainter& painter = paint.painter;
    const QPalette palette = m_pList->palette();
    QRect rect = paint.rect;
    QColor text = Qt::black;
    QColor background = palette.color(QPalette::Base);
    if (paint.selected) {
        background = palette.color(QPalette::Highlight);
        text = palette.color(QPalette::HighlightedText);
    } else {
        // The outline shares its line with the row above.
        rect.adjust(0, -1, 0, 0);
    }
    painter.fillRect(rect, background);
    painter.setPen(palette.color(QPalette::Button));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    const QHeaderView* header = m_pList->header();
    // The other columns show the text AddItem copied into the tree row, so GetLabel is not asked
    // again while painting.
    const QTreeWidgetItem* entry = m_pList->topLevelItem(paint.row);
    for (int column = 0; column < header->count(); ++column) {
        const QRect cell(header->sectionViewportPosition(column), paint.rect.top(), header->sectionSize(column),
                         paint.rect.height());
        CellPaint cellPaint{painter, cell, text};
        if (column == m_pList->GetValueColumn())
            DrawValue(cellPaint);
        else if (entry)
            DrawCellText(cellPaint, cell, CString(entry->text(column)));
    }
    if (paint.focus) {
        painter.setPen(QPen(text, 1, Qt::DotLine));
        painter.drawRect(paint.rect.adjusted(0, 0, -1, -1));
    }
}

bool EditableListCtrlItem::OnClick(int row, const QPoint&)
{
    return BeginEdit(row);
}

bool EditableListCtrlItem::OnKeyDown(int row, int key)
{
    return key == Qt::Key_F2 ? BeginEdit(row) : false;
}

void EditableListCtrlItem::NotifyChanged(int row)
{
    if (m_pList)
        m_pList->NotifyChanged(row);
}

QRect EditableListCtrlItem::GetValueRect(int row) const
{
    return m_pList ? m_pList->GetCellRect(row, m_pList->GetValueColumn()) : QRect();
}

QRect EditableListCtrlItem::DrawDropArrow(const CellPaint& paint) const
{
    const QRect& cell = paint.cell;
    // For a cell covering x 150 to 269 and y 40 to 59, the tip is at (262, 53) and the upper edge
    // runs from x 259 to 266 at y 49; the rectangle returned for the text ends at x 257.
    const int y = cell.top() + cell.height() / 2 + 3;
    const int right = cell.right() + 1;
    QPainterPath arrow;
    arrow.moveTo(right - 8, y);
    arrow.lineTo(right - 11, y - 4);
    arrow.lineTo(right - 4, y - 4);
    arrow.closeSubpath();
    paint.painter.fillPath(arrow, m_pList ? m_pList->palette().color(QPalette::ButtonText) : QColor(Qt::black));
    return cell.adjusted(0, 0, -kArrowWidth, 0);
}

DornelDoc* EditableListCtrlItem::GetDocument() const
{
    return m_pList ? m_pList->GetDocument() : nullptr;
}

void EditableListCtrlItem::DrawCellText(const CellPaint& paint, const QRect& rect, const CString& text)
{
    const QRect area = rect.adjusted(1, 0, 0, 0);
    paint.painter.setPen(paint.text);
    // Shortened to the width left after the one-pixel indent, so a long text ends in an ellipsis
    // inside the cell.
    const QString shown = paint.painter.fontMetrics().elidedText(text.ToQString(), Qt::ElideRight, area.width());
    paint.painter.drawText(area, kTextFlags, shown);
}
