#pragma once

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QCheckBox;
class QLabel;
class VUIHintCtrl;

// Asks whether to delete a named style, with a box that keeps asking; the
// caller stores the box as a setting, so that the user can turn the
// question off. The name shows as it stands, an "&" included.
class ConfirmDeleteDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    static constexpr UINT IDD = 20052;
    static constexpr int IDC_QUESTION = 27024;
    static constexpr int IDC_ALWAYS = 24373;
    static constexpr int IDC_HINT = 25132;

    ConfirmDeleteDlg(const CString& name, QWidget* parent = nullptr);
    ~ConfirmDeleteDlg() override;

    // 1 while the box is ticked; it starts ticked.
    int GetConfirm() const { return m_nConfirm; }
    void SetConfirm(int confirm) { m_nConfirm = confirm; }
    QLabel* GetQuestion() const { return m_pQuestion; }

protected:
    // The dialogs of this kind: template, caption, the box's text and the
    // hint (none when empty).
    ConfirmDeleteDlg(UINT templateId, const QString& caption, const QString& always, const QString& hint,
                     const CString& name, QWidget* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_strName;
    int m_nConfirm = 1;
    QLabel* m_pQuestion;
    QCheckBox* m_pAlways;
};
