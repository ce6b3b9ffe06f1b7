#pragma once

#include <array>
#include <vector>

#include "platform/ui/CPropertyPage.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The cell properties' Orientation page: the text's angle in whole
// degrees (0 to 359), empty while the cells disagree; every control is
// disabled for an HTML table.
class TableCellOrientationDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20467,
        IDC_ANGLE = 25930,
        IDC_ANGLE_LABEL = 25931,
        IDC_DEGREES = 25932,
        IDC_PRESETS_LABEL = 26142,
        // The label's text (the create-table dialog's label has the id).
        IDS_PRESETS = 25934,
        IDC_PRESET_0 = 24238,
        IDC_PRESET_45 = 24239,
        IDC_PRESET_90 = 24240,
    };

    TableCellOrientationDlg();

    // Rotations in hundredths of a degree, one per cell of the block.
    void SetRotations(const std::vector<int>& hundredths, bool htmlTable);
    // After OK: hundredths of a degree, and whether the text changed.
    int GetRotation() const { return m_nRotation; }
    bool IsChanged() const { return m_bChanged; }

    QLineEdit* GetAngleEdit() const { return m_pAngle; }
    // Degrees normalised to 0 to 359.
    static int NormaliseDegrees(int hundredths);

protected:
    void OnOK() override;

private:
    void OnAngleEdited();
    void ShowPreset();

    QLabel* m_pAngleLabel;
    QLineEdit* m_pAngle;
    QLabel* m_pDegrees;
    QLabel* m_pPresetsLabel;
    std::array<QPushButton*, 3> m_presets{};
    QString m_strStart;
    int m_nRotation = 0;
    bool m_bChanged = false;
};
