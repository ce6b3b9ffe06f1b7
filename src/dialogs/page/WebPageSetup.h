#pragma once

#include "commands/web/IWebPageSetupDlg.h"
#include "model/settings/PageSize.h"
#include "platform/common/VCUnit.h"
#include "platform/mfc/CObject.h"
#include "platform/ui/services/VCResourceDialog.h"

class QComboBox;
class VUIUnitEdit;
class VUIUnitSpin;

// "Page Setup" of a site: the width and height of every page, of one
// master page or of one page spread, from two presets or typed in.
class WebPageSetup : public VCResourceDialog, public CObject, public IWebPageSetupDlg
{
    Q_OBJECT
    DECLARE_DYNCREATE(WebPageSetup)

public:
    enum : UINT
    {
        IDD = 20330,
        IDC_SIZE = 27388,
        IDC_PAGE = 25990,
        IDC_WIDTH_SPIN = 27597,
        IDC_WIDTH = 27592,
        IDC_HEIGHT_SPIN = 25116,
        IDC_HEIGHT = 25113,
        IDS_CUSTOM = 4387,
        IDS_ALL_PAGES = 1113,
        IDS_STANDARD = 6600,
        IDS_WIDE = 6601,
        IDS_NUMBER_BETWEEN = 6759,
    };
    enum SizeChoice : int
    {
        Standard = 0,
        Wide = 1,
        Custom = 2,
    };
    // The limits of either side, in the display unit.
    static constexpr int kMinimumSide = 10;
    static constexpr int kMaximumSide = 72000;

    WebPageSetup();
    // In the display unit (kind and scale).
    WebPageSetup(int unit, double scale, QWidget* parent);
    ~WebPageSetup() override;

    // Takes the size through the preset matching; a page size given
    // replaces it.
    void SetValues(DornelDoc* document, int width, int height, const CSize* page);
    void GetPageSize(PageSize& size) const;
    int GetSelectedPage() const { return m_nPageData; }
    bool IsMasterOrAll() const { return m_bMasterOrAll; }
    int GetSizeChoice() const { return m_nSizeChoice; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    // IWebPageSetupDlg
    void SetUp(DornelDoc* document, int unit, double scale, const CSize& pageSize,
               const CSize* firstPage) override;
    bool Run(QWidget* parent) override;
    int GetScope() const override { return m_nPageData; }
    bool IsMasterPage() const override { return m_bMasterOrAll && m_nPageData != -1; }
    CSize GetPageSize() const override;

    QComboBox* GetSizeCombo() const { return m_pSize; }
    QComboBox* GetPageCombo() const { return m_pPage; }
    VUIUnitEdit* GetWidthEdit() const { return m_pWidth; }
    VUIUnitEdit* GetHeightEdit() const { return m_pHeight; }
    VUIUnitSpin* GetWidthSpin() const { return m_pWidthSpin; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void BuildControls();
    void SetDisplayUnit(int unit, double scale);
    void MatchSize();
    void ShowValues();
    // False, with the edit told, for a side outside the limits.
    bool TakeSide(VUIUnitEdit* edit, int& side);
    void OnSizeChosen(int index);
    void OnPageChosen(int index);
    void OnSideEdited();

    QComboBox* m_pSize = nullptr;
    QComboBox* m_pPage = nullptr;
    VUIUnitSpin* m_pWidthSpin = nullptr;
    VUIUnitEdit* m_pWidth = nullptr;
    VUIUnitSpin* m_pHeightSpin = nullptr;
    VUIUnitEdit* m_pHeight = nullptr;
    int m_nSizeChoice = Custom;
    int m_nWidth = 0;
    int m_nHeight = 0;
    VCUnit m_Display{1.0, VCUnit::Pixels};
    PageSize m_Presets[2];
    DornelDoc* m_pDocument = nullptr;
    int m_nPageData = -1;
    bool m_bMasterOrAll = true;
    // Controls being filled: their signals are not the user's.
    bool m_bFilling = false;
};
