#pragma once

#include <vector>

#include "web/ecommerce/ui/romancart/RomanButtonWizPage.h"
#include "web/ecommerce/ui/romancart/RomanShippingDlg.h"

class QComboBox;
class QPushButton;
class QTreeWidget;
class RomanShippingMethodInfo;

// "Shipping" of the current item: tangible or not, its weight, the prices
// it adds to each basic shipping method, which can be saved under a name
// for the site, and its shipping group. The last page of each item.
class RomanButtonWizShipping : public RomanButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20424,
        IDS_YES = 7714,
        IDS_NO = 7715,
    };

    explicit RomanButtonWizShipping(RomanButtonWizard& wizard);

    QComboBox* GetTangibleBox() const { return m_pTangible; }
    QComboBox* GetWeightBox() const { return m_pWeight; }
    QTreeWidget* GetMethodsList() const { return m_pMethods; }
    QPushButton* GetAddButton() const { return m_pAdd; }
    QPushButton* GetEditButton() const { return m_pEdit; }
    QPushButton* GetDeleteButton() const { return m_pDelete; }
    QComboBox* GetSavedSetsBox() const { return m_pSets; }
    QPushButton* GetGetButton() const { return m_pGet; }
    QPushButton* GetSaveButton() const { return m_pSave; }
    QComboBox* GetGroupBox() const { return m_pGroup; }

    // The list's rows as methods, in order.
    RomanShippingMethodInfo ReadMethods() const;

protected:
    BOOL OnInitDialog() override;

private:
    bool Check() override;
    UINT NextPage() override;
    UINT BackPage() override;
    UINT PeekNextPage() const override;
    UINT PeekBackPage() const override;
    void ShowItem() override;
    void ShowRows();
    void ShowMethods(const RomanShippingMethodInfo& methods);
    void EnableButtons();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnGet();
    void OnSave();

    std::vector<RomanShippingDlg::Row> m_Rows;
    QComboBox* m_pTangible = nullptr;
    QComboBox* m_pWeight = nullptr;
    QComboBox* m_pSets = nullptr;
    QPushButton* m_pGet = nullptr;
    QPushButton* m_pSave = nullptr;
    QTreeWidget* m_pMethods = nullptr;
    QPushButton* m_pAdd = nullptr;
    QPushButton* m_pEdit = nullptr;
    QPushButton* m_pDelete = nullptr;
    QComboBox* m_pGroup = nullptr;
};
