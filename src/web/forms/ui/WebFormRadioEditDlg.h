#pragma once

#include <vector>

#include "web/forms/WebFormRadioObject.h"
#include "web/forms/ui/WebFormControlEditDlg.h"
#include "web/forms/ui/WebFormOptionName.h"

class QComboBox;

// "Form Radio Button": the group name (chosen among the groups met or
// typed), value, checked state. For an e-commerce option button the name
// box edits the option's name, kept in a hidden value of its form.
class WebFormRadioEditDlg : public WebFormControlEditDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20735,
        IDS_INVALID_GROUP_NAME = 6237,
    };

    // groupNames, when given, are offered instead of the groups found
    // around the control (not owned).
    WebFormRadioEditDlg(bool insideForm, const std::vector<CString>* groupNames, QWidget* parent = nullptr);

    void Load(const WebFormRadioObject& radio);
    std::unique_ptr<WebFormRadioObject> BuildControl() const;
    // The option name's command, or null; owned by the caller.
    EditWebFormCmd* BuildHiddenValueCmd() const;

    bool IsOptionMode() const { return m_bOptionMode; }
    QComboBox* GetGroupCombo() const { return m_pGroup; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const std::vector<CString>* m_pGroupNames;
    const WebFormRadioObject* m_pSource = nullptr;
    bool m_bOptionMode = false;
    WebFormOptionName m_Option;
    CString m_strValue;
    bool m_bChecked = false;
    QComboBox* m_pGroup = nullptr;
};
