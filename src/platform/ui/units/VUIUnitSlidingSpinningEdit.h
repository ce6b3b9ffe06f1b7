#pragma once

#include "platform/ui/units/VUIUnitSpinningEdit.h"

class QTimer;
class QToolButton;
class VUIUnitFlyingSlider;

// A spinning edit with a button that flies a slider out under it. Slider
// moves set the edit's value and tell valueChanged() at once, or at most
// once per update interval.
class VUIUnitSlidingSpinningEdit : public VUIUnitSpinningEdit
{
    Q_OBJECT

public:
    explicit VUIUnitSlidingSpinningEdit(QWidget* parent = nullptr);
    ~VUIUnitSlidingSpinningEdit() override;

    // The slider's positions (values in document units of the edit).
    void AddSliderRange(double start, double step, int count);
    // Milliseconds between the changes a moving slider tells; 0 tells each.
    void SetUpdateInterval(int milliseconds) { m_nUpdateInterval = milliseconds; }
    int GetUpdateInterval() const { return m_nUpdateInterval; }

    // Shows the slider at the edit's value (its minimum when empty).
    void ShowSlider();
    VUIUnitFlyingSlider* GetSlider() const { return m_pSlider; }
    QToolButton* GetSliderButton() const { return m_pButton; }

protected:
    int GetButtonsWidth() const override;
    void PlaceButtons() override;

private:
    void OnSliderMoved(double value);

    VUIUnitFlyingSlider* m_pSlider;
    QToolButton* m_pButton;
    QTimer* m_pTimer;
    int m_nUpdateInterval = 0;
};
