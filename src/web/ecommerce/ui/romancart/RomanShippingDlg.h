#pragma once

#include <array>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QComboBox;

// "Shipping Method": one RomanCart shipping method ("shipping%d") and its
// four prices, added to or edited in the shipping page's list, whose rows
// are five texts each.
class RomanShippingDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20418,
        IDS_ENTER_METHOD = 7719,
        IDS_METHOD_TAKEN = 7720,
        IDS_ENTER_PRICE = 7721,
    };
    using Row = std::array<CString, 5>;

    // Adding when editedRow is -1.
    RomanShippingDlg(std::vector<Row>& rows, int editedRow, QWidget* parent);

    QComboBox* GetMethodBox() const { return m_pMethod; }
    QComboBox* GetPriceBox(int index) const { return m_Prices[static_cast<std::size_t>(index)]; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<Row>& m_Rows;
    int m_nEditedRow;
    QComboBox* m_pMethod = nullptr;
    std::array<QComboBox*, 4> m_Prices{};
};
