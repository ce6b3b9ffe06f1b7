/*
 * Declares the wizard page that edits one product's quantity settings and its price bands. The
 * band rows live in m_Rows, apart from the tree that lists them, and BuildBands turns them into
 * the MalsPriceBreakInfo that the product stores. Page moves are split in two: the const Peek
 * methods answer which page would come, while NextPage and BackPage answer for a real move.
 */
#pragma once

#include <vector>

#include "model/links/MalsPriceBreakInfo.h"
#include "web/ecommerce/mals/MalsPriceBands.h"
#include "web/ecommerce/ui/mals/MalsButtonWizPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Quantity" of the current product: the default quantity, how the
// customer chooses it, how the cart treats it, and the price bands, which
// can be saved under a name for the site.
class MalsButtonWizQuantity : public MalsButtonWizPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        // This number equals MalsButtonWizard::QuantityPage, by which the other pages name this
        // one in their answers, so the two must change together.
        IDD = 20250,
        IDS_ENTER_QUANTITY = 7627,
    };

    explicit MalsButtonWizQuantity(MalsButtonWizard& wizard);

    QLineEdit* GetQuantityEdit() const { return m_pQuantity; }
    QComboBox* GetOptionList() const { return m_pOption; }
    QCheckBox* GetInitiallySelectedBox() const { return m_pInitiallySelected; }
    QComboBox* GetHandlingList() const { return m_pHandling; }
    QCheckBox* GetUseBreaksCheck() const { return m_pUseBreaks; }
    QTreeWidget* GetBreaksList() const { return m_pList; }
    QLineEdit* GetUpToEdit() const { return m_pUpTo; }
    QComboBox* GetBreakPriceBox() const { return m_pBreakPrice; }
    QPushButton* GetSetButton() const { return m_pSet; }
    QPushButton* GetDeleteButton() const { return m_pDelete; }
    QComboBox* GetSavedSetsBox() const { return m_pSets; }
    QPushButton* GetGetButton() const { return m_pGet; }
    QPushButton* GetSaveButton() const { return m_pSave; }

    void OnSet();
    void OnDelete();

protected:
    BOOL OnInitDialog() override;

private:
    bool Check() override;
    UINT NextPage() override;
    // Going back needs no work beyond the peeked answer, unlike NextPage, which has a body of its
    // own.
    UINT BackPage() override { return PeekBackPage(); }
    UINT PeekNextPage() const override;
    UINT PeekBackPage() const override;
    void ShowItem() override;
    void ShowBreaks(const MalsPriceBreakInfo& breaks);
    void ShowRows();
    void EnableBreaks();
    // The bands from the rows, when the set is used.
    void BuildBands(MalsPriceBreakInfo& breaks) const;
    void OnGet();
    void OnSave();

    // The widget pointers start as null, so the getters above return null until the controls have
    // been made.
    QLineEdit* m_pQuantity = nullptr;
    QComboBox* m_pOption = nullptr;
    QCheckBox* m_pInitiallySelected = nullptr;
    QComboBox* m_pHandling = nullptr;
    QComboBox* m_pSets = nullptr;
    QPushButton* m_pGet = nullptr;
    QPushButton* m_pSave = nullptr;
    QCheckBox* m_pUseBreaks = nullptr;
    QTreeWidget* m_pList = nullptr;
    QLabel* m_pUpToLabel = nullptr;
    QLineEdit* m_pUpTo = nullptr;
    QLabel* m_pBreakPriceLabel = nullptr;
    QComboBox* m_pBreakPrice = nullptr;
    QPushButton* m_pSet = nullptr;
    QPushButton* m_pDelete = nullptr;
    std::vector<MalsPriceBands::Row> m_Rows;
};
