#pragma once

#include <map>
#include <vector>

#include "model/links/ECommOptionInfo.h"
#include "platform/ui/CPropertyPage.h"

class ECommButtonWizard;
class QComboBox;
class QPushButton;
class QTreeWidget;

// The wizard page on which the product options of the current item are
// listed, added, edited, copied, deleted and reordered, and exchanged with
// the site's saved default options. The provider gives the item's option
// slots, the option dialogs and the navigation.
class ECommButtonWizOptions : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20082,
        IDS_DELETE_DEFAULT = 2259,
        IDC_LIST = 24738,
        IDC_ADD_EDIT = 24679,
        IDC_ADD_MULTIPLE = 24681,
        IDC_ADD_FIXED = 24680,
        IDC_EDIT = 24702,
        IDC_COPY = 24686,
        IDC_DELETE = 24696,
        IDC_MOVE_UP = 24734,
        IDC_MOVE_DOWN = 24733,
        IDC_DEFAULTS = 24692,
        IDC_GET = 24694,
        IDC_SAVE = 24695,
        IDC_DELETE_DEFAULT = 24693,
    };

    ECommButtonWizOptions(ECommButtonWizard& sheet, UINT templateId = IDD);
    ~ECommButtonWizOptions() override;

    virtual int GetMaxOptions() const { return 10; }
    // The item's option slot (0 to GetMaxOptions() - 1) and whether it is
    // present.
    virtual ECommOptionInfo& GetOption(int item, int slot) = 0;
    virtual bool IsPresent(int item, int slot) const = 0;
    virtual void SetPresent(int item, int slot, bool present) = 0;
    // The option dialogs; true on OK.
    virtual bool EditFixedOption(ECommOptionInfo& option) = 0;
    virtual bool EditEditBoxOption(ECommOptionInfo& option) = 0;
    virtual bool EditMultipleOption(ECommOptionInfo& option) = 0;

    // Writes the rows back into the item's options.
    void StoreOptions();

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    QTreeWidget* GetList() const { return m_pList; }
    QComboBox* GetDefaultsBox() const { return m_pDefaults; }
    QPushButton* GetButton(UINT id) const;
    const std::vector<ECommOptionInfo>& GetRows() const { return m_Rows; }
    // Adds a row of the type through its dialog, as the Add buttons do.
    void AddOption(int type);
    void EditSelected();
    void CopySelected();
    void DeleteSelected();
    void MoveSelected(int by);
    void GetDefault();
    void SaveDefault();
    void DeleteDefault();

protected:
    BOOL OnInitDialog() override;
    ECommButtonWizard& m_Sheet;

private:
    bool RunDialog(ECommOptionInfo& option);
    void FillList(int select);
    void FillDefaults(const CString& select);
    int Selected() const;
    void UpdateEnabling();

    std::vector<ECommOptionInfo> m_Rows;
    QTreeWidget* m_pList = nullptr;
    QComboBox* m_pDefaults = nullptr;
    std::map<UINT, QPushButton*> m_Buttons;
    // The default last saved or got, per item, while the program runs.
    static std::map<int, CString>& RememberedNames();
};
