#pragma once

#include "platform/ui/CXTPControlComboBox.h"

// The story editor's zoom on its Story bar: percentages to choose, or one
// to type. A choice from the list notifies the target as a selection
// change, Enter on what was typed as the control's execution.
class DNXTPStoryZoomCombo : public CXTPControlComboBox
{
public:
    static constexpr int kWidth = 80;
    static constexpr int kNotifySelectionChanged = 1;
    static constexpr int kNotifyExecute = 100;

    explicit DNXTPStoryZoomCombo(UINT id, CXTPCommandBar* parent = nullptr);

    QWidget* CreateWidget(QWidget* parent) override;
    // Shows the percent as the list writes it.
    void SetValue(double percent);
    // The text read as a number, as far as it is one; 0 when it is none.
    double GetValue() const;
    static QString FormatPercent(double percent);

protected:
    void OnChosen() override;
};
