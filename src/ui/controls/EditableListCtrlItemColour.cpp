/*
 * Shows a privately owned colour as a filled cell and replaces it through a flyout that runs
 * inside BeginEdit. The new colour is therefore stored and announced before BeginEdit returns.
 */
#include "ui/controls/EditableListCtrlItemColour.h"

#include <QPainter>

#include "platform/common/ResourceStrings.h"
#include "platform/gdi/colour/CColour.h"
#include "ui/controls/FillSwatchFlyout.h"
#include "ui/controls/EditableListCtrl.h"

EditableListCtrlItemColour::EditableListCtrlItemColour(const CString& label, const VorelGDI::CColour* colour,
                                                       int allowNone)
    : EditableListCtrlItem(label), m_pColour(colour ? colour->Clone() : nullptr), m_nAllowNone(allowNone)
{
}

EditableListCtrlItemColour::~EditableListCtrlItemColour() = default;

CString EditableListCtrlItemColour::GetValue() const
{
    return m_pColour ? m_pColour->GetName() : LoadResString(IDS_TRANSPARENT);
}

void EditableListCtrlItemColour::DrawValue(const CellPaint& paint)
{
    // A row without a colour is painted white.
    const DWORD word = m_pColour ? m_pColour->GetRGB() : VorelGDI::MakeColourWord(255, 255, 255);
    const int red = VorelGDI::GetRedOf(word);
    const int green = VorelGDI::GetGreenOf(word);
    const int blue = VorelGDI::GetBlueOf(word);
    paint.painter.fillRect(paint.cell, QColor(red, green, blue));
    // Keeps the text readable: white sums to 765 and gets black text, pure red sums to 255 and
    // gets white; exactly 385 still gives white.
    const CellPaint onColour{paint.painter, paint.cell, red + green + blue > 385 ? Qt::black : Qt::white};
    const QRect text = DrawDropArrow(onColour);
    DrawCellText(onColour, text, GetValue());
}

bool EditableListCtrlItemColour::BeginEdit(int row)
{
    EditableListCtrl* list = GetList();
    const QRect cell = GetValueRect(row);
    // bottomRight() is the last pixel inside the cell, so one is added each way to start just
    // below it.
    const QPoint bottomRight = list->viewport()->mapToGlobal(cell.bottomRight() + QPoint(1, 1));
    FillSwatchFlyout flyout(GetDocument(), 1, 1, 1, m_nAllowNone, 1);
    flyout.Init(0, CRect(0, 0, kFlyoutSize, kFlyoutSize), list, m_pColour.get());
    if (!flyout.TrackFlyout(bottomRight.x() - kFlyoutSize / 2, bottomRight.y(), list))
        return false;
    const VorelGDI::CColour* chosen = flyout.GetChosenColour();
    // No choice on a row that allows none keeps the old colour, yet the change is still announced
    // below.
    if (chosen || IsNoneAllowed())
        m_pColour.reset(chosen ? chosen->Clone() : nullptr);
    NotifyChanged(row);
    return true;
}
