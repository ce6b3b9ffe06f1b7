#pragma once

#include "platform/ui/CPropertyPage.h"

class PageManager;
class QCheckBox;
class QComboBox;
class QLineEdit;
class VUIUnitEdit;
class VUIUnitSpin;

// The page manager's "Add" page: a new master page of a size, at the end
// of the masters, optionally copying another master's objects.
class InsertMasterPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20323,
        IDC_NAME = 25283,
        IDC_WIDTH = 27592,
        IDC_WIDTH_SPIN = 27597,
        IDC_HEIGHT = 25113,
        IDC_HEIGHT_SPIN = 25116,
        IDC_COPY = 24569,
        IDC_MASTER = 25981,
    };
    // Pixels at least, document units at most.
    static constexpr int MinimumPixels = 100;
    static constexpr double MaximumUnits = 2147483647.0;

    explicit InsertMasterPage(PageManager* sheet);

    void OnOK() override;
    BOOL OnApply() override;

    VUIUnitEdit* GetWidthEdit() const { return m_pWidth; }
    VUIUnitEdit* GetHeightEdit() const { return m_pHeight; }
    QCheckBox* GetCopyBox() const { return m_pCopy; }
    QComboBox* GetMasterCombo() const { return m_pMaster; }

protected:
    BOOL OnInitDialog() override;

private:
    // The size typed, in document units; false (and a word) outside the range.
    bool ReadSize(VUIUnitEdit* edit, double& units);

    PageManager* m_pManager;
    QLineEdit* m_pName = nullptr;
    VUIUnitEdit* m_pWidth = nullptr;
    VUIUnitSpin* m_pWidthSpin = nullptr;
    VUIUnitEdit* m_pHeight = nullptr;
    VUIUnitSpin* m_pHeightSpin = nullptr;
    QCheckBox* m_pCopy = nullptr;
    QComboBox* m_pMaster = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
};
