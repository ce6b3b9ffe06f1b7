#pragma once

#include <QLineEdit>

#include "platform/common/VCUnit.h"

// An edit for a length or a count: it holds its value in document units
// and shows it in its display unit ("12 pt", "5%"), within a range. Typed
// text may name another unit ("1in"); a bare number is in the display unit.
// An empty edit has no determinate value. Until its unit behaviour is
// enabled it is an ordinary edit.
class VUIUnitEdit : public QLineEdit
{
    Q_OBJECT

public:
    // Unit kinds of fields beside VCUnit's lengths: a plain whole number
    // and a percentage, counts one to one with document units so that
    // fields hand them over as such.
    enum CountUnit : int
    {
        WholeNumber = 20,
        Percent = 26,
    };
    // How whole numbers are written: in decimal, or as upper-case
    // hexadecimal of at least two digits (colour components).
    enum Representation : int
    {
        Decimal = 0,
        Hexadecimal = 1,
    };

    // Whether a field shows the kind in whole numbers only.
    static bool IsWholeNumberType(int unitType);
    // The suffix shown after a value of the kind ("pt", "%"); empty for
    // document units and whole numbers.
    static QString GetSuffix(int unitType);

    explicit VUIUnitEdit(QWidget* parent = nullptr);

    // Range, step (document units; 0 steps by the display unit's own step)
    // and display unit. The range and step are converted to document units.
    void Initialise(const VCUnit& minimum, const VCUnit& maximum, const VCUnit& step, const VCUnit& display);
    void SetRange(const VCUnit& minimum, const VCUnit& maximum);
    void SetDisplayUnit(const VCUnit& display);
    const VCUnit& GetDisplayUnit() const { return m_display; }
    double GetMinimum() const { return m_dMinimum; }
    double GetMaximum() const { return m_dMaximum; }
    double GetStep() const;
    void EnableUnits(bool enable = true) { m_bUnits = enable; }
    bool IsUnitsEnabled() const { return m_bUnits; }

    // The value in document units, kept within the range, shown again.
    void SetValue(double documentUnits);
    // False when the edit is empty or holds no number; a number outside the
    // range is clamped to it.
    bool GetValue(double& documentUnits) const;
    // Whole numbers are shown, and read back, in that representation; the
    // value shown stays the same.
    void SetOutputRepresentation(int representation);
    int GetOutputRepresentation() const { return m_nRepresentation; }

    // Empties the text: no determinate value.
    void SetIndeterminate() { clear(); }
    // Steps the value by a number of steps (an empty edit steps from the
    // minimum) and tells stepped().
    void Step(int steps);

    // How a value looks in a display unit, and back; shared with the
    // unit combo.
    static QString FormatValue(double documentUnits, const VCUnit& display);
    static bool ParseValue(const QString& text, const VCUnit& display, double& documentUnits);

signals:
    // The value was stepped by the arrow keys or a spin.
    void stepped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    double Clamped(double value) const;
    bool IsHexadecimal() const;

    VCUnit m_display{0, VCUnit::DocumentUnits};
    double m_dMinimum = 0;
    double m_dMaximum = 0;
    double m_dStep = 0;
    bool m_bUnits = false;
    int m_nRepresentation = Decimal;
};
