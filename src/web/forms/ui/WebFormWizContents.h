#pragma once

#include <vector>

#include "model/forms/NameValueList.h"
#include "platform/ui/CPropertyPage.h"
#include "web/forms/ui/WebFormWizContentItem.h"

class CmdTransaction;
class DrawObject;
class EditWebFormCmd;
class Frame;
class ObjectLocation;
class QPushButton;
class CWebFormWizListCtrl;
class WebFormLayoutMgrBase;
class WebFormObject;
class WebFormWizard;

// The form wizard's list of controls, labels and hidden values: loaded
// from a form, edited, committed on Next and put into the form on Finish.
class WebFormWizContents : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20739,
        IDC_LIST = 27481,
        IDC_EDIT_BOX = 27465,
        IDC_TEXT_AREA = 27529,
        IDC_FILE = 27471,
        IDC_COMBO = 27459,
        IDC_CHECK = 27457,
        IDC_RADIO = 27509,
        IDC_SUBMIT = 27527,
        IDC_RESET = 27515,
        IDC_CAPTCHA = 27454,
        IDC_HIDDEN = 27476,
        IDC_PREDEFINED = 27526,
        IDC_MOVE_UP = 27486,
        IDC_MOVE_DOWN = 27483,
        IDC_EDIT_CONTROL = 27463,
        IDC_EDIT_LABEL = 27464,
        IDC_DELETE = 27461,
        HelpId = 300,
    };
    // The list's columns and their first widths, shared by every wizard.
    enum Column
    {
        ColumnControl = 0,
        ColumnName,
        ColumnLabel,
        ColumnPreview,
        ColumnCount
    };

    explicit WebFormWizContents(WebFormWizard& wizard);
    ~WebFormWizContents() override;

    void LoadForm(WebFormObject* form);
    // The row of this loaded control is selected when the list first fills.
    void SetPreselected(DrawObject* control) { m_pPreselected = control; }
    // Commits the list; false when the user keeps the page (6784 No).
    bool Commit();
    void ApplyContents(CmdTransaction* transaction, WebFormObject& form, EditWebFormCmd* command,
                       WebFormLayoutMgrBase& layout);
    // Puts the object in the form as its numbered row: into the located
    // slot (or added), its old label rewritten, created or deleted. The
    // object belongs to the form afterwards.
    static void PlaceNumberedRow(CmdTransaction* transaction, WebFormLayoutMgrBase& layout,
                                 const ObjectLocation* slot, Frame* oldLabel, DrawObject* object,
                                 const CString& label, int index);
    // Empties the list, deleting its objects when asked.
    void ClearList(bool deleteObjects);

    const std::vector<WebFormWizContentItem>& GetCommitted() const { return m_Committed; }
    const std::vector<WebFormWizContentItem>& GetRows() const { return m_Rows; }
    const NameValueList& GetHiddenValues() const { return m_Hidden; }
    CWebFormWizListCtrl* GetList() const { return m_pList; }
    QPushButton* GetButton(UINT id) const;
    int GetSelectedRow() const;
    void SelectRow(int row);
    static CString GetControlTypeText(const WebFormWizContentItem& item);
    // The group names of the list's radio buttons, each once, in order.
    std::vector<CString> RadioGroups() const;

    // The buttons' work, also for tests.
    void AddControl(UINT buttonId);
    void AddPushButton(bool submit);
    void AddHiddenValue();
    void AddPredefined();
    void MoveSelected(bool up);
    void EditItem(int row);
    void EditLabel(int row);
    void DeleteSelected();

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnQueryCancel() override;
    void OnHelp() override;

protected:
    BOOL OnInitDialog() override;

private:
    void FillList();
    void ShowRows();
    void UpdateButtons();
    int InsertPosition() const;
    void InsertRow(int position, const WebFormWizContentItem& item);
    bool AskToLoseChanges();
    void SetChanged();

    WebFormWizard& m_Wizard;
    std::vector<WebFormWizContentItem> m_Committed;
    std::vector<WebFormWizContentItem> m_Rows; // the list, each row owning its object
    NameValueList m_Hidden;
    bool m_bFilled = false;
    DrawObject* m_pPreselected = nullptr;
    CWebFormWizListCtrl* m_pList = nullptr;
    std::vector<std::pair<UINT, QPushButton*>> m_Buttons;
};
