/*
 * Draws the small bar of buttons that hangs under the selection and records where each button
 * landed, so that it can be found again. DrawButtonBar first drops the previous tooltips and
 * rectangles, gathers the buttons that IsButtonShown lets through and asks GetButtonBarEdge for
 * the edge to hang from. It then paints in a frame moved to that edge, and turned with it when it
 * slants, and writes each button's client rectangle to m_buttonRects. GetButtonRect reads those
 * rectangles back, so its answers are those of the last drawing.
 */
#include "tools/SelectTool.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/view/DornelView.h"
#include "model/Selection.h"
#include "platform/common/ResourceStrings.h"
#include "platform/ui/commandbars/CommandIcons.h"

namespace {

// The buttons' pictures, the gaps between them and the bar's inset, in
// pixels.
constexpr int kButtonPicture = 16;
// Keep this even: half of it, by integer division, widens each side of a button's rectangle so
// that neighbours meet.
constexpr int kButtonGap = 4;
constexpr int kBarInset = 2;
// Below a level edge the bar keeps this clear of it.
constexpr int kBelowLevelEdge = 8;
constexpr UINT kGroupCommand = 34054;
constexpr UINT kAttachCommand = 35453;

// Any state other than the two named gets the attach picture, so a further kind of button needs
// its own case.
QIcon ButtonIcon(int hitState)
{
    switch (hitState) {
    case SelectTool::StateGroupButton:
        return CommandIcons::Icon(kGroupCommand);
    case SelectTool::StateUngroupButton:
        return CommandIcons::IconNamed(QStringLiteral("object-ungroup"));
    default:
        return CommandIcons::Icon(kAttachCommand);
    }
}

QPainterPath RoundedBox(const QRectF& box)
{
    QPainterPath path;
    // A 40 by 20 bar gets a radius of 4, an 18 by 18 highlight one of 3.6.
    const double radius = std::min(box.width(), box.height()) * 0.2;
    path.addRoundedRect(box, radius, radius);
    return path;
}

// The colour with the library's flat transparency: 0 opaque, 255 clear.
QColor WithTransparency(int red, int green, int blue, int transparency)
{
    return QColor(red, green, blue, 255 - transparency);
}

} // namespace

// Empty for a state without a button, and also for a button that the last drawing left out.
CRect SelectTool::GetButtonRect(int hitState) const
{
    for (int i = 0; i < m_nButtonCount; ++i)
        if (m_pButtons[i].hitState == hitState)
            return m_buttonRects[std::size_t(i)];
    return CRect();
}

// Sets left and right, in client pixels, only when it returns true.
bool SelectTool::GetButtonBarEdge(Selection& selection, QPointF& left, QPointF& right)
{
    Spread* spread = selection.GetFirstSpread();
    if (!spread || selection.IsEmpty())
        return false;
    // The inverse transform gives the box in the selection's own frame; SelectionToClient turns it
    // back, so a rotated selection keeps a tight, slanted box.
    CRect own = selection.GetBoundsOnSpread(spread, selection.GetTransform().GetInverse());
    own.NormalizeRect();
    const V2DLtGeneral toClient = SelectionToClient(selection, spread);
    // The corners go round the box, so the neighbours of corner i are i + 1 and i + 3, modulo 4.
    const CPoint corners[4] = {CPoint(own.left, own.top), CPoint(own.left, own.bottom),
                               CPoint(own.right, own.bottom), CPoint(own.right, own.top)};
    QPointF points[4];
    for (int i = 0; i < 4; ++i) {
        double x = corners[i].x, y = corners[i].y;
        toClient.ApplyTo(x, y);
        points[i] = QPointF(x, y);
    }
    // The lowest corner, the one further left of equally low ones.
    int lowest = 0;
    for (int i = 1; i < 4; ++i)
        if (points[i].y() > points[lowest].y() ||
            (points[i].y() == points[lowest].y() && points[i].x() < points[lowest].x()))
            lowest = i;
    // Of its two edges the flatter, never an upright one; the next corner's
    // on equal slopes.
    const auto slope = [&](int other) {
        const double dx = points[other].x() - points[lowest].x();
        const double dy = points[other].y() - points[lowest].y();
        // Real slopes are 0 or more, so -1 can mark an upright edge.
        return std::abs(dx) < 1e-6 ? -1.0 : std::abs(dy / dx);
    };
    const int next = (lowest + 1) % 4;
    const int previous = (lowest + 3) % 4;
    const double nextSlope = slope(next), previousSlope = slope(previous);
    int other = next;
    if (nextSlope < 0 || (previousSlope >= 0 && previousSlope < nextSlope))
        other = previous;
    // True only when both edges are upright, as in a box without width.
    if (slope(other) < 0)
        return false;
    left = points[lowest];
    right = points[other];
    // With left before right the angle stays between -90 and 90 degrees, so the bar is never
    // upside down.
    if (right.x() < left.x())
        std::swap(left, right);
    return true;
}

