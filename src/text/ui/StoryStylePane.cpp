/*
 * Paints the style names beside the text and turns mouse input in the pane into selections in the
 * owning control. The owner supplies the column, the transform and the root; a change of column or
 * transform repaints the whole pane, while a draw event from the root repaints just one band.
 * Painting and hit testing go through the virtual VisitColumns and ColumnAt, so a derived pane can
 * serve several columns with the same code. Clicks and drags are converted to a point in the
 * control, which does the selecting.
 */
#include "text/ui/StoryStylePane.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "platform/story/events/CDrawEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/story/CBaseCtrl.h"
#include "text/ui/StyleRenderer.h"

StoryStylePane::StoryStylePane(VuiStory::CBaseCtrl& owner, QWidget* parent) : QWidget(parent), m_owner(owner)
{
    setObjectName(QStringLiteral("StoryStylePane"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

StoryStylePane::~StoryStylePane()
{
    // The draw listener captures this pane, so it has to be removed before the pane goes away.
    SetRoot(nullptr);
}

void StoryStylePane::SetColumn(Story::CColumn* column)
{
    if (column == m_pColumn)
        return;
    m_pColumn = column;
    update();
}

void StoryStylePane::SetTransform(const V2DLtGeneral& transform)
{
    if (transform == m_transform)
        return;
    m_transform = transform;
    update();
}

void StoryStylePane::SetRoot(Story::CRoot* root)
{
    // The previous root is reached through a plain pointer here, so it must still be alive when it
    // is replaced or when the pane is destroyed.
    if (m_pRoot && m_pRoot->GetEventRouter())
        m_pRoot->GetEventRouter()->RemoveListeners(this);
    m_pRoot = root;
    if (!root || !root->GetEventRouter())
        return;
    root->GetEventRouter()->AddListener<const Story::CDrawEvent>(
        Story::EventType::Draw, this, [this](const Story::CDrawEvent* event) {
            if (!event || !IsShowingColumn(event->GetColumn()))
                return;
            // The band of the drawn text, across the pane.
            const VCRect& rect = event->GetRect();
            // Only the vertical scale and offset matter. With scale 0.5 and offset 10, a rectangle
            // from 101 to 121 maps to 60.5 to 70.5; the update starts at row 60 and takes 10 + 1
            // rows, and that extra row covers the half pixel lost by rounding the top down.
            const double top = m_transform.GetM22() * rect.top + m_transform.GetDy();
            const double bottom = m_transform.GetM22() * rect.bottom + m_transform.GetDy();
            update(QRect(0, int(std::floor(top)), width(), int(std::ceil(bottom - top)) + 1));
        });
}

void StoryStylePane::VisitColumns(const std::function<void(Story::CColumn&)>& visit) const
{
    if (m_pColumn)
        visit(*m_pColumn);
}

Story::CColumn* StoryStylePane::ColumnAt(const QPoint&) const
{
    return m_pColumn;
}

void StoryStylePane::DrawNames(QPainter& painter) const
{
    // The pane is marked as painting itself opaquely, so Qt does not erase it first; without this
    // fill, old names would stay behind.
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    StyleRenderer names(painter, width(), m_transform);
    VisitColumns([&](Story::CColumn& column) { names.VisitColumn(column); });
}

void StoryStylePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawNames(painter);
}

QPoint StoryStylePane::ToControl(const QPoint& pane) const
{
    // The x is the width of the control's selection margin wherever the press fell. The y goes
    // through screen coordinates because the two widgets need not start at the same height.
    return QPoint(m_owner.GetSelectMarginWidth(), m_owner.mapFromGlobal(mapToGlobal(pane)).y());
}

void StoryStylePane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The column is set before the selection is made, because a derived pane may switch the story
    // being edited here. A press that finds no column keeps the present one.
    if (Story::CColumn* column = ColumnAt(event->position().toPoint()))
        SetColumn(column);
    m_owner.setFocus(Qt::MouseFocusReason);
    m_owner.SelectAt(ToControl(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0,
                     Story::SelectMode::Char);
}

void StoryStylePane::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging extends the selection as a Shift press does, and does not choose a column again.
    if (event->buttons() & Qt::LeftButton)
        m_owner.SelectAt(ToControl(event->position().toPoint()), true, Story::SelectMode::Char);
}

void StoryStylePane::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (Story::CColumn* column = ColumnAt(event->position().toPoint()))
        SetColumn(column);
    m_owner.setFocus(Qt::MouseFocusReason);
    m_owner.SelectAt(ToControl(event->position().toPoint()), false, Story::SelectMode::Paragraph);
}
