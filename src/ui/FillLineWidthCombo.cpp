/*
 * Sets up a unit combo with a range from zero in document units, selects zero, then adds the
 * shared width choices in ascending order.
 */
#include "ui/FillLineWidthCombo.h"

#include "platform/common/VCUnit.h"
#include "platform/ui/units/VUIUnitCombo.h"

void FillLineWidthCombo(VUIUnitCombo& combo, const VCUnit& unit)
{
    combo.clear();
    combo.Initialise(VCUnit(0, VCUnit::DocumentUnits), VCUnit(2147483647.0, VCUnit::DocumentUnits),
                     VCUnit(1, unit.GetUnitType()), unit);
    combo.SetValue(0);
    for (const int width : kLineWidthChoices)
        combo.AddValue(width);
}
