#include "text/ui/StoryStylePane.h"

#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "platform/common/ResourceStrings.h"
#include "platform/story/events/CDrawEvent.h"
#include "platform/story/events/CEventRouter.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/layout/CComposedColumn.h"
#include "platform/story/layout/CLinePart.h"
#include "platform/story/selection/CSelection.h"
#include "platform/story/text/CParagraph.h"
#include "platform/story/text/CRoot.h"
#include "platform/ui/story/CBaseCtrl.h"

StoryStylePane::StoryStylePane(VuiStory::CBaseCtrl& owner, QWidget* parent) : QWidget(parent), m_owner(owner)
{
    setObjectName(QStringLiteral("StoryStylePane"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

StoryStylePane::~StoryStylePane()
{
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
            const double top = m_transform.GetM22() * rect.top + m_transform.GetDy();
            const double bottom = m_transform.GetM22() * rect.bottom + m_transform.GetDy();
            update(QRect(0, int(std::floor(top)), width(), int(std::ceil(bottom - top)) + 1));
        });
}

void StoryStylePane::DrawNames(QPainter& painter) const
{
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const auto composed = m_pColumn ? m_pColumn->GetComposed() : nullptr;
    if (!composed)
        return;
    QFont font(LoadResString(kStrFont).ToQString());
    font.setPointSize(kFontPoints);
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics(font);
    const QRect visible = painter.clipBoundingRect().isEmpty() ? rect() : painter.clipBoundingRect().toRect();
    for (const Story::CLinePart& line : composed->lines) {
        if (!line.StartsParagraph() || !line.GetParagraph())
            continue;
        const CRect& box = line.GetLineRect();
        const int top = int(std::lround(m_transform.GetM22() * box.top + m_transform.GetDy()));
        const int bottom = int(std::lround(m_transform.GetM22() * box.bottom + m_transform.GetDy()));
        QRect band(kTextLeft, top, width() - kTextLeft, bottom - top);
        if (!band.intersects(visible))
            continue;
        band.adjust(1, 1, -1, -1);
        const QString name = metrics.elidedText(line.GetParagraph()->GetStyleName().ToQString(), Qt::ElideRight,
                                                std::max(0, band.width()));
        painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
    }
}

void StoryStylePane::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawNames(painter);
}

QPoint StoryStylePane::ToControl(const QPoint& pane) const
{
    return QPoint(m_owner.GetSelectMarginWidth(), m_owner.mapFromGlobal(mapToGlobal(pane)).y());
}

void StoryStylePane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_owner.setFocus(Qt::MouseFocusReason);
    m_owner.SelectAt(ToControl(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0,
                     Story::SelectMode::Char);
}

void StoryStylePane::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        m_owner.SelectAt(ToControl(event->position().toPoint()), true, Story::SelectMode::Char);
}

void StoryStylePane::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_owner.setFocus(Qt::MouseFocusReason);
    m_owner.SelectAt(ToControl(event->position().toPoint()), false, Story::SelectMode::Paragraph);
}
