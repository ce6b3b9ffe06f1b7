#pragma once

#include <array>

#include "model/links/RomanPriceBreakInfo.h"
#include "web/ecommerce/ui/romancart/RomanButtonWizPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Quantity" of the current item: the default quantity and its box, the
// customer's changes at checkout, the limits, and up to five price breaks
// with a discount group, which can be saved under a name for the site.
class RomanButtonWizQuantity : public RomanButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20422,
        IDS_ENTER_QUANTITY = 7627,
        IDS_ENTER_PRICE = 2256,
    };

    explicit RomanButtonWizQuantity(RomanButtonWizard& wizard);

    QLineEdit* GetQuantityEdit() const { return m_pQuantity; }
    QCheckBox* GetEditBoxCheck() const { return m_pEditBox; }
    QCheckBox* GetChangeCheck() const { return m_pChange; }
    QComboBox* GetMinimumBox() const { return m_pMinimum; }
    QComboBox* GetMaximumBox() const { return m_pMaximum; }
    QCheckBox* GetUseBreaksCheck() const { return m_pUseBreaks; }
    QLineEdit* GetBreakEdit(int row) const { return m_Breaks[static_cast<std::size_t>(row)]; }
    QLineEdit* GetBreakPriceEdit(int row) const { return m_Prices[static_cast<std::size_t>(row)]; }
    QComboBox* GetGroupBox() const { return m_pGroup; }
    QComboBox* GetSavedSetsBox() const { return m_pSets; }
    QPushButton* GetGetButton() const { return m_pGet; }
    QPushButton* GetSaveButton() const { return m_pSave; }

    // The page's rows and group read into a set: false, with the message at
    // the price box, for a break whose price is not a number.
    bool ReadBreaks(RomanPriceBreakInfo& breaks);

protected:
    BOOL OnInitDialog() override;

private:
    bool Check() override;
    UINT NextPage() override { return PeekNextPage(); }
    UINT BackPage() override { return PeekBackPage(); }
    UINT PeekNextPage() const override;
    UINT PeekBackPage() const override;
    void ShowItem() override;
    void ShowBreaks(const RomanPriceBreakInfo& breaks);
    void EnableBreaks();
    void OnGet();
    void OnSave();

    QLineEdit* m_pQuantity = nullptr;
    QCheckBox* m_pEditBox = nullptr;
    QCheckBox* m_pChange = nullptr;
    QComboBox* m_pMinimum = nullptr;
    QComboBox* m_pMaximum = nullptr;
    QComboBox* m_pSets = nullptr;
    QPushButton* m_pGet = nullptr;
    QPushButton* m_pSave = nullptr;
    QCheckBox* m_pUseBreaks = nullptr;
    std::array<QLabel*, 2> m_RowCaptions{};
    std::array<QLineEdit*, RomanPriceBreakInfo::kRows> m_Breaks{};
    std::array<QLineEdit*, RomanPriceBreakInfo::kRows> m_Prices{};
    QLabel* m_pGroupLabel = nullptr;
    QComboBox* m_pGroup = nullptr;
};
