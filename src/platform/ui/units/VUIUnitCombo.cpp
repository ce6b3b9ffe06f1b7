/*
 * Keeps each listed value in document units as item data, while the item text and the edit show it
 * in m_display. Formatting and parsing go through VUIUnitEdit's static functions, so both controls
 * read and write text alike.
 */
#include "platform/ui/units/VUIUnitCombo.h"

#include <algorithm>

#include "platform/ui/units/VUIUnitEdit.h"

VUIUnitCombo::VUIUnitCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // Text entered by the user must not become an item, as it would lack the document-unit data
    // that SetDisplayUnit reformats from.
    setInsertPolicy(QComboBox::NoInsert);
}

void VUIUnitCombo::Initialise(const VCUnit& minimum, const VCUnit& maximum, const VCUnit& step, const VCUnit& display)
{
    (void)step;
    m_display = display;
    SetRange(minimum, maximum);
}

void VUIUnitCombo::SetRange(const VCUnit& minimum, const VCUnit& maximum)
{
    m_dMinimum = minimum.GetValue(VCUnit::DocumentUnits);
    m_dMaximum = maximum.GetValue(VCUnit::DocumentUnits);
    if (m_dMaximum < m_dMinimum)
        std::swap(m_dMinimum, m_dMaximum);
}

void VUIUnitCombo::SetDisplayUnit(const VCUnit& display)
{
    double value = 0;
    // Read before m_display changes, or a bare "12" typed as points would be taken in the new
    // unit.
    const bool determinate = GetValue(value);
    m_display = display;
    // The list shows its values in the new unit too.
    for (int i = 0; i < count(); ++i)
        setItemText(i, VUIUnitEdit::FormatValue(itemData(i).toDouble(), m_display));
    if (determinate)
        SetValue(value);
}

double VUIUnitCombo::Clamped(double value) const
{
    if (m_dMinimum == 0 && m_dMaximum == 0)
        return value;
    return std::clamp(value, m_dMinimum, m_dMaximum);
}

void VUIUnitCombo::AddValue(double documentUnits)
{
    addItem(VUIUnitEdit::FormatValue(documentUnits, m_display), documentUnits);
}

void VUIUnitCombo::SetValue(double documentUnits)
{
    const QString text = VUIUnitEdit::FormatValue(Clamped(documentUnits), m_display);
    // A value not in the list gives -1, which deselects and can clear the edit, so the text is set
    // afterwards.
    setCurrentIndex(findText(text));
    setEditText(text);
}

bool VUIUnitCombo::GetValue(double& documentUnits) const
{
    double value = 0;
    if (!VUIUnitEdit::ParseValue(currentText(), m_display, value))
        return false;
    documentUnits = Clamped(value);
    return true;
}
