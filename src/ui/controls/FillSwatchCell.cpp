/*
 * Draws one fill as a swatch and passes the cell's events on to its grid. Paint lets PaintSwatch
 * draw the state background, the sample and the frame, then adds a label for a scheme colour.
 * Right clicks and menu requests go to the parent grid, and codes go through SendCmdOf, which
 * chooses between the grid's broadcast and the plain cell behaviour. PaintSwatch and SendCmdOf are
 * static and take the cell and the fill as arguments, so another cell class can use them too.
 */
#include "ui/controls/FillSwatchCell.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "platform/gdi/fills/CFill.h"
#include "platform/gdi/fills/CFillNone.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/fills/FillSample.h"
#include "settings/SchemeColour.h"
#include "ui/controls/DNSwatchWnd.h"
#include "ui/controls/FillOrTranSwatch.h"

namespace {

constexpr UINT IDS_NONE = 2476;
constexpr UINT IDS_LABEL_FONT = 1237;
// Labels of scheme entries 5 to 10.
constexpr UINT kEntryLabels[] = {5349, 5348, 5353, 5344, 5354, 5352};
// Fills are designed on a box of this size.
constexpr int kFillBox = 1000;

// The weight is the share of the first colour. At 0.5 a channel of 255 against 0 gives 127, since
// the fraction is cut off.
QColor Blend(const QColor& a, const QColor& b, double weight)
{
    return QColor(int(a.red() * weight + b.red() * (1 - weight)), int(a.green() * weight + b.green() * (1 - weight)),
                  int(a.blue() * weight + b.blue() * (1 - weight)));
}

// A fill that is neither solid nor none gets an empty name, and a cell without a name shows no
// tooltip or status hint.
CString NameOf(const VorelGDI::CFill& fill)
{
    if (const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(&fill))
        return solid->GetColour().GetName();
    if (dynamic_cast<const VorelGDI::CFillNone*>(&fill))
        return LoadResString(IDS_NONE);
    return CString();
}

} // namespace

// The fill is cloned, so the caller may pass a temporary.
FillSwatchCell::FillSwatchCell(int index, const VorelGDI::CFill& fill)
    : m_nIndex(index), m_strName(NameOf(fill)), m_pFill(fill.Clone())
{
}

FillSwatchCell::FillSwatchCell(int index, const VorelGDI::CFill& fill, const CString& name)
    : m_nIndex(index), m_strName(name), m_pFill(fill.Clone())
{
}

FillSwatchCell::~FillSwatchCell() = default;

bool FillSwatchCell::GetName(CString& name) const
{
    name = m_strName;
    return !m_strName.IsEmpty();
}

bool FillSwatchCell::ToolTip(QString& text) const
{
    CString name;
    if (!GetName(name))
        return false;
    text = name.ToQString();
    return true;
}

bool FillSwatchCell::StatusHint(QString& text) const
{
    return ToolTip(text);
}

void FillSwatchCell::OnContextMenu(const QPoint& client, const QPoint& screen)
{
    if (auto* grid = dynamic_cast<FillOrTranSwatch*>(GetParent()))
        grid->ShowContextMenu(client, screen);
}

// Selects the cell first, so the base handling already finds it as the grid's current selection.
void FillSwatchCell::OnRButtonUp(const QPoint& client)
{
    if (GetParent())
        GetParent()->SetCurSel(GetParent()->IndexOf(this));
    VUISwatchCell::OnRButtonUp(client);
}

// Compares the fills alone: cells with different names or indices are equal when their fills are.
bool FillSwatchCell::operator==(const VUISwatchCell& other) const
{
    const auto* cell = dynamic_cast<const FillSwatchCell*>(&other);
    return cell && *m_pFill == *cell->m_pFill;
}

long FillSwatchCell::SendCmd(int code)
{
    return SendCmdOf(*this, code, *m_pFill);
}

long FillSwatchCell::SendCmdOf(VUISwatchCell& cell, int code, const VorelGDI::CFill& fill)
{
    const auto* grid = dynamic_cast<const FillOrTranSwatch*>(cell.GetParent());
    if (grid && grid->GetBroadcast()) {
        grid->SendSwatchNotify(code, &fill, nullptr);
        return 0;
    }
    // The qualified call bypasses the override; a virtual call would lead from
    // FillSwatchCell::SendCmd back to this function without end.
    return cell.VUISwatchCell::SendCmd(code);
}

