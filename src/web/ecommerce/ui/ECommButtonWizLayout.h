#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/CPropertyPage.h"
#include "web/ecommerce/ECommFormLayoutChoice.h"

class ECommArea;
class ECommButtonWizard;
class ECommFormLayoutMgr;
class ECommMergeForm;
class ECommObjectVisitor;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

// The wizard page on which a cart form's layout kind, its name and price
// labels and, for a repeating form, its placeholders are chosen; the last
// page of a form's wizard. The provider gives the storage of the choice,
// the number of placeholder option controls, and the navigation.
class ECommButtonWizLayout : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20077,
        IDC_LAYOUTS = 24723,
        IDC_SHOW_NAME = 24722,
        IDC_SHOW_PRICE = 24747,
        IDC_MERGED_IMAGE = 24721,
        IDC_LONG = 24726,
        IDC_SHORT = 24758,
        IDC_FIXED_VALUES = 24759,
        IDC_DUMMY_QUANTITY = 24701,
        IDC_ADD_DUMMIES = 24698,
        IDC_DUMMY_COUNT = 24699,
        IDC_REFORMAT_AFTER_MERGE = 24732,
        IDC_REFORMAT_NOW = 24751,
    };

    ECommButtonWizLayout(ECommButtonWizard& sheet, ECommFormLayoutChoice& choice, UINT templateId = IDD);
    ~ECommButtonWizLayout() override;

    virtual int GetDummyOptionLimit() const { return 10; }

    // The page from an existing form: its layout kind and setting; a
    // repeating form's placeholders also.
    void LoadFromForm(ECommArea& area, ECommObjectVisitor& items);
    void LoadFromMergeForm(ECommMergeForm& form, ECommObjectVisitor& items);
    // Which items have their labels, over the first count items for which
    // inUse answers true: the first one's state, mixed when a later differs.
    void LoadItemLabels(ECommObjectVisitor& items, int count, const std::function<bool(int index)>& inUse);
    // Reads the page into the choice and remembers it; false keeps the page.
    bool Finish();

    BOOL OnSetActive() override;

    QListWidget* GetLayoutList() const { return m_pList; }
    QCheckBox* GetNameBox() const { return m_pName; }
    QCheckBox* GetPriceBox() const { return m_pPrice; }
    QCheckBox* GetMergedImageBox() const { return m_pMergedImage; }
    QCheckBox* GetLongBox() const { return m_pLong; }
    QCheckBox* GetShortBox() const { return m_pShort; }
    QCheckBox* GetDummyQuantityBox() const { return m_pDummyQuantity; }
    QCheckBox* GetAddDummiesBox() const { return m_pAddDummies; }
    QComboBox* GetDummyCountCombo() const { return m_pDummyCount; }
    QCheckBox* GetReformatAfterMergeBox() const { return m_pReformatAfterMerge; }
    QCheckBox* GetReformatNowBox() const { return m_pReformatNow; }

    // What the page keeps while the program runs.
    struct Remembered
    {
        int layoutIndex = 0;
        bool showMergedImage = true;
        bool showShort = true;
        bool showLong = true;
        bool reformatAfterMerge = false;
        bool dummyQuantity = false;
        int dummyOptions = 0;
    };
    static Remembered& GetRemembered();

protected:
    BOOL OnInitDialog() override;
    ECommButtonWizard& m_Sheet;

private:
    bool NameAllowed() const;
    bool PriceAllowed() const;
    void UpdateRepeatingEnabling();
    const ECommFormLayoutMgr* SelectedManager() const;

    ECommFormLayoutChoice& m_Choice;
    // One of each kind, in the list's order.
    std::vector<std::unique_ptr<ECommFormLayoutMgr>> m_Managers;
    QListWidget* m_pList = nullptr;
    QCheckBox* m_pName = nullptr;
    QCheckBox* m_pPrice = nullptr;
    QCheckBox* m_pMergedImage = nullptr;
    QCheckBox* m_pLong = nullptr;
    QCheckBox* m_pShort = nullptr;
    QCheckBox* m_pFixedValues = nullptr;
    QCheckBox* m_pDummyQuantity = nullptr;
    QCheckBox* m_pAddDummies = nullptr;
    QComboBox* m_pDummyCount = nullptr;
    QLabel* m_pDummyLabel = nullptr;
    QCheckBox* m_pReformatAfterMerge = nullptr;
    QCheckBox* m_pReformatNow = nullptr;
};
