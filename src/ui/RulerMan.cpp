/*
 * Runs the corner box and the two rulers as one assembly on a common parent window. Create puts
 * the three windows on that parent, and Layout derives their geometry from one stored place,
 * m_position, which MoveBy changes. Origins, units, bands and indents are passed on to the rulers,
 * which hold them, while the transforms and the page origin are also kept here for the listener to
 * read. Mouse events on the corner go to the listener, and RulerOwner's defaults answer by calling
 * back into MoveBy, DrawCrossHair and SetOrigin.
 */
#include "ui/RulerMan.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPalette>

#include <algorithm>

#include "platform/common/clipboard/DropEffect.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAppRegistry.h"
#include "platform/common/VCRegistry.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/ui/commandbars/CXTPCursorManager.h"
#include "platform/ui/commandbars/VUIXTPMetrics.h"
#include "ui/Ruler.h"
#include "ui/RulerOwner.h"

namespace {

constexpr UINT kRegistrySection = 4952;
constexpr UINT kRegistryVisible = 4953;
constexpr UINT kRegistryLocked = 4954;
constexpr UINT kGripCursor = 17028;

UINT FlagsOf(const QMouseEvent* event)
{
    return DropEffect::KeyState(event->modifiers(), event->buttons()) & ~MK_ALT;
}

} // namespace

RulerMan::RulerMan()
{
    m_pHorizontal = new Ruler(false);
    m_pVertical = new Ruler(true);
    // Without a user registry the member defaults stay, shown and unlocked, which match the
    // fallback values 1 and 0 used for missing entries.
    if (const VCRegistry* registry = VCAppRegistry::User()) {
        const CString section = LoadResString(kRegistrySection);
        m_bVisible = registry->GetInt(section, LoadResString(kRegistryVisible), 1) != 0;
        m_bLocked = registry->GetInt(section, LoadResString(kRegistryLocked), 0) != 0;
    }
    // Without tracking, Qt sends moves only while a button is held, and the grip cursor would not
    // appear on hover.
    setMouseTracking(true);
    // Qt does not erase the background, so paintEvent has to fill the whole box.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

RulerMan::~RulerMan()
{
    // The rulers are children of the parent window, not of the corner, so Qt may destroy them
    // first. The QPointers are null by then and the delete does nothing.
    delete m_pHorizontal.data();
    delete m_pVertical.data();
}

void RulerMan::SaveSettings() const
{
    VCRegistry* registry = VCAppRegistry::User();
    if (!registry)
        return;
    const CString section = LoadResString(kRegistrySection);
    registry->Set(section, LoadResString(kRegistryVisible), m_bVisible ? 1 : 0);
    registry->Set(section, LoadResString(kRegistryLocked), m_bLocked ? 1 : 0);
}

bool RulerMan::Create(QWidget* parent, int id)
{
    if (!parent || !m_pHorizontal || !m_pVertical)
        return false;
    m_nId = id;
    setParent(parent);
    m_pHorizontal->setParent(parent);
    m_pVertical->setParent(parent);
    setObjectName(QString::number(id));
    m_pHorizontal->setObjectName(QString::number(id + 1));
    m_pVertical->setObjectName(QString::number(id + 2));
    // The corner stays above both rulers where they cross.
    m_pHorizontal->raise();
    m_pVertical->raise();
    raise();
    Layout(0);
    // setParent hides a widget, so each of the three has to be shown again explicitly.
    m_pHorizontal->setVisible(m_bVisible);
    m_pVertical->setVisible(m_bVisible);
    setVisible(m_bVisible);
    return true;
}

// Does nothing before the corner has a parent. The clamp overwrites m_position, so an assembly
// pushed inward by a shrinking parent does not return when the parent grows again.
void RulerMan::Layout(UINT flags)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    // In a parent 300 wide, x is held to 0..275. The inner max keeps the upper bound from going
    // below 0 in a parent narrower than the corner, since std::clamp needs low <= high.
    m_position.x = std::clamp<LONG>(m_position.x, 0, std::max(0, parent->width() - kCornerSize));
    m_position.y = std::clamp<LONG>(m_position.y, 0, std::max(0, parent->height() - kCornerSize));
    const int x = m_position.x - 1;
    const int y = m_position.y - 1;
    if (m_pHorizontal)
        m_pHorizontal->setGeometry(0, y, parent->width(), Ruler::kThickness);
    if (m_pVertical)
        m_pVertical->setGeometry(x, 0, Ruler::kThickness, parent->height());
    setGeometry(x, y, kCornerSize, kCornerSize);
    // The flag leaves out just these explicit updates; Qt may still repaint after setGeometry.
    if (!(flags & kNoRedraw)) {
        update();
        if (m_pHorizontal)
            m_pHorizontal->update();
        if (m_pVertical)
            m_pVertical->update();
    }
}

void RulerMan::Show(bool visible)
{
    // Stored before the parent check, so that a call made before Create still decides how the
    // windows first appear.
    m_bVisible = visible;
    if (!parentWidget())
        return;
    if (visible)
        Layout(0);
    setVisible(visible);
    if (m_pHorizontal)
        m_pHorizontal->setVisible(visible);
    if (m_pVertical)
        m_pVertical->setVisible(visible);
}

