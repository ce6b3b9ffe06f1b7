/*
 * Offers the fixed line widths in a given unit, starting in points; an unchanged unit refills the
 * list only while it is still empty.
 */
#include "app/DNXTPLineWidthComboBox.h"

#include "ui/FillLineWidthCombo.h"

DNXTPLineWidthComboBox::DNXTPLineWidthComboBox(UINT id, CXTPCommandBar* parent) : CXTPUnitComboBox(id, parent)
{
    InitUnit(VCUnit(1, VCUnit::Points));
}

void DNXTPLineWidthComboBox::InitUnit(const VCUnit& unit)
{
    if (unit.GetUnitType() == GetUnit().GetUnitType() && GetSizeCount() > 0)
        return;
    ClearSizes();
    SetUnit(unit);
    for (const int width : kLineWidthChoices)
        AddSize(width);
    SetSize(0);
}
