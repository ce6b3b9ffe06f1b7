/*
 * Shows a captioned grid of fills in a popup and reports the one picked. A private widget forwards
 * paint, mouse, key and focus events to the control, which holds all the state: the cells and the
 * selected, hot and executing indices. Derived classes fill the grid through ClearCells and
 * AddCell and supply the height of the cell area. A click or Enter goes through OnClick to
 * OnExecute, which selects the cell, closes the menus and then runs the callback. Cell positions
 * depend on the caption size that GetSize stores, so GetSize has to run before drawing or hit
 * testing.
 */
#include "app/DNXTPControlColorSelector.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

#include "app/CMainFrame.h"
#include "app/DornelApp.h"
#include "document/DornelDoc.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/FillSample.h"

namespace {

// The grid's window in the popup: paints through the control and hands it
// the pointer and the keys.
class ColourSelectorGrid : public QWidget
{
public:
    // Keeps only a reference, so the control has to outlive any event this widget handles. Mouse
    // tracking delivers moves with no button held, which the hot cell needs to follow a hovering
    // pointer.
    ColourSelectorGrid(DNXTPControlColorSelector& control, QWidget* parent) : QWidget(parent), m_control(control)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setObjectName(QStringLiteral("colour-selector-%1").arg(control.GetID()));
        Resize();
    }
    // Called from the constructor before SetWidget has run, so the first measurement uses the
    // application font; later calls from Repaint use the widget's own.
    void Resize()
    {
        const CSize size = m_control.GetSize();
        setFixedSize(size.cx, size.cy);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_control.Draw(painter, isEnabled(), hasFocus());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        m_control.OnMouseMove(CPoint(event->position().toPoint().x(), event->position().toPoint().y()));
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_control.OnLButtonUp(CPoint(event->position().toPoint().x(), event->position().toPoint().y()));
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            m_control.OnClick(true, CPoint());
            return;
        }
        // A key the control refuses goes to the base class, which ignores it, so that a parent can
        // still act on it.
        if (!m_control.OnHookKeyDown(event->key()))
            QWidget::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        // Tab enters at the first cell and Backtab at the last; any other reason, such as a click
        // or a popup opening, leaves the hot cell as it was.
        m_control.OnSetSelected(event->reason() == Qt::BacktabFocusReason
                                    ? DNXTPControlColorSelector::kEnteredBackward
                                    : event->reason() == Qt::TabFocusReason ? DNXTPControlColorSelector::kEnteredForward
                                                                            : DNXTPControlColorSelector::kSelectedByMouse);
        QWidget::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        m_control.OnSetSelected(DNXTPControlColorSelector::kNotSelected);
        QWidget::focusOutEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        // Only repaints: the hot cell stays hot when the pointer leaves, and Enter can still pick
        // it.
        update();
        QWidget::leaveEvent(event);
    }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            CRect cell;
            const QString tip = m_control.GetTooltipAt(CPoint(help->pos().x(), help->pos().y()), cell);
            // The cell rectangle makes Qt hide the tip once the pointer leaves that cell. An empty
            // text also takes down a tip still showing from another cell.
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(help->globalPos(), tip, this,
                                   QRect(cell.left, cell.top, cell.Width(), cell.Height()));
            return true;
        }
        return QWidget::event(event);
    }

private:
    DNXTPControlColorSelector& m_control;
};

} // namespace

DNXTPControlColorSelector::DNXTPControlColorSelector(UINT id, const QString& caption)
    : CXTPControl(id), m_strCaption(caption)
{
    SetFlags(16);
}

DNXTPControlColorSelector::~DNXTPControlColorSelector() = default;

// Any index out of range gives null, which is how GetSelectedFill answers for -1.
const VorelGDI::CFill* DNXTPControlColorSelector::GetCell(int index) const
{
    return index >= 0 && index < GetCellCount() ? m_cells[std::size_t(index)].get() : nullptr;
}

const VorelGDI::CFill* DNXTPControlColorSelector::GetSelectedFill() const
{
    return GetCell(m_nSelected);
}

// Compares fills by value, not by pointer, and does not run the picked callback.
void DNXTPControlColorSelector::SelectFill(const VorelGDI::CFill* fill)
{
    m_nSelected = -1;
    for (int i = 0; fill && i < GetCellCount(); ++i)
        if (*m_cells[std::size_t(i)] == *fill) {
            m_nSelected = i;
            break;
        }
    Repaint();
}

// Cells run left to right, then down, below the caption. With a caption 13 high, index 10 is
// column 2 of row 1: left is 2 * 18 + 2 = 38 and top is 18 + 4 + 13 = 35.
CRect DNXTPControlColorSelector::GetCellRect(int index) const
{
    const int left = (index % kColumns) * kCellSize + kMargin;
    const int top = (index / kColumns) * kCellSize + 4 + m_captionSize.cy;
    return CRect(left, top, left + kCellSize, top + kCellSize);
}