// The step is added to the corner's current window position, not to m_position. From home at x =
// -1, a dx of 10 gives 9, which is stored as 10, and Layout puts the window back at 9.
void RulerMan::MoveBy(int dx, int dy)
{
    const QPoint moved = geometry().topLeft() + QPoint(dx, dy);
    if (moved == geometry().topLeft())
        return;
    // The windows stand one pixel up and left of the stored place.
    m_position = CPoint(moved.x() + 1, moved.y() + 1);
    // Layout also clamps the new place, so the assembly may move less than was asked.
    Layout(0);
    // repaint draws at once, where update would wait for the event loop, so the view keeps up
    // during a drag.
    if (QWidget* parent = parentWidget())
        parent->repaint();
}

void RulerMan::SetTransform(const V2DLtGeneral& view, const V2DLtGeneral& base)
{
    m_viewTransform = view;
    m_baseTransform = base;
    if (m_pHorizontal)
        m_pHorizontal->SetTransform(view, base);
    if (m_pVertical)
        m_pVertical->SetTransform(view, base);
}

void RulerMan::SetOrigin(int x, int y)
{
    m_pHorizontal->SetOrigin(x);
    m_pVertical->SetOrigin(y);
}

CPoint RulerMan::GetOrigin() const
{
    return CPoint(m_pHorizontal->GetOrigin(), m_pVertical->GetOrigin());
}

void RulerMan::SetPageBands(int x, int y, int width, int height)
{
    // Kept because RulerOwner subtracts it from the drop point when the origin is dragged, which
    // makes the origin relative to the page.
    m_pageOrigin = CPoint(x, y);
    m_pHorizontal->SetPageBand(x, width);
    m_pVertical->SetPageBand(y, height);
}

// Takes edge positions, unlike SetPageBands, which takes a start and a size. Text mode goes to the
// horizontal ruler alone, as that one carries the indents and tab stops.
void RulerMan::SetObjectBands(const CRect& rect, bool paragraphMode)
{
    m_pHorizontal->SetBandStart(rect.left);
    m_pHorizontal->SetBandEnd(rect.right);
    m_pHorizontal->SetTextMode(paragraphMode);
    m_pVertical->SetBandStart(rect.top);
    m_pVertical->SetBandEnd(rect.bottom);
}

void RulerMan::ClearObjectBands()
{
    SetObjectBands(CRect(0, 0, 0, 0), false);
}

void RulerMan::SetParagraph(const Story::CParaAtts* attributes, const CRect& column)
{
    Ruler& ruler = *m_pHorizontal;
    ruler.SetColumn(column.left, column.right);
    if (attributes) {
        ruler.SetLeftIndent(attributes->Get(Story::ParaInt::LeftIndent));
        ruler.SetRightIndent(attributes->Get(Story::ParaInt::RightIndent));
        ruler.SetFirstIndent(attributes->Get(Story::ParaInt::FirstIndent));
        // The cast gives null when the attribute is absent or of another type, and the ruler then
        // gets an empty list instead of keeping the previous paragraph's tabs.
        const auto* tabs = dynamic_cast<const Story::CTabStops*>(attributes->Get(Story::ParaAtt::TabStops));
        ruler.SetTabStops(tabs ? *tabs : Story::CTabStops());
    } else {
        ruler.SetLeftIndent(0);
        ruler.SetRightIndent(0);
        ruler.SetFirstIndent(0);
        ruler.SetTabStops(Story::CTabStops());
    }
    ruler.update();
}

// Zeroes the indents but leaves the ruler's tab stops as they were, unlike SetParagraph with null
// attributes.
void RulerMan::SetColumnOnly(int left, int right)
{
    Ruler& ruler = *m_pHorizontal;
    ruler.SetColumn(left, right);
    ruler.SetLeftIndent(0);
    ruler.SetRightIndent(0);
    ruler.SetFirstIndent(0);
    ruler.update();
}

// The commands sent after an indent drag carry no value, so their receiver can read the new indent
// from these getters.
int RulerMan::GetLeftIndent() const
{
    return m_pHorizontal->GetLeftIndent();
}

int RulerMan::GetRightIndent() const
{
    return m_pHorizontal->GetRightIndent();
}

int RulerMan::GetFirstIndent() const
{
    return m_pHorizontal->GetFirstIndent();
}

Story::CTabStops RulerMan::GetTabStops() const
{
    return m_pHorizontal->GetTabStops();
}

void RulerMan::SetUnits(int unitType, double scale)
{
    m_pHorizontal->SetUnit(unitType, scale);
    m_pVertical->SetUnit(unitType, scale);
}

double RulerMan::ToHorizontalUnits(double value) const
{
    return m_pHorizontal->ToRulerUnits(value);
}

double RulerMan::ToVerticalUnits(double value) const
{
    return m_pVertical->ToRulerUnits(value);
}

void RulerMan::UpdateMouseMarkers(const QPoint& screen)
{
    m_pHorizontal->UpdateMouseMarker(screen);
    m_pVertical->UpdateMouseMarker(screen);
}

