#pragma once

#include <QRect>

#include <array>

#include "web/forms/WebFormComboboxObject.h"
#include "web/forms/ui/WebFormControlEditDlg.h"
#include "web/forms/ui/WebFormOptionName.h"

class QPushButton;
class WebFormComboboxListCtrl;

// "Form Combo Box": the general settings, the ordered entries (options,
// group headings, grouped options) and the required rule of a combo box or
// list box. Resizable; its place and column widths last for the run.
class WebFormComboboxEditDlg : public WebFormControlEditDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20725,
        IDC_GENERAL = 27474,
        IDC_MULTIPLE = 27487,
        IDC_ITEMS_FRAME = 27475,
        IDC_LIST = 27504,
        IDC_ADD_OPTION = 27449,
        IDC_ADD_GROUP = 27448,
        IDC_EDIT = 27463,
        IDC_DELETE = 27461,
        IDC_MOVE_UP = 27486,
        IDC_MOVE_DOWN = 27483,
        IDC_MAKE_TOP_LEVEL = 27484,
        IDC_MAKE_CHILD = 27485,
        IDC_VALIDATION = 27491,
    };

    explicit WebFormComboboxEditDlg(bool insideForm, QWidget* parent = nullptr);
    ~WebFormComboboxEditDlg() override;

    void Load(const WebFormComboboxObject& combo);
    std::unique_ptr<WebFormComboboxObject> BuildControl() const;
    EditWebFormCmd* BuildHiddenValueCmd() const;

    WebFormComboboxListCtrl* GetList() const { return m_pList; }
    QCheckBox* GetMultipleBox() const { return m_pMultiple; }
    QPushButton* GetButton(UINT id) const;
    const WebFormComboboxObject::WebFormComboItemArray& GetItems() const { return m_Items; }

    // The enabling of the buttons and the validation group.
    void UpdateControlStates();

    // What the run remembers.
    static const QRect& GetRememberedRect() { return s_Rect; }
    static const std::array<int, 4>& GetRememberedWidths() { return s_Widths; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The place and column widths, for the next time.
    void Remember();
    QPushButton* MakeButton(UINT id, const QString& text, const QString& tip = QString());

    const WebFormComboboxObject* m_pSource = nullptr;
    bool m_bMultiple = false;
    bool m_bOptionMode = false;
    WebFormOptionName m_Option;
    WebFormComboboxObject::WebFormComboItemArray m_Items;

    WebFormComboboxListCtrl* m_pList = nullptr;
    QCheckBox* m_pMultiple = nullptr;
    std::vector<std::pair<UINT, QPushButton*>> m_Buttons;

    static QRect s_Rect;
    static std::array<int, 4> s_Widths;
};
