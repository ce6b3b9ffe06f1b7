#pragma once

#include "platform/ui/commandbars/CXTPControlEdit.h"

// A field for a length, angle or percentage on a bar: the value within a
// minimum and maximum, shown with the precision its code asks for.
// Parameters: two switches, the minimum, the maximum, the unit code.
// Besides the commit (100) it tells its target of each typed change (256),
// again with the control as the data.
class CXTPUnitEdit : public CXTPControlEdit
{
public:
    static constexpr int kNotifyChanging = 256;

    using CXTPControlEdit::CXTPControlEdit;

    void Initialise(const CRect& rect, const Parameters& parameters) override;
    int GetMinimum() const { return m_nMinimum; }
    int GetMaximum() const { return m_nMaximum; }
    int GetUnitCode() const { return m_nCode; }
    // A range of 0 to 0 is open.
    bool HasRange() const { return m_nMinimum != 0 || m_nMaximum != 0; }
    // A new range and unit; a field already shown checks its input by it.
    void SetRange(int minimum, int maximum, int unitCode);
    // The value, kept within the range; false for text that is no number.
    bool GetValue(double& value) const;
    void SetValue(double value);
    // The number typed, outside the range too; false for text that is no
    // number.
    bool GetTypedValue(double& value) const;

protected:
    void SetUpEdit(QLineEdit& edit) override;
    void OnTextTyped() override;
    // The text that shows a value already kept within the range.
    virtual QString ShownText(double value) const;

private:
    double Clamped(double value) const;

    int m_nMinimum = 0;
    int m_nMaximum = 0;
    int m_nCode = 0;
};
