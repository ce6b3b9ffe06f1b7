/*
 * Keeps lengths in document units beside a drop-down that shows them as text in the current unit.
 * AddSize and ClearSizes change m_sizes and the list's entries together, so one index serves both;
 * a unit change rebuilds the texts from m_sizes.
 */
#include "platform/ui/commandbars/CXTPUnitComboBox.h"

#include <QComboBox>

#include "platform/ui/commandbars/CXTPComboBoxWindow.h"
#include "platform/ui/units/VUIUnitEdit.h"

CXTPUnitComboBox::CXTPUnitComboBox(UINT id, CXTPCommandBar* parent) : CXTPControlComboBox(id, parent)
{
    SetEditable(true);
    // The window tells both an entry chosen from the list and a length typed
    // and ended by Enter, once each.
    SetNotifyHandler([this](CXTPControlComboBox&, int code) {
        if (code == CXTPComboBoxWindow::kNotifyChosen && !Notify(kNotifyChosen))
            Execute();
    });
}

void CXTPUnitComboBox::SetUnit(const VCUnit& unit)
{
    double shown = 0;
    // Read in the old unit before m_unit changes, or the typed text would be taken for another
    // length.
    const bool hadSize = GetSize(shown);
    m_unit = unit;
    // A copy, because ClearSizes empties m_sizes.
    const std::vector<double> sizes = m_sizes;
    ClearSizes();
    for (const double size : sizes)
        AddSize(size);
    if (hadSize)
        SetSize(shown);
}

void CXTPUnitComboBox::ClearSizes()
{
    ResetContent();
    m_sizes.clear();
}

void CXTPUnitComboBox::AddSize(double documentUnits)
{
    AddString(VUIUnitEdit::FormatValue(documentUnits, m_unit));
    m_sizes.push_back(documentUnits);
}

void CXTPUnitComboBox::SetSize(double documentUnits)
{
    const QString text = VUIUnitEdit::FormatValue(documentUnits, m_unit);
    const int index = FindStringExact(text);
    if (index >= 0)
        SetCurSel(index);
    // Also set when no entry matches, so a length outside the list still shows.
    SetEditText(text);
}

void CXTPUnitComboBox::SetNoSize()
{
    // The selection goes too, since GetSize falls back to the selected entry when the text is
    // blank.
    SetCurSel(-1);
    SetEditText(QString());
}

bool CXTPUnitComboBox::GetSize(double& documentUnits) const
{
    QString text = GetEditText();
    if (text.trimmed().isEmpty() && GetCurSel() >= 0 && GetCurSel() < GetSizeCount()) {
        documentUnits = GetSizeAt(GetCurSel());
        return true;
    }
    return VUIUnitEdit::ParseValue(text, m_unit, documentUnits);
}

void CXTPUnitComboBox::OnChosen()
{
    // Told by the window's notification instead, which a typed length
    // gets too.
}