int DNXTPControlColorSelector::HitTest(const CPoint& point) const
{
    for (int i = 0; i < GetCellCount(); ++i) {
        const CRect cell = GetCellRect(i);
        // Right and bottom edges are excluded, so a point on a shared edge belongs to one cell: x
        // = 20 is in column 1, not column 0.
        if (point.x >= cell.left && point.x < cell.right && point.y >= cell.top && point.y < cell.bottom)
            return i;
    }
    return -1;
}

// Not const because it stores the caption size and rectangle that GetCellRect and Draw read.
CSize DNXTPControlColorSelector::GetSize()
{
    const QFontMetrics metrics(GetWidget() ? GetWidget()->font() : QApplication::font());
    const QSize caption = metrics.size(Qt::TextSingleLine, m_strCaption);
    m_captionSize = CSize(caption.width(), caption.height());
    m_captionRect = CRect(5, 2, 5 + caption.width(), 2 + caption.height());
    const int cells = GetCellAreaHeight();
    // The first row starts 4 below the caption height but only 2 is added here, so the derived
    // class's area height must be at least 20 for one full row of 18 to fit.
    return CSize(kWidth, cells > 0 ? cells + m_captionSize.cy + 2 : 0);
}

DornelDoc* DNXTPControlColorSelector::GetActiveDocument() const
{
    if (m_pDocument)
        return m_pDocument;
    DornelApp* app = DornelApp::Get();
    CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
    return frame ? dynamic_cast<DornelDoc*>(frame->GetActiveDoc()) : nullptr;
}

// The indices point into m_cells, so they are reset with it; a stale one could reach past the end
// in OnExecute. Nothing is repainted here.
void DNXTPControlColorSelector::ClearCells()
{
    m_cells.clear();
    m_nHot = -1;
    m_nSelected = -1;
}

void DNXTPControlColorSelector::AddCell(std::unique_ptr<VorelGDI::CFill> fill)
{
    // Null fills are dropped, so the other methods may dereference every stored cell without a
    // check.
    if (fill)
        m_cells.push_back(std::move(fill));
}

// Resizes as well as repaints, since the height may have changed with the cells.
void DNXTPControlColorSelector::Repaint()
{
    if (auto* grid = dynamic_cast<ColourSelectorGrid*>(GetWidget())) {
        grid->Resize();
        grid->update();
    }
    RedrawParent();
}

void DNXTPControlColorSelector::OnMouseMove(const CPoint& point)
{
    const int hit = HitTest(point);
    // Moving over the caption or a margin keeps the last hot cell, and moving within one cell
    // causes no repaint.
    if (hit != -1 && hit != m_nHot) {
        m_nHot = hit;
        Repaint();
    }
}

void DNXTPControlColorSelector::OnLButtonUp(const CPoint& point)
{
    QWidget* grid = GetWidget();
    // Only inside a popup: a grid elsewhere is a picture of the colours.
    if (grid && grid->isEnabled() && qobject_cast<QMenu*>(grid->parentWidget()))
        OnClick(false, point);
}

// From the keyboard the hot cell is used and the point is ignored; from the mouse the point is
// tested again, so a release outside every cell does nothing.
void DNXTPControlColorSelector::OnClick(bool keyboard, const CPoint& point)
{
    if (GetWidget() && !GetWidget()->isEnabled())
        return;
    const int index = keyboard ? m_nHot : HitTest(point);
    if (index == -1)
        return;
    // Set only for the length of the OnExecute call, which does nothing while it is -1.
    m_nExecuting = index;
    OnExecute();
    m_nExecuting = -1;
}

void DNXTPControlColorSelector::OnExecute()
{
    if (m_nExecuting == -1)
        return;
    m_nSelected = m_nExecuting;
    Repaint();
    // The popup closes as a picked menu item closes it; the pick runs after,
    // since what it does may rebuild the bar that owns the popup.
    std::unique_ptr<VorelGDI::CFill> picked(m_cells[std::size_t(m_nSelected)]->Clone());
    // Goes up the whole parent chain, so a pick in a nested popup closes each menu above it too.
    if (QWidget* grid = GetWidget())
        for (QWidget* up = grid->parentWidget(); up; up = up->parentWidget())
            if (auto* menu = qobject_cast<QMenu*>(up))
                menu->close();
    // The fill lives only until this function returns; a callback that wants to keep it has to
    // copy it.
    if (m_picked)
        m_picked(*picked);
}

