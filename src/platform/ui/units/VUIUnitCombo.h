#pragma once

#include <QComboBox>

#include "platform/common/VCUnit.h"

// An editable combo for a length, such as a font size: the list offers
// values, the edit holds one in the display unit within the range, and an
// empty edit has no determinate value (as VUIUnitEdit).
class VUIUnitCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit VUIUnitCombo(QWidget* parent = nullptr);

    void Initialise(const VCUnit& minimum, const VCUnit& maximum, const VCUnit& step, const VCUnit& display);
    void SetRange(const VCUnit& minimum, const VCUnit& maximum);
    void SetDisplayUnit(const VCUnit& display);
    const VCUnit& GetDisplayUnit() const { return m_display; }
    void EnableUnits(bool enable = true) { m_bUnits = enable; }
    bool IsUnitsEnabled() const { return m_bUnits; }

    // Adds a value to the list, shown in the display unit.
    void AddValue(double documentUnits);
    void SetValue(double documentUnits);
    bool GetValue(double& documentUnits) const;
    void SetIndeterminate() { setCurrentIndex(-1); setEditText(QString()); }

private:
    double Clamped(double value) const;

    VCUnit m_display{0, VCUnit::DocumentUnits};
    double m_dMinimum = 0;
    double m_dMaximum = 0;
    bool m_bUnits = false;
};
