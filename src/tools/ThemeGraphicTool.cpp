/*
 * Puts a small edit button under the single selected object that has values to set, and turns a
 * press on it into a frame command. The button's rectangle is worked out afresh on each call in
 * the object's own coordinates, then mapped through the object's transform; hit testing and
 * painting share that path, so the button reacts exactly where it is seen. The status text, cursor
 * and press handlers look only at the hit state and leave every other state to the select tool.
 */
#include "tools/ThemeGraphicTool.h"

#include <QCursor>
#include <QPainter>
#include <QPolygon>

#include <cmath>

#include "model/DrawObject.h"
#include "model/Selection.h"
#include "model/themegraphics/ThemeGraphicUser.h"
#include "platform/common/ResourceStrings.h"
#include "platform/gdi/bitmaps/CLtBitmap.h"
#include "platform/gdi/render/CScreenRC.h"
#include "platform/geom/V2DLtGeneral.h"

IMPLEMENT_DYNCREATE(ThemeGraphicTool, SelectTool)

namespace {
constexpr UINT kEditButtonText = 3037;
constexpr UINT kSelectionHint = 3021;
constexpr int kButtonWidth = 25;
constexpr int kButtonHeight = 10;
constexpr int kButtonGap = 8;

// Maps the four corners one by one, because a rotated or skewed object turns the rectangle into a
// slanted shape that a mapped CRect could not hold. The corners run round the rectangle in order;
// any other order would make the outline cross itself.
QPolygon ClientPolygon(const V2DLtGeneral& toClient, const CRect& rect)
{
    QPolygon polygon;
    for (const CPoint& corner : {CPoint(rect.left, rect.top), CPoint(rect.right, rect.top),
                                 CPoint(rect.right, rect.bottom), CPoint(rect.left, rect.bottom)}) {
        double x = corner.x, y = corner.y;
        toClient.GetMatrix().Map(x, y);
        polygon << QPoint(int(std::lround(x)), int(std::lround(y)));
    }
    return polygon;
}
} // namespace

ThemeGraphicTool::ThemeGraphicTool() = default;

ThemeGraphicTool::~ThemeGraphicTool() = default;

DrawObject* ThemeGraphicTool::GetTarget() const
{
    Selection* selection = const_cast<ThemeGraphicTool*>(this)->GetSelection();
    DrawObject* single = selection && selection->GetCount() == 1 ? selection->GetAt(0) : nullptr;
    // A cast of null gives null, so an empty or multiple selection ends here without a check of
    // its own.
    auto* user = dynamic_cast<ThemeGraphicUser*>(single);
    return user && user->HasUserParams() ? single : nullptr;
}

CRect ThemeGraphicTool::GetEditButtonRect() const
{
    DrawObject* target = GetTarget();
    if (!target)
        return CRect(0, 0, 0, 0);
    const CSize size(PixelsToPaper(kButtonWidth).cx, PixelsToPaper(kButtonHeight).cy);
    const int gap = PixelsToPaper(kButtonGap).cy;
    const CRect box(target->GetBBox(true));
    const int centre = (box.left + box.right) / 2;
    // Centres the button on the right half. For a box from 0 to 200 and a width of 40, centre is
    // 100 and left is 100 + (200 - 40 - 100) / 2 = 130, so the button runs from 130 to 170 around
    // 150. When the half is narrower than the button the term turns negative and the button sticks
    // out evenly on both sides.
    const int left = centre + (box.right - size.cx - centre) / 2;
    return CRect(left, box.bottom + gap, left + size.cx, box.bottom + gap + size.cy);
}

int ThemeGraphicTool::HitTestAt(const CPoint& client, UINT flags)
{
    const int state = SelectTool::HitTestAt(client, flags);
    DrawObject* target = GetTarget();
    if (!target)
        return state;
    // Tested after the select tool, so the button wins over whatever that found at the same point.
    if (!ClientPolygon(ObjectToClient(target), GetEditButtonRect())
             .containsPoint(QPoint(client.x, client.y), Qt::OddEvenFill))
        return state;
    SetDragState(StateEditButton);
    return StateEditButton;
}

bool ThemeGraphicTool::GetStatusText(CString& text)
{
    if (GetHitState() != StateEditButton)
        return SelectTool::GetStatusText(text);
    text = LoadResString(kEditButtonText);
    return true;
}

bool ThemeGraphicTool::GetCursor(QCursor& cursor)
{
    if (GetHitState() != StateEditButton)
        return SelectTool::GetCursor(cursor);
    cursor = QCursor(Qt::ArrowCursor);
    return true;
}

void ThemeGraphicTool::OnPress(UINT flags, const CPoint& client)
{
    if (GetHitState() != StateEditButton) {
        SelectTool::OnPress(flags, client);
        return;
    }
    // The button opens the settings and starts nothing else.
    if (GetTarget())
        SendFrameCommand(kEditThemeGraphic, true);
}

void ThemeGraphicTool::GetObjectHint(CString& text)
{
    text = LoadResString(kSelectionHint);
}

void ThemeGraphicTool::DrawTransients(VorelGDI::CRenderContextStack& surface, bool invalidate)
{
    SelectTool::DrawTransients(surface, invalidate);
    // Erasing needs nothing more: the selection's margin covers the button.
    DrawObject* target = invalidate ? nullptr : GetTarget();
    auto* screen = dynamic_cast<VorelGDI::CScreenRC*>(&surface);
    if (!target || !screen || !screen->GetBitmap())
        return;
    const QPolygon button = ClientPolygon(ObjectToClient(target), GetEditButtonRect());
    QPainter painter(&screen->GetBitmap()->GetImage());
    screen->ClipToDevice(painter);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(button);
    const QRect box = button.boundingRect();
    // The mark is a T sized from the button: a bounding box 26 pixels wide gives q = 3, so the bar
    // and the stem each reach 3 pixels either side of the middle. Taken from the bounding box, it
    // stays upright when the button is rotated.
    const int q = box.width() / 8;
    const QPoint mid = box.center();
    painter.drawLine(mid.x() - q, mid.y() - q, mid.x() + q, mid.y() - q);
    painter.drawLine(mid.x(), mid.y() - q, mid.x(), mid.y() + q);
}
