#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/services/VCResourceDialog.h"

class QLineEdit;

// Asks for a name under which something is saved. A name already in the
// list is taken only after the replace prompt is answered with the
// confirming answer; with m_bMustBeNew it is refused outright.
class VUINewNameDlg : public VCResourceDialog
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDC_NAME = 24767,
    };

    // The template names the dialog's title; the prompt is a string number.
    VUINewNameDlg(UINT templateId, UINT replacePromptId, const std::vector<CString>& names,
                  QWidget* parent = nullptr);

    // Names are compared without case.
    bool m_bMustBeNew = true;
    // The replace prompt's box type and the answer that confirms it.
    UINT m_nPromptType = MB_OKCANCEL;
    int m_nConfirmAnswer = IDOK;

    // The name first shown; after OK the one chosen.
    CString m_strName;

    QLineEdit* GetNameEdit() const { return m_pName; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    UINT m_nReplacePromptId;
    std::vector<CString> m_names;
    QLineEdit* m_pName;
};
