/*
 * Handles the mouse, focus and notifications for a grid of symbol cells, while derived classes
 * supply the layout, selection and drawing. A click or drag is hit-tested to an index and passed
 * to SetCurSel, and a double click also sends the insert notification. Taking the focus tells the
 * parent and reports the current symbol.
 */
#include "ui/SymbolCtrlBase.h"

#include <QMouseEvent>
#include <QPainter>

SymbolCtrlBase::SymbolCtrlBase(QWidget* parent, SymbolCtrlParent* notify) : QWidget(parent), m_pNotify(notify)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background, so DrawItem has to cover the whole area it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SymbolCtrlBase::SetCellSize(int width, int height)
{
    // Kept at 1 or more, so code that divides by a cell size never meets zero: (0, 20) becomes 1
    // by 20.
    m_nCellWidth = std::max(1, width);
    m_nCellHeight = std::max(1, height);
    update();
}

void SymbolCtrlBase::InsertSelected()
{
    char16_t character = 0;
    const FontListItem* font = nullptr;
    if (GetSelectedSymbol(character, font))
        Notify(SymbolCtrlParent::kInsertSymbol, character, font);
}

bool SymbolCtrlBase::IsActive() const
{
    // Without a parent to ask, the focus decides.
    return m_pNotify ? m_pNotify->IsActiveSymbolCtrl(this) : hasFocus();
}

void SymbolCtrlBase::Notify(int code, char16_t character, const FontListItem* font)
{
    if (m_pNotify)
        m_pNotify->OnSymbolNotify(this, code, character, font);
}

void SymbolCtrlBase::RedrawCell(int index)
{
    // A negative index means no cell, so GetCurSel can be passed on unchecked.
    if (index >= 0)
        update(GetCellRect(index));
}

void SymbolCtrlBase::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    DrawItem(painter, event->rect());
}

void SymbolCtrlBase::SelectAt(const QPoint& point)
{
    const int index = HitTest(point.x(), point.y());
    if (index < 0)
        return;
    // Selecting before taking the focus lets a focusInEvent raised here report the new cell.
    SetCurSel(index);
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
}

void SymbolCtrlBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SelectAt(event->position().toPoint());
}

void SymbolCtrlBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends this event in place of the second press, so the cell has to be selected here too.
    SelectAt(event->position().toPoint());
    InsertSelected();
}

void SymbolCtrlBase::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the button held selects.
    if (event->buttons() & Qt::LeftButton)
        SelectAt(event->position().toPoint());
}

void SymbolCtrlBase::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The parent hears of the focus first, so IsActive can already reflect it when the cell is
    // painted.
    if (m_pNotify)
        m_pNotify->OnSymbolCtrlFocus(this);
    RedrawCell(GetCurSel());
    char16_t character = 0;
    const FontListItem* font = nullptr;
    // Sent although the selection itself is unchanged, so the parent learns which symbol now
    // counts.
    if (GetSelectedSymbol(character, font))
        Notify(SymbolCtrlParent::kSelectionChanged, character, font);
}

void SymbolCtrlBase::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    RedrawCell(GetCurSel());
}