bool DNXTPControlColorSelector::OnHookKeyDown(int key)
{
    QWidget* grid = GetWidget();
    if (grid && !grid->hasFocus())
        return false;
    // In a right-to-left layout the arrows are swapped up front, so the cases below deal only in
    // index order.
    if (grid && grid->layoutDirection() == Qt::RightToLeft) {
        if (key == Qt::Key_Left)
            key = Qt::Key_Right;
        else if (key == Qt::Key_Right)
            key = Qt::Key_Left;
    }
    const int count = GetCellCount();
    int hot = m_nHot;
    switch (key) {
    case Qt::Key_End:
        hot = count - 1;
        break;
    case Qt::Key_Home:
        hot = 0;
        break;
    case Qt::Key_Left:
        // Covers both the first cell and no hot cell at all (-1).
        if (m_nHot < 1)
            return false;
        hot = m_nHot - 1;
        break;
    case Qt::Key_Up:
        if (m_nHot < kColumns)
            return false;
        hot = m_nHot - kColumns;
        break;
    case Qt::Key_Right:
        if (m_nHot >= count - 1)
            return false;
        hot = m_nHot + 1;
        break;
    case Qt::Key_Down:
        // The move must land on an existing cell: of 20 cells, 11 goes down to 19, while 12 is
        // refused and the key is left to the caller.
        if (m_nHot >= count - kColumns)
            return false;
        hot = m_nHot + kColumns;
        break;
    default:
        return false;
    }
    // Home and End reach this point even in an empty grid, where no index would be valid.
    if (count == 0)
        return false;
    m_nHot = hot;
    Repaint();
    return true;
}

void DNXTPControlColorSelector::OnSetSelected(int state)
{
    if (state == kNotSelected)
        m_nHot = -1;
    else if (state == kEnteredForward && GetCellCount() > 0)
        m_nHot = 0;
    else if (state == kEnteredBackward && GetCellCount() > 0)
        m_nHot = GetCellCount() - 1;
    Repaint();
}

// The base grid has no tips and leaves the rectangle untouched; an override returns the text and
// sets the cell it belongs to.
QString DNXTPControlColorSelector::GetTooltipAt(const CPoint&, CRect&) const
{
    return QString();
}

QWidget* DNXTPControlColorSelector::CreateWidget(QWidget* parent)
{
    // One widget per control: a second call returns the existing one and ignores the new parent.
    if (GetWidget())
        return GetWidget();
    auto* grid = new ColourSelectorGrid(*this, parent);
    SetWidget(grid);
    return grid;
}

void DNXTPControlColorSelector::Draw(QPainter& painter, bool enabled, bool focused) const
{
    const QPalette palette = GetWidget() ? GetWidget()->palette() : QPalette();
    painter.setPen(palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(QRect(m_captionRect.left, m_captionRect.top, m_captionRect.Width(), m_captionRect.Height()),
                     Qt::AlignLeft | Qt::AlignVCenter, m_strCaption);
    const QColor frame = palette.color(QPalette::Shadow);
    for (int i = 0; i < GetCellCount(); ++i) {
        const CRect cell = GetCellRect(i);
        QRect rect(cell.left, cell.top, cell.Width(), cell.Height());
        if (i == m_nHot || i == m_nSelected) {
            // Hot, pressed while focused, checked when selected.
            const bool pressed = i == m_nHot && focused;
            QColor face = palette.color(QPalette::Highlight);
            // The stronger the state, the more opaque the highlight: hot with focus, then hot,
            // then merely selected.
            face.setAlpha(pressed ? 200 : i == m_nHot ? 110 : 70);
            painter.fillRect(rect, face);
            if (i == m_nSelected) {
                painter.setPen(palette.color(QPalette::Highlight));
                painter.drawRect(rect.adjusted(0, 0, -1, -1));
            }
        }
        // Leaves a 12 by 12 swatch inside the 18 pixel cell.
        rect.adjust(kSwatchInset, kSwatchInset, -kSwatchInset, -kSwatchInset);
        const VorelGDI::CFill& fill = *m_cells[std::size_t(i)];
        // A disabled grid shows only the frames, without colours.
        if (enabled) {
            // A fill of none has no colour to show, so it is drawn as a checkerboard of four 6 by
            // 6 quarters, white at top left and bottom right.
            if (dynamic_cast<const VorelGDI::CFillNone*>(&fill)) {
                const QPoint centre = rect.center();
                const QColor white(255, 255, 255), grey(127, 127, 127);
                painter.fillRect(QRect(rect.topLeft(), centre), white);
                painter.fillRect(QRect(QPoint(centre.x() + 1, centre.y() + 1), rect.bottomRight()), white);
                painter.fillRect(QRect(QPoint(centre.x() + 1, rect.top()), QPoint(rect.right(), centre.y())), grey);
                painter.fillRect(QRect(QPoint(rect.left(), centre.y() + 1), QPoint(centre.x(), rect.bottom())), grey);
            } else {
                painter.drawImage(rect.topLeft(), RenderFillSample(fill, rect.size(), CRect(0, 0, 1000, 1000)));
            }
        }
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        // A one pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // -1.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
}