void SelectTool::DrawButtonBar(QPainter* painter)
{
    DornelView* view = GetDornelView();
    if (view)
        for (int i = 0; i < m_nButtonCount; ++i)
            if (m_pButtons[i].tooltipId)
                view->RemoveToolTip(m_pButtons[i].tooltipId);
    if (!painter) {
        // The buttons are invalidated while their rectangles still hold the old places; clearing
        // comes after.
        InvalidateButtons();
        std::fill(m_buttonRects.begin(), m_buttonRects.end(), CRect());
        return;
    }
    std::fill(m_buttonRects.begin(), m_buttonRects.end(), CRect());
    Selection* selection = GetSelection();
    if (!view || !selection)
        return;
    std::vector<int> shown;
    for (int i = 0; i < m_nButtonCount; ++i)
        if (IsButtonShown(m_pButtons[i].hitState))
            shown.push_back(i);
    QPointF left, right;
    if (shown.empty() || !GetButtonBarEdge(*selection, left, right))
        return;

    const int count = int(shown.size());
    // Two buttons give 2 * 16 + 4 + 2 * 2 = 40 pixels, by a height of 20.
    const double width = count * kButtonPicture + (count - 1) * kButtonGap + 2 * kBarInset;
    const double height = kButtonPicture + 2 * kBarInset;
    // Three quarters along the edge: from x 100 to 300 the anchor is at 250, and a level bar 40
    // wide starts at 230.
    const QPointF anchor = left * 0.25 + right * 0.75;
    const bool level = std::abs(left.y() - right.y()) <= 1e-6;
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setRenderHint(QPainter::Antialiasing, true);
    // Along a slanted edge the bar turns with it about the anchor; the
    // corner stands on a whole pixel.
    if (level) {
        painter->translate(std::round(anchor.x() - width / 2), std::round(anchor.y()) + kBelowLevelEdge);
    } else {
        painter->translate(anchor);
        painter->rotate(std::atan2(right.y() - left.y(), right.x() - left.x()) * 180 / M_PI);
        painter->translate(-width / 2, 0);
    }
    const QRectF bar(0, 0, width, height);
    painter->setPen(QPen(WithTransparency(200, 200, 200, 235), 1.0 / 3));
    painter->setBrush(WithTransparency(230, 230, 230, 128));
    painter->drawPath(RoundedBox(bar));
    for (int k = 0; k < count; ++k) {
        const int index = shown[std::size_t(k)];
        const ButtonRecord& record = m_pButtons[index];
        const QRectF cell(kBarInset + k * (kButtonPicture + kButtonGap), kBarInset, kButtonPicture, kButtonPicture);
        const bool hovered = index == m_nHoveredButton;
        if (IsButtonActive(record.hitState)) {
            painter->setPen(QPen(WithTransparency(200, 200, 200, 235), 1.0 / 6));
            painter->setBrush(hovered ? QColor(200, 200, 200) : QColor(180, 180, 180));
            painter->drawPath(RoundedBox(cell.adjusted(-1, -1, 1, 1)));
        } else if (hovered) {
            painter->setPen(QPen(WithTransparency(200, 200, 200, 235), 1.0 / 3));
            painter->setBrush(QColor(235, 235, 235));
            painter->drawPath(RoundedBox(cell.adjusted(-1, -1, 1, 1)));
        }
        ButtonIcon(record.hitState).paint(painter, cell.toRect());
        // Widened by 2 on both sides, button k covers k * 20 to k * 20 + 20 along the bar, leaving
        // no dead gap. On a turned bar this is the upright box around the cell.
        const QRect client = painter->transform().mapRect(cell.adjusted(-kButtonGap / 2, 0, kButtonGap / 2, 0))
                                 .toAlignedRect();
        CRect& rect = m_buttonRects[std::size_t(index)];
        // QRect's right and bottom are the last pixels inside, CRect's lie one past them.
        rect = CRect(client.left(), client.top(), client.right() + 1, client.bottom() + 1);
        if (record.tooltipId && record.tooltipString)
            view->AddToolTip(record.tooltipId, LoadResString(record.tooltipString), rect, true);
    }
    painter->restore();
}
