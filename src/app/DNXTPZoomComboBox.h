#pragma once

#include <vector>

#include "platform/ui/commandbars/CXTPControlComboBox.h"

// The zoom of the page view on the View bar: percentages and the fitted
// zooms to choose, or a percentage to type. Each entry carries its zoom
// code (the percent times 9.6: ten times the pixels per inch at that zoom
// on a 96-pixel-per-inch screen). A choice goes to the target as the
// control's execution notification.
class DNXTPZoomComboBox : public CXTPControlComboBox
{
public:
    static constexpr int kWidth = 80;
    static constexpr int kDropDownRows = 20;
    static constexpr int kNotifyExecute = 100;

    explicit DNXTPZoomComboBox(UINT id, CXTPCommandBar* parent = nullptr);

    QWidget* CreateWidget(QWidget* parent) override;
    // The entry's zoom code; 0 for an index out of range.
    int GetItemData(int index) const;
    // A percentage as the combo shows it.
    static QString FormatPercent(int percent);

protected:
    void OnChosen() override;
    CXTPComboBoxWindow* CreateListWindow(QWidget* parent) override;

private:
    std::vector<int> m_codes;
};
