/*
 * Declares the group dialog, which edits a ScriptNavBarOptionTree in place through a reference and
 * has no export fields.
 */
#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QLineEdit;
class ScriptNavBarOptionTree;

// "Option Group": a group's name (always a script identifier), its
// description and whether users see it.
class ScriptNavBarOptionWizardGroupDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20624,
        IDC_NAME = 25647,
        IDC_DESCRIPTION = 24637,
        IDC_HIDDEN = 25124,
    };

    explicit ScriptNavBarOptionWizardGroupDlg(ScriptNavBarOptionTree& group, QWidget* parent = nullptr);
    ~ScriptNavBarOptionWizardGroupDlg() override;

    QLineEdit* GetNameEdit() const { return m_pName; }
    QLineEdit* GetDescriptionEdit() const { return m_pDescription; }
    QCheckBox* GetHiddenCheck() const { return m_pHidden; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Not owned, and changed only in OnOK, so cancelling leaves the group as it was.
    ScriptNavBarOptionTree& m_Group;
    // The three controls are null until OnInitDialog has run, and the getters return null before
    // that.
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pDescription = nullptr;
    QCheckBox* m_pHidden = nullptr;
};
