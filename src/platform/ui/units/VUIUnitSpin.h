#pragma once

#include <QWidget>

#include "platform/common/VCUnit.h"

class QToolButton;
class VUIUnitEdit;

// The up and down arrows beside a unit edit: each click steps the edit's
// value by the spin's step within the spin's range and tells stepped().
// Without a buddy the arrows do nothing.
class VUIUnitSpin : public QWidget
{
    Q_OBJECT

public:
    explicit VUIUnitSpin(QWidget* parent = nullptr);

    void SetBuddy(VUIUnitEdit* edit) { m_pBuddy = edit; }
    VUIUnitEdit* GetBuddy() const { return m_pBuddy; }
    // The same meaning as the edit's: range, step and display unit, which
    // the buddy takes too.
    void Initialise(const VCUnit& minimum, const VCUnit& maximum, const VCUnit& step, const VCUnit& display);
    void SetRange(const VCUnit& minimum, const VCUnit& maximum);
    void SetDisplayUnit(const VCUnit& display);
    void EnableUnits(bool enable = true);
    bool IsUnitsEnabled() const { return m_bUnits; }

    // One click: +1 up, -1 down.
    void Spin(int direction);

    QToolButton* GetUpButton() const { return m_pUp; }
    QToolButton* GetDownButton() const { return m_pDown; }

signals:
    void stepped();

private:
    VUIUnitEdit* m_pBuddy = nullptr;
    QToolButton* m_pUp;
    QToolButton* m_pDown;
    VCUnit m_minimum;
    VCUnit m_maximum;
    VCUnit m_step;
    VCUnit m_display;
    bool m_bRanged = false;
    bool m_bUnits = false;
};