CString FillSwatchCell::SchemeLabel(int entry)
{
    // Entry 5 takes the first string of the table; entries 4 and 11 lie outside it and read "5"
    // and "12".
    if (entry >= 5 && entry <= 10)
        return LoadResString(kEntryLabels[entry - 5]);
    return CString(QString::number(entry + 1));
}

QRect FillSwatchCell::PaintSwatch(QPainter& painter, const QRect& rect, const tagPaintInfo& info,
                                  const VUISwatchCell& cell, const VorelGDI::CFill& fill, bool transparency)
{
    const QPalette& colours = QApplication::palette();
    const QColor window = colours.color(QPalette::Base);
    const QColor highlight = colours.color(QPalette::Highlight);
    // The weight is the window colour's share, so a lower one shows more highlight. Selected goes
    // before pressed and pressed before hot; 0 means that no state applies and no background is
    // painted.
    double weight = 0;
    if (cell.IsSelectedState())
        weight = 0.5;
    else if (cell.IsPressedState())
        weight = 0.7;
    else if (cell.IsHotState() && !(info.nFlags & kPaintNoHot))
        weight = 0.9;
    painter.save();
    if (weight > 0) {
        painter.setPen(QPen(highlight, 0));
        painter.setBrush(Blend(window, highlight, weight));
        // An outline drawn by QPainter reaches one pixel beyond the rectangle's width and height,
        // so the rectangle is shrunk to stay inside the cell.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    // The margin of 3 keeps the state background visible around the sample: a 20 by 20 cell leaves
    // 14 by 14.
    const QRect area = rect.adjusted(3, 3, -3, -3);
    if (dynamic_cast<const VorelGDI::CFillNone*>(&fill)) {
        // Four quarters in alternating white and grey. A QRect made from two points includes both,
        // so the left and upper quarters stop one pixel before the centre: with an area from 3 to
        // 16 the centre is 10, and the quarters run from 3 to 9 and from 10 to 16 without a gap or
        // an overlap.
        const QPoint centre(area.left() + area.width() / 2, area.top() + area.height() / 2);
        const QColor grey(127, 127, 127);
        painter.fillRect(QRect(area.topLeft(), centre - QPoint(1, 1)), Qt::white);
        painter.fillRect(QRect(centre, area.bottomRight()), Qt::white);
        painter.fillRect(QRect(QPoint(centre.x(), area.top()), QPoint(area.right(), centre.y() - 1)), grey);
        painter.fillRect(QRect(QPoint(area.left(), centre.y()), QPoint(centre.x() - 1, area.bottom())), grey);
    } else if (!area.isEmpty()) {
        // Reached only when some area is left: a cell 6 pixels wide has none after the margins,
        // and no sample is rendered.
        const CRect box(0, 0, kFillBox, kFillBox);
        painter.drawImage(area.topLeft(), transparency ? RenderTransparencySample(fill, area.size(), box)
                                                       : RenderFillSample(fill, area.size(), box));
    }
    const QColor shadow = colours.color(QPalette::Dark);
    qDrawPlainRect(&painter, area, shadow, 1);
    painter.restore();
    return area;
}

void FillSwatchCell::Paint(QPainter& painter, const QRect& rect, const tagPaintInfo& info)
{
    if (!GetParent())
        return;
    const QRect area = PaintSwatch(painter, rect, info, *this, *m_pFill, false);
    const auto* solid = dynamic_cast<const VorelGDI::CFillSolid*>(m_pFill.get());
    // The label depends on the colour inside the fill, so a solid fill with an ordinary colour
    // ends here with just its sample.
    const auto* scheme = solid ? dynamic_cast<const SchemeColour*>(&solid->GetColour()) : nullptr;
    if (!scheme)
        return;
    const QString label = SchemeLabel(scheme->GetIndex()).ToQString();
    painter.save();
    QFont font(LoadResString(IDS_LABEL_FONT).ToQString());
    font.setPointSizeF(8);
    painter.setFont(font);
    // Black goes first, then white one pixel up and to the left, so the label stands out on light
    // and dark samples alike.
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine, label);
    painter.setPen(Qt::white);
    painter.drawText(area.translated(-1, -1), Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine, label);
    painter.restore();
}