void RulerMan::HideMouseMarkers()
{
    m_pHorizontal->HideMouseMarker();
    m_pVertical->HideMouseMarker();
}

// The owner is not owned here: it has to outlive the three windows or be replaced with null first.
void RulerMan::SetListener(RulerOwner* owner)
{
    m_pListener = owner;
    m_pHorizontal->SetListener(owner);
    m_pVertical->SetListener(owner);
}

// With the default OnRulerCancel a drag is completed at the cursor and its commands are sent; the
// old indent is not restored. A corner drag is not touched.
void RulerMan::CancelDrags()
{
    for (Ruler* ruler : {m_pHorizontal.data(), m_pVertical.data()})
        if (ruler && ruler->IsDraggingIndent() && ruler->GetListener())
            ruler->GetListener()->OnRulerCancel(ruler);
}

void RulerMan::DrawCrossHair(int x, int y)
{
    if (x == -1 && y == -1) {
        m_pVertical->DrawCrossHairLine(-1);
        m_pHorizontal->DrawCrossHairLine(-1);
        return;
    }
    // The rulers take parent pixels: with the corner at (-1, -1), the point (30, 40) becomes (29,
    // 39). The point may lie outside the box, since Qt keeps sending moves to the widget where the
    // button went down.
    const QPoint at = parentWidget() ? mapToParent(QPoint(x, y)) : QPoint(x, y);
    m_pVertical->DrawCrossHairLine(at.x());
    m_pHorizontal->DrawCrossHairLine(at.y());
}

// At home this gives (23, 23): the box starts at -1 and is 25 pixels wide.
CPoint RulerMan::GetCornerPoint() const
{
    // The windows stand one pixel up and left of the stored place.
    return CPoint(m_position.x - 1 + kCornerSize - 1, m_position.y - 1 + kCornerSize - 1);
}

bool RulerMan::HitGrip(int x, int y) const
{
    // Tests a rectangle around the triangle, 9 pixels wide and 10 high. In the 25 pixel box that
    // is x 16..24 and y 15..24.
    return x >= width() - 9 && x <= width() - 1 && y >= height() - 10 && y <= height() - 1;
}

void RulerMan::paintEvent(QPaintEvent* event)
{
    QPainter screen(this);
    QPainter* painter = m_backBuffer.Begin(*this, event->rect());
    const QPalette& palette = QApplication::palette();
    QColor panel = VUIXTPMetrics::GetXTPColour(VUIXTPMetrics::kPanelColour);
    if (!panel.isValid())
        panel = palette.color(QPalette::Base);
    painter->fillRect(rect(), panel);
    // In the 25 pixel box the frame runs from 1 to 22. At home, pixel 0 lies outside the parent,
    // so the light edges fall on the parent's first row and column.
    const QRect frame = rect().adjusted(1, 1, -2, -2);
    painter->setPen(palette.color(QPalette::Light));
    painter->drawLine(frame.topLeft(), frame.topRight());
    painter->drawLine(frame.topLeft(), frame.bottomLeft());
    // Drawn after the light edges, so the two corners they share end up dark.
    painter->setPen(palette.color(QPalette::Dark));
    painter->drawLine(frame.bottomLeft(), frame.bottomRight());
    painter->drawLine(frame.topRight(), frame.bottomRight());
    // The grip, on the box grown by a pixel.
    const int right = width();
    const int bottom = height();
    // With 25 by 25 the points are (25, 17), (17, 25) and (25, 25). The right and bottom sides
    // fall just outside the widget and are clipped, leaving the slanted edge and the fill.
    const QPoint grip[] = {{right, bottom - 8}, {right - 8, bottom}, {right, bottom}};
    painter->setPen(QPen(QColor(66, 0, 0), 1));
    painter->setBrush(palette.color(QPalette::Base));
    painter->drawPolygon(grip, 3);
    m_backBuffer.End(screen, true);
}

void RulerMan::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_pListener && event->button() == Qt::LeftButton)
        m_pListener->OnRulerManLButtonDown(this, FlagsOf(event), at.x(), at.y());
    // Accepted for the other buttons too, so that Qt does not pass the press on to the parent
    // window.
    event->accept();
}

void RulerMan::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_pListener && event->button() == Qt::LeftButton)
        m_pListener->OnRulerManLButtonUp(this, FlagsOf(event), at.x(), at.y());
    event->accept();
}

void RulerMan::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_pListener && event->button() == Qt::LeftButton)
        m_pListener->OnRulerManDblClk(this, FlagsOf(event), at.x(), at.y());
    event->accept();
}

void RulerMan::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A locked corner shows the plain arrow, in line with RulerOwner, which starts no drag while
    // locked.
    if (HitGrip(at.x(), at.y()) && !m_bLocked)
        setCursor(CXTPCursorManager::LoadCursorW(kGripCursor));
    else
        setCursor(Qt::ArrowCursor);
    // Reported with or without a button held; the listener's own drag mode decides whether a move
    // means anything.
    if (m_pListener)
        m_pListener->OnRulerManMouseMove(this, FlagsOf(event), at.x(), at.y());
    event->accept();
}
